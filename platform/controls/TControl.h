#pragma once
// A visible part of a form with a place in its parent. Its position is in the
// parent's client coordinates; mouse input reaches it through the mouse
// router of its window, as messages.
//
// Messages go Perform -> WndProc -> Dispatch. Dispatch is the control's
// message map: a control overrides it, handles the numbers it knows and
// passes every other message, or the ones it also wants handled as before,
// to the inherited Dispatch. TControl's Dispatch turns mouse messages into
// MouseDown, MouseMove, MouseUp, Click and DblClick.
#include "platform/base/TComponent.h"
#include "platform/base/TEvent.h"
#include "platform/base/TPropertyInfo.h"
#include "platform/controls/Controls.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/TPoint.h"
#include "platform/graphics/TRect.h"

#include <memory>
#include <string>

class MouseRouter;
class TBasicAction;
class TDragObject;
class TSizeConstraints;
class TGraphicControl;
class TWinControl;

using TDragDropEvent = TEvent<void(TObject* Sender, TObject* Source, int X, int Y)>;
using TDragOverEvent = TEvent<void(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept)>;
using TEndDragEvent = TEvent<void(TObject* Sender, TObject* Target, int X, int Y)>;
using TStartDragEvent = TEvent<void(TObject* Sender, TDragObject*& DragObject)>;

class TControl : public TComponent {
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override;
    // Properties only some controls publish; a class lists the ones it does.
    static TPropertyInfo CaptionProperty();
    static TPropertyInfo FontProperty();
    static TPropertyInfo ParentFontProperty();
    static TPropertyInfo ActionProperty();
    static TPropertyInfo AlignProperty();
    static TPropertyInfo AnchorsProperty();
    static TPropertyInfo BiDiModeProperty();
    static TPropertyInfo ConstraintsProperty();
    static TPropertyInfo ParentBiDiModeProperty();

    // Takes the parent's font, hint setting and reading order where they follow it.
    void Loaded() override;
    // With csSetCaption, outside loading, a caption that was the old name becomes the new one.
    void SetName(const std::string& Value) override;

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int Value) { SetBounds(Value, FTop, FWidth, FHeight); }
    void SetTop(int Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
    void SetWidth(int Value) { SetBounds(FLeft, FTop, Value, FHeight); }
    void SetHeight(int Value) { SetBounds(FLeft, FTop, FWidth, Value); }
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
    TRect ClientRect() const { return Rect(0, 0, FWidth, FHeight); }
    int ClientWidth() const { return FWidth; }
    int ClientHeight() const { return FHeight; }

    // The screen position of the client area's top-left corner.
    virtual TPoint ClientOrigin() const;
    TPoint ClientToScreen(TPoint Point) const;
    TPoint ScreenToClient(TPoint Point) const;
    // The client origin in Ancestor's client coordinates.
    TPoint OriginIn(const TWinControl& Ancestor) const;

    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* AParent);
    // True while this control and all its parents are visible; a window
    // says itself whether it shows on screen.
    virtual bool Showing() const;
    // This control as one its parent paints; null for a windowed one. Asked
    // of every child at each repaint and step, where a cast costs more.
    virtual const TGraphicControl* AsGraphicControl() const { return nullptr; }

    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    bool Enabled() const { return FEnabled; }
    // Sends CM_ENABLEDCHANGED when the value changes.
    void SetEnabled(bool Value);
    const std::string& Caption() const { return FCaption; }
    // Sends CM_TEXTCHANGED when the value changes.
    void SetCaption(const std::string& Value);
    // Any change of the font sends CM_FONTCHANGED and ends following the parent's font.
    TFont* Font() const { return FFont.get(); }
    void SetFont(const TFont* Value);
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool Value);
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor Value);
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& Value) { FHint = Value; }
    // Setting ShowHint ends following the parent's.
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool Value);
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool Value);
    THelpType HelpType() const { return FHelpType; }
    void SetHelpType(THelpType Value) { FHelpType = Value; }
    // Setting a keyword or a context outside loading chooses that kind of help.
    const std::string& HelpKeyword() const { return FHelpKeyword; }
    void SetHelpKeyword(const std::string& Value);
    std::int32_t HelpContext() const { return FHelpContext; }
    void SetHelpContext(std::int32_t Value);
    TCursor DragCursor() const { return FDragCursor; }
    void SetDragCursor(TCursor Value) { FDragCursor = Value; }
    TDragMode DragMode() const { return FDragMode; }
    void SetDragMode(TDragMode Value) { FDragMode = Value; }
    TControlStyle ControlStyle() const { return FControlStyle; }
    void SetControlStyle(TControlStyle Value) { FControlStyle = Value; }
    // Executed by a click when there is no OnClick.
    TBasicAction* Action() const { return FAction; }
    void SetAction(TBasicAction* Value) { FAction = Value; }
    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign Value) { FAlign = Value; }
    TAnchors Anchors() const { return FAnchors; }
    void SetAnchors(TAnchors Value) { FAnchors = Value; }
    // Setting BiDiMode ends following the parent's.
    TBiDiMode BiDiMode() const { return FBiDiMode; }
    void SetBiDiMode(TBiDiMode Value);
    bool ParentBiDiMode() const { return FParentBiDiMode; }
    void SetParentBiDiMode(bool Value);
    // Changing the limits brings the size within them at once.
    TSizeConstraints* Constraints() const { return FConstraints.get(); }
    void SetConstraints(const TSizeConstraints* Value);
    // The popup menu (a TPopupMenu) that a right-click on the control opens.
    TComponent* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TComponent* Value) { FPopupMenu = Value; }

    // True while this control holds its window's mouse capture.
    bool MouseCapture() const;
    void SetMouseCapture(bool Value);

    // Asks the parent to paint the control's area again soon.
    void Invalidate();
    // Paints the control's area again now.
    virtual void Repaint();
    // Moves the control to the top of its parent's z-order; repaints when it moved.
    void BringToFront();

    std::intptr_t Perform(unsigned Msg, std::uintptr_t WParam, std::intptr_t LParam);
    // Handles a message already made; Perform makes one and calls this.
    void WindowProc(TMessage& Message) { WndProc(Message); }

    // Mouse input in the control's own coordinates, as its message dispatch makes it.
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void Click();
    virtual void DblClick();

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TDragDropEvent OnDragDrop;
    TDragOverEvent OnDragOver;
    TEndDragEvent OnEndDrag;
    TStartDragEvent OnStartDrag;

protected:
    friend class TWinControl; // keeps the parent link of its children
    friend class MouseRouter; // clears a click that moved to another control

    // Turns a double click into a plain press for a control without
    // csDoubleClicks, then dispatches.
    virtual void WndProc(TMessage& Message);
    // The message map; see the top of this file.
    virtual void Dispatch(TMessage& Message);
    // What a message no handler took comes to.
    virtual void DefaultHandler(TMessage&) {}

    // The root windowed control whose router delivers this control's mouse input.
    TWinControl* Window() const;
    MouseRouter* Router() const;

    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;

private:
    // Font, ShowHint and BiDiMode follow the parent's while their switch is
    // on: the parent-changed message makes the control take the parent's value.
    struct TParentSetting {
        bool TControl::*Follows;
        unsigned ParentChanged;
        void (*TakeParentValue)(TControl& Control);
    };
    static const TParentSetting ParentSettings[3];
    enum class TSettingsToTell { All, Followed };
    // Sends the parent-changed message of each setting (of each that follows, with Followed).
    void TellParentSettings(TSettingsToTell Which);
    // Turns following on or off; outside loading a change sends the
    // parent-changed message, so turning it on takes the parent's value at once.
    void SetFollowsParent(unsigned ParentChanged, bool Value);
    // Handles Msg when it is a parent-changed message, taking the parent's value where it follows.
    bool ParentSettingChanged(unsigned Msg);
    // Stores Value and sends Changed when it differs from Field.
    template <class V>
    void StoreValue(V& Field, V Value, unsigned Changed);

    void MouseMessage(TMessage& Message);
    void FontChanged();

    TWinControl* FParent = nullptr;
    bool FVisible = true;
    bool FEnabled = true;
    std::string FCaption;
    std::unique_ptr<TFont> FFont;
    bool FParentFont = true;
    TCursor FCursor = crDefault;
    TCursor FDragCursor = crDrag;
    TDragMode FDragMode = dmManual;
    std::string FHint;
    bool FShowHint = false;
    bool FParentShowHint = true;
    THelpType FHelpType = htContext;
    std::string FHelpKeyword;
    std::int32_t FHelpContext = 0;
    TControlStyle FControlStyle {csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    TComponent* FPopupMenu = nullptr;
    TBasicAction* FAction = nullptr;
    TAlign FAlign = alNone;
    TAnchors FAnchors {akLeft, akTop};
    TBiDiMode FBiDiMode = bdLeftToRight;
    bool FParentBiDiMode = true;
    std::unique_ptr<TSizeConstraints> FConstraints;
    bool FClicked = false; // the left button went down here and a release may click
};

// Whether Key (a character code) is the accelerator of Caption, letter case
// ignored: the character the caption's last single "&" marks (Prefixes.h),
// the one its drawing underlines.
bool IsAccel(std::uint32_t Key, const std::string& Caption);
