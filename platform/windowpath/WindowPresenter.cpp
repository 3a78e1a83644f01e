#include "platform/windowpath/WindowPresenter.h"

#include "platform/windowpath/PictureAlpha.h"
#include "platform/windowpath/WindowPath.h"

#include <algorithm>

WindowPresenter::WindowPresenter(WindowPath& Path, PresentedForm& Form, PresentQueue& Queue)
    : FPath(Path), FForm(Form), FQueue(Queue)
{}

void WindowPresenter::BeginBatch()
{
    ++FBatchDepth;
}

void WindowPresenter::EndBatch()
{
    if (--FBatchDepth > 0)
        return;
    // The new picture is in the path before the shape changes and is copied
    // onto the window right after the shape and the place, in one flush.
    const bool picture = FPicturePending && PutPicture();
    if (FPicturePending && !picture)
        RepaintInside({0, 0, FWidth, FHeight});
    const bool changes = FShapePending || FPlacePending || picture;
    const bool copied = changes && KeepsPictures() && FPath.ShowsPicture();
    if (copied)
        FPath.BeginQuietChange();
    // Shape, then place: the order in which a tick makes them.
    if (FShapePending)
        FPath.SetShape(FShape.get());
    if (FPlacePending)
        SendPlace();
    if (copied) {
        FPath.ShowPicture();
        FPath.EndQuietChange();
    }
    if (changes)
        FPath.Flush();
    FShapePending = false;
    FPlacePending = false;
    FPicturePending = false;
}

void WindowPresenter::SetShape(UniqueRgn Region)
{
    const bool same = FShape && Region ? RegionsEqual(FShape.get(), Region.get()) : !FShape && !Region;
    FShape = std::move(Region);
    if (same)
        return;
    if (FBatchDepth > 0) {
        FShapePending = true;
        return;
    }
    FPath.SetShape(FShape.get());
    FPath.Flush();
}

void WindowPresenter::SetBounds(int Left, int Top, int Width, int Height)
{
    FLeft = Left;
    FTop = Top;
    FWidth = Width;
    FHeight = Height;
    if (FBatchDepth > 0) {
        FPlacePending = true;
        return;
    }
    SendPlace();
    FPath.Flush();
}

void WindowPresenter::SendPlace()
{
    // Qt computes the far edges as left + width - 1 in int, and a window has
    // no negative size: a stored description may say anything, so keep what
    // reaches the window inside both (X keeps positions in 16 bits anyway).
    constexpr int Reach = 1 << 20;
    FPath.Place(std::clamp(FLeft, -Reach, Reach), std::clamp(FTop, -Reach, Reach), std::max(FWidth, 0),
                std::max(FHeight, 0));
}

void WindowPresenter::SendAll()
{
    SendPlace();
    FPath.SetShape(FShape.get());
    FPath.Flush();
}

void WindowPresenter::ResendShape()
{
    if (!FShape)
        return;
    FPath.SetShape(FShape.get());
    FPath.Flush();
}

// A shaped window whose form paints all it shows keeps its pictures in the
// path where the path can: a new frame is then a copy, not a repaint and a
// whole-window upload.
bool WindowPresenter::KeepsPictures() const
{
    return FShape && FForm.PaintsWholeShape() && FPath.KeepsPictures();
}

bool WindowPresenter::PutPicture()
{
    return KeepsPictures() && FPath.SetPicture(ShownPicture(FForm.PaintPicture()));
}

const TBitmap& WindowPresenter::ShownPicture(const TBitmap& Painted)
{
    if (!FPath.ShowsAlpha())
        return Painted;
    PictureWithShapeAlpha(Painted, FShape.get(), FWithAlpha);
    return FWithAlpha;
}

void WindowPresenter::Invalidate(const TRect& Area)
{
    if (KeepsPictures()) {
        PresentSoon();
        return;
    }
    RepaintInside(Area);
}

void WindowPresenter::RepaintInside(const TRect& Area)
{
    // Only the part inside the window needs painting; clipping first also
    // keeps a control placed far outside from overflowing the arithmetic.
    const TRect inside = Area.Intersect({0, 0, std::max(FWidth, 0), std::max(FHeight, 0)});
    if (!inside.IsEmpty())
        FPath.Repaint(inside);
}

void WindowPresenter::UpdateNow()
{
    if (!KeepsPictures()) {
        FPath.RepaintNow();
        return;
    }
    FPicturePending = true;
    const Batch present(*this);
}

void WindowPresenter::Painted(const TBitmap& Shown)
{
    // What the path shows by itself must be what the window just painted.
    if (KeepsPictures() && FPath.SetPicture(ShownPicture(Shown)))
        FPath.Flush();
}

void WindowPresenter::PresentSoon()
{
    FPicturePending = true;
    if (FBatchDepth > 0 || FPresentPosted)
        return;
    // Like a repaint: what changes together until the event loop comes
    // round is shown at once.
    FPresentPosted = true;
    FQueue.Post([this] { Present(); });
}

void WindowPresenter::Present()
{
    FPresentPosted = false;
    const Batch present(*this);
}
