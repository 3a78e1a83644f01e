#pragma once
// One look of a shine button's face: the fill colour, an optional two-colour
// gradient and the three colours of the frame. A button owns two of these and
// redraws when one reports a change through OnChange.
#include "platform/base/TEvent.h"
#include "platform/base/TPersistent.h"
#include "platform/graphics/TColor.h"

class TShineBtnColors : public TPersistent {
public:
    TShineBtnColors() = default;
    // Empties OnChange first, so a set being destroyed notifies nobody.
    ~TShineBtnColors() override;

    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override;

    // Copies all seven values from another set, without comparing, then
    // notifies; this set keeps its own OnChange. Any other source is refused
    // by the inherited rule (EConvertError).
    void Assign(const TPersistent* Source) override;

    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TColor Highlight() const { return FHighlight; }
    void SetHighlight(TColor Value);
    TColor Shadow() const { return FShadow; }
    void SetShadow(TColor Value);
    TColor DarkShadow() const { return FDarkShadow; }
    void SetDarkShadow(TColor Value);
    TColor GradColor() const { return FGradColor; }
    void SetGradColor(TColor Value);
    bool GradVertical() const { return FGradVertical; }
    void SetGradVertical(bool Value);
    bool Gradation() const { return FGradation; }
    void SetGradation(bool Value);

    // Called with this set as sender after every change of a value; not stored.
    TNotifyEvent OnChange;

protected:
    void AssignTo(TPersistent* Dest) const override;

private:
    void CopyValuesTo(TShineBtnColors& Dest) const;
    void Changed();
    template <class V>
    void Store(V& Field, V Value);

    TColor FColor = clBtnFace;
    TColor FHighlight = clBtnHighlight;
    TColor FShadow = clBtnShadow;
    TColor FDarkShadow = clWindowFrame;
    TColor FGradColor = clBlue;
    bool FGradVertical = false;
    bool FGradation = false;
};
