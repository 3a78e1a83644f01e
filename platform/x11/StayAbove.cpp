#include "platform/x11/StayAbove.h"

#include "platform/x11/X11EventMask.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdint>

namespace {

// At most one raise per interval: two windows that both keep themselves on
// top would otherwise raise each other as fast as the server goes.
constexpr qint64 kRaiseInterval = 200;

} // namespace

StayAbove::StayAbove(QWidget& Window) : FWindow(Window)
{
    FPendingRaise.setSingleShot(true);
    QObject::connect(&FPendingRaise, &QTimer::timeout, [this] {
        if (FWindow.isVisible())
            RaiseNow();
    });
}

void StayAbove::Watch()
{
    xcb_connection_t* connection = ApplicationX11Connection();
    NativeEventFilters* filters = NativeEventFilters::ForApplication();
    if (connection == nullptr || filters == nullptr)
        return;
    if (!FRegistered) {
        FRegistered = true;
        FRegistration = filters->Add(XCB_VISIBILITY_NOTIFY, [this](const xcb_generic_event_t& event) {
            return Covered(reinterpret_cast<const xcb_visibility_notify_event_t&>(event));
        });
        if (SelectionOwnerWatch* watch = SelectionOwnerWatch::ForApplication(SelectionOwnerWatch::Manager::Window))
            FWindowManagerChanges = watch->Listen([this](bool runs) {
                HearVisibility(!runs);
                if (!runs && KeepsItselfAbove())
                    RaiseSoon();
            });
    }
    const SelectionOwnerWatch* watch = SelectionOwnerWatch::ForApplication(SelectionOwnerWatch::Manager::Window);
    HearVisibility(watch != nullptr && !watch->Runs());
}

// Qt does not ask for visibility changes: they are added to the events it
// takes while no window manager runs. Under one the stay-above state keeps
// the window on top, and the manager's own reshaping of its frame would send
// two of them a step.
void StayAbove::HearVisibility(bool Hear)
{
    xcb_connection_t* connection = ApplicationX11Connection();
    // The window handle's id: the widget's own can name a native window that
    // was replaced when the window's flags changed.
    if (connection == nullptr || FWindow.windowHandle() == nullptr)
        return;
    X11EventMask* events = X11EventMask::Of(xcb_window_t(FWindow.windowHandle()->winId()));
    if (events == nullptr)
        return;
    events->Set(X11EventMask::Visibility, Hear ? XCB_EVENT_MASK_VISIBILITY_CHANGE : 0, 0);
    xcb_flush(connection);
}

bool StayAbove::Covered(const xcb_visibility_notify_event_t& Visibility)
{
    const QWindow* handle = FWindow.windowHandle();
    if (Visibility.state != XCB_VISIBILITY_UNOBSCURED && handle != nullptr
        && Visibility.window == xcb_window_t(handle->winId()) && KeepsItselfAbove())
        RaiseSoon();
    return false;
}

bool StayAbove::KeepsItselfAbove() const
{
    if (!FWindow.isVisible() || !FWindow.windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        return false;
    // Our own menus and dialogs belong above the window.
    if (QApplication::activePopupWidget() != nullptr || QApplication::activeModalWidget() != nullptr)
        return false;
    const SelectionOwnerWatch* watch = SelectionOwnerWatch::ForApplication(SelectionOwnerWatch::Manager::Window);
    return watch != nullptr && !watch->Runs();
}

void StayAbove::RaiseSoon()
{
    if (!FSinceRaise.isValid() || FSinceRaise.elapsed() >= kRaiseInterval) {
        RaiseNow();
        return;
    }
    if (!FPendingRaise.isActive())
        FPendingRaise.start(int(kRaiseInterval - FSinceRaise.elapsed()));
}

// Outside Qt's handling of X events nothing sends the request at once.
void StayAbove::RaiseNow()
{
    FWindow.raise();
    if (xcb_connection_t* connection = ApplicationX11Connection())
        xcb_flush(connection);
    FSinceRaise.start();
}
