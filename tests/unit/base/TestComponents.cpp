/*
 * Builds the class descriptions that let the test components be read and written by property name.
 * A StaticClassInfo function creates its table once, links it to the parent's table and pairs
 * names with accessor pointers, and for the form also with handler methods. DefineProperties adds
 * raw byte blocks that do not fit the property table. Form handlers and recorders turn calls into
 * text lines in the form's Log, so a test can compare what happened and in which order.
 * RegisterTestClasses makes the component classes known to the registry.
 */
#include "tests/unit/base/TestComponents.h"

#include "platform/base/ClassRegistry.h"
#include "platform/base/TClassInfo.h"
#include "platform/base/TFiler.h"

namespace {

// Each map ties the identifier used as text to its number or enumerator. The map is passed to the
// property built from it, so a new enumerator needs an entry here before it has a name.
const TIdentMap CharsetIdents {{"DEFAULT_CHARSET", DEFAULT_CHARSET}, {"SHIFTJIS_CHARSET", SHIFTJIS_CHARSET}};
const TIdentMap ColorIdents {{"clBlack", 0}, {"clWindowText", clWindowText}, {"clBtnFace", clBtnFace}};
const TIdentMap CursorIdents {{"crDefault", crDefault}, {"crDrag", crDrag}, {"crHandPoint", crHandPoint}};
const TIdentMap FontStyleIdents {
    {"fsBold", fsBold}, {"fsItalic", fsItalic}, {"fsUnderline", fsUnderline}, {"fsStrikeOut", fsStrikeOut}};
const TIdentMap ButtonIdents {{"btPlay", btPlay}, {"btPause", btPause}, {"btStop", btStop}};
const TIdentMap FormStyleIdents {{"fsNormal", fsNormal}, {"fsStayOnTop", fsStayOnTop}};
const TIdentMap BorderStyleIdents {{"bsNone", bsNone}, {"bsSingle", bsSingle}, {"bsSizeable", bsSizeable}};

// Takes whatever lies between the current position and the end: with Size 10 and Position 4 it
// reads 6 bytes. At the end of the stream the vector becomes empty, so earlier contents do not
// survive.
void ReadAll(TStream& Stream, std::vector<std::uint8_t>& Bytes)
{
    Bytes.resize(static_cast<std::size_t>(Stream.Size() - Stream.Position()));
    Stream.ReadBuffer(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
}

// Writes the bytes alone, without a length in front. ReadAll therefore relies on the stream ending
// where the data ends.
void WriteAll(TStream& Stream, const std::vector<std::uint8_t>& Bytes)
{
    Stream.WriteBuffer(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
}

} // namespace

const TClassInfo& TTestFont::StaticClassInfo()
{
    // A function-local static is built on the first call, and the parent's function runs while its
    // arguments are evaluated, so the parent table exists first whatever the order of use. The
    // defaults for Charset, Color and Style equal the initial field values in the class; Height
    // and Name are given none.
    static const TClassInfo info(
        "TTestFont", &TPersistent::StaticClassInfo(),
        {
            IdentIntegerProperty<TTestFont>("Charset", CharsetIdents, &TTestFont::Charset, &TTestFont::SetCharset,
                                            DEFAULT_CHARSET),
            IdentIntegerProperty<TTestFont>("Color", ColorIdents, &TTestFont::Color, &TTestFont::SetColor,
                                            clWindowText),
            IntegerProperty<TTestFont>("Height", &TTestFont::Height, &TTestFont::SetHeight),
            StringProperty<TTestFont>("Name", &TTestFont::Name, &TTestFont::SetName),
            SetProperty<TTestFont>("Style", FontStyleIdents, &TTestFont::Style, &TTestFont::SetStyle, {}),
        });
    return info;
}

const TClassInfo& TTestPicture::StaticClassInfo()
{
    // The property list is empty because the picture's content travels only through the binary
    // block in DefineProperties.
    static const TClassInfo info("TTestPicture", &TPersistent::StaticClassInfo(), {});
    return info;
}

void TTestPicture::DefineProperties(TFiler& Filer)
{
    // One call describes both directions: a reader, a writer and a flag saying whether there is
    // anything to store. The flag is computed now, while the lambdas hold this and work on the
    // picture when they are run, so the picture must still exist then.
    Filer.DefineBinaryProperty(
        "Data",
        [this](TStream& Stream) {
            // The data goes into a local vector first, so a refused block throws with the old
            // Bytes unchanged.
            std::vector<std::uint8_t> bytes;
            ReadAll(Stream, bytes);
            // The length test comes first because a block of 0 or 1 bytes has no second element to
            // look at; a lone 'B' is refused like a wrong mark.
            if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M')
                throw EInvalidGraphic("ビットマップの形式ではありません");
            Bytes = std::move(bytes);
        },
        [this](TStream& Stream) { WriteAll(Stream, Bytes); }, !Bytes.empty());
}

TTestControl::TTestControl(TComponent* AOwner) : TComponent(AOwner)
{}

const TClassInfo& TTestControl::StaticClassInfo()
{
    // Font is published with a getter alone: the control keeps the object it created, and only
    // that object's contents can change. PopupMenu has a setter because it is a link to another
    // component. Left and Top carry no default, unlike Width and Height.
    static const TClassInfo info(
        "TTestControl", &TComponent::StaticClassInfo(),
        {
            IntegerProperty<TTestControl>("Left", &TTestControl::Left, &TTestControl::SetLeft),
            IntegerProperty<TTestControl>("Top", &TTestControl::Top, &TTestControl::SetTop),
            IntegerProperty<TTestControl>("Width", &TTestControl::Width, &TTestControl::SetWidth, 0),
            IntegerProperty<TTestControl>("Height", &TTestControl::Height, &TTestControl::SetHeight, 0),
            StringProperty<TTestControl>("Caption", &TTestControl::Caption, &TTestControl::SetCaption, ""),
            IdentIntegerProperty<TTestControl>("Cursor", CursorIdents, &TTestControl::Cursor, &TTestControl::SetCursor,
                                               crDefault),
            BooleanProperty<TTestControl>("Visible", &TTestControl::Visible, &TTestControl::SetVisible, true),
            ObjectProperty<TTestControl>("Font", &TTestControl::Font),
            ComponentProperty<TTestControl>("PopupMenu", &TTestControl::PopupMenu, &TTestControl::SetPopupMenu),
            EventProperty<TTestControl>("OnClick", &TTestControl::OnClick),
            EventProperty<TTestControl>("OnMouseDown", &TTestControl::OnMouseDown),
        });
    return info;
}

TTestForm::TTestForm(TComponent* AOwner) : TTestControl(AOwner)
{}

const TClassInfo& TTestForm::StaticClassInfo()
{
    // The second list publishes handler methods under the text names that events can refer to. The
    // strings are separate from the method names, so renaming a method does not change the
    // published name.
    static const TClassInfo info(
        "TTestForm", &TTestControl::StaticClassInfo(),
        {
            EnumProperty<TTestForm>("BorderStyle", BorderStyleIdents, &TTestForm::BorderStyle,
                                    &TTestForm::SetBorderStyle, bsSizeable),
            EnumProperty<TTestForm>("FormStyle", FormStyleIdents, &TTestForm::FormStyle, &TTestForm::SetFormStyle,
                                    fsNormal),
            IntegerProperty<TTestForm>("PixelsPerInch", &TTestForm::PixelsPerInch, &TTestForm::SetPixelsPerInch),
            EventProperty<TTestForm>("OnShow", &TTestForm::OnShow),
            EventProperty<TTestForm>("OnKeyDown", &TTestForm::OnKeyDown),
        },
        {
            Handler<TTestForm>("FormShow", &TTestForm::FormShow),
            Handler<TTestForm>("FormKeyDown", &TTestForm::FormKeyDown),
            Handler<TTestForm>("N1Click", &TTestForm::N1Click),
            Handler<TTestForm>("Timer1Timer", &TTestForm::Timer1Timer),
            Handler<TTestForm>("Rgn1MouseDown", &TTestForm::Rgn1MouseDown),
        });
    return info;
}

void TTestForm::Loaded()
{
    // The base class finishes first, so the log line is added after the inherited work. A form
    // named Form1 logs "Form1.Loaded".
    TTestControl::Loaded();
    Log.push_back(Name() + ".Loaded");
}

void TTestForm::FormShow(TObject*)
{
    Log.push_back("FormShow");
}

void TTestForm::FormKeyDown(TObject*, std::uint16_t& Key, TShiftState Shift)
{
    // Key is logged before it is cleared, since it is a reference and the caller sees the 0. Key
    // 13 with Shift held gives "FormKeyDown 13 shift".
    Log.push_back("FormKeyDown " + std::to_string(Key) + (Shift.Contains(ssShift) ? " shift" : ""));
    Key = 0; // handled
}

void TTestForm::N1Click(TObject* Sender)
{
    // The cast is unchecked, so this handler may only be attached to events whose sender is a
    // TComponent.
    Log.push_back("N1Click " + static_cast<TComponent*>(Sender)->Name());
}

void TTestForm::Timer1Timer(TObject*)
{
    Log.push_back("Timer1Timer");
}

void TTestForm::Rgn1MouseDown(TObject*, TMouseButton Button, TShiftState, int X, int Y)
{
    // The button is logged as its numeric enum value: value 0 at 5,7 gives "Rgn1MouseDown 0 5,7".
    Log.push_back("Rgn1MouseDown " + std::to_string(Button) + " " + std::to_string(X) + "," + std::to_string(Y));
}

TTestRgn::TTestRgn(TComponent* AOwner) : TTestControl(AOwner)
{}

const TClassInfo& TTestRgn::StaticClassInfo()
{
    // Both set defaults hold all three buttons, the same sets the fields start with. RgnBitmap is
    // published as an object, so its own binary Data belongs to the nested picture.
    static const TClassInfo info(
        "TTestRgn", &TTestControl::StaticClassInfo(),
        {
            SetProperty<TTestRgn>("VisibleButtons", ButtonIdents, &TTestRgn::VisibleButtons,
                                  &TTestRgn::SetVisibleButtons, TTestButtons {btPlay, btPause, btStop}),
            SetProperty<TTestRgn>("ColoredButtons", ButtonIdents, &TTestRgn::ColoredButtons,
                                  &TTestRgn::SetColoredButtons, TTestButtons {btPlay, btPause, btStop}),
            ObjectProperty<TTestRgn>("RgnBitmap", &TTestRgn::RgnBitmap),
        });
    return info;
}

void TTestRgn::DefineProperties(TFiler& Filer)
{
    // The inherited blocks are defined before this class adds its own. RgnData is taken as it
    // comes, with no check of its form, unlike the picture's Data.
    TTestControl::DefineProperties(Filer);
    Filer.DefineBinaryProperty(
        "RgnData", [this](TStream& Stream) { ReadAll(Stream, RgnData); },
        [this](TStream& Stream) { WriteAll(Stream, RgnData); }, !RgnData.empty());
}

const TClassInfo& TTestTimer::StaticClassInfo()
{
    static const TClassInfo info(
        "TTestTimer", &TComponent::StaticClassInfo(),
        {
            IntegerProperty<TTestTimer>("Interval", &TTestTimer::Interval, &TTestTimer::SetInterval, 1000),
            BooleanProperty<TTestTimer>("Enabled", &TTestTimer::Enabled, &TTestTimer::SetEnabled, true),
            EventProperty<TTestTimer>("OnTimer", &TTestTimer::OnTimer),
        });
    return info;
}

const TClassInfo& TTestMenuItem::StaticClassInfo()
{
    static const TClassInfo info(
        "TTestMenuItem", &TComponent::StaticClassInfo(),
        {
            StringProperty<TTestMenuItem>("Caption", &TTestMenuItem::Caption, &TTestMenuItem::SetCaption, ""),
            EventProperty<TTestMenuItem>("OnClick", &TTestMenuItem::OnClick),
        });
    return info;
}

const TClassInfo& TTestMenu::StaticClassInfo()
{
    static const TClassInfo info("TTestMenu", &TComponent::StaticClassInfo(), {});
    return info;
}

void TTestMenu::AcceptChild(TComponent* Child)
{
    auto* item = dynamic_cast<TTestMenuItem*>(Child);
    if (item == nullptr)
        TComponent::AcceptChild(Child);
    Items.Add(item);
}

void TTestMenu::GetChildren(const std::function<void(TComponent*)>& Proc) const
{
    // Reports the entries in the order AcceptChild added them, so menu order is kept.
    for (TTestMenuItem* item : Items)
        Proc(item);
}

const TClassInfo& TTestRecorder::StaticClassInfo()
{
    static const TClassInfo info(
        "TTestRecorder", &TComponent::StaticClassInfo(),
        {
            IntegerProperty<TTestRecorder>("A", &TTestRecorder::A, &TTestRecorder::SetA),
            IntegerProperty<TTestRecorder>("B", &TTestRecorder::B, &TTestRecorder::SetB),
            ComponentProperty<TTestRecorder>("Partner", &TTestRecorder::Partner, &TTestRecorder::SetPartner),
        });
    return info;
}

void TTestRecorder::Loaded()
{
    // The base call comes first, so the suffix chosen in Record reflects the component state after
    // TComponent::Loaded has run.
    TComponent::Loaded();
    Record("Loaded");
}

// The owner must be a TTestForm, because the cast to reach its Log is unchecked. The suffix tells
// assignments made during loading from later ones: a recorder named R1 that gets A=5 while loading
// logs "R1.A=5 (loading)".
void TTestRecorder::Record(const std::string& What)
{
    const bool loading = ComponentState().Contains(csLoading);
    static_cast<TTestForm*>(Owner())->Log.push_back(Name() + "." + What + (loading ? " (loading)" : ""));
}

void RegisterTestClasses()
{
    // Six component classes are registered. TTestControl serves here as a base class, and
    // TTestFont and TTestPicture are created directly by the objects that own them.
    RegisterClass<TTestForm>();
    RegisterClass<TTestRgn>();
    RegisterClass<TTestTimer>();
    RegisterClass<TTestMenu>();
    RegisterClass<TTestMenuItem>();
    RegisterClass<TTestRecorder>();
}
