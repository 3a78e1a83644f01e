/*
 * Translates between identifiers and integers by scanning the entries in order, so where several
 * match, the first listed wins; identifiers match in any case.
 */
#include "platform/base/TIdentMap.h"

#include "platform/base/SameText.h"

std::optional<std::int64_t> TIdentMap::ValueOf(const std::string& Ident) const
{
    for (const TEntry& entry : FEntries)
        if (SameText(entry.Ident, Ident))
            return entry.Value;
    return std::nullopt;
}

const std::string* TIdentMap::IdentOf(std::int64_t Value) const
{
    for (const TEntry& entry : FEntries)
        if (entry.Value == Value)
            return &entry.Ident;
    return nullptr;
}
