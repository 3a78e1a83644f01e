#pragma once
// The gallery's one form: the component set at work, each control's events
// told in a status line, and a small window beside it that a frame list
// shapes from two frames. The form is its stored description; the code only
// binds the status line and the frame window and writes what happened.
#include "platform/base/TReader.h"
#include "platform/qt/TForm.h"

#include <memory>
#include <string>

class TGalleryLabel;
class TRgn;
class TRgnList;

class TGalleryForm : public TForm {
public:
    // Loads the built-in descriptions and pictures.
    explicit TGalleryForm(TComponent* Owner);
    // Loads the given description; the small window's description (FrameWindow.dfm) and every
    // binary value come through Resolver (for tests and tools).
    TGalleryForm(TComponent* Owner, const std::string& Description, const TBinaryResolver& Resolver);
    ~TGalleryForm() override;

    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override;

    TGalleryLabel* StatusLine = nullptr;

    // Published handlers: each tells its event and the sender's name; a click
    // on a shine button also its state, an enter only when it is news.
    void FormShow(TObject* Sender);
    void ControlClick(TObject* Sender);
    void ControlMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void ControlMouseEnter(TObject* Sender, TShiftState Shift, int X, int Y);
    void ControlMouseLeave(TObject* Sender, TShiftState Shift, int X, int Y);
    // Shows the small window's other frame.
    void FrameSwitchClick(TObject* Sender);

    // The small shaped window, and which of its frames is shown.
    TForm& FrameWindow() const { return *FFrameWindow; }
    TRgn* ShownFrame() const { return FShownFrame; }

private:
    void Tell(const std::string& Event, TObject* Sender, const std::string& Detail = {});
    void ShowFrame(TRgn* Frame);

    std::unique_ptr<TForm> FFrameWindow;
    TRgnList* FFrameList = nullptr;
    TRgn* FFrameRound = nullptr;
    TRgn* FFrameHeart = nullptr;
    TRgn* FShownFrame = nullptr;
    // The control whose enter was told last and that has not been left since.
    TObject* FHovered = nullptr;
};

extern TGalleryForm* GalleryForm;

// Registers the gallery's classes, so a stored description can name them.
void RegisterGalleryClasses();
