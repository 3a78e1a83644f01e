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
    FPictureSame = false;
    const bool picture = FPicturePending && PutPicture();
    if (FPicturePending && !picture)
        RepaintInside({0, 0, FWidth, FHeight});
    const bool changes = FShapePending || FPlacePending || (picture && !FPictureSame);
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
        if (FPath.ShowsAlpha())
            FShownKey.reset();
        return;
    }
    // A picture with alpha follows the shape.
    if (FPath.ShowsAlpha())
        FShownKey.reset();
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
    FShownKey.reset();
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
    if (!KeepsPictures()) {
        FShownKey.reset();
        return false;
    }
    // A tick that shows the frame already shown paints nothing and sends
    // no picture: the path still shows it.
    const RgnRect seen = RegionBounds(FShape.get());
    auto key = FForm.PictureKey(TRect {seen.Left, seen.Top, seen.Right, seen.Bottom});
    if (ShowsSamePicture(key)) {
        FPictureSame = true;
        return true;
    }
    FShownKey.reset();
    // A picture with alpha also follows the shape, which the key does not tell.
    const bool known = key && !FPath.ShowsAlpha();
    // Another frame the path already keeps is shown without being painted.
    if (known && FPath.ShowKnownPicture(*key)) {
        FShownKey = std::move(key);
        return true;
    }
    if (!FPath.SetPicture(ShownPicture(FForm.PaintPicture())))
        return false;
    if (known)
        FPath.KnowShownPictureAs(*key);
    FShownKey = std::move(key);
    return true;
}

bool WindowPresenter::ShowsSamePicture(const std::optional<std::vector<std::uint64_t>>& Key) const
{
    return Key && FShownKey && *Key == *FShownKey && FPath.ShowsPicture();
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
    FShownKey.reset();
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
        FShownKey.reset();
        FPath.RepaintNow();
        return;
    }
    FPicturePending = true;
    const Batch present(*this);
}

void WindowPresenter::Painted(const TBitmap& Shown)
{
    // The window painted itself from the form, maybe only a part of it.
    FShownKey.reset();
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
