#pragma once
// The frame fixtures on a real form: what the window system was given as the
// form's shape, read back from the widget as text.
#include "platform/qt/TForm.h"
#include "tests/support/FrameArtwork.h"

#include <QRegion>

using FrameForm = TFrameWindow<TForm>;

// '#' inside the mask, '.' outside.
std::string MaskText(const QRegion& Mask, int Width, int Height);
long MaskPixelCount(const QRegion& Mask);
