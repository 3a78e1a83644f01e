#pragma once
// What every speed button of a group shares, the platform's TSpeedButton and
// the shine button alike: GroupIndex, AllowAllUp and Down, the latch rule,
// and how a member hears another's CM_BUTTONPRESSED. How a button tells its
// group and how it looks are its own.
#include "platform/controls/TGraphicControl.h"

#include <cstdint>

class TGroupButton : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;

    // The initial values, which are also the defaults stored descriptions leave out.
    struct Defaults {
        static constexpr std::int32_t GroupIndex = 0;
        static constexpr bool AllowAllUp = false;
        static constexpr bool Down = false;
    };

    std::int32_t GroupIndex() const { return FGroupIndex; }
    bool AllowAllUp() const { return FAllowAllUp; }
    // Only a button in a group latches; the down one of a group without
    // AllowAllUp is raised only by another one going down.
    bool Down() const { return FDown; }

protected:
    // Whether Down may go from its value to Value by the latch rule; the group
    // index is each button's own to check.
    bool LatchAllows(bool Value) const { return Value != FDown && (FAllowAllUp || !FDown); }
    // Hears CM_BUTTONPRESSED, whose LParam is the announcing TSpeedButton:
    // news of this button's group from another than Own takes over the
    // sender's AllowAllUp and raises this button when both are down. True
    // when it raised it.
    bool HearButtonPressed(const TMessage& Message, const TControl* Own);

    std::int32_t FGroupIndex = Defaults::GroupIndex;
    bool FAllowAllUp = Defaults::AllowAllUp;
    bool FDown = Defaults::Down;
};
