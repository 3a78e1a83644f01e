/*
 * Answers name lookups over a chain of class descriptions, from a class up through its parents.
 * Names compare without regard to ASCII case, and a class's own entry takes precedence over an
 * inherited one of the same name.
 */
#include "platform/base/TClassInfo.h"

#include "platform/base/SameText.h"

#include <algorithm>

// The parent is kept as a plain pointer and must outlive this object.
TClassInfo::TClassInfo(std::string Name, const TClassInfo* Parent, std::vector<TPropertyInfo> Properties,
                       std::vector<THandlerInfo> Handlers)
    : FName(std::move(Name)), FParent(Parent), FProperties(std::move(Properties)), FHandlers(std::move(Handlers))
{}

const TPropertyInfo* TClassInfo::FindProperty(const std::string& Name) const
{
    // Starts at the class itself, so a redeclared property is found before its inherited namesake.
    // The returned pointer refers into the class's own list.
    for (const TClassInfo* info = this; info != nullptr; info = info->FParent)
        for (const TPropertyInfo& property : info->FProperties)
            if (SameText(property.Name(), Name))
                return &property;
    return nullptr;
}

const THandlerInfo* TClassInfo::FindHandler(const std::string& Name) const
{
    for (const TClassInfo* info = this; info != nullptr; info = info->FParent)
        for (const THandlerInfo& handler : info->FHandlers)
            if (SameText(handler.Name(), Name))
                return &handler;
    return nullptr;
}

std::vector<const TPropertyInfo*> TClassInfo::AllProperties() const
{
    // Recursion puts the topmost ancestor's properties first.
    std::vector<const TPropertyInfo*> all =
        FParent != nullptr ? FParent->AllProperties() : std::vector<const TPropertyInfo*> {};
    for (const TPropertyInfo& property : FProperties) {
        const auto inherited = std::find_if(
            all.begin(), all.end(), [&](const TPropertyInfo* p) { return SameText(p->Name(), property.Name()); });
        // A redeclared property takes over the inherited place: a parent with Caption, Font and a
        // class with font, Width give Caption, font, Width.
        if (inherited != all.end())
            *inherited = &property;
        else
            all.push_back(&property);
    }
    return all;
}
