#pragma once
// Component classes a stored description may name, registered at start-up:
//
//   RegisterClass<TRgn>();                       // under TRgn::StaticClassInfo().Name()
//   RegisterClass("TRgn", [](TComponent* Owner) -> TComponent* { return new TRgn(Owner); });
//
// Registering a class again replaces its factory with the (same) new one.
#include "platform/base/TClassInfo.h"
#include "platform/base/TComponent.h"

#include <functional>
#include <string>

// Makes a component owned by Owner (the owner deletes it), or an unowned root when Owner is null.
using TComponentFactory = std::function<TComponent*(TComponent* Owner)>;

void RegisterClass(const std::string& ClassName, TComponentFactory Factory);

template <class T>
void RegisterClass()
{
    RegisterClass(T::StaticClassInfo().Name(), [](TComponent* Owner) -> TComponent* { return new T(Owner); });
}

// The factory of ClassName (in any case); throws Exception when it was never registered.
const TComponentFactory& FindClass(const std::string& ClassName);
