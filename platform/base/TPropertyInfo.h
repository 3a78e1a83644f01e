#pragma once
// One published property: its name, its kind, how to get and set it on an
// instance, and the declared default (a value equal to it is not written).
// A class lists these in its TClassInfo with the factory functions below:
//
//   IntegerProperty<TRgn>("Left", &TRgn::Left, &TRgn::SetLeft, 0)
//   BooleanProperty<TRgn>("Visible", &TRgn::Visible, &TRgn::SetVisible, true)
//   StringProperty<TRgn>("Caption", &TRgn::Caption, &TRgn::SetCaption)       // no default: always written
//   IdentIntegerProperty<TRgn>("Cursor", CursorIdents, &TRgn::Cursor, &TRgn::SetCursor, crDefault)
//   EnumProperty<TForm>("BorderStyle", BorderStyleIdents, &TForm::BorderStyle, &TForm::SetBorderStyle, bsSizeable)
//   SetProperty<TFont>("Style", FontStyleIdents, &TFont::Style, &TFont::SetStyle, {})
//   ComponentProperty<TRgn>("PopupMenu", &TRgn::PopupMenu, &TRgn::SetPopupMenu)
//   EventProperty<TRgn>("OnClick", &TRgn::OnClick)                          // a TEvent data member
//   ObjectProperty<TRgn>("Font", &TRgn::Font)                               // sub-properties Font.Name ...
//
// A getter is anything callable on a const instance (usually a const member
// function); a setter is callable with the instance and a value, or a data member.
#include "platform/base/Exception.h"
#include "platform/base/TComponent.h"
#include "platform/base/TIdentMap.h"
#include "platform/base/TPersistent.h"
#include "platform/base/TSet.h"

#include <any>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

enum class TPropertyKind {
    Integer, // -12
    Boolean, // True / False
    String, // 'text'
    Enumeration, // an identifier of the property's table
    IdentInteger, // an identifier of the table or a number (colours, cursors)
    Set, // [a, b]
    Component, // the name of another component, resolved after reading
    Event, // the name of a handler the root publishes
    Object, // a nested persistent; only its sub-properties are stored
};

class TPropertyInfo {
public:
    struct TOrdinalAccess {
        std::function<std::int64_t(const TPersistent&)> Get;
        std::function<void(TPersistent&, std::int64_t)> Set;
        std::optional<std::int64_t> Default;
    };
    struct TStringAccess {
        std::function<std::string(const TPersistent&)> Get;
        std::function<void(TPersistent&, const std::string&)> Set;
        std::optional<std::string> Default;
    };
    struct TComponentAccess {
        std::function<TComponent*(const TPersistent&)> Get;
        std::function<void(TPersistent&, TComponent*)> Set; // throws Exception for a component of the wrong class
    };
    struct TEventAccess {
        std::function<std::string(const TPersistent&)> HandlerName; // empty when unassigned or set in code
        // Assigns a bound handler (an empty std::any clears); false when its signature differs.
        std::function<bool(TPersistent&, const std::any&, const std::string&)> Bind;
    };
    struct TObjectAccess {
        std::function<TPersistent*(const TPersistent&)> Get;
    };
    using TAccess = std::variant<TOrdinalAccess, TStringAccess, TComponentAccess, TEventAccess, TObjectAccess>;

    TPropertyInfo(std::string Name, TPropertyKind Kind, TAccess Access, TIdentMap Idents = {});

    const std::string& Name() const { return FName; }
    TPropertyKind Kind() const { return FKind; }
    const TIdentMap& Idents() const { return FIdents; }

    // True when the writer leaves the property out: equal to its default,
    // unassigned, or not stored by the property's own rule.
    bool IsDefault(const TPersistent& Instance) const;
    // The property's storing rule; without one it is stored (subject to its default).
    bool Stored(const TPersistent& Instance) const { return !FStored || FStored(Instance); }
    // Gives the property a storing rule: ShowHint is stored only while ParentShowHint is off.
    TPropertyInfo StoredWhen(std::function<bool(const TPersistent&)> Rule) &&
    {
        FStored = std::move(Rule);
        return std::move(*this);
    }

    std::int64_t GetOrdinal(const TPersistent& Instance) const;
    void SetOrdinal(TPersistent& Instance, std::int64_t Value) const;
    std::string GetString(const TPersistent& Instance) const;
    void SetString(TPersistent& Instance, const std::string& Value) const;
    TComponent* GetComponent(const TPersistent& Instance) const;
    void SetComponent(TPersistent& Instance, TComponent* Value) const;
    std::string GetHandlerName(const TPersistent& Instance) const;
    bool BindHandler(TPersistent& Instance, const std::any& Handler, const std::string& HandlerName) const;
    TPersistent* GetObject(const TPersistent& Instance) const;

private:
    std::string FName;
    TPropertyKind FKind;
    TAccess FAccess;
    TIdentMap FIdents;
    std::function<bool(const TPersistent&)> FStored;
};

struct TNoDefault {};
inline constexpr TNoDefault NoDefault {};

// A property's declared default. Passing {} in a property list means the
// value type's empty value (0, false, '', []); leaving it out means none.
template <class V>
class TDefault {
public:
    TDefault(TNoDefault) {}
    TDefault() : FValue(V {}) {}
    template <class U>
    requires std::constructible_from<V, U&&> TDefault(U&& Value) : FValue(V(std::forward<U>(Value))) {}

    const std::optional<V>& Value() const { return FValue; }

private:
    std::optional<V> FValue;
};

namespace PropertyDetail {

template <class C, class Get>
using ValueOf = std::remove_cvref_t<std::invoke_result_t<const Get&, const C&>>;

template <class C, class Get>
decltype(auto) Read(const Get& Getter, const TPersistent& Instance)
{
    return std::invoke(Getter, static_cast<const C&>(Instance));
}

template <class C, class Set, class V>
void Write(const Set& Setter, TPersistent& Instance, V&& Value)
{
    if constexpr (std::is_member_object_pointer_v<Set>)
        static_cast<C&>(Instance).*Setter = std::forward<V>(Value);
    else
        std::invoke(Setter, static_cast<C&>(Instance), std::forward<V>(Value));
}

template <class V>
struct IsSet : std::false_type {};
template <class E>
struct IsSet<TSet<E>> : std::true_type {};

template <class V>
std::int64_t ToOrdinal(const V& Value)
{
    if constexpr (IsSet<V>::value)
        return Value.Bits();
    else
        return static_cast<std::int64_t>(Value);
}

template <class V>
V FromOrdinal(std::int64_t Value)
{
    if constexpr (IsSet<V>::value)
        return V::FromBits(static_cast<std::uint32_t>(Value));
    else
        return static_cast<V>(Value);
}

template <class C, class Get>
using DefaultOf = std::type_identity_t<TDefault<ValueOf<C, Get>>>;

template <class C, class Get, class Set>
TPropertyInfo::TOrdinalAccess Ordinal(Get Getter, Set Setter, const TDefault<ValueOf<C, Get>>& Default)
{
    using V = ValueOf<C, Get>;
    std::optional<std::int64_t> ordinal;
    if (Default.Value())
        ordinal = ToOrdinal(*Default.Value());
    return {[Getter](const TPersistent& i) { return ToOrdinal(Read<C>(Getter, i)); },
            [Setter](TPersistent& i, std::int64_t v) { Write<C>(Setter, i, FromOrdinal<V>(v)); }, ordinal};
}

} // namespace PropertyDetail

template <class C, class Get, class Set>
TPropertyInfo IntegerProperty(std::string Name, Get Getter, Set Setter,
                              PropertyDetail::DefaultOf<C, Get> Default = NoDefault)
{
    return {std::move(Name), TPropertyKind::Integer, PropertyDetail::Ordinal<C>(Getter, Setter, Default)};
}

template <class C, class Get, class Set>
TPropertyInfo BooleanProperty(std::string Name, Get Getter, Set Setter,
                              PropertyDetail::DefaultOf<C, Get> Default = NoDefault)
{
    return {std::move(Name), TPropertyKind::Boolean, PropertyDetail::Ordinal<C>(Getter, Setter, Default)};
}

template <class C, class Get, class Set>
TPropertyInfo EnumProperty(std::string Name, TIdentMap Idents, Get Getter, Set Setter,
                           PropertyDetail::DefaultOf<C, Get> Default = NoDefault)
{
    return {std::move(Name), TPropertyKind::Enumeration, PropertyDetail::Ordinal<C>(Getter, Setter, Default),
            std::move(Idents)};
}

template <class C, class Get, class Set>
TPropertyInfo IdentIntegerProperty(std::string Name, TIdentMap Idents, Get Getter, Set Setter,
                                   PropertyDetail::DefaultOf<C, Get> Default = NoDefault)
{
    return {std::move(Name), TPropertyKind::IdentInteger, PropertyDetail::Ordinal<C>(Getter, Setter, Default),
            std::move(Idents)};
}

// Idents maps each element's identifier to its ordinal in the enumeration.
template <class C, class Get, class Set>
TPropertyInfo SetProperty(std::string Name, TIdentMap Idents, Get Getter, Set Setter,
                          PropertyDetail::DefaultOf<C, Get> Default = NoDefault)
{
    return {std::move(Name), TPropertyKind::Set, PropertyDetail::Ordinal<C>(Getter, Setter, Default),
            std::move(Idents)};
}

namespace PropertyDetail {

template <class C, class Get, class Set>
TPropertyInfo String(std::string Name, Get Getter, Set Setter, std::optional<std::string> Default)
{
    TPropertyInfo::TStringAccess access {[Getter](const TPersistent& i) { return std::string(Read<C>(Getter, i)); },
                                         [Setter](TPersistent& i, const std::string& v) { Write<C>(Setter, i, v); },
                                         std::move(Default)};
    return {std::move(Name), TPropertyKind::String, std::move(access)};
}

} // namespace PropertyDetail

template <class C, class Get, class Set>
TPropertyInfo StringProperty(std::string Name, Get Getter, Set Setter, PropertyDetail::DefaultOf<C, Get> Default)
{
    return PropertyDetail::String<C>(std::move(Name), Getter, Setter, Default.Value());
}

// Without a default: an overload rather than a NoDefault argument, whose empty
// std::optional<std::string> GCC 12 wrongly reports as maybe used uninitialized.
template <class C, class Get, class Set>
TPropertyInfo StringProperty(std::string Name, Get Getter, Set Setter)
{
    return PropertyDetail::String<C>(std::move(Name), Getter, Setter, std::nullopt);
}

// The getter returns a pointer to some component class T; a component of another class is refused.
template <class C, class Get, class Set>
TPropertyInfo ComponentProperty(std::string Name, Get Getter, Set Setter)
{
    using T = std::remove_const_t<std::remove_pointer_t<PropertyDetail::ValueOf<C, Get>>>;
    static_assert(std::is_base_of_v<TComponent, T>, "a component property's getter returns a component pointer");
    TPropertyInfo::TComponentAccess access {
        [Getter](const TPersistent& i) -> TComponent* { return const_cast<T*>(PropertyDetail::Read<C>(Getter, i)); },
        [Setter, Name](TPersistent& i, TComponent* value) {
            T* typed = dynamic_cast<T*>(value);
            if (value != nullptr && typed == nullptr)
                throw Exception(value->Name() + " (" + value->ClassName() + ") はプロパティ " + Name
                                + " に代入できません");
            PropertyDetail::Write<C>(Setter, i, typed);
        }};
    return {std::move(Name), TPropertyKind::Component, std::move(access)};
}

// The getter returns a TEvent; the reader binds it to the root's handler of the stored name.
template <class C, class Get, class Set>
TPropertyInfo EventProperty(std::string Name, Get Getter, Set Setter)
{
    using E = PropertyDetail::ValueOf<C, Get>;
    using F = typename E::Function;
    TPropertyInfo::TEventAccess access {
        [Getter](const TPersistent& i) {
            const E& event = PropertyDetail::Read<C>(Getter, i);
            return event ? event.HandlerName() : std::string();
        },
        [Setter](TPersistent& i, const std::any& handler, const std::string& handlerName) {
            if (!handler.has_value()) {
                PropertyDetail::Write<C>(Setter, i, E());
                return true;
            }
            const F* function = std::any_cast<F>(&handler);
            if (function == nullptr)
                return false;
            PropertyDetail::Write<C>(Setter, i, E(*function, handlerName));
            return true;
        }};
    return {std::move(Name), TPropertyKind::Event, std::move(access)};
}

template <class C, class E>
TPropertyInfo EventProperty(std::string Name, E C::*Field)
{
    return EventProperty<C>(std::move(Name), Field, Field);
}

// The getter returns a pointer to the nested persistent the instance owns (Font).
template <class C, class Get>
TPropertyInfo ObjectProperty(std::string Name, Get Getter)
{
    using P = PropertyDetail::ValueOf<C, Get>;
    static_assert(std::is_pointer_v<P>, "an object property's getter returns a pointer");
    TPropertyInfo::TObjectAccess access {[Getter](const TPersistent& i) -> TPersistent* {
        return const_cast<std::remove_const_t<std::remove_pointer_t<P>>*>(PropertyDetail::Read<C>(Getter, i));
    }};
    return {std::move(Name), TPropertyKind::Object, std::move(access)};
}
