#include "platform/graphics/TFont.h"

#include "platform/base/TClassInfo.h"
#include "platform/graphics/ColorIdents.h"

namespace {

const TIdentMap& charsetIdents()
{
    static const TIdentMap idents = {{"ANSI_CHARSET", ANSI_CHARSET}, {"DEFAULT_CHARSET", DEFAULT_CHARSET},
                                     {"SYMBOL_CHARSET", SYMBOL_CHARSET}, {"SHIFTJIS_CHARSET", SHIFTJIS_CHARSET}};
    return idents;
}

const TIdentMap& styleIdents()
{
    static const TIdentMap idents = {
        {"fsBold", fsBold}, {"fsItalic", fsItalic}, {"fsUnderline", fsUnderline}, {"fsStrikeOut", fsStrikeOut}};
    return idents;
}

} // namespace

const TClassInfo& TFont::StaticClassInfo()
{
    static const TClassInfo info("TFont", &TPersistent::StaticClassInfo(), {
        IdentIntegerProperty<TFont>("Charset", charsetIdents(), &TFont::Charset, &TFont::SetCharset, DEFAULT_CHARSET),
        IdentIntegerProperty<TFont>("Color", ColorIdents(), &TFont::Color, &TFont::SetColor, clWindowText),
        IntegerProperty<TFont>("Height", &TFont::Height, &TFont::SetHeight),
        StringProperty<TFont>("Name", &TFont::Name, &TFont::SetName),
        SetProperty<TFont>("Style", styleIdents(), &TFont::Style, &TFont::SetStyle, {}),
    });
    return info;
}

const TClassInfo& TFont::ClassInfo() const
{
    return StaticClassInfo();
}

void TFont::Assign(const TPersistent* Source)
{
    if (const auto* other = dynamic_cast<const TFont*>(Source)) {
        FCharset = other->FCharset;
        FName = other->FName;
        FHeight = other->FHeight;
        FColor = other->FColor;
        FStyle = other->FStyle;
        Changed();
        return;
    }
    TPersistent::Assign(Source);
}

void TFont::SetCharset(TFontCharset Value)
{
    FCharset = Value;
    Changed();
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
