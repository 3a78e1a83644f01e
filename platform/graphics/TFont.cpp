#include "platform/graphics/TFont.h"

void TFont::Assign(const TPersistent* Source)
{
    if (const auto* other = dynamic_cast<const TFont*>(Source)) {
        FName = other->FName;
        FHeight = other->FHeight;
        FColor = other->FColor;
        FStyle = other->FStyle;
        Changed();
        return;
    }
    TPersistent::Assign(Source);
}

void TFont::SetName(const std::string& Value)
{
    FName = Value;
    Changed();
}

void TFont::SetHeight(int Value)
{
    FHeight = Value;
    Changed();
}

void TFont::SetColor(TColor Value)
{
    FColor = Value;
    Changed();
}

void TFont::SetStyle(TFontStyles Value)
{
    FStyle = Value;
    Changed();
}

void TFont::Changed()
{
    if (OnChange)
        OnChange();
}
