// Loading a picture into a bitmap is one change to it.
#include "platform/base/TStream.h"
#include "platform/graphics/TBitmap.h"

#include <gtest/gtest.h>

namespace {

TEST(BitmapLoading, RaisesOnChangeOnceWithThePictureInPlace)
{
    TBitmap source;
    source.SetPixelFormat(pf24bit);
    source.SetSize(2, 2);
    // The only red pixel sits off the diagonal, so a load that swapped columns and rows would put
    // it at (0, 1).
    source.SetPixelColor(1, 0, RGB(255, 0, 0));
    TMemoryStream stream;
    source.SaveToStream(stream);
    // Saving leaves the position behind the written picture; loading reads from the current
    // position, so it must go back first.
    stream.SetPosition(0);

    TBitmap loaded;
    int raised = 0;
    loaded.OnChange = [&](TObject*) {
        ++raised;
        EXPECT_EQ(loaded.Width(), 2) << "raised once the picture is there";
    };
    loaded.LoadFromStream(stream);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(loaded.PixelColor(1, 0), RGB(255, 0, 0));
}

} // namespace
