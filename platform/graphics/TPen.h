#pragma once
// The line settings of a canvas; held for the drawing code that reads them.
#include "platform/base/TPersistent.h"
#include "platform/graphics/TColor.h"

class TPen : public TPersistent {
public:
    std::string ClassName() const override { return "TPen"; }
    void Assign(const TPersistent* Source) override;

    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { FColor = Value; }
    int Width() const { return FWidth; }
    void SetWidth(int Value) { FWidth = Value; }

private:
    TColor FColor = clBlack;
    int FWidth = 1;
};
