/*
 * Builds a form and a second, small window from stored descriptions, and writes the events of the
 * form's controls into a status line. The constructor registers the component classes, reads the
 * form, binds StatusLine, and then reads the small window through the same resolver. Events reach
 * the handlers by the names listed in StaticClassInfo, and most handlers report through Tell,
 * which needs StatusLine bound. ShowFrame changes the small window's shape and keeps FShownFrame
 * in step with it.
 */
#include "gallery/TGalleryForm.h"

#include "gallery/GalleryResources.h"
#include "gallery/TGalleryLabel.h"
#include "platform/base/ClassRegistry.h"
#include "platform/base/Exception.h"
#include "platform/base/TClassInfo.h"
#include "platform/qt/Desktop.h"
#include "region/Region.h"
#include "region/TRgn.h"
#include "region/TRgnList.h"
#include "shinebutton/ShineSpdBtn.h"

TGalleryForm* GalleryForm = nullptr;

namespace {

// Throws both when the name is missing and when the component has another type, since dynamic_cast
// gives null in either case. Pointers bound in the constructor are therefore not null once it has
// finished.
template <class T>
T* bound(TComponent& root, const std::string& name)
{
    auto* component = dynamic_cast<T*>(root.FindComponent(name));
    if (component == nullptr)
        throw Exception(root.Name() + " に " + name + " がありません");
    return component;
}

const char* buttonName(TMouseButton button)
{
    switch (button) {
    case mbLeft: return "mbLeft";
    case mbRight: return "mbRight";
    case mbMiddle: return "mbMiddle";
    }
    return "";
}

std::string at(int x, int y)
{
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "(" + std::string.
    std::string text = "(";
    text += std::to_string(x);
    text += ", ";
    text += std::to_string(y);
    text += ")";
    return text;
}

} // namespace

// Has to run before a description is read, because the reader can only make classes that are
// registered. Running it again for another form just replaces each factory with the same one.
void RegisterGalleryClasses()
{
    RegisterRegionClasses();
    RegisterPlatformClasses();
    RegisterShineButtonClasses();
    RegisterClass<TForm>();
    RegisterClass<TGalleryLabel>();
}

TGalleryForm::TGalleryForm(TComponent* Owner) : TGalleryForm(Owner, GalleryDescription(), GalleryAsset)
{}

TGalleryForm::TGalleryForm(TComponent* Owner, const std::string& Description, const TBinaryResolver& Resolver)
    : TForm(Owner)
{
    RegisterGalleryClasses();
    ReadComponentTree(Description, *this, Resolver);
    StatusLine = bound<TGalleryLabel>(*this, "StatusLine");

    const std::vector<std::uint8_t> frameDescription = Resolver(FrameWindowFile);
    std::unique_ptr<TComponent> frameRoot =
        ReadComponentTree(std::string(frameDescription.begin(), frameDescription.end()), Resolver);
    // For a moment both pointers hold the root, so nothing that can throw may come between a
    // successful cast and the release below. When the cast fails, FFrameWindow stays empty and
    // frameRoot still deletes the root as the exception leaves.
    FFrameWindow.reset(dynamic_cast<TForm*>(frameRoot.get()));
    if (!FFrameWindow)
        throw Exception(std::string(FrameWindowFile) + " のルートはフォームではありません");
    frameRoot.release();
    FFrameList = bound<TRgnList>(*FFrameWindow, "FrameList");
    FFrameRound = bound<TRgn>(*FFrameWindow, "FrameRound");
    FFrameHeart = bound<TRgn>(*FFrameWindow, "FrameHeart");
    ShowFrame(FFrameRound);
}

TGalleryForm::~TGalleryForm() = default;

const TClassInfo& TGalleryForm::StaticClassInfo()
{
    // The strings are the names a description uses for its events, so renaming one here without
    // the description breaks the link. The table is built once, on the first call.
    static const TClassInfo info("TGalleryForm", &TForm::StaticClassInfo(), {},
                                 {
                                     Handler<TGalleryForm>("FormShow", &TGalleryForm::FormShow),
                                     Handler<TGalleryForm>("ControlClick", &TGalleryForm::ControlClick),
                                     Handler<TGalleryForm>("ControlMouseDown", &TGalleryForm::ControlMouseDown),
                                     Handler<TGalleryForm>("ControlMouseEnter", &TGalleryForm::ControlMouseEnter),
                                     Handler<TGalleryForm>("ControlMouseLeave", &TGalleryForm::ControlMouseLeave),
                                     Handler<TGalleryForm>("FrameSwitchClick", &TGalleryForm::FrameSwitchClick),
                                 });
    return info;
}

const TClassInfo& TGalleryForm::ClassInfo() const
{
    return StaticClassInfo();
}

// Detail is optional and follows the name after a space: a left press at 3, 4 on a control named A
// reads "OnMouseDown: A mbLeft (3, 4)". A sender that is not a component, or is null, is told as
// "?".
void TGalleryForm::Tell(const std::string& Event, TObject* Sender, const std::string& Detail)
{
    auto* component = dynamic_cast<TComponent*>(Sender);
    const std::string name = component != nullptr ? component->Name() : "?";
    StatusLine->SetCaption(Event + ": " + name + (Detail.empty() ? "" : " " + Detail));
}

void TGalleryForm::FormShow(TObject*)
{
    // The small window stands to the right of the gallery.
    FFrameWindow->SetBounds(Left() + Width() + 16, Top(), FFrameWindow->Width(), FFrameWindow->Height());
    FFrameWindow->Show();
}

void TGalleryForm::ControlClick(TObject* Sender)
{
    // A shine button's face while its handler runs: with ClickDownHook it stays pressed.
    if (const auto* shine = dynamic_cast<const TShineSpeedButton*>(Sender))
        Tell("OnClick", Sender, *ShineButtonStateIdents().IdentOf(shine->State()));
    else
        Tell("OnClick", Sender);
}

void TGalleryForm::ControlMouseDown(TObject* Sender, TMouseButton Button, TShiftState, int X, int Y)
{
    Tell("OnMouseDown", Sender, std::string(buttonName(Button)) + " " + at(X, Y));
}

void TGalleryForm::ControlMouseEnter(TObject* Sender, TShiftState, int X, int Y)
{
    // A shine button announces the cursor again after every release; that is
    // no news, and telling it would hide the click just told.
    if (Sender == FHovered)
        return;
    FHovered = Sender;
    Tell("OnMouseEnter", Sender, at(X, Y));
}

void TGalleryForm::ControlMouseLeave(TObject* Sender, TShiftState, int X, int Y)
{
    // Only the control entered last clears the memory. If B's enter arrives before A's leave,
    // FHovered stays B, and a repeated enter from B is still kept quiet.
    if (Sender == FHovered)
        FHovered = nullptr;
    Tell("OnMouseLeave", Sender, at(X, Y));
}

void TGalleryForm::FrameSwitchClick(TObject* Sender)
{
    // The constructor shows FFrameRound, so the first click brings FFrameHeart. The name is read
    // after ShowFrame and is that of the new frame.
    ShowFrame(FShownFrame == FFrameRound ? FFrameHeart : FFrameRound);
    Tell("OnClick", Sender, "→ " + FShownFrame->Name());
}

void TGalleryForm::ShowFrame(TRgn* Frame)
{
    FFrameList->Add(Frame);
    FFrameList->SetWndRgn();
    // Set last, so that if either call above throws, FShownFrame still names the earlier frame.
    FShownFrame = Frame;
}
