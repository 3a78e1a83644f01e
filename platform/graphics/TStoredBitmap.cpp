/*
 * Adds a binary "Data" property to those of TBitmap, with its reader and writer working on this
 * bitmap.
 */
#include "platform/graphics/TStoredBitmap.h"

#include "platform/base/TFiler.h"

void TStoredBitmap::DefineProperties(TFiler& Filer)
{
    TBitmap::DefineProperties(Filer);
    Filer.DefineBinaryProperty(
        "Data", [this](TStream& Stream) { LoadFromStream(Stream); }, [this](TStream& Stream) { SaveToStream(Stream); },
        !Empty());
}
