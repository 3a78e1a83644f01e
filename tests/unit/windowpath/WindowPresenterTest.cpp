// The presenter between a form and its window path, on a path that records
// what reaches it: named sequences of a form's changes and the requests
// they must cost.
#include "platform/graphics/TBitmap.h"
#include "platform/windowpath/WindowPath.h"
#include "platform/windowpath/WindowPresenter.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// A one-colour picture: its pixel value tells which frame it is.
void paintFrame(TBitmap& picture, std::uint32_t frame)
{
    // The picture is 4 by 3 whatever the form's bounds are, so sizes in a log come from shapes and
    // places, not from this bitmap.
    picture.SetPixelFormat(pf32bit);
    picture.SetSize(4, 3);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            std::memcpy(picture.ScanLine(y) + x * 4, &frame, 4);
}

std::uint32_t frameOf(const TBitmap& picture)
{
    // One pixel is enough, since paintFrame fills the whole picture with one value. Once alpha is
    // applied the value carries it in the top byte and is no longer the bare frame number.
    std::uint32_t frame;
    std::memcpy(&frame, picture.ScanLine(0), 4);
    return frame;
}

std::string shapeText(HRGN region)
{
    // No shape and an empty shape get different texts, because the presenter must treat a change
    // from one to the other as a real change.
    if (region == nullptr)
        return "shape none";
    if (RegionIsEmpty(region))
        return "shape empty";
    // Only the size of the bounds is told. Regions of equal bounds read alike, which is enough
    // here because the tests use single rectangles from 0,0.
    const RgnRect r = RegionBounds(region);
    return "shape " + std::to_string(r.Right - r.Left) + "x" + std::to_string(r.Bottom - r.Top);
}

std::string rectText(const TRect& r)
{
    return std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + ","
           + std::to_string(r.Bottom);
}

std::string keyText(const PictureKey& Key)
{
    // Joins the parts with dots: frame 2 with no change in place reads "2.0", and frame 1 after
    // one change reads "1.1".
    std::string text;
    for (const std::uint64_t part : Key)
        text += (text.empty() ? "" : ".") + std::to_string(part);
    return text;
}

class RecordingPath : public WindowPath {
public:
    // The form writes its "paint" entries here too, so one log shows the order of painting and
    // sending together.
    Log Requests;
    bool Keeps = true; // shown and exposed, as an X path on a mapped window
    bool Takes = true; // takes the pictures it is given
    bool Shows = false;
    bool Alpha = false; // a window with alpha on a composited screen
    // The pixels of the last picture given, row by row.
    std::vector<std::uint32_t> LastPicture;
    int LastWidth = 0;

    bool ShowsAlpha() const override { return Alpha; }
    void SetShape(HRGN Region) override { Requests.push_back(shapeText(Region)); }
    void Place(int Left, int Top, int Width, int Height) override
    {
        Requests.push_back("place " + std::to_string(Left) + "," + std::to_string(Top) + " " + std::to_string(Width)
                           + "x" + std::to_string(Height));
    }
    bool KeepsPictures() const override { return Keeps; }
    bool SetPicture(const TBitmap& Picture) override
    {
        // A refused picture is logged as well, so a test sees both the attempt and the repaint
        // that has to follow it.
        Requests.push_back("picture " + std::to_string(frameOf(Picture)) + (Takes ? "" : " refused"));
        LastFrame = frameOf(Picture);
        LastWidth = Picture.Width();
        LastPicture.clear();
        for (int y = 0; y < Picture.Height(); ++y)
            for (int x = 0; x < Picture.Width(); ++x) {
                std::uint32_t pixel;
                std::memcpy(&pixel, Picture.ScanLine(y) + x * 4, 4);
                LastPicture.push_back(pixel);
            }
        // Once a picture has been taken this stays true; a later refusal does not reset it.
        Shows = Shows || Takes;
        return Takes;
    }
    // Keeps the pictures it was given by key, as the X path keeps pixmaps.
    void KnowShownPictureAs(const PictureKey& Key) override
    {
        Requests.push_back("know " + keyText(Key));
        // Files the frame given last under the key, so the presenter has to call this after
        // SetPicture for that same picture. A key sent late would name another frame.
        Known[Key] = LastFrame;
    }
    bool ShowKnownPicture(const PictureKey& Key) override
    {
        const auto known = Known.find(Key);
        // An unknown key leaves nothing in the log. The expected requests then show only the paint
        // and the sending that follow a failed lookup.
        if (known == Known.end())
            return false;
        Requests.push_back("known " + std::to_string(known->second));
        return true;
    }
    std::map<PictureKey, std::uint32_t> Known;
    std::uint32_t LastFrame = 0;
    bool ShowsPicture() const override { return Shows; }
    void ShowPicture() override { Requests.push_back("show"); }
    void Repaint(const TRect& Area) override { Requests.push_back("repaint " + rectText(Area)); }
    void RepaintNow() override { Requests.push_back("repaint now"); }
    void BeginQuietChange() override { Requests.push_back("quiet"); }
    void EndQuietChange() override { Requests.push_back("loud"); }
    void Flush() override { Requests.push_back("flush"); }
};

// The form's side: its bounds, as TForm keeps them, and its picture.
class RecordingForm : public PresentedForm {
public:
    // Takes the path's log by reference, so the path must outlive the form.
    explicit RecordingForm(Log& Requests) : FRequests(Requests) {}
    bool PaintsWholeShape() const override { return PaintsWhole; }
    const TBitmap& PaintPicture() override
    {
        // Logged because painting is a cost the sequences count: a frame found by its key must not
        // add this entry. The same bitmap is painted over at each call, so a reference from an
        // earlier call then shows the new frame.
        FRequests.push_back("paint");
        paintFrame(FPicture, std::uint32_t(Frame));
        return FPicture;
    }

    std::optional<std::vector<std::uint64_t>> PictureKey(const TRect&) const override
    {
        // Without a key the presenter cannot know that a frame is unchanged, and the expected logs
        // of such forms paint it again.
        if (!Keyed)
            return std::nullopt;
        // Both parts matter: frame 1 is {1, 0}, and after a change in place {1, 1}, so the picture
        // kept under the old key is no longer found.
        return std::vector<std::uint64_t> {std::uint64_t(Frame), InPlaceChanges};
    }

    bool PaintsWhole = true;
    // Tells its picture by a key, as a form of opaque frames does: the frame
    // shown and how often its picture was changed in place.
    bool Keyed = false;
    std::uint64_t InPlaceChanges = 0;
    int Frame = 1;
    // The places in the expected logs count from here: one kStepRight turns 20,20 into 28,20, two
    // turn it into 36,20.
    int Left = 20, Top = 20, Width = 189, Height = 271;

private:
    Log& FRequests;
    TBitmap FPicture;
};

// Stands in for the event loop: posted work waits until a test runs an EventLoop step, so a test
// decides what happens before it.
class RecordingQueue : public PresentQueue {
public:
    void Post(std::function<void()> Work) override { FQueued.push_back(std::move(Work)); }
    void RunQueued()
    {
        // The waiting work is moved out before it runs. Work that posts more work then adds to a
        // fresh list for the next round and does not disturb the loop below.
        auto queued = std::move(FQueued);
        FQueued.clear();
        for (auto& work : queued)
            work();
    }

private:
    std::vector<std::function<void()>> FQueued;
};

// The order of members matters. The form refers to the path's log and the presenter to all three
// before it, so they must be made first, and the presenter is destroyed first.
struct Fixture {
    RecordingPath Path;
    RecordingForm Form {Path.Requests};
    RecordingQueue Queue;
    WindowPresenter Presenter {Path, Form, Queue};
};

// One thing a form or the window system does.
struct Step {
    enum Kind {
        Begin,
        End,
        Frame,
        Shape,
        Walk,
        Resize,
        Reported,
        Invalidate,
        UpdateNow,
        Painted,
        ChangeInPlace,
        EventLoop
    } What;
    // The meaning depends on What: a frame or a size in A, a step in A and B, or four numbers of a
    // rectangle or bounds.
    int A = 0, B = 0, C = 0, D = 0;

    void Apply(Fixture& f) const
    {
        RecordingForm& form = f.Form;
        switch (What) {
        case Begin: f.Presenter.BeginBatch(); break;
        case End: f.Presenter.EndBatch(); break;
        case Frame: // as a region list shows a frame: its outline, then its picture
            form.Frame = A;
            // The outline is a square with the frame number as its side, so "shape 3x3" in a log
            // tells that frame 3's shape was sent.
            f.Presenter.SetShape(CreateRectRgn(0, 0, A, A));
            f.Presenter.Invalidate({0, 0, form.Width, form.Height});
            break;
        // Zero gives an empty region, a negative size gives null; kNoShape uses -1 for that.
        case Shape: f.Presenter.SetShape(A < 0 ? nullptr : CreateRectRgn(0, 0, A, A)); break;
        case Walk: // one step, as the form moves itself
            // Steps count from the form's own bounds, so a place taken from the window system
            // moves the start of the next one: after 100,50 is reported, a step of 8 asks for
            // 108,50.
            form.Left += A;
            form.Top += B;
            f.Presenter.SetBounds(form.Left, form.Top, form.Width, form.Height);
            break;
        case Resize:
            form.Left = A, form.Top = B, form.Width = C, form.Height = D;
            f.Presenter.SetBounds(A, B, C, D);
            break;
        case Reported: // the window system says where the window is now
            // The form takes the reported place only if the presenter lets it. While a step waits
            // in a batch the report is refused: 20 goes to 28, the report of 100 is dropped, and
            // the next step gives 36.
            if (f.Presenter.TakesReportedPlace())
                form.Left = A, form.Top = B;
            break;
        case Invalidate: f.Presenter.Invalidate({A, B, C, D}); break;
        case UpdateNow:
            // Changes the frame with neither a new shape nor an invalidation, so what is sent
            // comes from UpdateNow alone.
            form.Frame = A;
            f.Presenter.UpdateNow();
            break;
        case Painted: {
            // A bitmap of its own, gone after this step, and form.Frame stays as it was. The
            // window can so show a frame other than the form's, which a later frame step has to
            // put right.
            TBitmap shown;
            paintFrame(shown, std::uint32_t(A));
            f.Presenter.Painted(shown);
            break;
        }
        case ChangeInPlace: ++form.InPlaceChanges; break;
        case EventLoop: f.Queue.RunQueued(); break;
        }
    }
};

const Step kBegin {Step::Begin}, kEnd {Step::End}, kEventLoop {Step::EventLoop};
const Step kChangeInPlace {Step::ChangeInPlace};
Step frame(int n)
{
    return {Step::Frame, n};
}
Step shape(int size)
{
    return {Step::Shape, size};
}
const Step kNoShape {Step::Shape, -1};
const Step kStepRight {Step::Walk, 8, 0};
Step reported(int left, int top)
{
    return {Step::Reported, left, top};
}
Step invalidate(int left, int top, int right, int bottom)
{
    return {Step::Invalidate, left, top, right, bottom};
}
Step bounds(int left, int top, int width, int height)
{
    return {Step::Resize, left, top, width, height};
}
Step updateNow(int n)
{
    return {Step::UpdateNow, n};
}
Step painted(int n)
{
    return {Step::Painted, n};
}

// Each kind becomes settings of the path and the form at the start of the test; the presenter
// learns of them only through its calls to the two.
enum class PathKind {
    KeepsPictures, // the X path on a shown window
    RefusesPictures, // the X path on a window of another depth
    Repaints, // Qt's path, or a window not shown
    FormPaintsPart, // a framed form or one with a brush: its picture is not all the window shows
};

struct Sequence {
    const char* Name;
    PathKind Path;
    // What happens first, to set the scene; its requests are not checked.
    std::vector<Step> Before;
    std::vector<Step> Steps;
    Log Expected;
    bool Keyed = false;
};

void PrintTo(const Sequence& s, std::ostream* os)
{
    *os << s.Name;
}

// The first row shows how to read a log. Frames 2 and 3 and two steps fall in one batch, so only
// the last state goes out: one paint, frame 3, its 3x3 shape, and 20 + 8 + 8 = 36 as the left
// edge. The picture goes in first; shape, place and show stand between "quiet" and "loud", and the
// flush ends it. In the row of far bounds, positions stop at 1048576 either way and negative sizes
// become 0.
const Sequence kSequences[] = {
    {"TwoFramesAndTwoStepsInOneTickSendOneReshapeAndOneMove",
     PathKind::KeepsPictures,
     {frame(1), kEventLoop},
     {kBegin, frame(2), kStepRight, frame(3), kStepRight, kEnd, kEventLoop},
     {"paint", "picture 3", "quiet", "shape 3x3", "place 36,20 189x271", "show", "loud", "flush"}},
    {"ThePictureGoesInBeforeTheShapeAndIsCopiedAfterThePlace",
     PathKind::KeepsPictures,
     {},
     {kBegin, kStepRight, frame(2), kEnd},
     {"paint", "picture 2", "quiet", "shape 2x2", "place 28,20 189x271", "show", "loud", "flush"}},
    {"AWindowManagersMoveBetweenTwoStepsIsKept",
     PathKind::KeepsPictures,
     {},
     {kBegin, kStepRight, kEnd, reported(100, 50), kBegin, kStepRight, kEnd},
     {"place 28,20 189x271", "flush", "place 108,50 189x271", "flush"}},
    {"AReportedPlaceWhileAStepWaitsIsOlderThanTheStep",
     PathKind::KeepsPictures,
     {},
     {kBegin, kStepRight, reported(100, 50), kStepRight, kEnd},
     {"place 36,20 189x271", "flush"}},
    {"SameShapeTwiceSendsNoReshape",
     PathKind::KeepsPictures,
     {},
     {shape(3), shape(3), kBegin, shape(3), kEnd},
     {"shape 3x3", "flush"}},
    {"AnEmptyShapeAndNoShapeAreDifferentShapes",
     PathKind::Repaints,
     {shape(0)},
     {kNoShape, kNoShape, shape(0)},
     {"shape none", "flush", "shape empty", "flush"}},
    {"OutsideABatchEveryChangeGoesAtOnce",
     PathKind::Repaints,
     {},
     {shape(2), kStepRight, shape(4)},
     {"shape 2x2", "flush", "place 28,20 189x271", "flush", "shape 4x4", "flush"}},
    {"NestedBatchesSendOnlyWhenTheOutermostEnds",
     PathKind::Repaints,
     {},
     {kBegin, kBegin, kStepRight, shape(5), kEnd, kStepRight, kEnd},
     {"shape 5x5", "place 36,20 189x271", "flush"}},
    {"PictureChangesOutsideABatchArePresentedOnceWhenTheEventLoopComesRound",
     PathKind::KeepsPictures,
     {frame(1), kEventLoop},
     {invalidate(0, 0, 5, 5), invalidate(5, 5, 9, 9), kEventLoop, kEventLoop},
     {"paint", "picture 1", "quiet", "show", "loud", "flush"}},
    {"UpdateNowShowsTheKeptPictureAtOnce",
     PathKind::KeepsPictures,
     {frame(1), kEventLoop},
     {updateNow(4)},
     {"paint", "picture 4", "quiet", "show", "loud", "flush"}},
    {"APaintingOfTheWindowBecomesThePictureThePathShows",
     PathKind::KeepsPictures,
     {shape(5)},
     {painted(7)},
     {"picture 7", "flush"}},
    {"WithoutAShapeNothingIsKept",
     PathKind::KeepsPictures,
     {},
     {invalidate(0, 0, 5, 5), painted(7), updateNow(2)},
     {"repaint 0,0,5,5", "repaint now"}},
    {"APictureThePathRefusesIsRepaintedByTheWindow",
     PathKind::RefusesPictures,
     {shape(1)},
     {kBegin, frame(2), kEnd},
     {"paint", "picture 2 refused", "repaint 0,0,189,271", "shape 2x2", "flush"}},
    {"WithoutKeptPicturesATickRepaintsAndSendsShapeAndPlace",
     PathKind::Repaints,
     {frame(1)},
     {kBegin, frame(2), kStepRight, kEnd, kEventLoop},
     {"repaint 0,0,189,271", "shape 2x2", "place 28,20 189x271", "flush"}},
    {"AFormThatPaintsPartOfItsWindowIsRepaintedOnAnyPath",
     PathKind::FormPaintsPart,
     {frame(1)},
     {kBegin, frame(2), kEnd, updateNow(3), painted(3)},
     {"repaint 0,0,189,271", "shape 2x2", "flush", "repaint now"}},
    {"RepaintsAreClippedToTheWindowAndNoneOutsideIt",
     PathKind::Repaints,
     {},
     {invalidate(-5, -5, 10, 10), invalidate(180, 260, INT_MAX, INT_MAX), invalidate(500, 0, 600, 10),
      invalidate(INT_MIN, INT_MIN, -1, -1)},
     {"repaint 0,0,10,10", "repaint 180,260,189,271"}},
    {"BoundsBeyondTheWindowSystemsReachAreKeptInside",
     PathKind::Repaints,
     {},
     {bounds(INT_MIN, INT_MAX, -5, 3), bounds(5, -7, 2, INT_MIN)},
     {"place -1048576,1048576 0x3", "flush", "place 5,-7 2x0", "flush"}},
    // A form that tells its picture by a key.
    {"AFrameAlreadyShownIsNeitherPaintedNorSent",
     PathKind::KeepsPictures,
     {frame(1), kEventLoop},
     {kBegin, frame(1), kEnd, kEventLoop, frame(1), kEventLoop, updateNow(1)},
     {},
     true},
    {"AFrameAlreadyShownIsCopiedAfterAStep",
     PathKind::KeepsPictures,
     {frame(1), kEventLoop},
     {kBegin, frame(1), kStepRight, kEnd},
     {"quiet", "place 28,20 189x271", "show", "loud", "flush"},
     true},
    {"AnotherFrameIsPaintedAndSentOnceAndFoundByItsKeyAfter",
     PathKind::KeepsPictures,
     {frame(1), kEventLoop},
     {kBegin, frame(2), kEnd, kBegin, frame(1), kEnd},
     {"paint", "picture 2", "know 2.0", "quiet", "shape 2x2", "show", "loud", "flush", "known 1", "quiet", "shape 1x1",
      "show", "loud", "flush"},
     true},
    {"AFramesPictureChangedInPlaceIsPaintedAndSentAgain",
     PathKind::KeepsPictures,
     {frame(1), kEventLoop},
     {kChangeInPlace, kBegin, frame(1), kEnd},
     {"paint", "picture 1", "know 1.1", "quiet", "show", "loud", "flush"},
     true},
    {"AfterTheWindowPaintedItselfTheFrameIsShownAgain",
     PathKind::KeepsPictures,
     {frame(1), kEventLoop},
     {painted(2), kBegin, frame(1), kEnd},
     {"picture 2", "flush", "known 1", "quiet", "show", "loud", "flush"},
     true},
    {"AfterRepaintsByTheWindowTheFrameIsShownAgain",
     PathKind::KeepsPictures,
     {frame(1), kEventLoop},
     {kNoShape, invalidate(0, 0, 5, 5), shape(1), kBegin, frame(1), kEnd},
     {"shape none", "flush", "repaint 0,0,5,5", "shape 1x1", "flush", "known 1", "quiet", "show", "loud", "flush"},
     true},
    {"ARefusedPictureIsPaintedAgainAtEveryFrame",
     PathKind::RefusesPictures,
     {frame(1), kEventLoop},
     {kBegin, frame(1), kEnd},
     {"paint", "picture 1 refused", "repaint 0,0,189,271"},
     true},
};

class PresenterSequence : public ::testing::TestWithParam<Sequence> {};

TEST_P(PresenterSequence, SendsTheExpectedRequests)
{
    const Sequence& s = GetParam();
    Fixture f;
    // Only KeepsPictures has a path that both keeps and takes pictures. FormPaintsPart leaves
    // Keeps on, so its repaints come from the form's answer and not from a path without pictures.
    f.Path.Keeps = s.Path != PathKind::Repaints;
    f.Path.Takes = s.Path == PathKind::KeepsPictures;
    f.Form.PaintsWhole = s.Path != PathKind::FormPaintsPart;
    f.Form.Keyed = s.Keyed;
    // Gives the presenter the form's starting bounds, so that steps are changes from a known
    // place. Whatever this sends is cleared below with the rest of the scene.
    f.Presenter.SetBounds(f.Form.Left, f.Form.Top, f.Form.Width, f.Form.Height);
    for (const Step& step : s.Before)
        step.Apply(f);
    // Empties the log only. The presenter and the path keep their state, which is what the checked
    // steps build on.
    f.Path.Requests.clear();
    for (const Step& step : s.Steps)
        step.Apply(f);
    // The whole log is compared, so an extra request or another order fails as surely as a missing
    // one.
    EXPECT_EQ(f.Path.Requests, s.Expected);
}

INSTANTIATE_TEST_SUITE_P(Sequences, PresenterSequence, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(WindowPresenter, KeepsTheShapeItWasGivenLast)
{
    Fixture f;
    EXPECT_EQ(f.Presenter.Shape(), nullptr);
    f.Presenter.SetShape(CreateRectRgn(0, 0, 3, 3));
    // Made while the presenter still holds the first region, so the two handles differ and the
    // check below can tell them apart.
    UniqueRgn equal = CreateRectRgn(0, 0, 3, 3);
    // Noted before the move, which hands the region to the presenter and leaves equal empty.
    const HRGN given = equal.get();
    f.Presenter.SetShape(std::move(equal));
    EXPECT_EQ(f.Presenter.Shape(), given) << "an equal shape still replaces the old handle";
}

TEST(WindowPresenter, ResendingSendsTheShapeAndPlaceAgain)
{
    Fixture f;
    f.Presenter.ResendShape();
    EXPECT_TRUE(f.Path.Requests.empty()) << "no shape, nothing to resend";
    f.Presenter.SetBounds(1, 2, 3, 4);
    f.Presenter.SetShape(CreateRectRgn(0, 0, 2, 2));
    // Drops what the first sending of bounds and shape logged, so that only the repeats are
    // compared.
    f.Path.Requests.clear();
    f.Presenter.ResendShape();
    f.Presenter.SendAll();
    // Nothing has changed since the first sending, yet both calls send. ResendShape gives the
    // shape and a flush; SendAll gives place, then shape, the reverse of a batch's order, and one
    // flush for both.
    EXPECT_EQ(f.Path.Requests, (Log {"shape 2x2", "flush", "place 1,2 3x4", "shape 2x2", "flush"}));
}

// In a window with alpha, the picture the path keeps is opaque inside the
// shape it goes with and transparent outside: a frame's new picture goes in
// before its new shape, and must already have that shape's alpha.
struct AlphaCase {
    const char* Name;
    std::vector<Step> Steps;
    int Inside; // the shape the last picture goes with: its top-left square of this side
    bool Keyed = false;
};

void PrintTo(const AlphaCase& c, std::ostream* os)
{
    *os << c.Name;
}

// The keyed cases guard against skipping too much. Frame 1 is first sent with a 1x1 shape; when
// the shape grows to 3x3 the frame's key is the same but its alpha is not. If the picture were
// passed over as already shown, the last one recorded would be opaque in one corner pixel only.
const AlphaCase kAlphaCases[] = {
    {"AFrameInATickTakesTheAlphaOfItsOwnShape", {frame(1), kEventLoop, kBegin, frame(2), kStepRight, kEnd}, 2},
    {"AFrameOutsideATickTakesTheAlphaOfItsOwnShape", {frame(1), kEventLoop, frame(3), kEventLoop}, 3},
    {"AWindowsOwnPaintingTakesTheAlphaOfTheShape", {shape(2), painted(9)}, 2},
    {"UpdateNowTakesTheAlphaOfTheShape", {frame(1), kEventLoop, shape(1), updateNow(5)}, 1},
    {"TheFrameShownTakesTheAlphaOfANewShape", {frame(1), kEventLoop, shape(3), updateNow(1)}, 3, true},
    {"TheFrameShownTakesTheAlphaOfANewShapeInATick",
     {frame(1), kEventLoop, kBegin, shape(2), frame(1), shape(3), kEnd},
     3,
     true},
};

class PresenterAlpha : public ::testing::TestWithParam<AlphaCase> {};

TEST_P(PresenterAlpha, KeptPicturesAreOpaqueInsideTheShapeAndTransparentOutside)
{
    Fixture f;
    f.Path.Alpha = true;
    f.Form.Keyed = GetParam().Keyed;
    for (const Step& step : GetParam().Steps)
        step.Apply(f);
    // Also catches a path that was given no picture: LastWidth is then still 0, and the test ends
    // before front() is called on an empty list. The 4 is the row length used below.
    ASSERT_EQ(f.Path.LastWidth, 4);
    // The colour comes from the top-left pixel, which lies inside every case's shape because
    // Inside is at least 1. The mask removes its alpha.
    const std::uint32_t frame = f.Path.LastPicture.front() & 0xFFFFFF;
    const int inside = GetParam().Inside;
    for (std::size_t i = 0; i < f.Path.LastPicture.size(); ++i) {
        // Turns the index back into a position: 5 is 1,1 and 6 is 2,1. With Inside 2 the first
        // must be opaque and the second zero.
        const int x = int(i) % 4, y = int(i) / 4;
        const std::uint32_t expected = x < inside && y < inside ? 0xFF000000u | frame : 0;
        EXPECT_EQ(f.Path.LastPicture[i], expected) << "at " << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PresenterAlpha, ::testing::ValuesIn(kAlphaCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(WindowPresenter, AWindowWithoutAlphaShowsTheFormsPictureAsItIs)
{
    Fixture f;
    TBitmap painted;
    paintFrame(painted, 0x12345678u);
    // One pixel is enough of a shape, as frameOf reads only 0,0, which lies inside it.
    f.Presenter.SetShape(CreateRectRgn(0, 0, 1, 1));
    // Compares addresses, not pixels: without alpha the form's own bitmap must come back, with no
    // copy made.
    EXPECT_EQ(&f.Presenter.ShownPicture(painted), &painted);
    // Switched on after the presenter has already answered once, so it has to ask the path again
    // and not hold on to its first answer.
    f.Path.Alpha = true;
    const TBitmap& shown = f.Presenter.ShownPicture(painted);
    // The result must be another bitmap, since writing alpha into the form's picture would change
    // what the form painted.
    EXPECT_NE(&shown, &painted);
    EXPECT_EQ(frameOf(shown), 0xFF345678u) << "the top byte is the alpha";
}

} // namespace
