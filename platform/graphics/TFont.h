#pragma once
// The text settings of a canvas, a form or a control. Its colour is the text
// colour of the canvas's device context; the rest chooses the face the text
// engine draws with. Stored descriptions hold it as nested properties
// (Font.Name = ...). Size is derived from Height: both are read, only Height
// is stored.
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
    // Points at the screen's 96 pixels per inch: Height -12 is Size 9.
    // A positive Height (a cell height) gives a negative Size, and back.
    int Size() const;
    void SetSize(int Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles Value);

    // Called after every change (a setter given the value it already has
    // changes nothing); the owning canvas or control listens.
    std::function<void()> OnChange;

    static constexpr int PixelsPerInch = 96;

private:
    void Changed();

    TFontCharset FCharset = DEFAULT_CHARSET;
    std::string FName = "ＭＳ Ｐゴシック";
    int FHeight = -12;
    TColor FColor = clWindowText;
    TFontStyles FStyle;
};
