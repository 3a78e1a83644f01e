/*
 * Decides whether a property is left out when writing, and passes each typed read or assignment on
 * to the callbacks held in the access variant. Kind and variant alternative have to match:
 * std::get throws std::bad_variant_access when a caller uses, say, GetString on an ordinal
 * property, so the kind is looked at first. IsDefault reaches its getters the same way, after
 * asking the storing rule.
 */
#include "platform/base/TPropertyInfo.h"

TPropertyInfo::TPropertyInfo(std::string Name, TPropertyKind Kind, TAccess Access, TIdentMap Idents)
    : FName(std::move(Name)), FKind(Kind), FAccess(std::move(Access)), FIdents(std::move(Idents))
{}

bool TPropertyInfo::IsDefault(const TPersistent& Instance) const
{
    // A property its storing rule excludes counts as default whatever its value, and its getter is
    // not called.
    if (!Stored(Instance))
        return true;
    switch (FKind) {
    case TPropertyKind::String: {
        const auto& access = std::get<TStringAccess>(FAccess);
        // With no declared default this is false, so even an empty string is written.
        return access.Default && access.Get(Instance) == *access.Default;
    }
    case TPropertyKind::Component: return GetComponent(Instance) == nullptr;
    case TPropertyKind::Event: return GetHandlerName(Instance).empty();
    case TPropertyKind::Object: return true; // only its sub-properties are written
    // Integer, Boolean, Enumeration, IdentInteger and Set all compare as ordinals: with default 0,
    // a value of 0 is left out and 5 is written.
    default: {
        const auto& access = std::get<TOrdinalAccess>(FAccess);
        return access.Default && access.Get(Instance) == *access.Default;
    }
    }
}

std::int64_t TPropertyInfo::GetOrdinal(const TPersistent& Instance) const
{
    return std::get<TOrdinalAccess>(FAccess).Get(Instance);
}

void TPropertyInfo::SetOrdinal(TPersistent& Instance, std::int64_t Value) const
{
    std::get<TOrdinalAccess>(FAccess).Set(Instance, Value);
}

std::string TPropertyInfo::GetString(const TPersistent& Instance) const
{
    return std::get<TStringAccess>(FAccess).Get(Instance);
}

void TPropertyInfo::SetString(TPersistent& Instance, const std::string& Value) const
{
    std::get<TStringAccess>(FAccess).Set(Instance, Value);
}

TComponent* TPropertyInfo::GetComponent(const TPersistent& Instance) const
{
    return std::get<TComponentAccess>(FAccess).Get(Instance);
}

void TPropertyInfo::SetComponent(TPersistent& Instance, TComponent* Value) const
{
    std::get<TComponentAccess>(FAccess).Set(Instance, Value);
}

std::string TPropertyInfo::GetHandlerName(const TPersistent& Instance) const
{
    return std::get<TEventAccess>(FAccess).HandlerName(Instance);
}

bool TPropertyInfo::BindHandler(TPersistent& Instance, const std::any& Handler, const std::string& HandlerName) const
{
    return std::get<TEventAccess>(FAccess).Bind(Instance, Handler, HandlerName);
}

TPersistent* TPropertyInfo::GetObject(const TPersistent& Instance) const
{
    return std::get<TObjectAccess>(FAccess).Get(Instance);
}
