/*
 * Draws one line of text and repaints whenever its caption or font changes.
 */
#include "gallery/TGalleryLabel.h"

#include "platform/base/TClassInfo.h"
#include "platform/controls/Messages.h"
#include "platform/graphics/DrawText.h"
#include "platform/graphics/TCanvas.h"

TGalleryLabel::TGalleryLabel(TComponent* AOwner) : TGraphicControl(AOwner)
{
    // The size a label has until a description or a caller sets another.
    FWidth = 120;
    FHeight = 16;
}

const TClassInfo& TGalleryLabel::StaticClassInfo()
{
    // Publishes the three inherited properties under this class, so a stored description can set
    // them.
    static const TClassInfo info("TGalleryLabel", &TGraphicControl::StaticClassInfo(),
                                 {
                                     TControl::CaptionProperty(),
                                     TControl::FontProperty(),
                                     TControl::ParentFontProperty(),
                                 });
    return info;
}

const TClassInfo& TGalleryLabel::ClassInfo() const
{
    return StaticClassInfo();
}

void TGalleryLabel::Paint()
{
    TCanvas& canvas = *Canvas();
    canvas.Font().Assign(Font());
    canvas.Brush().SetStyle(bsClear);
    TRect area = ClientRect();
    // The length of -1 makes the call read up to the terminating null. DT_NOPREFIX draws an "&" as
    // itself, and without DT_NOCLIP the text is cut at the rectangle.
    DrawTextA(canvas.Handle(), Caption().c_str(), -1, &area, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
}

void TGalleryLabel::Dispatch(TMessage& Message)
{
    // The base class handles the message first; the repaint is requested only afterwards.
    TGraphicControl::Dispatch(Message);
    // A new text or font is seen at once, as a status line must be.
    if (Message.Msg == CM_TEXTCHANGED || Message.Msg == CM_FONTCHANGED)
        Invalidate();
}
