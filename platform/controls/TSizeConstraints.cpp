/*
 * Holds four size limits and clamps a width and a height to them. The setters share Store, which
 * reports a change through OnChange, and Assign reports a whole copy the same way. Constrain works
 * only on the numbers passed to it and notifies nobody.
 */
#include "platform/controls/TSizeConstraints.h"

#include "platform/base/TClassInfo.h"

#include <algorithm>

const TClassInfo& TSizeConstraints::StaticClassInfo()
{
    using C = TSizeConstraints;
    static const TClassInfo info("TSizeConstraints", &TPersistent::StaticClassInfo(),
                                 {
                                     IntegerProperty<C>("MaxHeight", &C::MaxHeight, &C::SetMaxHeight, 0),
                                     IntegerProperty<C>("MaxWidth", &C::MaxWidth, &C::SetMaxWidth, 0),
                                     IntegerProperty<C>("MinHeight", &C::MinHeight, &C::SetMinHeight, 0),
                                     IntegerProperty<C>("MinWidth", &C::MinWidth, &C::SetMinWidth, 0),
                                 });
    return info;
}

const TClassInfo& TSizeConstraints::ClassInfo() const
{
    return StaticClassInfo();
}

void TSizeConstraints::Assign(const TPersistent* Source)
{
    const auto* other = dynamic_cast<const TSizeConstraints*>(Source);
    if (other == nullptr) {
        TPersistent::Assign(Source);
        return;
    }
    // Copied field by field rather than through the setters, so OnChange runs once, with all four
    // limits in place.
    FMaxHeight = other->FMaxHeight;
    FMaxWidth = other->FMaxWidth;
    FMinHeight = other->FMinHeight;
    FMinWidth = other->FMinWidth;
    if (OnChange)
        OnChange();
}

void TSizeConstraints::SetMaxHeight(int Value)
{
    Store(FMaxHeight, Value);
}
void TSizeConstraints::SetMaxWidth(int Value)
{
    Store(FMaxWidth, Value);
}
void TSizeConstraints::SetMinHeight(int Value)
{
    Store(FMinHeight, Value);
}
void TSizeConstraints::SetMinWidth(int Value)
{
    Store(FMinWidth, Value);
}

void TSizeConstraints::Store(int& Field, int Value)
{
    // Storing an equal value does not call OnChange, so a handler that sets the same limit again
    // does not recurse.
    if (Field == Value)
        return;
    Field = Value;
    if (OnChange)
        OnChange();
}

// A minimum wins over a smaller maximum.
void TSizeConstraints::Constrain(int& Width, int& Height) const
{
    // The maxima go first so that the minima have the last word: with a maximum of 50 and a
    // minimum of 80, a width of 100 becomes 50 and then 80.
    if (FMaxWidth > 0)
        Width = std::min(Width, FMaxWidth);
    if (FMaxHeight > 0)
        Height = std::min(Height, FMaxHeight);
    if (FMinWidth > 0)
        Width = std::max(Width, FMinWidth);
    if (FMinHeight > 0)
        Height = std::max(Height, FMinHeight);
}
