// A form on a screen of two device pixels per logical one (this program runs
// with Qt's scale factor 2, offscreen): what Qt itself paints of the form,
// before any X server keeps its pictures, is the back buffer with each pixel
// a two-by-two square.
#include "platform/controls/TGraphicControl.h"
#include "platform/graphics/TCanvas.h"
#include "platform/qt/TForm.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Neighbouring pixels differ everywhere: any blending shows.
class TCheckered : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;

protected:
    void Paint() override
    {
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x)
                Canvas()->SetPixels(x, y, TColor((x * 40 + y * 7) % 256 | ((x + y) % 2 ? 0xFF0000 : 0x00FF00)));
    }
};

} // namespace

TEST(ScaledForm, QtPaintsTheBackBufferWithEachPixelATwoByTwoSquare)
{
    TForm form(nullptr);
    form.PrepareWindowShape();
    form.SetBounds(10, 10, 12, 9);
    TCheckered checkered(&form);
    checkered.SetParent(&form);
    checkered.SetBounds(0, 0, 12, 9);
    ASSERT_EQ(form.Widget()->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";

    const QImage shown = form.Widget()->grab().toImage();
    form.PaintSurface();
    const TBitmap& surface = form.Surface();
    ASSERT_EQ(shown.width(), 24);
    ASSERT_EQ(shown.height(), 18);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 24; ++x) {
            const TColor logical = TColor(surface.PixelColor(x / 2, y / 2));
            const QRgb device = shown.pixel(x, y);
            EXPECT_EQ(std::uint32_t(qRed(device) | qGreen(device) << 8 | qBlue(device) << 16), std::uint32_t(logical))
                << "at " << x << ", " << y;
        }
}
