#pragma once
// Between a form and its window path: the form's shape, place and picture,
// and the batching of their changes. While a batch is open, changes are kept
// and reach the path once, when the last batch ends, in the order that never
// leaves a mixed frame on the screen: the new picture into the path, the
// shape, the place, then the copy of the picture onto the window, and one
// flush. A tick that shows two frames and makes two steps thus costs one
// reshape and one move.
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TRect.h"
#include "platform/rgnhandles/RgnHandles.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class WindowPath;

// Runs work once the event loop comes round, after what is queued now.
class PresentQueue {
public:
    virtual ~PresentQueue() = default;
    virtual void Post(std::function<void()> Work) = 0;
};

// What the presenter asks of the form it shows.
class PresentedForm {
public:
    virtual ~PresentedForm() = default;
    // True when the form's controls paint every pixel its shape shows (no
    // frame, a clear brush), so a picture of the client area is the window.
    virtual bool PaintsWholeShape() const = 0;
    // Paints the whole client area; the picture the window is to show.
    virtual const TBitmap& PaintPicture() = 0;
    // What alone decides the pixels PaintPicture would paint now inside Seen
    // (what the shape lets show): equal keys, equal pixels there. Empty when
    // the form cannot tell.
    virtual std::optional<std::vector<std::uint64_t>> PictureKey(const TRect& Seen) const
    {
        (void)Seen;
        return std::nullopt;
    }
};

class WindowPresenter {
public:
    WindowPresenter(WindowPath& Path, PresentedForm& Form, PresentQueue& Queue);

    // While one exists, changes are kept for the end of the outermost.
    class Batch {
    public:
        explicit Batch(WindowPresenter& Presenter) : FPresenter(Presenter) { FPresenter.BeginBatch(); }
        ~Batch() { FPresenter.EndBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        WindowPresenter& FPresenter;
    };
    void BeginBatch();
    void EndBatch();

    // Reshaping costs the window system far more than comparing: a shape
    // equal to the current one sends nothing.
    void SetShape(UniqueRgn Region);
    HRGN Shape() const { return FShape.get(); }
    // The form's bounds as it stores them; the window gets them kept inside
    // what the window system's arithmetic takes.
    void SetBounds(int Left, int Top, int Width, int Height);
    // Sends place and shape again, to a window made anew.
    void SendAll();
    // Sends the shape again, to a window just shown.
    void ResendShape();
    // A place the window system reports is the form's, unless a place of
    // ours still waits for the batch's end: that one is newer.
    bool TakesReportedPlace() const { return !FPlacePending; }

    // The area of the client needs painting again: soon, and for a window
    // showing kept pictures as the whole picture at once.
    void Invalidate(const TRect& Area);
    // The window shows the form's picture as it is now.
    void UpdateNow();
    // The window itself painted this picture of the form (an exposure, a
    // first show).
    void Painted(const TBitmap& Shown);
    // What the window shows of this picture of the form: the picture itself,
    // or, in a window that shows alpha, the picture opaque inside the shape
    // and transparent outside it (kept until the next call).
    const TBitmap& ShownPicture(const TBitmap& Painted);

private:
    bool KeepsPictures() const;
    bool PutPicture();
    bool ShowsSamePicture(const std::optional<std::vector<std::uint64_t>>& Key) const;
    void SendPlace();
    void RepaintInside(const TRect& Area);
    void PresentSoon();
    void Present();

    WindowPath& FPath;
    PresentedForm& FForm;
    PresentQueue& FQueue;
    UniqueRgn FShape;
    int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    int FBatchDepth = 0;
    bool FShapePending = false;
    bool FPlacePending = false;
    bool FPicturePending = false;
    bool FPresentPosted = false;
    TBitmap FWithAlpha;
    // The key of the picture the path shows, while known: a present of the
    // same key paints nothing and sends no picture.
    std::optional<std::vector<std::uint64_t>> FShownKey;
    bool FPictureSame = false;
};
