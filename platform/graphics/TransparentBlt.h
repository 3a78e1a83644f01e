#pragma once
// A block transfer that leaves out one colour, as drawing a transparent
// bitmap does.
#include "platform/graphics/TDeviceContext.h"

// Scales the source rectangle to the destination rectangle by nearest
// neighbour, as StretchBlt does (no mirroring: a negative extent draws
// nothing), and copies every source pixel whose colour is not Transparent.
// Transparent is first matched to the colours the source can show, so it
// names a colour of the picture. Pixels convert by the colour rules of
// RasterOps.h (monochrome to colour through the destination's text and
// background colours). Only the destination's clip applies. False when a
// context is missing.
bool TransparentBlt(HDC Dest, int X, int Y, int Width, int Height, HDC Source, int SourceX, int SourceY,
                    int SourceWidth, int SourceHeight, COLORREF Transparent);
