/*
 * Paints a button into a new bitmap of the button's size. The backdrop goes in first, because a
 * transparent button draws no face of its own to cover it.
 */
#include "shinebutton/ShineButtonLooks.h"

#include "platform/graphics/TCanvas.h"
#include "shinebutton/TShineSpeedButton.h"

std::unique_ptr<TBitmap> PaintShineButtonLook(TShineSpeedButton& Button, TShineButtonState Look, TColor Backdrop)
{
    auto picture = std::make_unique<TBitmap>();
    picture->SetSize(Button.Width(), Button.Height());
    TCanvas& canvas = picture->Canvas();
    canvas.Brush().SetColor(Backdrop);
    canvas.FillRect(Rect(0, 0, Button.Width(), Button.Height()));
    Button.PaintLook(canvas, Look);
    return picture;
}
