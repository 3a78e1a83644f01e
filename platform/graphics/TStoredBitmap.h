#pragma once
// A bitmap that a stored description carries as its "Data": the bytes of a
// BMP file, read through the BMP reader and written by the BMP writer.
#include "platform/graphics/TBitmap.h"

class TStoredBitmap : public TBitmap {
public:
    void DefineProperties(TFiler& Filer) override;
};
