#pragma once
// A windowless push button that draws everything itself: a plain or gradient
// face from one of two colour sets, a glyph with generated variants for the
// active and disabled looks, a caption with optional shadow and highlight,
// and one of three frame styles. It tracks the cursor (the active look),
// latches in groups of speed buttons on one parent, the platform's
// TSpeedButton included, and answers its caption's accelerator.
//
// FState is the look; the interaction owns every change of it, and the
// painting only reads it (apart from forcing sbsDisabled on a disabled
// control). Setters compare with the stored field and request a repaint;
// nothing is cached between paints, so a repaint request is all a change of
// the look needs.
#include "platform/base/TIntervalTimer.h"
#include "platform/controls/TGroupButton.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TColor.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/TPoint.h"
#include "platform/graphics/TRect.h"
#include "platform/graphics/TStoredBitmap.h"
#include "shinebutton/ShineButtonTypes.h"
#include "shinebutton/TShineBtnColors.h"

#include <cstdint>
#include <memory>

class TCanvas;
class TSpeedButton;

class TShineSpeedButton : public TGroupButton {
public:
    // The initial value of each of the button's own published properties
    // that has one, which is also the default a stored description leaves out.
    // GroupIndex, AllowAllUp and Down as every group button's.
    struct Defaults : TGroupButton::Defaults {
        static constexpr TFrameType FrameType = ftNormalFrame;
        static constexpr bool ClickDownHook = false;
        static constexpr bool AccelCharDown = false;
        static constexpr TButtonLayout Layout = blGlyphLeft;
        static constexpr std::int32_t Margin = -1;
        static constexpr std::int32_t Spacing = 4;
        static constexpr bool Transparent = false;
        static constexpr bool ActiveFrame = true;
        static constexpr bool UpFrame = true;
        static constexpr bool DownFrame = true;
        static constexpr TActiveImageType ActiveImage = aiFrameLight;
        static constexpr TDisabledImageType DisabledImage = diDefault;
        static constexpr TColor DisabledShadow = clBtnShadow;
        static constexpr TColor DisabledHighlight = clBtnHighlight;
        static constexpr TColor ShineColor = clYellow;
        static constexpr TColor FontHighlight = clNone;
        static constexpr TColor FontShadow = clNone;
    };

    explicit TShineSpeedButton(TComponent* AOwner);
    ~TShineSpeedButton() override;

    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override;

    void Loaded() override;

    // Changes announce themselves to the group, going up included.
    void SetGroupIndex(std::int32_t Value);
    void SetDown(bool Value);
    bool ClickDownHook() const { return FClickDownHook; }
    void SetClickDownHook(bool Value);
    bool AccelCharDown() const { return FAccelCharDown; }
    void SetAccelCharDown(bool Value);
    TFrameType FrameType() const { return FFrameType; }
    void SetFrameType(TFrameType Value);
    bool Transparent() const { return FTransparent; }
    // Also takes csOpaque out of the control style while on.
    void SetTransparent(bool Value);
    bool ActiveFrame() const { return FActiveFrame; }
    void SetActiveFrame(bool Value);
    bool UpFrame() const { return FUpFrame; }
    void SetUpFrame(bool Value);
    bool DownFrame() const { return FDownFrame; }
    void SetDownFrame(bool Value);
    TActiveImageType ActiveImage() const { return FActiveImage; }
    void SetActiveImage(TActiveImageType Value);
    TDisabledImageType DisabledImage() const { return FDisabledImage; }
    void SetDisabledImage(TDisabledImageType Value);
    TColor DisabledHighlight() const { return FDisabledHighlight; }
    void SetDisabledHighlight(TColor Value);
    TColor DisabledShadow() const { return FDisabledShadow; }
    void SetDisabledShadow(TColor Value);
    // The owned sets copy what they are given (Assign): null or another class raises EConvertError.
    TShineBtnColors* Colors() const { return FColors.get(); }
    void SetColors(const TPersistent* Value);
    TShineBtnColors* PressedColors() const { return FPressedColors.get(); }
    void SetPressedColors(const TPersistent* Value);
    TColor ShineColor() const { return FShineColor; }
    void SetShineColor(TColor Value);
    // The caption's own fonts; they hide the control's font, which is never
    // taken from the parent here. Null is ignored.
    TFont* Font() const { return FFont.get(); }
    void SetFont(const TFont* Value);
    TColor FontHighlight() const { return FFontHighlight; }
    // Stores and repaints without comparing.
    void SetFontHighlight(TColor Value);
    TColor FontShadow() const { return FFontShadow; }
    void SetFontShadow(TColor Value);
    TFont* ActiveFont() const { return FActiveFont.get(); }
    void SetActiveFont(const TFont* Value);
    void SetAllowAllUp(bool Value);
    TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout Value);
    std::int32_t Margin() const { return FMargin; }
    void SetMargin(std::int32_t Value);
    std::int32_t Spacing() const { return FSpacing; }
    void SetSpacing(std::int32_t Value);
    // Always a 32-bit device-independent picture, however a picture reaches it.
    TBitmap* Glyph() const { return FGlyph.get(); }
    // Copies Value; null empties the glyph.
    void SetGlyph(const TBitmap* Value);

    TMouseMoveEvent OnMouseEnter;
    TMouseMoveEvent OnMouseLeave;

    // Read access for the painting's tests, tools and group partners.
    TShineButtonState State() const { return FState; }
    bool MouseInControl() const { return FMouseInControl; }
    bool Dragging() const { return FDragging; }
    TIntervalTimer* ActiveButtonTimer() const { return FActiveButtonTimer; }

    // Draws on Target (its (0, 0) the button's top-left) what Paint draws in
    // Look, whatever the current state and Enabled say; the state stays as it was.
    void PaintLook(TCanvas& Target, TShineButtonState Look);

    // Fire OnMouseEnter / OnMouseLeave on every call, then switch the active look when allowed.
    virtual void MouseEnter(TShiftState Shift, int X, int Y);
    virtual void MouseLeave(TShiftState Shift, int X, int Y);
    // Asks which control is under the cursor and sends this button exactly
    // one CM_MOUSEENTER or CM_MOUSELEAVE accordingly.
    void UpdateTracking();
    // Stores GroupIndex and tells the speed buttons of the same parent through a stand-in TSpeedButton.
    void GroupUpdateStatus(std::int32_t Value);
    // Catches a cursor that left without a CM_MOUSELEAVE.
    void ActiveButtonTimerOnTimer(TObject* Sender);

protected:
    void Paint() override;
    void Dispatch(TMessage& Message) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void Click() override;

    // The painting's layers and helpers, each drawing on the canvas given.
    void CalcDrawPosition(TCanvas* Canvas, TPoint& GlyphPos, TRect& TextRect);
    // The glyph of the current state, made anew for one paint; null for an empty glyph.
    std::unique_ptr<TBitmap> CreateStateGlyph();
    void BackDraw(TCanvas* Canvas);
    void ImageDraw(TCanvas* Canvas);
    void FrameDraw(TCanvas* Canvas);

private:
    // The three layers of the current state onto ControlCanvas: through an
    // off-screen buffer copied once, or straight on when Transparent.
    void DrawLayers(TCanvas& ControlCanvas);
    void WMLButtonDblClick(TMessage& Message);
    void CMDialogChar(TMessage& Message);
    void CMEnabledChanged(TMessage& Message);
    void CMFontChanged(TMessage& Message);
    void CMTextChanged(TMessage& Message);
    void CMMouseEnter(TMessage& Message);
    void CMMouseLeave(TMessage& Message);
    void CMButtonPressed(TMessage& Message);
    void CMSysColorChange(TMessage& Message);

    void GlyphOnChange(TObject* Sender);
    void FontsAndColorsOnChange(TObject* Sender);
    void ConnectGlyph();
    bool InsideClient(int X, int Y) const { return ClientRect().Contains(X, Y); }
    // The cursor in client coordinates.
    TPoint CursorInClient() const;
    template <class V>
    void StoreAndInvalidate(V& Field, V Value);

    // The fields backing the published properties, in declared order (Down,
    // AllowAllUp and GroupIndex are the group button's). They start at the
    // defaults as plain stores: no setter runs and no group hears of them.
    TFrameType FFrameType = Defaults::FrameType;
    bool FClickDownHook = Defaults::ClickDownHook;
    bool FAccelCharDown = Defaults::AccelCharDown;
    TButtonLayout FLayout = Defaults::Layout;
    std::int32_t FMargin = Defaults::Margin;
    std::int32_t FSpacing = Defaults::Spacing;
    bool FTransparent = Defaults::Transparent;
    bool FActiveFrame = Defaults::ActiveFrame;
    bool FUpFrame = Defaults::UpFrame;
    bool FDownFrame = Defaults::DownFrame;
    TActiveImageType FActiveImage = Defaults::ActiveImage;
    TDisabledImageType FDisabledImage = Defaults::DisabledImage;
    TColor FDisabledShadow = Defaults::DisabledShadow;
    TColor FDisabledHighlight = Defaults::DisabledHighlight;
    std::unique_ptr<TShineBtnColors> FColors;
    std::unique_ptr<TShineBtnColors> FPressedColors;
    TColor FShineColor = Defaults::ShineColor;
    std::unique_ptr<TFont> FFont;
    TColor FFontHighlight = Defaults::FontHighlight;
    TColor FFontShadow = Defaults::FontShadow;
    std::unique_ptr<TFont> FActiveFont;
    std::unique_ptr<TStoredBitmap> FGlyph;
    // OnMouseEnter and OnMouseLeave stand above, with the public events.

    bool FMouseInControl = false; // the cursor is taken to be over the button
    bool FDragging = false; // from a left press on the enabled control until the next release
    TShineButtonState FState = sbsUp;
    TSpeedButton* FGroupProxy = nullptr; // only while GroupUpdateStatus runs
    TIntervalTimer* FActiveButtonTimer = nullptr; // owned as a component of this button
};

// The buttons and modifier keys held now, from the keyboard state: ssLeft,
// ssRight, ssMiddle, ssShift, ssCtrl, ssAlt; never ssDouble.
TShiftState CurrentShiftState();
