/*
 * Unites the region handles of the listed frames into one region and passes it to the owner's
 * window. SetWndRgn walks the owner's components rather than the list, sorting them by the cached
 * answers of KindOf, so a listed frame with another owner is not reached. OnShowWnd runs after the
 * restacking and before the window gets its shape, with the list still filled; AutoClear empties
 * the list last.
 */
#include "region/TRgnList.h"

#include "platform/base/Exception.h"
#include "platform/base/TClassInfo.h"
#include "platform/controls/TGraphicControl.h"
#include "platform/controls/TWinControl.h"
#include "region/TRgn.h"

#include <new>

TRgnList::TRgnList(TComponent* AOwner) : TComponent(AOwner)
{}

TRgnList::~TRgnList() = default;

const TClassInfo& TRgnList::StaticClassInfo()
{
    static const TClassInfo info(
        "TRgnList", &TComponent::StaticClassInfo(),
        {
            BooleanProperty<TRgnList>("AutoClear", &TRgnList::AutoClear, &TRgnList::SetAutoClear, true),
            EventProperty<TRgnList>("OnShowWnd", &TRgnList::OnShowWnd),
        });
    return info;
}

const TClassInfo& TRgnList::ClassInfo() const
{
    return StaticClassInfo();
}

int TRgnList::Add(TRgn* Rgn)
{
    return FList.Add(Rgn);
}

void TRgnList::Delete(TRgn* Rgn)
{
    FList.Remove(Rgn);
}

std::int32_t TRgnList::GetCount() const
{
    return FList.Count();
}

TRgn* TRgnList::GetItem(std::int32_t Index) const
{
    return FList.Items(Index);
}

void TRgnList::Clear()
{
    FList.Clear();
}

bool TRgnList::Listed(const TRgn* Rgn) const
{
    return FList.IndexOf(const_cast<TRgn*>(Rgn)) >= 0;
}

UniqueRgn TRgnList::CreateWorkingRegion()
{
    try {
        return CreateRectRgn(0, 0, 0, 0);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

const TRgnList::TKind& TRgnList::KindOf(TComponent& Component)
{
    const std::type_info& type = typeid(Component);
    for (const TKind& kind : FKinds)
        if (kind.Type == &type)
            return kind;
    FKinds.push_back(
        {&type, dynamic_cast<TGraphicControl*>(&Component) != nullptr, dynamic_cast<TRgn*>(&Component) != nullptr});
    // The reference points into FKinds and is good only until a later call adds another type.
    return FKinds.back();
}

void TRgnList::SetWndRgn()
{
    UniqueRgn working = CreateWorkingRegion();
    FOtherControls.Clear();
    TComponent* owner = Owner();
    for (int i = 0; owner != nullptr && i < owner->ComponentCount(); ++i) {
        TComponent* component = owner->Components(i);
        const TKind& kind = KindOf(*component);
        if (!kind.Graphic)
            continue;
        auto* control = static_cast<TGraphicControl*>(component);
        auto* rgn = kind.Frame ? static_cast<TRgn*>(control) : nullptr;
        if (rgn == nullptr) {
            // Held back until the loop is over, so that these also end up in front of frames
            // raised later in it.
            FOtherControls.Add(control);
        } else if (Listed(rgn)) {
            // A frame without a handle adds nothing but is still shown.
            CombineRgn(working.get(), working.get(), rgn->RgnHandle(), RGN_OR);
            // Raising follows component order, not the order of Add: with components A, B listed
            // as B, A, frame B still ends in front of A.
            rgn->BringToFront();
            rgn->FShown = true;
        } else {
            rgn->FShown = false;
        }
    }
    // The shown flags and the frames' stacking have already changed here; the event, the window's
    // shape and the list are still untouched.
    if (!working)
        throw Exception("ﾘｰｼﾞｮﾝが合成できません．");
    auto* window = dynamic_cast<TWinControl*>(owner);
    if (window != nullptr)
        window->PrepareWindowShape();
    for (TControl* other : FOtherControls)
        other->BringToFront();
    OnShowWnd(this);
    if (window != nullptr)
        window->SetWindowRgn(std::move(working), true);
    if (FAutoClear)
        FList.Clear();
}
