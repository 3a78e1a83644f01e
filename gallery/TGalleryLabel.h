#pragma once
// A line of text on the gallery's form: its Caption in its Font, on a clear
// background, clipped to its rectangle. Nothing else: no accelerators, no
// word wrapping, no mouse handling of its own.
#include "platform/controls/TGraphicControl.h"

class TGalleryLabel : public TGraphicControl {
public:
    explicit TGalleryLabel(TComponent* AOwner);

    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override;

protected:
    void Paint() override;
    void Dispatch(TMessage& Message) override;
};
