#include "platform/qt/FormWindow.h"

#include "platform/qt/QtConversions.h"
#include "platform/qt/TForm.h"
#include "platform/qt/VirtualKeys.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QPaintEvent>

FormWindow::FormWindow(TForm& form) : FForm(form)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The form paints every pixel it shows; Qt need not erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void FormWindow::paintEvent(QPaintEvent* event)
{
    const QRect r = event->rect();
    FForm.WindowPaint(Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1));
    QPainter painter(this);
    painter.drawImage(r.topLeft(), ToQImage(FForm.Surface()), r);
}

void FormWindow::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    FForm.RouteMouseDown(ToMouseButton(event->button()), ToShiftState(event->modifiers(), event->buttons()), p.x(), p.y());
}

void FormWindow::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    updateCursor(p);
    FForm.RouteMouseMove(ToShiftState(event->modifiers(), event->buttons()), p.x(), p.y());
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    FForm.RouteMouseUp(ToMouseButton(event->button()), ToShiftState(event->modifiers(), event->buttons()), p.x(), p.y());
}

void FormWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click is a second press; the click of the first already ran.
    mousePressEvent(event);
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        if (TControl* control = FForm.ControlAtPos(p.x(), p.y()))
            control->DblClick();
}

void FormWindow::contextMenuEvent(QContextMenuEvent* event)
{
    FForm.WindowContextMenu(event->globalPos().x(), event->globalPos().y(), event->pos().x(), event->pos().y());
}

void FormWindow::keyPressEvent(QKeyEvent* event)
{
    // Held keys repeat as fresh presses, as the handlers expect.
    const std::uint16_t key = VirtualKeyFromQt(event->key(), event->modifiers() & Qt::KeypadModifier);
    if (key != 0)
        FForm.WindowKeyDown(key, ToShiftState(event->modifiers(), Qt::NoButton));
}

void FormWindow::keyReleaseEvent(QKeyEvent* event)
{
    // X sends a release before each repeated press; only the last release is real.
    if (event->isAutoRepeat())
        return;
    const std::uint16_t key = VirtualKeyFromQt(event->key(), event->modifiers() & Qt::KeypadModifier);
    if (key != 0)
        FForm.WindowKeyUp(key, ToShiftState(event->modifiers(), Qt::NoButton));
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    FForm.WindowClosed();
}

void FormWindow::updateCursor(const QPoint& position)
{
    const TControl* control = FForm.ControlAtPos(position.x(), position.y());
    const TCursor cursor = control != nullptr && control->Cursor() != crDefault ? control->Cursor() : FForm.Cursor();
    setCursor(ToQtCursor(cursor));
}

void FormWindow::moveEvent(QMoveEvent*)
{
    FForm.WindowMoved(geometry().x(), geometry().y());
}
