#include "platform/qt/ModalFocus.h"

#include "platform/x11/X11Input.h"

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
    if (back != nullptr && back->isVisible())
        GiveKeyboardFocus(*back);
    return result;
}
