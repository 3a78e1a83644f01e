/*
 * Translates values between the program's types and Qt's, with no state kept between calls.
 * Regions and bitmaps are copied, so the results do not depend on the source afterwards. Cursors,
 * modifiers and buttons go through fixed mappings, in which whatever has no counterpart becomes
 * the arrow, an empty optional or is left out.
 */
#include "platform/qt/QtConversions.h"

#include "platform/graphics/TBitmap.h"

#include <cstring>
#include <vector>

QRegion ToQRegion(HRGN region)
{
    std::vector<QRect> rects;
    // Right and Bottom lie just outside the rectangle, so plain differences give the size: left 10
    // and right 30 make a width of 20.
    for (const RgnRect& r : RegionRects(region))
        rects.emplace_back(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    QRegion result;
    // With no rectangles the result is an empty region.
    result.setRects(rects.data(), int(rects.size()));
    return result;
}

Qt::CursorShape ToQtCursor(TCursor cursor)
{
    switch (cursor) {
    case crNone: return Qt::BlankCursor;
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    // Qt names the diagonals by slash direction: BDiag is "/", from north-east to south-west, and
    // FDiag is "\".
    case crSizeNESW: return Qt::SizeBDiagCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crSizeNWSE: return Qt::SizeFDiagCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crUpArrow: return Qt::UpArrowCursor;
    case crHourGlass:
    case crSQLWait: return Qt::WaitCursor;
    case crDrag:
    case crMultiDrag: return Qt::DragCopyCursor;
    case crNoDrop:
    case crNo: return Qt::ForbiddenCursor;
    case crHSplit: return Qt::SplitHCursor;
    case crVSplit: return Qt::SplitVCursor;
    case crAppStart: return Qt::BusyCursor;
    case crHelp: return Qt::WhatsThisCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    case crSizeAll: return Qt::SizeAllCursor;
    // Covers crDefault and codes with no Qt shape.
    default: return Qt::ArrowCursor;
    }
}

// Other modifiers, such as Meta and the keypad flag, and the extra mouse buttons are dropped. Key
// handlers pass Qt::NoButton to get the modifiers alone.
TShiftState ToShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    TShiftState shift;
    if (modifiers & Qt::ShiftModifier)
        shift.Include(ssShift);
    if (modifiers & Qt::AltModifier)
        shift.Include(ssAlt);
    if (modifiers & Qt::ControlModifier)
        shift.Include(ssCtrl);
    if (buttons & Qt::LeftButton)
        shift.Include(ssLeft);
    if (buttons & Qt::RightButton)
        shift.Include(ssRight);
    if (buttons & Qt::MiddleButton)
        shift.Include(ssMiddle);
    return shift;
}

std::optional<TMouseButton> ToMouseButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return mbLeft;
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    default: return std::nullopt;
    }
}

TMouseButtons ToMouseButtons(Qt::MouseButtons buttons)
{
    TMouseButtons held;
    // The dereference relies on ToMouseButton having a value for each button in this list; one
    // added here needs a case there as well.
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (buttons & button)
            held.Include(*ToMouseButton(button));
    return held;
}

QImage ToQImage(const TBitmap& bitmap)
{
    QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_RGB32);
    // 32-bit rows hold blue, green, red, unused: the byte order of Format_RGB32 on little-endian machines.
    // Qt wants the unused byte set.
    for (int y = 0; y < bitmap.Height(); ++y) {
        // Copying row by row lets the two pictures differ in row order and spacing. The bitmap
        // must have four bytes a pixel; a pixel 0x00123456 ends as 0xFF123456.
        auto* out = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        std::memcpy(out, bitmap.ScanLine(y), std::size_t(bitmap.Width()) * 4);
        for (int x = 0; x < bitmap.Width(); ++x)
            out[x] |= 0xFF000000u;
    }
    return image;
}

QImage ToQImageWithAlpha(const TBitmap& bitmap)
{
    // The bytes are taken unchanged, so the colours must already be multiplied by their alpha,
    // none exceeding it.
    QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < bitmap.Height(); ++y)
        std::memcpy(image.scanLine(y), bitmap.ScanLine(y), std::size_t(bitmap.Width()) * 4);
    return image;
}
