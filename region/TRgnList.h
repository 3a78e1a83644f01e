#pragma once
// Shapes its owner's window from frames: the form adds the frames to show
// and calls SetWndRgn, which unites their regions into the window's shape,
// lets exactly those frames paint (in front), silences the owner's other
// frames and keeps the owner's other non-windowed controls in front.
//
// The list holds plain references to frames of its owner and is not told
// when one is destroyed: take a frame out (Delete, Clear, or the automatic
// clearing) before destroying it.
#include "platform/base/TComponent.h"
#include "platform/base/TEvent.h"
#include "platform/base/TList.h"
#include "platform/rgnhandles/RgnHandles.h"

#include <typeinfo>
#include <vector>

class TControl;
class TGraphicControl;
class TRgn;

class TRgnList : public TComponent {
public:
    explicit TRgnList(TComponent* AOwner);
    ~TRgnList() override;

    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override;

    // Appends a frame; duplicates are allowed and shown once.
    int Add(TRgn* Rgn);
    // Removes the first occurrence; nothing when it is not listed.
    void Delete(TRgn* Rgn);
    std::int32_t GetCount() const;
    // Throws the list index error for an index out of range.
    TRgn* GetItem(std::int32_t Index) const;
    void Clear();

    void SetWndRgn();

    bool AutoClear() const { return FAutoClear; }
    void SetAutoClear(bool Value) { FAutoClear = Value; }

    TNotifyEvent OnShowWnd;

protected:
    // The empty region the frames are united into; null when it cannot be had.
    virtual UniqueRgn CreateWorkingRegion();

private:
    bool Listed(const TRgn* Rgn) const;
    // What one dynamic type of component is to the list, found once: the
    // list looks at every component of its owner at each step, and a cast
    // of each was most of a step's work.
    struct TKind {
        const std::type_info* Type;
        bool Graphic, Frame;
    };
    const TKind& KindOf(TComponent& Component);

    TList<TRgn*> FList;
    TList<TControl*> FOtherControls;
    std::vector<TKind> FKinds;
    bool FAutoClear = true;
};
