#pragma once
// An ordered list of pointers it does not own, with the class library's
// index checks: a bad index is an EListError naming the index.
#include "platform/base/Exception.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

[[noreturn]] inline void ThrowListIndexError(int Index)
{
    throw EListError("リストのインデックスが範囲を超えています (" + std::to_string(Index) + ")");
}

template <class T>
class TList {
    static_assert(std::is_pointer_v<T>, "TList holds pointers: TList<TMenuItem*>");

public:
    // Appends Item and returns its index.
    int Add(T Item)
    {
        FItems.push_back(Item);
        return Count() - 1;
    }

    void Insert(int Index, T Item)
    {
        if (Index < 0 || Index > Count())
            ThrowListIndexError(Index);
        FItems.insert(FItems.begin() + Index, Item);
    }

    void Delete(int Index)
    {
        CheckIndex(Index);
        FItems.erase(FItems.begin() + Index);
    }

    // Removes the first occurrence of Item; returns the index it had, or -1.
    int Remove(T Item)
    {
        const int index = IndexOf(Item);
        if (index >= 0)
            FItems.erase(FItems.begin() + index);
        return index;
    }

    int IndexOf(T Item) const
    {
        const auto found = std::find(FItems.begin(), FItems.end(), Item);
        return found == FItems.end() ? -1 : static_cast<int>(found - FItems.begin());
    }

    int Count() const { return static_cast<int>(FItems.size()); }

    T Items(int Index) const
    {
        CheckIndex(Index);
        return FItems[static_cast<std::size_t>(Index)];
    }

    void Clear() { FItems.clear(); }

    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

private:
    void CheckIndex(int Index) const
    {
        if (Index < 0 || Index >= Count())
            ThrowListIndexError(Index);
    }

    std::vector<T> FItems;
};
