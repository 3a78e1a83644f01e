/*
 * Objects here hand out one shared TClassInfo per class through StaticClassInfo, and the virtual
 * ClassInfo returns the same table for an object reached through a base pointer. Owned parts, the
 * font and the bitmap, sit in unique_ptr members, while links such as the popup menu are plain
 * pointers. Events are public members that can be bound to the form's handlers. Handlers and
 * recorders append to the form's Log, whose order is the order of the calls.
 */
#pragma once
// A small form-like class hierarchy that exercises every kind of published
// property, handler and binary property the stored descriptions support.
#include "platform/base/TComponent.h"
#include "platform/base/TEvent.h"
#include "platform/base/TList.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The enumerators double as set elements in TTestFontStyles and as values in an identifier map, so
// a change here must be matched there.
enum TTestFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TTestFontStyles = TSet<TTestFontStyle>;
enum TTestButton { btPlay, btPause, btStop };
using TTestButtons = TSet<TTestButton>;
enum TTestFormStyle { fsNormal, fsStayOnTop };
enum TTestBorderStyle { bsNone, bsSingle, bsSizeable };

constexpr int DEFAULT_CHARSET = 1;
constexpr int SHIFTJIS_CHARSET = 128;
// The high bit is set, so the value does not fit a positive int; the literal is written unsigned
// and then cast. Stored as an int it is negative, -2147483640, and clBtnFace is -2147483633.
constexpr int clWindowText = static_cast<int>(0x80000008u);
constexpr int clBtnFace = static_cast<int>(0x8000000Fu);
constexpr int crDefault = 0;
// Cursor numbers may be negative, so properties holding them need a signed type.
constexpr int crDrag = -12;
constexpr int crHandPoint = -21;

class TTestFont : public TPersistent {
public:
    static const TClassInfo& StaticClassInfo();
    // Every descendant with its own table needs this override; without it, its objects would
    // report the parent's name and properties.
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    int Charset() const { return FCharset; }
    void SetCharset(int Value) { FCharset = Value; }
    int Color() const { return FColor; }
    void SetColor(int Value) { FColor = Value; }
    int Height() const { return FHeight; }
    void SetHeight(int Value) { FHeight = Value; }
    const std::string& Name() const { return FName; }
    void SetName(const std::string& Value) { FName = Value; }
    TTestFontStyles Style() const { return FStyle; }
    void SetStyle(TTestFontStyles Value) { FStyle = Value; }

private:
    // Charset, colour and style start at the defaults declared in StaticClassInfo. Change both
    // places together, or a fresh font no longer matches its declared default.
    int FCharset = DEFAULT_CHARSET;
    int FColor = clWindowText;
    int FHeight = -11;
    std::string FName = "Tahoma";
    TTestFontStyles FStyle;
};

// A picture whose bytes are stored as its binary Data; refuses bytes without the "BM" mark.
class TTestPicture : public TPersistent {
public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    void DefineProperties(TFiler& Filer) override;

    // The mark is checked only when the bytes come in through the stream reader. Code that assigns
    // this member directly bypasses that check.
    std::vector<std::uint8_t> Bytes;
};

// The control only stores and passes a pointer to the menu, so a forward declaration is enough and
// the menu class can be defined further down.
class TTestMenu;

class TTestControl : public TComponent {
public:
    explicit TTestControl(TComponent* AOwner);
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    int Left() const { return FLeft; }
    void SetLeft(int Value) { FLeft = Value; }
    int Top() const { return FTop; }
    void SetTop(int Value) { FTop = Value; }
    int Width() const { return FWidth; }
    void SetWidth(int Value) { FWidth = Value; }
    int Height() const { return FHeight; }
    void SetHeight(int Value) { FHeight = Value; }
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value) { FCaption = Value; }
    int Cursor() const { return FCursor; }
    void SetCursor(int Value) { FCursor = Value; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { FVisible = Value; }
    // The pointer is borrowed: the control owns the font for its whole life and has no setter to
    // replace it.
    TTestFont* Font() const { return FFont.get(); }
    TTestMenu* PopupMenu() const { return FPopupMenu; }
    // Stores the link without taking ownership; null means no menu, which is also the starting
    // state.
    void SetPopupMenu(TTestMenu* Value) { FPopupMenu = Value; }

    // The events are public because the class table refers to them by member pointer and callers
    // assign them directly.
    TNotifyEvent OnClick;
    TMouseEvent OnMouseDown;

private:
    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
    std::string FCaption;
    int FCursor = crDefault;
    bool FVisible = true;
    std::unique_ptr<TTestFont> FFont = std::make_unique<TTestFont>();
    TTestMenu* FPopupMenu = nullptr;
};

// The root: publishes its handlers and logs what they and its children report.
class TTestForm : public TTestControl {
public:
    explicit TTestForm(TComponent* AOwner);
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    void Loaded() override;

    TTestBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TTestBorderStyle Value) { FBorderStyle = Value; }
    TTestFormStyle FormStyle() const { return FFormStyle; }
    void SetFormStyle(TTestFormStyle Value) { FFormStyle = Value; }
    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int Value) { FPixelsPerInch = Value; }

    TNotifyEvent OnShow;
    TKeyEvent OnKeyDown;

    // The handler signatures must match the event types they are bound to; FormKeyDown takes Key
    // by reference so that it can hand a changed value back to the caller.
    void FormShow(TObject* Sender);
    void FormKeyDown(TObject* Sender, std::uint16_t& Key, TShiftState Shift);
    void N1Click(TObject* Sender);
    void Timer1Timer(TObject* Sender);
    void Rgn1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

    // One list shared by the form's own handlers and by every recorder the form owns, so entries
    // from different objects keep their relative order.
    std::vector<std::string> Log;

private:
    TTestBorderStyle FBorderStyle = bsSizeable;
    TTestFormStyle FFormStyle = fsNormal;
    int FPixelsPerInch = 96;
};

// A shaped-window stand-in: its outline bytes are a binary property of its own.
class TTestRgn : public TTestControl {
public:
    explicit TTestRgn(TComponent* AOwner);
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    void DefineProperties(TFiler& Filer) override;

    TTestButtons VisibleButtons() const { return FVisibleButtons; }
    void SetVisibleButtons(TTestButtons Value) { FVisibleButtons = Value; }
    TTestButtons ColoredButtons() const { return FColoredButtons; }
    void SetColoredButtons(TTestButtons Value) { FColoredButtons = Value; }
    TTestPicture* RgnBitmap() const { return FRgnBitmap.get(); }

    // An empty vector means there is nothing to store, and the binary block is then flagged as
    // absent.
    std::vector<std::uint8_t> RgnData;

private:
    // Both sets start full, as their declared defaults do, so removing a button is what makes a
    // region differ from a new one.
    TTestButtons FVisibleButtons {btPlay, btPause, btStop};
    TTestButtons FColoredButtons {btPlay, btPause, btStop};
    std::unique_ptr<TTestPicture> FRgnBitmap = std::make_unique<TTestPicture>();
};

class TTestTimer : public TComponent {
public:
    explicit TTestTimer(TComponent* AOwner) : TComponent(AOwner) {}
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    int Interval() const { return FInterval; }
    void SetInterval(int Value) { FInterval = Value; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) { FEnabled = Value; }

    TNotifyEvent OnTimer;

private:
    // The interval and the enabled flag start at the defaults published for them, 1000 and true.
    int FInterval = 1000;
    bool FEnabled = true;
};

class TTestMenuItem : public TComponent {
public:
    explicit TTestMenuItem(TComponent* AOwner) : TComponent(AOwner) {}
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value) { FCaption = Value; }

    TNotifyEvent OnClick;

private:
    std::string FCaption;
};

// Items written inside the menu's object are its entries.
class TTestMenu : public TComponent {
public:
    explicit TTestMenu(TComponent* AOwner) : TComponent(AOwner) {}
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    // Diverts menu items into Items, and GetChildren reads them back from the same list, so the
    // two overrides must be changed together.
    void AcceptChild(TComponent* Child) override;
    void GetChildren(const std::function<void(TComponent*)>& Proc) const override;

    TList<TTestMenuItem*> Items;
};

// Logs every assignment, and its Loaded call, into the owning TTestForm's Log.
class TTestRecorder : public TComponent {
public:
    explicit TTestRecorder(TComponent* AOwner) : TComponent(AOwner) {}
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    void Loaded() override;

    // The recorder keeps no values: its getters return constants, and an assignment can be seen
    // only in the log. Reading A after SetA(5) still gives 0.
    int A() const { return 0; }
    void SetA(int Value) { Record("A=" + std::to_string(Value)); }
    int B() const { return 0; }
    void SetB(int Value) { Record("B=" + std::to_string(Value)); }
    TTestRecorder* Partner() const { return nullptr; }
    // Logs the partner's name at the moment of assignment, so the partner must exist and already
    // carry its name. The line shows whether a link was made before or after other steps.
    void SetPartner(TTestRecorder* Value) { Record("Partner=" + Value->Name()); }

private:
    void Record(const std::string& What);
};

// Registers every class above with the class registry (once is enough; again is harmless).
void RegisterTestClasses();
