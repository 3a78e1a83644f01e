#pragma once
// The events a native window asks for, where more than one part of the
// program changes them for a while: the X path's quiet changes, staying
// above (visibility), a held key (its repeats). Each part states what it
// adds and takes out; the window gets Qt's own choice with all of them, in
// one request without a reply, only when that changes. Qt's choice is read
// once per native window (one reply waited for), the first time it is asked.
#include <xcb/xcb.h>

#include <array>
#include <cstdint>

class X11EventMask {
public:
    enum Part : std::uint8_t { QuietChange, Visibility, HeldKey, PartCount };

    // The window's; null off X11 or when the server does not know the window.
    static X11EventMask* Of(xcb_window_t Window);

    // The events Qt asked for on the window.
    std::uint32_t QtMask() const { return FQtMask; }
    // From now on this part adds Add and takes out Remove; the window is
    // told when that changes its mask (not flushed).
    void Set(Part Changer, std::uint32_t Add, std::uint32_t Remove);
    void Clear(Part Changer) { Set(Changer, 0, 0); }
    // Whether this part takes these events out now.
    bool Removes(Part Changer, std::uint32_t Events) const { return (FParts[Changer].Remove & Events) == Events; }

    X11EventMask(xcb_connection_t* Server, xcb_window_t Window, std::uint32_t QtMask);

private:
    std::uint32_t Mask() const;

    struct Change {
        std::uint32_t Add = 0, Remove = 0;
    };
    xcb_connection_t* FServer;
    xcb_window_t FWindow;
    std::uint32_t FQtMask;
    std::uint32_t FSent;
    std::array<Change, PartCount> FParts {};
};
