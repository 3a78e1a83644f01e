/*
 * Lends the control its parent's canvas for the length of one Paint call and takes it back
 * afterwards, also when Paint throws.
 */
#include "platform/controls/TGraphicControl.h"

#include "platform/base/TClassInfo.h"

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner)
{}

const TClassInfo& TGraphicControl::StaticClassInfo()
{
    static const TClassInfo info("TGraphicControl", &TControl::StaticClassInfo(), {});
    return info;
}

const TClassInfo& TGraphicControl::ClassInfo() const
{
    return StaticClassInfo();
}

void TGraphicControl::PaintOn(TCanvas& ControlCanvas)
{
    FCanvas = &ControlCanvas;
    try {
        Paint();
    } catch (...) {
        // Cleared before rethrowing, so Canvas() does not go on pointing at a canvas the caller
        // may destroy.
        FCanvas = nullptr;
        throw;
    }
    FCanvas = nullptr;
}
