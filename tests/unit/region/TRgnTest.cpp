// The frame control on the pure test window: stored and read back, its
// region placed and scaled where it sits, its failures, and what it paints
// over what lies under it.
#include "platform/base/Exception.h"
#include "platform/base/TWriter.h"
#include "region/Region.h"
#include "tests/unit/region/FrameWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::HasSubstr;

// The cross is 3 pixels wide in a picture 4 wide, so its last column holds only the key '.', which
// lies outside the region. The region is the five pixels (1,0), (0..2,1) and (1,2), and the
// expected outlines below shift or scale just these.
const Picture kCross = {
    ".r..",
    "rgr.",
    ".r..",
};

// A window of the given size holding one frame Rgn1 with the given property lines.
std::string OneFrameForm(int Width, int Height, const std::string& FrameLines)
{
    return OneControlWindow(Width, Height, "Rgn1: TRgn", FrameLines);
}

// AddPicture("cross") in the fixture's constructor supplies both files, the bitmap and the region
// block made for it, so forms with these lines are loaded with Art.
const std::string kCrossData = "    RgnBitmap.Data = {file 'cross.bmp'}\n    RgnData = {file 'cross.rgn'}\n";

class TRgnTest : public testing::Test {
protected:
    // GoogleTest calls this once, before the first test of the suite, while the constructor below
    // runs again for each test.
    static void SetUpTestSuite() { RegisterRegionClasses(); }

    // Each test gets a fresh fixture, so files that a test adds to Art do not reach the next one.
    TRgnTest() { Art.AddPicture("cross", kCross); }

    Artwork Art;
};

// Writes a loaded form, loads that text into a second form and writes it again. Equal texts show
// that nothing is lost or added on the way, and the block is then compared byte by byte with the
// file it came from.
TEST_F(TRgnTest, RoundTripKeepsTheBlockBytesAndAnEmptyValueForNoBlock)
{
    // Loaded as a designer does, since a frame without a block cannot load at run time.
    const std::string description = "object Form1: TTestWindow\n"
                                    "  object Rgn1: TRgn\n"
                                    + kCrossData
                                    + "  end\n"
                                      "  object Rgn2: TRgn\n"
                                      "    RgnData = {}\n"
                                      "  end\n"
                                      "end\n";
    FrameForm first;
    first.Load(description, Art, Loading::Designing);
    const std::string written = WriteComponentTree(first.Form);
    EXPECT_THAT(written, HasSubstr("    RgnData = {}\n  end\nend\n")); // Rgn2, the last object

    FrameForm second;
    // The empty Artwork offers no files, so the written text has to carry the picture and the
    // block itself.
    second.Load(written, Artwork(), Loading::Designing);
    EXPECT_EQ(WriteComponentTree(second.Form), written);
    const TRgn* frame = second.Frame("Rgn1");
    EXPECT_EQ(std::vector<std::uint8_t>(frame->RgnData(), frame->RgnData() + frame->RgnDataSize()),
              Art.File("cross.rgn"));
    // An empty value and no block at all are the same state: a null pointer with size 0, not a
    // pointer to an empty buffer.
    EXPECT_EQ(second.Frame("Rgn2")->RgnData(), nullptr);
    EXPECT_EQ(second.Frame("Rgn2")->RgnDataSize(), 0);
}

// A form loaded at run time has a region handle and a designed one has none, yet both write the
// same text, so the handle leaves no trace in it. Loading that text at run time must then build
// the region anew from the stored block.
TEST_F(TRgnTest, HandleIsNotStoredAndIsRebuiltWhenLoadingAtRunTime)
{
    const std::string description =
        OneFrameForm(8, 6, "    Left = 2\n    Top = 1\n    Width = 4\n    Height = 3\n" + kCrossData);
    FrameForm running;
    running.Load(description, Art);
    ASSERT_NE(running.Frame("Rgn1")->RgnHandle(), nullptr);
    FrameForm designed;
    designed.Load(description, Art, Loading::Designing);
    ASSERT_EQ(designed.Frame("Rgn1")->RgnHandle(), nullptr);
    const std::string written = WriteComponentTree(running.Form);
    EXPECT_EQ(WriteComponentTree(designed.Form), written);

    FrameForm reloaded;
    reloaded.Load(written, Artwork());
    // With the frame at (2,1) the cross covers (3,1), (2..4,2) and (3,3) of the 8 x 6 window.
    EXPECT_EQ(RegionText(reloaded.Frame("Rgn1")->RgnHandle(), 8, 6), OutlineText(kCross, 2, 1, 8, 6));
}

// The region is in the parent window's coordinates, not the frame's own. Each picture pixel
// becomes a rectangle of ScaleX x ScaleY, the frame's size divided by the picture's.
TEST_F(TRgnTest, RegionLiesWhereTheFrameSitsScaledToItsBounds)
{
    struct Case {
        const char* Name;
        int Left, Top, Width, Height, ScaleX, ScaleY;
    };
    // In the last row 8 x 9 over a 4 x 3 picture gives a scale of 2 x 3. Picture pixel (0,1) then
    // covers columns 1 to 2 and rows 2 + 1 * 3 = 5 to 7.
    const Case cases[] = {
        {"AtTheOrigin", 0, 0, 4, 3, 1, 1},
        {"Offset", 3, 2, 4, 3, 1, 1},
        {"ScaledAndOffset", 1, 2, 8, 9, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FrameForm f;
        f.Load(OneFrameForm(12, 12,
                            "    Left = " + std::to_string(c.Left) + "\n    Top = " + std::to_string(c.Top)
                                + "\n    Width = " + std::to_string(c.Width)
                                + "\n    Height = " + std::to_string(c.Height) + "\n" + kCrossData),
               Art);
        EXPECT_EQ(RegionText(f.Frame("Rgn1")->RgnHandle(), 12, 12),
                  OutlineText(kCross, c.Left, c.Top, 12, 12, c.ScaleX, c.ScaleY));
    }
}

// The stored 8 x 9 would scale the cross by 2 x 3, but AutoSize brings the frame back to the
// picture's 4 x 3, so the outline is expected at scale 1.
TEST_F(TRgnTest, AutoSizeKeepsThePictureSizeAndAnUnscaledRegion)
{
    FrameForm f;
    f.Load(OneFrameForm(12, 12,
                        "    Left = 1\n    Top = 1\n    Width = 8\n    Height = 9\n    AutoSize = True\n" + kCrossData),
           Art);
    TRgn* frame = f.Frame("Rgn1");
    EXPECT_EQ(RegionText(frame->RgnHandle(), 12, 12), OutlineText(kCross, 1, 1, 12, 12));

    // The new position is taken and the new size is refused: 20 x 30 at (2,3) ends as 4 x 3 at
    // (2,3).
    frame->SetBounds(2, 3, 20, 30);
    EXPECT_EQ(frame->BoundsRect(), Bounds(2, 3, 4, 3));
}

// SetBounds alone does not touch the region, so after a move the handle still describes the old
// place. Code that moves a frame has to call UpdateRgn before it relies on the region.
TEST_F(TRgnTest, MovingLeavesTheRegionBehindUntilUpdateRgn)
{
    FrameForm f;
    f.Load(OneFrameForm(12, 8, "    Width = 4\n    Height = 3\n" + kCrossData), Art);
    TRgn* frame = f.Frame("Rgn1");
    frame->SetBounds(5, 2, 4, 3);
    EXPECT_EQ(RegionText(frame->RgnHandle(), 12, 8), OutlineText(kCross, 0, 0, 12, 8));

    frame->UpdateRgn();
    EXPECT_EQ(RegionText(frame->RgnHandle(), 12, 8), OutlineText(kCross, 5, 2, 12, 8));
}

// A copy of a block with one byte of its header replaced.
std::vector<std::uint8_t> Patched(std::vector<std::uint8_t> Block, std::size_t Offset, std::uint8_t Value)
{
    // Block is a copy, so the caller's bytes stay as they were, and at() throws for an offset past
    // the end instead of writing there.
    Block.at(Offset) = Value;
    return Block;
}

// Each case spoils one thing in an otherwise loadable frame. A missing block or picture is
// reported with the frame's name, while the four damaged blocks share one message without it.
TEST_F(TRgnTest, LoadingFailsWithTheFramesOwnMessage)
{
    const std::vector<std::uint8_t>& good = Art.File("cross.rgn");
    // The block starts with a 32-byte Windows region header of little-endian 32-bit fields: its
    // own size at offset 0, the type at 4 and the rectangle count at 8. Replacing the lowest byte
    // of a field is therefore enough to make 32 into 33, type 1 into 2, or the count one too high.
    Art.AddFile("size33.rgn", Patched(good, 0, 33));
    Art.AddFile("type2.rgn", Patched(good, 4, 2));
    // 16 bytes is half a header, so the fields behind the first four cannot be read from this
    // block.
    Art.AddFile("short.rgn", std::vector<std::uint8_t>(good.begin(), good.begin() + 16));
    Art.AddFile("overcount.rgn", Patched(good, 8, std::uint8_t(good[8] + 1)));
    struct Case {
        const char* Name;
        std::string FrameLines;
        const char* Message;
    };
    const std::string picture = "    RgnBitmap.Data = {file 'cross.bmp'}\n";
    const Case cases[] = {
        {"EmptyRgnData", picture + "    RgnData = {}\n", "Rgn1 のﾘｰｼﾞｮﾝ情報がありません"},
        {"NoPicture", "    RgnData = {file 'cross.rgn'}\n", "Rgn1:RgnBitmap のﾋﾞｯﾄﾏｯﾌﾟが正しくありません"},
        {"HeaderSizeNot32", picture + "    RgnData = {file 'size33.rgn'}\n", "ｳｨﾝﾄﾞｳﾘｰｼﾞｮﾝが作成できません"},
        {"TypeNot1", picture + "    RgnData = {file 'type2.rgn'}\n", "ｳｨﾝﾄﾞｳﾘｰｼﾞｮﾝが作成できません"},
        {"ShorterThanItsHeader", picture + "    RgnData = {file 'short.rgn'}\n", "ｳｨﾝﾄﾞｳﾘｰｼﾞｮﾝが作成できません"},
        {"MoreRectanglesThanItHolds", picture + "    RgnData = {file 'overcount.rgn'}\n",
         "ｳｨﾝﾄﾞｳﾘｰｼﾞｮﾝが作成できません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The form is declared outside the try block because the frame is examined after the
        // failed load.
        FrameForm f;
        try {
            f.Load(OneFrameForm(8, 8, c.FrameLines), Art);
            ADD_FAILURE() << "loaded";
        } catch (const Exception& error) {
            // Loading is checked for the message as a part of the text, whereas the test that
            // calls UpdateRgn directly compares it whole.
            EXPECT_THAT(error.what(), HasSubstr(c.Message));
        }
        // The frame is still found on the form after the error, and no region handle may be left
        // on it.
        EXPECT_EQ(f.Frame("Rgn1")->RgnHandle(), nullptr);
    }
}

// Calls UpdateRgn without any loading. The first frame lacks both block and picture and is told
// about the block, so the block is checked first.
TEST_F(TRgnTest, UpdateRgnNamesTheFrameThatLacksABlockOrAPicture)
{
    TTestWindow form(nullptr);
    // Nothing here deletes the frames, since the form is passed as their owner.
    auto* withoutBlock = new TRgn(&form);
    withoutBlock->SetName("Rgn7");
    auto* withoutPicture = new TRgn(&form);
    withoutPicture->SetName("Rgn8");
    // SetRgnBmp makes the block from the picture. Assigning null to the frame's own bitmap then
    // empties the picture but leaves the block, which is the one state that leads to the message
    // about the bitmap.
    withoutPicture->SetRgnBmp(MakePicture(kCross).get());
    withoutPicture->RgnBitmap()->Assign(nullptr);
    struct Case {
        const char* Name;
        TRgn* Frame;
        const char* Message;
    };
    const Case cases[] = {
        {"NoBlock", withoutBlock, "Rgn7 のﾘｰｼﾞｮﾝ情報がありません"},
        {"NoPicture", withoutPicture, "Rgn8:RgnBitmap のﾋﾞｯﾄﾏｯﾌﾟが正しくありません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            c.Frame->UpdateRgn();
            ADD_FAILURE() << "no error";
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message(), c.Message);
        }
        EXPECT_EQ(c.Frame->RgnHandle(), nullptr);
    }
}

// The form is only the frame's owner, as SetParent is not called. UpdateRgn manages without a
// parent, but SetWndRgn needs one, and its failure must not cost the frame the region it already
// has.
TEST_F(TRgnTest, SetWndRgnWithoutAParentFailsAndKeepsTheHandle)
{
    TTestWindow form(nullptr);
    auto* frame = new TRgn(&form);
    frame->SetRgnBmp(MakePicture(kCross).get());
    frame->UpdateRgn();
    ASSERT_NE(frame->RgnHandle(), nullptr);
    try {
        frame->SetWndRgn();
        ADD_FAILURE() << "no error";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "Parentが設定されていません");
    }
    EXPECT_NE(frame->RgnHandle(), nullptr);
}

TEST_F(TRgnTest, ConversionErrorClearsThePictureAndPassesTheErrorOn)
{
    // A row of 102 single-pixel runs: more than a window region may take.
    Picture comb(2, std::string(204, '.'));
    // Colours the even columns 0 to 202 and leaves the odd ones as key, so that no two pixels join
    // into one run.
    for (int i = 0; i < 102; ++i)
        comb[0][std::size_t(2 * i)] = 'r';
    auto zeroWide = std::make_unique<TBitmap>();
    zeroWide->SetPixelFormat(pf8bit);
    zeroWide->SetSize(0, 3);
    struct Case {
        const char* Name;
        std::unique_ptr<TBitmap> Picture;
        const char* Message;
    };
    Case cases[] = {
        {"TooManyRunsInARow", MakePicture(comb), "ﾋﾞｯﾄﾏｯﾌﾟの形状が不適です"},
        {"ZeroWide", std::move(zeroWide), "幅または高さが 0 です"},
    };
    // The frame is first loaded with a good picture, so that there is a picture, a block and a
    // handle to lose. After the error all of them must be gone, or the old region would outlive
    // its picture.
    for (Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FrameForm f;
        f.Load(OneFrameForm(8, 8, kCrossData), Art);
        TRgn* frame = f.Frame("Rgn1");
        try {
            frame->SetRgnBmp(c.Picture.get());
            ADD_FAILURE() << "no error";
        } catch (const EInvalidGraphic& error) {
            // Only EInvalidGraphic is caught, so an error of another type ends the test as a
            // failure.
            EXPECT_EQ(error.Message(), c.Message);
        }
        EXPECT_TRUE(frame->RgnBitmap()->Empty());
        EXPECT_EQ(frame->RgnData(), nullptr);
        EXPECT_EQ(frame->RgnDataSize(), 0);
        EXPECT_EQ(frame->RgnHandle(), nullptr);
    }
}

// Compares the block's address and the handle's value rather than contents, so an equal block at a
// new address fails too.
TEST_F(TRgnTest, AssigningItsOwnPictureChangesNothing)
{
    FrameForm f;
    f.Load(OneFrameForm(8, 8, kCrossData), Art);
    TRgn* frame = f.Frame("Rgn1");
    const std::uint8_t* block = frame->RgnData();
    const HRGN handle = frame->RgnHandle();
    frame->SetRgnBmp(frame->RgnBitmap());
    EXPECT_EQ(frame->RgnData(), block);
    EXPECT_EQ(frame->RgnHandle(), handle);
}

// The backdrop paints columns x, y, x, ... under the frames.
TEST_F(TRgnTest, OpaqueFrameDrawsThePictureStretchedToItsBounds)
{
    Art.AddPicture("small", {
                                "rg.",
                                ".b,",
                            });
    FrameForm f;
    f.Load(OneFrameForm(8, 5,
                        "    Left = 1\n    Top = 1\n    Width = 6\n    Height = 4\n"
                        "    RgnBitmap.Data = {file 'small.bmp'}\n    RgnData = {file 'small.rgn'}\n"),
           Art);
    // The 3 x 2 picture fills 6 x 4, so each pixel becomes 2 x 2. Key pixels are painted as well
    // and hide the backdrop, and ',' reads back as '.' because the two share a colour.
    EXPECT_EQ(PaintedText(f.Form), Text({
                                       "xyxyxyxy",
                                       "xrrgg..y",
                                       "xrrgg..y",
                                       "x..bb..y",
                                       "x..bb..y",
                                   }));
}

// Key pixels let the backdrop through here. The last case has no Transparent line yet expects the
// same picture as the first, since a frame being designed is drawn that way regardless.
TEST_F(TRgnTest, TransparentFrameDrawsTheFigureOverWhatLiesUnderIt)
{
    Art.AddPicture("corner", {
                                 "r.",
                                 ".g",
                             });
    struct Case {
        const char* Name;
        std::string FrameLines;
        Loading Mode;
        Picture Expected;
    };
    const Case cases[] = {
        {"Transparent",
         "    Left = 1\n    Top = 1\n    Width = 4\n    Height = 3\n    Transparent = True\n" + kCrossData,
         Loading::RunTime,
         {
             "xyxyxy",
             "xyryxy",
             "xrgrxy",
             "xyryxy",
         }},
        {"TransparentAndDoubled",
         "    Left = 1\n    Width = 4\n    Height = 4\n    Transparent = True\n"
         "    RgnBitmap.Data = {file 'corner.bmp'}\n    RgnData = {file 'corner.rgn'}\n",
         Loading::RunTime,
         {
             "xrryxy",
             "xrryxy",
             "xyxggy",
             "xyxggy",
         }},
        {"OpaqueWhileDesigned",
         "    Left = 1\n    Top = 1\n    Width = 4\n    Height = 3\n" + kCrossData,
         Loading::Designing,
         {
             "xyxyxy",
             "xyryxy",
             "xrgrxy",
             "xyryxy",
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FrameForm f;
        f.Load(OneFrameForm(6, 4, c.FrameLines), Art, c.Mode);
        EXPECT_EQ(PaintedText(f.Form), Text(c.Expected));
    }
}

// The region goes by palette index and the transparent drawing by colour. The centre of the figure
// therefore belongs to the region, at (2,2) of the window, while the painted window shows the
// backdrop's x there.
TEST_F(TRgnTest, FigurePixelOfTheKeyColourIsInTheRegionButDrawnAsBackground)
{
    // ',' has another palette index than the key '.' but the same colour.
    const Picture hollow = {
        ".r..",
        "r,r.",
        ".r..",
    };
    Art.AddPicture("hollow", hollow);
    FrameForm f;
    f.Load(OneFrameForm(6, 4,
                        "    Left = 1\n    Top = 1\n    Width = 4\n    Height = 3\n    Transparent = True\n"
                        "    RgnBitmap.Data = {file 'hollow.bmp'}\n    RgnData = {file 'hollow.rgn'}\n"),
           Art);
    EXPECT_EQ(RegionText(f.Frame("Rgn1")->RgnHandle(), 6, 4), Text({
                                                                  "......",
                                                                  "..#...",
                                                                  ".###..",
                                                                  "..#...",
                                                              }));
    EXPECT_EQ(PaintedText(f.Form), Text({
                                       "xyxyxy",
                                       "xyryxy",
                                       "xrxrxy",
                                       "xyryxy",
                                   }));
}

// Loaded with Transparent = True, this frame would show the cross. Switched on after an opaque
// load, it paints neither key nor figure pixels.
TEST_F(TRgnTest, TransparentSwitchedOnAfterLoadingShowsOnlyWhatLiesUnder)
{
    FrameForm f;
    f.Load(OneFrameForm(6, 4, "    Left = 1\n    Top = 1\n    Width = 4\n    Height = 3\n" + kCrossData), Art);
    f.Frame("Rgn1")->SetTransparent(true);
    EXPECT_EQ(PaintedText(f.Form), Text({
                                       "xyxyxy",
                                       "xyxyxy",
                                       "xyxyxy",
                                       "xyxyxy",
                                   }));
}

} // namespace

namespace {

TEST_F(TRgnTest, LoadsEveryPropertyAControlPublishesAndStoresThemBack)
{
    const std::string frameLines = "    Left = 0\n    Top = 0\n    Width = 4\n    Height = 3\n"
                                   "    HelpType = htKeyword\n    HelpKeyword = 'frame'\n    HelpContext = 7\n"
                                   "    Hint = 'Figure'\n    ParentShowHint = False\n    ShowHint = False\n"
                                   "    Tag = 5\n"
                                   + kCrossData;
    FrameForm form;
    form.Load(OneFrameForm(8, 6, frameLines), Art, Loading::Designing);
    const TRgn* frame = form.Frame("Rgn1");
    EXPECT_EQ(frame->HelpType(), htKeyword);
    EXPECT_EQ(frame->HelpKeyword(), "frame");
    EXPECT_EQ(frame->HelpContext(), 7);
    EXPECT_FALSE(frame->ParentShowHint());
    const std::string written = WriteComponentTree(form.Form);
    EXPECT_THAT(written, HasSubstr("    HelpType = htKeyword\n    HelpKeyword = 'frame'\n    HelpContext = 7\n"));
    // With ParentShowHint off, the frame's own ShowHint is stored even though it is False.
    EXPECT_THAT(written, HasSubstr("    ParentShowHint = False\n    ShowHint = False\n"));
}

// ParentShowHint is left at its default, so the form's ShowHint reaches the frame.
TEST_F(TRgnTest, ShowHintIsNotStoredWhileItFollowsTheForm)
{
    FrameForm form;
    form.Load(OneFrameForm(8, 6, kCrossData), Art, Loading::Designing);
    form.Form.SetShowHint(true);
    EXPECT_TRUE(form.Frame("Rgn1")->ShowHint());
    const std::string written = WriteComponentTree(form.Form);
    // Cuts away the form's own properties, which may name ShowHint. If the frame were missing,
    // find would return npos and substr would throw, so the check cannot pass on an empty text.
    const std::string frameText = written.substr(written.find("object Rgn1"));
    // The search text is also part of "ParentShowHint", so neither property may appear.
    EXPECT_THAT(frameText, testing::Not(HasSubstr("ShowHint")));
}

} // namespace
