#pragma once
// Events sent to a widget as the window system delivers them, for tests of
// the Qt layer on the offscreen platform. Where nothing but a plain click or
// key matters, QTest's own senders do as well.
#include <QEvent>
#include <QPoint>
#include <QString>
#include <QWidget>

// The buttons held once an event of Type for Button is through: none after a
// release, else the button itself.
Qt::MouseButtons HeldAfter(QEvent::Type Type, Qt::MouseButton Button);

// A mouse event at a point of Widget, with the buttons held and a time stamp.
void SendMouse(QWidget& Widget, QEvent::Type Type, Qt::MouseButton Button, QPoint At, Qt::MouseButtons Held,
               ulong Time = 0);
// A press and, Delay later, a release of Button.
void ClickMouse(QWidget& Widget, Qt::MouseButton Button, QPoint At, ulong Time = 0, ulong Delay = 10);

// A key event with the text it types, if any.
void SendKey(QWidget& Widget, QEvent::Type Type, int Key, const QString& Text = {}, bool AutoRepeat = false);
// A press and a release of Key, typing Text.
void TypeKey(QWidget& Widget, int Key, const QString& Text);
