#include "platform/qt/FormWindow.h"

#include "platform/qt/QtConversions.h"
#include "platform/qt/TForm.h"
#include "platform/qt/VirtualKeys.h"
#include "platform/x11/HeldKeyRepeats.h"

#include <QCloseEvent>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QHideEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QTimer>

FormWindow::FormWindow(TForm& form) : FForm(form), FRepeats(std::make_unique<HeldKeyRepeats>(*this))
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The form paints every pixel it shows; Qt need not erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

FormWindow::~FormWindow() = default;

void FormWindow::SetShowsAlpha(bool Value)
{
    if (Value == ShowsAlpha())
        return;
    if (testAttribute(Qt::WA_WState_Created)) {
        hide();
        destroy();
    }
    setAttribute(Qt::WA_TranslucentBackground, Value);
}

void FormWindow::paintEvent(QPaintEvent* event)
{
    const QRect r = event->rect();
    FForm.WindowPaint(Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1));
    QPainter painter(this);
    if (ShowsAlpha()) {
        // The alpha replaces what the window held; it is not blended over it.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(r.topLeft(), ToQImageWithAlpha(FForm.WindowPicture()), r);
    } else {
        painter.drawImage(r.topLeft(), ToQImage(FForm.Surface()), r);
    }
    painter.end();
    FForm.WindowPainted();
}

namespace {

TPoint positionOf(const QSinglePointEvent* event)
{
    const QPoint p = event->position().toPoint();
    return {p.x(), p.y()};
}

} // namespace

void FormWindow::mousePressEvent(QMouseEvent* event)
{
    if (const auto button = ToMouseButton(event->button()))
        FForm.MouseInput().ButtonDown(*button, positionOf(event), std::int64_t(event->timestamp()),
                                      ToMouseButtons(event->buttons()));
}

void FormWindow::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    UpdateCursor(p);
    FForm.MouseInput().Moved(positionOf(event), ToMouseButtons(event->buttons()));
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (const auto button = ToMouseButton(event->button()))
        FForm.MouseInput().ButtonUp(*button, positionOf(event), ToMouseButtons(event->buttons()));
}

void FormWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt's double-click event stands for the second press; the router
    // decides by its own rules whether the pair is a double click.
    mousePressEvent(event);
}

void FormWindow::enterEvent(QEnterEvent* event)
{
    // An enter event carries no buttons; Qt's record is as far as the events delivered.
    FForm.MouseInput().Moved(positionOf(event), ToMouseButtons(QGuiApplication::mouseButtons()));
}

void FormWindow::leaveEvent(QEvent*)
{
    // Also sent when another window comes over this one under the cursor.
    FForm.MouseInput().LeftWindow();
}

bool FormWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::UngrabMouse:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // Input may have gone to another window meanwhile. Once the events
        // already queued are through: a release still on its way must not
        // be taken for one that never came.
        QTimer::singleShot(0, this, [this] { FForm.MouseInput().SyncWithSystem(); });
        break;
    default: break;
    }
    return QWidget::event(event);
}

void FormWindow::hideEvent(QHideEvent*)
{
    FForm.MouseInput().LeftWindow();
    // The native window may go with it.
    FRepeats->Forget();
}

void FormWindow::RepeatHeldKey()
{
    const HeldKeyRepeats::HeldKey* held = FRepeats->Repeat();
    if (held == nullptr)
        return;
    // A copy: the handlers may let the key go.
    const HeldKeyRepeats::HeldKey key = *held;
    KeyDown(key.Key, key.Modifiers, key.ScanCode, key.Text);
}

void FormWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        FForm.WindowPaletteChanged();
    QWidget::changeEvent(event);
}

void FormWindow::contextMenuEvent(QContextMenuEvent* event)
{
    FForm.WindowContextMenu(event->globalPos().x(), event->globalPos().y(), event->pos().x(), event->pos().y());
}

void FormWindow::keyPressEvent(QKeyEvent* event)
{
    if (!event->isAutoRepeat())
        FRepeats->Pressed(*event);
    KeyDown(event->key(), event->modifiers(), event->nativeScanCode(), event->text());
}

void FormWindow::KeyDown(int QtKey, Qt::KeyboardModifiers Modifiers, quint32 ScanCode, const QString& Text)
{
    // Held keys repeat as fresh presses, as the handlers expect.
    const std::uint16_t key = VirtualKeyFromQt(QtKey, Modifiers & Qt::KeypadModifier);
    if (key != 0)
        FForm.WindowKeyDown(key, ToShiftState(Modifiers, Qt::NoButton), ScanCode);
    // The characters the key typed, one by one, as the window system's character messages.
    for (const char32_t character : Text.toUcs4())
        FForm.WindowKeyChar(character);
}

void FormWindow::keyReleaseEvent(QKeyEvent* event)
{
    // X sends a release before each repeated press; only the last release is real.
    if (event->isAutoRepeat())
        return;
    FRepeats->Released(*event);
    const std::uint16_t key = VirtualKeyFromQt(event->key(), event->modifiers() & Qt::KeypadModifier);
    if (key != 0)
        FForm.WindowKeyUp(key, ToShiftState(event->modifiers(), Qt::NoButton));
}

void FormWindow::focusOutEvent(QFocusEvent* event)
{
    // Whatever the key does now, it does to another window.
    FRepeats->Forget();
    FForm.WindowUnfocused();
    QWidget::focusOutEvent(event);
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    FForm.WindowClosed();
}

void FormWindow::UpdateCursor(const QPoint& position)
{
    const TControl* control = FForm.ControlAtPos(position.x(), position.y());
    const TCursor cursor = control != nullptr && control->Cursor() != crDefault ? control->Cursor() : FForm.Cursor();
    setCursor(ToQtCursor(cursor));
}

void FormWindow::moveEvent(QMoveEvent*)
{
    FForm.WindowMoved(geometry().x(), geometry().y());
}

void FormWindow::resizeEvent(QResizeEvent* event)
{
    FForm.WindowResized(event->size().width(), event->size().height());
}
