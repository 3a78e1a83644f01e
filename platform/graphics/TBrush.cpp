/*
 * Setters store the value and then notify through OnChange, even when nothing differs; Assign
 * copies both fields first, so the listener runs once.
 */
#include "platform/graphics/TBrush.h"

void TBrush::Assign(const TPersistent* Source)
{
    if (const auto* other = dynamic_cast<const TBrush*>(Source)) {
        FColor = other->FColor;
        FStyle = other->FStyle;
        Changed();
        return;
    }
    TPersistent::Assign(Source);
}

void TBrush::SetColor(TColor Value)
{
    FColor = Value;
    Changed();
}

void TBrush::SetStyle(TBrushStyle Value)
{
    FStyle = Value;
    Changed();
}

void TBrush::Changed()
{
    if (OnChange)
        OnChange();
}
