#pragma once
// A handler the root (the form) publishes by name, so that a stored
// "OnTimer = Timer1Timer" can be bound to the root's member function.
// A root lists them in its TClassInfo:
//
//   Handler<TForm1>("Timer1Timer", &TForm1::Timer1Timer)
#include "platform/base/Exception.h"
#include "platform/base/TObject.h"

#include <any>
#include <functional>
#include <string>
#include <utility>

class THandlerInfo {
public:
    // Given the root, yields a std::function<void(Args...)> calling the member on it.
    using TBinder = std::function<std::any(TObject& Root)>;

    THandlerInfo(std::string Name, TBinder Binder) : FName(std::move(Name)), FBinder(std::move(Binder)) {}

    const std::string& Name() const { return FName; }
    std::any Bind(TObject& Root) const { return FBinder(Root); }

private:
    std::string FName;
    TBinder FBinder;
};

template <class C, class... Args>
THandlerInfo Handler(std::string Name, void (C::*Method)(Args...))
{
    return THandlerInfo(std::move(Name), [Method](TObject& Root) {
        C* self = dynamic_cast<C*>(&Root);
        if (self == nullptr)
            throw Exception(Root.ClassName() + " にはこのイベントハンドラはありません");
        return std::any(std::function<void(Args...)>(
            [self, Method](Args... args) { (self->*Method)(std::forward<Args>(args)...); }));
    });
}
