#pragma once
// The desktop's look for what the program stores in Windows terms: system
// colours answered from Qt's palette, and the Japanese Windows font names it
// stores mapped to the IPA fonts installed here.
#include "platform/graphics/TColor.h"

#include <QFont>

#include <optional>

// System colour Index from the application's palette; empty for the
// colours the palette has no counterpart for (captions, borders, desktop).
std::optional<COLORREF> DesktopSystemColor(int Index);

// Makes GetSysColor answer from the palette (DesktopSystemColor), falling
// back to the classic scheme where it has no answer.
void InstallDesktopColors();

// Maps "ＭＳ Ｐゴシック", "MS PGothic", "ＭＳ ゴシック", "MS Gothic" and
// "MS UI Gothic" to the IPA Gothic fonts. Call once after the application exists.
void InstallFontSubstitutes();

// The font for menus: the application font in IPAGothic. Its proportional
// sibling IPAPGothic made QMenu cut Japanese items short with an ellipsis.
QFont MenuFont();
