#pragma once
// The requests that shape, place and paint a form's top-level window, as one
// interface with two implementations: Qt's own calls (platform/qt), and
// requests sent to the X server directly (platform/x11), which a walk ten
// steps a second needs. The presenter batches a tick's changes and sends
// them through this interface only.
//
// Shapes, places and pictures are the form's logical pixels.
#include "platform/graphics/TRect.h"
#include "platform/rgnhandles/RgnHandles.h"

#include <cstdint>
#include <vector>

class TBitmap;

// What alone decides a picture: equal keys, equal pixels.
using PictureKey = std::vector<std::uint64_t>;

class WindowPath {
public:
    virtual ~WindowPath() = default;

    // The window takes exactly the region's outline; an empty region leaves
    // nothing of it visible or clickable, a null one takes the shape off.
    virtual void SetShape(HRGN Region) = 0;
    // The window's top-left corner goes here on the screen, at this size.
    virtual void Place(int Left, int Top, int Width, int Height) = 0;

    // True when the window shows the alpha of what it is given, as a window
    // with alpha on a composited desktop does: its pictures are to be opaque
    // inside the shape and fully transparent outside it.
    virtual bool ShowsAlpha() const = 0;

    // True when the path can show pictures kept by itself now (SetPicture
    // may still refuse one); the window paints through Repaint otherwise.
    virtual bool KeepsPictures() const = 0;
    // Makes the 32-bit picture the one the window shows; false when the path
    // cannot take it as it is.
    virtual bool SetPicture(const TBitmap& Picture) = 0;
    // The picture set last is known by this key from now on.
    virtual void KnowShownPictureAs(const PictureKey& Key) { (void)Key; }
    // Makes a picture known by this key the one shown, without its pixels;
    // false when the path keeps none.
    virtual bool ShowKnownPicture(const PictureKey& Key)
    {
        (void)Key;
        return false;
    }
    // True when the window shows a picture the path keeps.
    virtual bool ShowsPicture() const = 0;
    // Copies the whole picture onto the window now.
    virtual void ShowPicture() = 0;
    // The window paints this part of itself again, from the form, soon.
    virtual void Repaint(const TRect& Area) = 0;
    // The window paints all of itself again, from the form, now.
    virtual void RepaintNow() = 0;

    // Between these, changes raise no exposures and no news of the window's
    // own moves: changes that end with ShowPicture need none.
    virtual void BeginQuietChange() = 0;
    virtual void EndQuietChange() = 0;
    // Sends what is queued now, without waiting for anything back.
    virtual void Flush() = 0;
};
