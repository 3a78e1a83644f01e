#include "platform/qt/ModalFocus.h"

#include "platform/x11/X11Input.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

int ExecHoldingFocus(QDialog& Dialog, QWidget* ReturnTo)
{
    // Asked for once the loop runs; Qt gives it when the window is mapped.
    QTimer::singleShot(0, &Dialog, [&Dialog] { Dialog.activateWindow(); });
    // The window may go while the loop runs.
    const QPointer<QWidget> back = ReturnTo;
    const int result = Dialog.exec();
    if (back != nullptr && back->isVisible())
        GiveKeyboardFocus(*back);
    return result;
}
