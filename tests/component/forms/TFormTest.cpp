/*
 * Checks how a form's shape and bounds arrive at the real Qt window. Each test changes the form
 * and compares two states: what the form reports of itself, and the geometry or mask of its
 * widget. Outside a batch the two change together; inside one the form changes at once and the
 * window only when the batch object goes out of scope. Moves are checked as differences from an
 * earlier position, and extreme coordinates only by their direction and size.
 */
#include "platform/qt/QtConversions.h"
#include "platform/qt/TForm.h"

#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <climits>

namespace {

// The native window may not exist yet, and then windowHandle() is null. An empty result therefore
// means either no window or no mask.
QRegion nativeShape(const TForm& form)
{
    return form.Widget()->windowHandle() != nullptr ? form.Widget()->windowHandle()->mask() : QRegion();
}

} // namespace

TEST(TFormWindow, ShapesAndMovesInABatchReachTheWindowOnceWithTheLastValues)
{
    TForm form(nullptr);
    form.SetBorderStyle(bsNone); // no frame: the window's place is the form's
    form.SetBounds(10, 10, 50, 40);
    // A first shape, so that the batch has an old mask to leave untouched.
    form.SetWindowRgn(CreateRectRgn(0, 0, 5, 5), false);
    // Compared as moves: the offscreen platform may add frame margins of its own.
    const QPoint before = form.Widget()->geometry().topLeft();
    {
        const TForm::TWindowUpdateBatch batch(form);
        form.SetWindowRgn(CreateRectRgn(1, 1, 8, 8), false);
        form.SetLeft(18);
        form.SetWindowRgn(CreateRectRgn(2, 2, 9, 6), false);
        form.SetTop(26);
        EXPECT_EQ(nativeShape(form), QRegion(0, 0, 5, 5)) << "nothing reaches the window inside the batch";
        EXPECT_EQ(form.Widget()->geometry().topLeft(), before);
        EXPECT_EQ(form.Left(), 18) << "the form itself knows its new place at once";
        EXPECT_TRUE(RegionsEqual(form.WindowRgn(), CreateRectRgn(2, 2, 9, 6).get()));
    }
    // CreateRectRgn takes right and bottom edges, QRegion a width and height: (2, 2, 9, 6) is 7
    // wide and 4 high. The first shape set in the batch, (1, 1, 8, 8), must not show.
    EXPECT_EQ(nativeShape(form), QRegion(2, 2, 7, 4));
    // Left went from 10 to 18 and top from 10 to 26.
    EXPECT_EQ(form.Widget()->geometry().topLeft() - before, QPoint(8, 16));
}

// A stored form may hold any int; the window must not overflow Qt's edges.
TEST(TFormWindow, BoundsAtTheEndsOfIntReachTheWindowClamped)
{
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetBounds(INT_MIN, INT_MIN, 2, INT_MIN);
    EXPECT_EQ(form.Left(), INT_MIN) << "the form keeps the value it was given";
    EXPECT_EQ(form.Widget()->geometry().height(), 0);
    // Only "far outside" is asked for, so the exact limit of the clamping may change without
    // breaking the test.
    EXPECT_LT(form.Widget()->geometry().top(), -1000);
    form.SetBounds(INT_MAX, INT_MAX, 2, 3);
    EXPECT_EQ(form.Widget()->geometry().size(), QSize(2, 3));
    EXPECT_GT(form.Widget()->geometry().left(), 1000);

    // A child so placed asks its parent to repaint where it was and is.
    TForm parent(nullptr);
    parent.SetBounds(0, 0, 50, 40);
    form.SetParent(&parent);
    // The bottom edge, 0 + INT_MIN, and the repaint of this old place in the next call must both
    // work without overflow.
    form.SetBounds(0, 0, 2, INT_MIN);
    form.SetBounds(3, 5, 2, 6);
    EXPECT_EQ(form.Top(), 5);
}

TEST(TFormWindow, WithoutABatchEveryShapeAndMoveIsAppliedAtOnce)
{
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetBounds(10, 10, 50, 40);
    form.SetWindowRgn(CreateRectRgn(1, 1, 8, 8), false);
    EXPECT_EQ(nativeShape(form), QRegion(1, 1, 7, 7));
    const QPoint before = form.Widget()->geometry().topLeft();
    form.SetLeft(30);
    EXPECT_EQ(form.Widget()->geometry().topLeft() - before, QPoint(20, 0));
    form.SetWindowRgn(nullptr, false);
    EXPECT_TRUE(nativeShape(form).isEmpty()) << "a null region removes the shape";
    // Qt takes an empty mask as no mask at all, so the form has to give the window a region that
    // isn't empty but lies outside its 50 x 40 area.
    form.SetWindowRgn(CreateRectRgn(0, 0, 0, 0), false);
    EXPECT_FALSE(nativeShape(form).isEmpty()) << "an empty region is not the absence of a shape";
    EXPECT_FALSE(nativeShape(form).intersects(QRegion(0, 0, 50, 40))) << "and leaves nothing of the window";
}
