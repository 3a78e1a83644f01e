#pragma once
// A form's picture as a window with alpha shows it: the pixels its shape
// covers opaque, every other pixel fully transparent. Compositors that draw
// a window's whole rectangle, whatever its X shape says, then show the
// figure alone. The alpha is premultiplied, as 32-bit X visuals and Qt's
// translucent windows take it: a transparent pixel is all zero.
#include "platform/rgnhandles/RgnHandles.h"

class TBitmap;

// Out becomes the 32-bit picture with its top byte the alpha: 0xFF inside
// the shape, and 0 for the pixels outside it. A null shape covers the whole
// picture.
void PictureWithShapeAlpha(const TBitmap& Picture, HRGN Shape, TBitmap& Out);
