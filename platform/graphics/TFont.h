#pragma once
// The text settings of a canvas or a form. Its colour is the text colour of
// the canvas's device context; the rest is held for the text drawing code.
#include "platform/base/TPersistent.h"
#include "platform/base/TSet.h"
#include "platform/graphics/TColor.h"

#include <cstdint>
#include <functional>
#include <string>

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;

// Character sets of the stored descriptions; the text itself is always UTF-8 here.
using TFontCharset = std::uint8_t;
constexpr TFontCharset ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, SYMBOL_CHARSET = 2, SHIFTJIS_CHARSET = 128;

class TFont : public TPersistent {
public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override;
    void Assign(const TPersistent* Source) override;

    TFontCharset Charset() const { return FCharset; }
    void SetCharset(TFontCharset Value);
    const std::string& Name() const { return FName; }
    void SetName(const std::string& Value);
    // Negative: the character height in pixels; positive: the cell height.
    int Height() const { return FHeight; }
    void SetHeight(int Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles Value);

    // Called after every change; the owning canvas listens.
    std::function<void()> OnChange;

private:
    void Changed();

    TFontCharset FCharset = DEFAULT_CHARSET;
    std::string FName = "ＭＳ Ｐゴシック";
    int FHeight = -12;
    TColor FColor = clWindowText;
    TFontStyles FStyle;
};
