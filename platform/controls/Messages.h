#pragma once
// Messages by number, as controls receive them through Perform. The numbers
// are the window system's and the class library's, so a control's message
// map reads like the tables it is written from.
#include <cstdint>

struct TMessage {
    unsigned Msg = 0;
    std::uintptr_t WParam = 0;
    std::intptr_t LParam = 0;
    std::intptr_t Result = 0;
};

constexpr unsigned WM_ERASEBKGND = 0x0014;
constexpr unsigned WM_KEYDOWN = 0x0100;
constexpr unsigned WM_KEYUP = 0x0101;
constexpr unsigned WM_CHAR = 0x0102;

// Mouse messages: WParam holds the MK_ flags of the buttons and keys down,
// LParam the point in the receiver's client coordinates (MakeMousePos).
constexpr unsigned WM_MOUSEMOVE = 0x0200;
constexpr unsigned WM_LBUTTONDOWN = 0x0201;
constexpr unsigned WM_LBUTTONUP = 0x0202;
constexpr unsigned WM_LBUTTONDBLCLK = 0x0203;
constexpr unsigned WM_RBUTTONDOWN = 0x0204;
constexpr unsigned WM_RBUTTONUP = 0x0205;
constexpr unsigned WM_RBUTTONDBLCLK = 0x0206;
constexpr unsigned WM_MBUTTONDOWN = 0x0207;
constexpr unsigned WM_MBUTTONUP = 0x0208;
constexpr unsigned WM_MBUTTONDBLCLK = 0x0209;
constexpr unsigned WM_MOUSEFIRST = WM_MOUSEMOVE;
constexpr unsigned WM_MOUSELAST = WM_MBUTTONDBLCLK;

constexpr std::uintptr_t MK_LBUTTON = 0x0001, MK_RBUTTON = 0x0002, MK_SHIFT = 0x0004, MK_CONTROL = 0x0008,
                         MK_MBUTTON = 0x0010;

// The class library's own notifications.
constexpr unsigned CM_BASE = 0xB000;
constexpr unsigned CM_DIALOGCHAR = CM_BASE + 6; // WParam: the character; Result 1 when taken
constexpr unsigned CM_PARENTFONTCHANGED = CM_BASE + 8;
constexpr unsigned CM_VISIBLECHANGED = CM_BASE + 11;
constexpr unsigned CM_ENABLEDCHANGED = CM_BASE + 12;
constexpr unsigned CM_FONTCHANGED = CM_BASE + 14;
constexpr unsigned CM_TEXTCHANGED = CM_BASE + 18;
constexpr unsigned CM_MOUSEENTER = CM_BASE + 19;
constexpr unsigned CM_MOUSELEAVE = CM_BASE + 20;
constexpr unsigned CM_BUTTONPRESSED = CM_BASE + 24; // WParam: group index; LParam: the sender
constexpr unsigned CM_SHOWHINTCHANGED = CM_BASE + 34;
constexpr unsigned CM_PARENTSHOWHINTCHANGED = CM_BASE + 35;
constexpr unsigned CM_SYSCOLORCHANGE = CM_BASE + 36;
constexpr unsigned CM_BIDIMODECHANGED = CM_BASE + 60;
constexpr unsigned CM_PARENTBIDIMODECHANGED = CM_BASE + 61;

// A point packed as mouse messages carry it: x in the low 16 bits, y in the
// next 16, each signed, so points left of or above the receiver survive.
constexpr std::intptr_t MakeMousePos(int X, int Y)
{
    return static_cast<std::intptr_t>((static_cast<std::uint32_t>(static_cast<std::uint16_t>(Y)) << 16)
                                      | static_cast<std::uint16_t>(X));
}
constexpr int MousePosX(std::intptr_t LParam)
{
    return static_cast<std::int16_t>(LParam & 0xFFFF);
}
constexpr int MousePosY(std::intptr_t LParam)
{
    return static_cast<std::int16_t>((LParam >> 16) & 0xFFFF);
}
