#pragma once
// The looks a designer checks a control's pictures in: for each class that
// has them, its states from left to right, each a function that puts a
// freshly loaded control of that class into the state.
#include <string>
#include <vector>

class TCanvas;
class TGraphicControl;

struct TLook {
    const char* Name;
    void (*Apply)(TGraphicControl& Control);
    // Paints the control in the look; none: its own Paint after Apply.
    void (*Paint)(TGraphicControl& Control, TCanvas& Canvas) = nullptr;
};

// The looks of the control's class or of its nearest ancestor that has
// looks; empty when none has.
const std::vector<TLook>& LooksOf(const TGraphicControl& Control);
