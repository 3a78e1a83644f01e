/*
 * Builds mouse and key events and sends them straight to a widget. sendEvent delivers
 * synchronously, so the handlers have run when these functions return, and the events can live on
 * the stack.
 */
#include "tests/support/QtEvents.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

Qt::MouseButtons HeldAfter(QEvent::Type Type, Qt::MouseButton Button)
{
    return Type == QEvent::MouseButtonRelease ? Qt::MouseButtons(Qt::NoButton) : Qt::MouseButtons(Button);
}

void SendMouse(QWidget& Widget, QEvent::Type Type, Qt::MouseButton Button, QPoint At, Qt::MouseButtons Held, ulong Time)
{
    // At is in the widget's coordinates; the global position is derived from it so that the two
    // agree.
    QMouseEvent event(Type, QPointF(At), QPointF(Widget.mapToGlobal(At)), Button, Held, Qt::NoModifier);
    event.setTimestamp(Time);
    QApplication::sendEvent(&Widget, &event);
}

void ClickMouse(QWidget& Widget, Qt::MouseButton Button, QPoint At, ulong Time, ulong Delay)
{
    // The press already counts its own button as held, the release no longer does. Time 100 with
    // Delay 10 stamps them 100 and 110.
    SendMouse(Widget, QEvent::MouseButtonPress, Button, At, Button, Time);
    SendMouse(Widget, QEvent::MouseButtonRelease, Button, At, Qt::NoButton, Time + Delay);
}

void SendKey(QWidget& Widget, QEvent::Type Type, int Key, const QString& Text, bool AutoRepeat)
{
    QKeyEvent event(Type, Key, Qt::NoModifier, Text, AutoRepeat);
    QApplication::sendEvent(&Widget, &event);
}

void TypeKey(QWidget& Widget, int Key, const QString& Text)
{
    SendKey(Widget, QEvent::KeyPress, Key, Text);
    SendKey(Widget, QEvent::KeyRelease, Key, Text);
}
