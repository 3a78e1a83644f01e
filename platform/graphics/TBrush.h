#pragma once
// The fill of a canvas. Its colour is also the pattern of raster operations
// and the background colour of the canvas's device context.
#include "platform/base/TPersistent.h"
#include "platform/graphics/TColor.h"

#include <functional>

enum TBrushStyle { bsSolid, bsClear };

class TBrush : public TPersistent {
public:
    std::string ClassName() const override { return "TBrush"; }
    void Assign(const TPersistent* Source) override;

    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle Value);

    // Called after every change; the owning canvas listens.
    std::function<void()> OnChange;

private:
    void Changed();

    TColor FColor = clWhite;
    TBrushStyle FStyle = bsSolid;
};
