/*
 * Keeps a font's settings, publishes them as named properties and announces changes through
 * OnChange. The setters write through Store, which reports whether the value differed, so
 * listeners run after the new value is in place. Size has no field: it is converted to and from
 * the height, and setting it ends in SetHeight.
 */
#include "platform/graphics/TFont.h"

#include "platform/base/TClassInfo.h"
#include "platform/graphics/ColorIdents.h"

#include <algorithm>
#include <limits>

namespace {

const TIdentMap& charsetIdents()
{
    static const TIdentMap idents = {{"ANSI_CHARSET", ANSI_CHARSET},
                                     {"DEFAULT_CHARSET", DEFAULT_CHARSET},
                                     {"SYMBOL_CHARSET", SYMBOL_CHARSET},
                                     {"SHIFTJIS_CHARSET", SHIFTJIS_CHARSET}};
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
    // The defaults given for Charset, Color and Style repeat the member initialisers in TFont.h
    // and must stay in step with them.
    static const TClassInfo info(
        "TFont", &TPersistent::StaticClassInfo(),
        {
            IdentIntegerProperty<TFont>("Charset", charsetIdents(), &TFont::Charset, &TFont::SetCharset,
                                        DEFAULT_CHARSET),
            IdentIntegerProperty<TFont>("Color", ColorIdents(), &TFont::Color, &TFont::SetColor, clWindowText),
            IntegerProperty<TFont>("Height", &TFont::Height, &TFont::SetHeight),
            StringProperty<TFont>("Name", &TFont::Name, &TFont::SetName),
            // Read as stored (Font.Size = 9), never written: Height says the same in pixels.
            IntegerProperty<TFont>("Size", &TFont::Size, &TFont::SetSize).StoredWhen([](const TPersistent&) {
                return false;
            }),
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
    // A null Source fails the cast too and goes to the base class.
    if (const auto* other = dynamic_cast<const TFont*>(Source)) {
        FCharset = other->FCharset;
        FName = other->FName;
        FHeight = other->FHeight;
        FColor = other->FColor;
        FStyle = other->FStyle;
        // The fields are copied directly, not through the setters, so the listener hears of the
        // whole copy once, even when nothing differed. OnChange itself is not copied.
        Changed();
        return;
    }
    TPersistent::Assign(Source);
}

namespace {

// A * B / C rounded to the nearest, halves away from zero, as the window
// system's MulDiv rounds.
std::int64_t MulDiv(int A, int B, int C)
{
    // Widened before multiplying, since the product can pass the int range. C must be positive.
    const std::int64_t product = static_cast<std::int64_t>(A) * B;
    const std::int64_t half = C / 2;
    // Division drops the fraction towards zero, so the half takes the product's sign.
    return product >= 0 ? (product + half) / C : (product - half) / C;
}

template <class T>
bool Store(T& Field, const T& Value)
{
    if (Field == Value)
        return false;
    Field = Value;
    return true;
}

} // namespace

void TFont::SetCharset(TFontCharset Value)
{
    if (Store(FCharset, Value))
        Changed();
}

void TFont::SetName(const std::string& Value)
{
    if (Store(FName, Value))
        Changed();
}

void TFont::SetHeight(int Value)
{
    if (Store(FHeight, Value))
        Changed();
}

int TFont::Size() const
{
    // Height -12 gives -864 / 96 = -9, so Size 9. The way back is not exact: Height -14 reads as
    // Size 11, and SetSize(11) gives Height -15.
    return static_cast<int>(-MulDiv(FHeight, 72, PixelsPerInch));
}

// A stored size beyond what a height can hold gives the largest height.
void TFont::SetSize(int Value)
{
    const std::int64_t height = -MulDiv(Value, PixelsPerInch, 72);
    SetHeight(static_cast<int>(
        std::clamp<std::int64_t>(height, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

void TFont::SetColor(TColor Value)
{
    if (Store(FColor, Value))
        Changed();
}

void TFont::SetStyle(TFontStyles Value)
{
    if (Store(FStyle, Value))
        Changed();
}

void TFont::Changed()
{
    // Calling an empty std::function would throw, and a font may have no listener.
    if (OnChange)
        OnChange();
}
