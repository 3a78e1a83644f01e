#pragma once
// The text settings of a canvas. Its colour is the text colour of the
// canvas's device context; the rest is held for the text drawing code.
#include "platform/base/TPersistent.h"
#include "platform/graphics/TColor.h"

#include <cstdint>
#include <functional>
#include <string>

using TFontStyles = std::uint8_t;
constexpr TFontStyles fsBold = 1;
constexpr TFontStyles fsItalic = 2;
constexpr TFontStyles fsUnderline = 4;
constexpr TFontStyles fsStrikeOut = 8;

class TFont : public TPersistent {
public:
    std::string ClassName() const override { return "TFont"; }
    void Assign(const TPersistent* Source) override;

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

    std::string FName = "ＭＳ Ｐゴシック";
    int FHeight = -12;
    TColor FColor = clWindowText;
    TFontStyles FStyle = 0;
};
