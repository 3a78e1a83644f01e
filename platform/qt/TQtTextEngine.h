#pragma once
// Text drawn by Qt's font engine. A stored font name reaches Qt as a family
// name, so the substitutes installed at start-up (DesktopLook.h) turn the
// Japanese Windows names into the IPA fonts. Glyphs are drawn without
// antialiasing, as the small bitmap faces of those names draw on Windows:
// every glyph pixel is exactly the text colour, so text passes in shadow
// and highlight colours stack without blending. A line is measured and drawn
// as one run of glyphs shaped by Qt's text layout, hinted in full, so every
// glyph stands at a whole pixel and the width measured ends where the ink's
// advance ends.
#include "platform/graphics/TTextEngine.h"

#include <QFont>

// The Qt font drawing a stored font: its name, its pixel height (a negative
// Height is the character height, a positive one the whole cell), bold,
// italic, underline and strike-out. The charset plays no part: text is UTF-8.
QFont QtFontOf(const TFont& Font);

class TQtTextEngine : public TTextEngine {
public:
    TTextMetrics Metrics(const TFont& Font) const override;
    int LineWidth(const TFont& Font, std::string_view Line) const override;
    void DrawLine(const TFont& Font, std::string_view Line, const TPixelView& Target, int X, int Y,
                  std::uint32_t Pixel) const override;
};

// Makes all text drawing go through TQtTextEngine. Needs the Qt application;
// TApplication::Initialize calls it and the application's end takes it back.
void InstallTextEngine();
