#pragma once
// Acting on a modal window (a file dialog, a message box) from inside its own
// modal loop, as a user would: a timer polls for it.
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <concepts>
#include <functional>

// Runs Act on the next modal dialog of type T once it is the active one.
// Nothing happens if none comes within LimitMs; a dialog Act leaves open is
// rejected RejectAfterMs later (0: left open).
template <class T>
requires std::derived_from<T, QDialog>
void WhenModalOpens(std::function<void(T&)> Act, int LimitMs = 5000, int RejectAfterMs = 5000)
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, Act, LimitMs, RejectAfterMs, polls = 0]() mutable {
        auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
        if (modal == nullptr && ++polls < LimitMs / 10)
            return;
        poll->stop();
        poll->deleteLater();
        if (modal == nullptr)
            return;
        if (RejectAfterMs > 0)
            QTimer::singleShot(RejectAfterMs, modal, &QDialog::reject);
        Act(*modal);
    });
    poll->start();
}
