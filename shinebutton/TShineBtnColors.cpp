/*
 * Holds the values of one face look and reports changes to its owner. The setters go through
 * Store, which writes and notifies only when the value differs. Assign and AssignTo instead copy
 * the whole set with CopyValuesTo and notify once, even if nothing differed. StaticClassInfo
 * describes the same values for storage.
 */
#include "shinebutton/TShineBtnColors.h"

#include "platform/base/TClassInfo.h"
#include "platform/graphics/ColorIdents.h"

TShineBtnColors::~TShineBtnColors()
{
    // This body runs before the members and the base are destroyed, so nothing later in the
    // destruction can reach the owner's handler.
    OnChange = nullptr;
}

// Declared order is also the stored order; Color has no default, so it is always written.
const TClassInfo& TShineBtnColors::StaticClassInfo()
{
    // Each default here must equal the field's initial value in the class. A value left out of a
    // description because it is the default would otherwise come back as something else.
    static const TClassInfo info(
        "TShineBtnColors", &TPersistent::StaticClassInfo(),
        {
            IdentIntegerProperty<TShineBtnColors>("Highlight", ColorIdents(), &TShineBtnColors::Highlight,
                                                  &TShineBtnColors::SetHighlight, clBtnHighlight),
            IdentIntegerProperty<TShineBtnColors>("Shadow", ColorIdents(), &TShineBtnColors::Shadow,
                                                  &TShineBtnColors::SetShadow, clBtnShadow),
            IdentIntegerProperty<TShineBtnColors>("DarkShadow", ColorIdents(), &TShineBtnColors::DarkShadow,
                                                  &TShineBtnColors::SetDarkShadow, clWindowFrame),
            IdentIntegerProperty<TShineBtnColors>("GradColor", ColorIdents(), &TShineBtnColors::GradColor,
                                                  &TShineBtnColors::SetGradColor, clBlue),
            BooleanProperty<TShineBtnColors>("GradVertical", &TShineBtnColors::GradVertical,
                                             &TShineBtnColors::SetGradVertical, false),
            BooleanProperty<TShineBtnColors>("Gradation", &TShineBtnColors::Gradation, &TShineBtnColors::SetGradation,
                                             false),
            IdentIntegerProperty<TShineBtnColors>("Color", ColorIdents(), &TShineBtnColors::Color,
                                                  &TShineBtnColors::SetColor),
        });
    return info;
}

const TClassInfo& TShineBtnColors::ClassInfo() const
{
    return StaticClassInfo();
}

void TShineBtnColors::Assign(const TPersistent* Source)
{
    // The cast yields null for a null Source as well as for another class, so both go to the
    // inherited rule.
    if (const auto* other = dynamic_cast<const TShineBtnColors*>(Source)) {
        other->CopyValuesTo(*this);
        Changed();
        return;
    }
    TPersistent::Assign(Source);
}

void TShineBtnColors::AssignTo(TPersistent* Dest) const
{
    if (auto* other = dynamic_cast<TShineBtnColors*>(Dest)) {
        CopyValuesTo(*other);
        // The values of the destination changed, so its handler is called and not the one of this
        // set.
        other->Changed();
        return;
    }
    TPersistent::AssignTo(Dest);
}

void TShineBtnColors::CopyValuesTo(TShineBtnColors& Dest) const
{
    // Fields are written directly, because the setters would notify up to seven times and show
    // handlers a half-copied set. A new value has to be added here as well.
    Dest.FColor = FColor;
    Dest.FHighlight = FHighlight;
    Dest.FShadow = FShadow;
    Dest.FDarkShadow = FDarkShadow;
    Dest.FGradColor = FGradColor;
    Dest.FGradVertical = FGradVertical;
    Dest.FGradation = FGradation;
}

void TShineBtnColors::Changed()
{
    OnChange(this);
}

template <class V>
void TShineBtnColors::Store(V& Field, V Value)
{
    // Setting an equal value ends here, which spares the owner a needless redraw.
    if (Field == Value)
        return;
    // Written before the notice, so a handler reading this set sees the new value.
    Field = Value;
    Changed();
}

void TShineBtnColors::SetColor(TColor Value)
{
    Store(FColor, Value);
}
void TShineBtnColors::SetHighlight(TColor Value)
{
    Store(FHighlight, Value);
}
void TShineBtnColors::SetShadow(TColor Value)
{
    Store(FShadow, Value);
}
void TShineBtnColors::SetDarkShadow(TColor Value)
{
    Store(FDarkShadow, Value);
}
void TShineBtnColors::SetGradColor(TColor Value)
{
    Store(FGradColor, Value);
}
void TShineBtnColors::SetGradVertical(bool Value)
{
    Store(FGradVertical, Value);
}
void TShineBtnColors::SetGradation(bool Value)
{
    Store(FGradation, Value);
}
