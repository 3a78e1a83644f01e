#pragma once
// A set of the elements of a small enumeration (at most 32 of them), the
// kind of value a property such as Font.Style or ComponentState holds.
#include <cstdint>
#include <initializer_list>

template <class E>
class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> Elements)
    {
        for (E element : Elements)
            Include(element);
    }

    static constexpr TSet FromBits(std::uint32_t Bits)
    {
        TSet set;
        set.FBits = Bits;
        return set;
    }
    constexpr std::uint32_t Bits() const { return FBits; }

    constexpr bool Contains(E Element) const { return (FBits & Bit(Element)) != 0; }
    constexpr bool Empty() const { return FBits == 0; }
    constexpr TSet& Include(E Element)
    {
        FBits |= Bit(Element);
        return *this;
    }
    constexpr TSet& Exclude(E Element)
    {
        FBits &= ~Bit(Element);
        return *this;
    }

    friend constexpr bool operator==(TSet, TSet) = default;

private:
    static constexpr std::uint32_t Bit(E Element) { return std::uint32_t {1} << static_cast<unsigned>(Element); }

    std::uint32_t FBits = 0;
};
