#pragma once
// Identifiers standing for integers: the elements of an enumeration or a set,
// or named values of an integer property (clBtnFace, crHandPoint).
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

class TIdentMap {
public:
    struct TEntry {
        std::string Ident;
        std::int64_t Value;
    };

    TIdentMap() = default;
    TIdentMap(std::initializer_list<TEntry> Entries) : FEntries(Entries) {}

    std::optional<std::int64_t> ValueOf(const std::string& Ident) const;
    // The first identifier with Value, or null when none has it.
    const std::string* IdentOf(std::int64_t Value) const;

private:
    std::vector<TEntry> FEntries;
};
