#pragma once
// The frame fixtures on the pure test window.
#include "tests/support/FrameArtwork.h"
#include "tests/support/TTestWindow.h"

#include <string>

using FrameForm = TFrameWindow<TTestWindow>;

// The window's surface painted afresh, as text.
inline std::string PaintedText(TTestWindow& Window)
{
    return SurfaceText(Window.PaintSurface());
}

// The description of a test window Form1 of the given size holding one
// control ("Name: Class") with the given property lines.
inline std::string OneControlWindow(int Width, int Height, const std::string& Control, const std::string& Lines)
{
    return "object Form1: TTestWindow\n  Width = " + std::to_string(Width) + "\n  Height = " + std::to_string(Height)
           + "\n  object " + Control + "\n" + Lines + "  end\nend\n";
}
