#include "tools/design/ControlLooks.h"

#include "platform/base/Exception.h"
#include "platform/base/TClassInfo.h"
#include "platform/controls/Messages.h"
#include "region/TRgnBtn.h"
#include "shinebutton/ShineSpdBtn.h"

#include <map>
#include <optional>
#include <utility>

namespace {

void asLoaded(TGraphicControl&)
{}

// The normal and pressed looks are an enabled button's, whatever the description stored.
void enabled(TGraphicControl& Control)
{
    Control.SetEnabled(true);
}

void disabled(TGraphicControl& Control)
{
    Control.SetEnabled(false);
}

// The first point of the button's region, row by row from the top left.
std::optional<TPoint> pointInRegion(const TRgnBtn& Button)
{
    for (int y = 0; y < Button.Height(); ++y)
        for (int x = 0; x < Button.Width(); ++x)
            if (PtInRegion(Button.RgnHandle(), x, y))
                return TPoint {x, y};
    return std::nullopt;
}

void pressedInsideTheRegion(TGraphicControl& Control)
{
    auto& button = dynamic_cast<TRgnBtn&>(Control);
    enabled(button);
    const std::optional<TPoint> point = pointInRegion(button);
    if (!point)
        throw Exception(button.Name() + " のﾘｰｼﾞｮﾝに押せる点がありません");
    button.Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeMousePos(point->X, point->Y));
}

// A shine button's state comes from hover, presses and latching; its own
// painting of one state is what that state looks like, whatever led to it.
template <TShineButtonState State>
void paintShineButtonAs(TGraphicControl& Control, TCanvas& Canvas)
{
    dynamic_cast<TShineSpeedButton&>(Control).PaintLook(Canvas, State);
}

// Expands to one look per entry of ShineButtonLookOrder, in that order. The names are indexed by
// state value, so their order must follow the enumeration.
template <std::size_t... Index>
std::vector<TLook> shineButtonLooks(std::index_sequence<Index...>)
{
    static const char* const names[] = {"sbsActiveDown", "sbsDown", "sbsActive", "sbsUp", "sbsDisabled"};
    return {TLook {names[ShineButtonLookOrder[Index]], asLoaded, paintShineButtonAs<ShineButtonLookOrder[Index]>}...};
}

const std::map<std::string, std::vector<TLook>>& looksByClass()
{
    static const std::map<std::string, std::vector<TLook>> looks = {
        {"TRgnBtn", {{"normal", enabled}, {"pressed", pressedInsideTheRegion}, {"disabled", disabled}}},
        {"TShineSpeedButton", shineButtonLooks(std::make_index_sequence<ShineButtonLookOrder.size()>())},
    };
    return looks;
}

} // namespace

const std::vector<TLook>& LooksOf(const TGraphicControl& Control)
{
    static const std::vector<TLook> none;
    // Starts at the control's own class, so a derived class's entry wins over its ancestor's.
    for (const TClassInfo* info = &Control.ClassInfo(); info != nullptr; info = info->Parent())
        if (auto found = looksByClass().find(info->Name()); found != looksByClass().end())
            return found->second;
    return none;
}
