#pragma once
// An event property's value: the callable to run, and, when a stored
// description bound it, the name of the root's handler so it can be written back.
#include "platform/base/TObject.h"
#include "platform/base/TSet.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

template <class Signature>
class TEvent;

template <class... Args>
class TEvent<void(Args...)> {
public:
    using Function = std::function<void(Args...)>;

    TEvent() = default;
    TEvent(std::nullptr_t) {}
    TEvent(Function Handler, std::string HandlerName)
        : FHandler(std::move(Handler)), FHandlerName(std::move(HandlerName))
    {}

    // Any callable taking the event's arguments; such a handler has no stored name.
    template <class F>
    requires(!std::same_as<std::remove_cvref_t<F>, TEvent> && std::is_invocable_v<F&, Args...>) TEvent(F&& Handler)
        : FHandler(std::forward<F>(Handler))
    {}

    explicit operator bool() const { return static_cast<bool>(FHandler); }
    const std::string& HandlerName() const { return FHandlerName; }

    // Runs the handler; an unassigned event does nothing, as callers expect.
    void operator()(Args... args) const
    {
        if (FHandler)
            FHandler(std::forward<Args>(args)...);
    }

private:
    Function FHandler;
    std::string FHandlerName;
};

enum TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateItem>;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

using TNotifyEvent = TEvent<void(TObject* Sender)>;
using TKeyEvent = TEvent<void(TObject* Sender, std::uint16_t& Key, TShiftState Shift)>;
using TMouseEvent = TEvent<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = TEvent<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
