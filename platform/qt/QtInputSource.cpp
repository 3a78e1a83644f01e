/*
 * Answers the controls' questions about the pointer, keys and double-click settings through one
 * stateless object, registered by InstallQtInputSource. Most answers are read from Qt at the
 * moment of the call, while QueryPointer prefers the X server's view of the buttons.
 */
#include "platform/qt/QtInputSource.h"

#include "platform/controls/SystemInput.h"
#include "platform/controls/VirtualKeyCodes.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtConversions.h"
#include "platform/qt/TForm.h"
#include "platform/x11/X11Pointer.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QStyleHints>
#include <QWidget>

namespace {

class QtInput final : public InputSource {
public:
    TPoint CursorPos() const override
    {
        const QPoint p = QCursor::pos();
        return {p.x(), p.y()};
    }

    bool KeyDown(std::uint16_t VirtualKey) const override
    {
        // Buttons come from the events Qt has delivered so far, modifiers from the window system
        // at this moment, so the two can differ in age. Any other key reads as up.
        switch (VirtualKey) {
        case VK_LBUTTON: return QGuiApplication::mouseButtons() & Qt::LeftButton;
        case VK_RBUTTON: return QGuiApplication::mouseButtons() & Qt::RightButton;
        case VK_MBUTTON: return QGuiApplication::mouseButtons() & Qt::MiddleButton;
        case VK_SHIFT: return QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier;
        case VK_CONTROL: return QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier;
        case VK_MENU: return QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier;
        default: return false;
        }
    }

    TWinControl* WindowAtPos(TPoint ScreenPos) const override
    {
        QWidget* widget = QApplication::widgetAt(ScreenPos.X, ScreenPos.Y);
        // The hit may be a child widget, so its top-level window is what counts. A dialog or popup
        // in front gives null, not the form beneath it.
        auto* window = widget != nullptr ? dynamic_cast<FormWindow*>(widget->window()) : nullptr;
        return window != nullptr ? &window->Form() : nullptr;
    }

    TPointerState QueryPointer() const override
    {
        // Qt's record serves only when the X query returns nothing.
        return {CursorPos(), ToMouseButtons(X11PointerButtons().value_or(QGuiApplication::mouseButtons()))};
    }

    int DoubleClickTime() const override { return QGuiApplication::styleHints()->mouseDoubleClickInterval(); }
    int DoubleClickDistance() const override { return QGuiApplication::styleHints()->mouseDoubleClickDistance(); }
};

} // namespace

void InstallQtInputSource()
{
    // Static because it is registered by address and must outlast this call. A source already in
    // place is kept.
    static const QtInput source;
    if (CurrentInputSource() == nullptr)
        SetInputSource(&source);
}
