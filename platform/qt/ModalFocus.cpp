#include "platform/qt/ModalFocus.h"

#include "platform/x11/NativeEventFilters.h"
#include "platform/x11/X11Input.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// The server gives the focus only to a window on the screen: the dialog asks
// for it when it is first exposed.
class FocusOnceExposed : public QObject {
public:
    explicit FocusOnceExposed(QDialog& Dialog) : FDialog(Dialog) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!FGiven && event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            FGiven = true;
            GiveKeyboardFocus(FDialog);
        }
        return false;
    }

private:
    QDialog& FDialog;
    bool FGiven = false;
};

// A popup of the closed box, such as the name field's completion list, may
// still be open and hold the pointer until the box is destroyed, and its
// release waits in Qt's queue until the event loop next runs. Meanwhile the
// program does what the box was for (opens the chosen sound), and a click
// the user makes then went to the popup and was lost. Closed here, and the
// release sent at once.
void closeLeftPopups()
{
    for (int left = 8; left > 0; --left) {
        QWidget* popup = QApplication::activePopupWidget();
        if (popup == nullptr)
            break;
        popup->hide();
    }
    if (xcb_connection_t* server = ApplicationX11Connection())
        xcb_flush(server);
}

} // namespace

int ExecHoldingFocus(QDialog& Dialog, QWidget* ReturnTo)
{
    FocusOnceExposed focus(Dialog);
    Dialog.winId(); // the native window, whose exposures are watched
    Dialog.windowHandle()->installEventFilter(&focus);
    // The window may go while the loop runs.
    const QPointer<QWidget> back = ReturnTo;
    const int result = Dialog.exec();
    if (QWindow* handle = Dialog.windowHandle())
        handle->removeEventFilter(&focus);
    closeLeftPopups();
    if (back != nullptr && back->isVisible())
        GiveKeyboardFocus(*back);
    return result;
}
