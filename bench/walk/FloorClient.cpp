// The floor for our walk: the least an X client can send to walk the
// character. A 189 × 271 window, the sixteen frames' pictures uploaded once
// into server pixmaps and their stored outlines read once; then, each 100 ms
// step, exactly one reshape (the frame's rectangles, YX-banded), one move and
// one copy from the frame's pixmap, written in one flush. No request of a
// step waits for a reply, and the window asks for no events but the ones
// that steer it.
//   bench_walk_floor keys|mouse ASSETDIR
// keys: walks while an arrow key is held, as keyboard control does (the
// window takes the focus once mapped). mouse: steps toward the pointer, as
// mouse control does, one frame and one move a step even on a diagonal; the
// pointer is followed by the root window's motion events.
// Title "zelvano-walk-floor"; ends with SIGTERM.
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <poll.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Bytes = std::vector<std::uint8_t>;

constexpr int WindowWidth = 189, WindowHeight = 271;
constexpr int FrameWidth = 165, FrameHeight = 231;
constexpr int StartX = 20, StartY = 20;
constexpr int Step = 8;
constexpr const char* Title = "zelvano-walk-floor";

Bytes ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint32_t U32(const Bytes& f, std::size_t at)
{
    return std::uint32_t(f.at(at)) | std::uint32_t(f.at(at + 1)) << 8 | std::uint32_t(f.at(at + 2)) << 16
           | std::uint32_t(f.at(at + 3)) << 24;
}

// The stored outline block: a 32-byte header, then left, top, right, bottom
// of each rectangle, already in YX-banded order.
std::vector<xcb_rectangle_t> ReadOutline(const std::string& path)
{
    const Bytes block = ReadFile(path);
    const std::uint32_t count = U32(block, 8);
    std::vector<xcb_rectangle_t> rects;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t at = 32 + 16 * std::size_t(i);
        const auto left = std::int32_t(U32(block, at)), top = std::int32_t(U32(block, at + 4));
        const auto right = std::int32_t(U32(block, at + 8)), bottom = std::int32_t(U32(block, at + 12));
        rects.push_back(
            {std::int16_t(left), std::int16_t(top), std::uint16_t(right - left), std::uint16_t(bottom - top)});
    }
    return rects;
}

// The 8-bit bottom-up picture as 32-bit pixels (blue, green, red, unused),
// top row first, in the window's size.
Bytes ReadPicture(const std::string& path)
{
    const Bytes bmp = ReadFile(path);
    const std::size_t pixels = U32(bmp, 10), palette = 14 + U32(bmp, 14);
    const std::size_t rowBytes = (FrameWidth + 3) / 4 * 4;
    Bytes out(std::size_t(WindowWidth) * WindowHeight * 4, 0);
    for (int y = 0; y < FrameHeight; ++y)
        for (int x = 0; x < FrameWidth; ++x) {
            const std::uint8_t index = bmp.at(pixels + std::size_t(FrameHeight - 1 - y) * rowBytes + std::size_t(x));
            std::memcpy(&out[(std::size_t(y) * WindowWidth + std::size_t(x)) * 4], &bmp.at(palette + 4u * index), 3);
        }
    return out;
}

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "bench_walk_floor: %s\n", what.c_str());
    std::exit(1);
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr), &std::free);
    if (!reply)
        Fail(std::string("no atom ") + name);
    return reply->atom;
}

// The arrow keys' keycodes, in the order up, down, left, right.
std::array<xcb_keycode_t, 4> ArrowKeys(xcb_connection_t* c)
{
    const xcb_setup_t* setup = xcb_get_setup(c);
    const std::uint8_t first = setup->min_keycode, count = std::uint8_t(setup->max_keycode - first + 1);
    std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> map(
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, first, count), nullptr), &std::free);
    if (!map)
        Fail("no keyboard mapping");
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
    const xcb_keysym_t wanted[4] = {0xff52, 0xff54, 0xff51, 0xff53}; // XK_Up, XK_Down, XK_Left, XK_Right
    std::array<xcb_keycode_t, 4> keys {};
    for (int k = 0; k < count; ++k)
        for (int i = 0; i < 4; ++i)
            if (keys[std::size_t(i)] == 0 && syms[k * map->keysyms_per_keycode] == wanted[i])
                keys[std::size_t(i)] = xcb_keycode_t(first + k);
    return keys;
}

enum Direction { Up, Down, Left, Right, Halted };

// First frame (1-based) of each direction's four-phase cycle.
constexpr int FirstFrame[4] = {9, 13, 5, 1};

struct Walker {
    int x = StartX, y = StartY;
    int phase = 0;
    int frame = 1;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || (std::string(argv[1]) != "keys" && std::string(argv[1]) != "mouse"))
        Fail("usage: bench_walk_floor keys|mouse ASSETDIR");
    const bool byKeys = std::string(argv[1]) == "keys";
    const std::string assets = argv[2];

    std::vector<std::vector<xcb_rectangle_t>> outlines;
    std::vector<Bytes> pictures;
    for (int frame = 1; frame <= 16; ++frame) {
        outlines.push_back(ReadOutline(assets + "/Rgn" + std::to_string(frame) + ".rgn"));
        pictures.push_back(ReadPicture(assets + "/Rgn" + std::to_string(frame) + ".bmp"));
    }

    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c))
        Fail("cannot connect to the X server");
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_screen_t* screen = screens.data;
    if (screen->root_depth != 24)
        Fail("the floor client needs a 24-bit screen");

    // Set-up: everything below may wait for replies; the steps do not.
    const xcb_window_t window = xcb_generate_id(c);
    const std::uint32_t values[] = {
        XCB_BACK_PIXMAP_NONE,
        byKeys ? std::uint32_t(XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE | XCB_EVENT_MASK_STRUCTURE_NOTIFY)
               : std::uint32_t(XCB_EVENT_MASK_STRUCTURE_NOTIFY)};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, StartX, StartY, WindowWidth, WindowHeight, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXMAP | XCB_CW_EVENT_MASK,
                      values);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        std::uint32_t(std::strlen(Title)), Title);
    // No decorations and above the others, as the program's window asks.
    const std::uint32_t motif[5] = {2, 0, 0, 0, 0}; // flags: decorations; decorations: none
    const xcb_atom_t motifAtom = Atom(c, "_MOTIF_WM_HINTS");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, motifAtom, motifAtom, 32, 5, motif);
    const xcb_atom_t above = Atom(c, "_NET_WM_STATE_ABOVE");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, Atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 1, &above);
    xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_YX_BANDED, window, 0, 0,
                         std::uint32_t(outlines[0].size()), outlines[0].data());

    std::vector<xcb_pixmap_t> pixmaps;
    const xcb_gcontext_t gc = xcb_generate_id(c);
    // No NoExpose event after each copy: nothing of the window is ever hidden from it.
    const std::uint32_t noExposures = 0;
    xcb_create_gc(c, gc, window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    for (const Bytes& picture : pictures) {
        pixmaps.push_back(xcb_generate_id(c));
        xcb_create_pixmap(c, 24, pixmaps.back(), window, WindowWidth, WindowHeight);
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmaps.back(), gc, WindowWidth, WindowHeight, 0, 0, 0, 24,
                      std::uint32_t(picture.size()), picture.data());
    }
    pictures.clear();
    const std::array<xcb_keycode_t, 4> arrows = ArrowKeys(c);

    xcb_map_window(c, window);
    xcb_flush(c);
    // Shown once mapped: the first picture, and the keyboard's focus.
    for (;;) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_wait_for_event(c), &std::free);
        if (!event)
            Fail("the connection closed");
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
            break;
    }
    xcb_copy_area(c, pixmaps[0], window, gc, 0, 0, 0, 0, WindowWidth, WindowHeight);
    if (byKeys)
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    // From here on only the steering events: no notification of our own moves.
    const std::uint32_t steering = byKeys ? XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE : 0;
    xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &steering);

    int pointerX = 0, pointerY = 0;
    if (!byKeys) {
        std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> pointer(
            xcb_query_pointer_reply(c, xcb_query_pointer(c, screen->root), nullptr), &std::free);
        if (pointer)
            pointerX = pointer->root_x, pointerY = pointer->root_y;
        const std::uint32_t motion = XCB_EVENT_MASK_POINTER_MOTION;
        xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &motion);
    }
    xcb_flush(c);

    Walker walker;
    Direction held = Halted;
    const int fd = xcb_get_file_descriptor(c);
    auto next = Clock::now() + std::chrono::milliseconds(100);
    for (;;) {
        // Rounded up: a wait rounded down to 0 ms would spin until the step.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now()).count();
        if (wait > 0) {
            pollfd p {fd, POLLIN, 0};
            poll(&p, 1, int(wait));
        }
        while (xcb_generic_event_t* raw = xcb_poll_for_event(c)) {
            std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(raw, &std::free);
            const std::uint8_t type = event->response_type & 0x7f;
            if (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE) {
                const xcb_keycode_t key = reinterpret_cast<xcb_key_press_event_t*>(raw)->detail;
                for (int d = 0; d < 4; ++d)
                    if (key == arrows[std::size_t(d)]) {
                        if (type == XCB_KEY_PRESS)
                            held = Direction(d);
                        else if (held == d)
                            held = Halted; // a repeat's press follows at once while the key stays down
                    }
            } else if (type == XCB_MOTION_NOTIFY) {
                const auto* motion = reinterpret_cast<xcb_motion_notify_event_t*>(raw);
                pointerX = motion->root_x, pointerY = motion->root_y;
            }
        }
        if (xcb_connection_has_error(c))
            return 0;
        if (Clock::now() < next)
            continue;
        next += std::chrono::milliseconds(100);

        int dx = 0, dy = 0;
        int frame = 0;
        walker.phase = (walker.phase + 1) % 4;
        if (byKeys) {
            if (held == Halted)
                continue;
            frame = FirstFrame[held] + walker.phase;
            dx = held == Left ? -Step : held == Right ? Step : 0;
            dy = held == Up ? -Step : held == Down ? Step : 0;
        } else {
            // The dead box of mouse control: 50 to 115 across, 50 to 181 down.
            if (pointerY < walker.y + 50)
                dy = -Step, frame = FirstFrame[Up] + walker.phase;
            else if (pointerY > walker.y + 181)
                dy = Step, frame = FirstFrame[Down] + walker.phase;
            if (pointerX < walker.x + 50)
                dx = -Step, frame = FirstFrame[Left] + walker.phase;
            else if (pointerX > walker.x + 115)
                dx = Step, frame = FirstFrame[Right] + walker.phase;
            if (frame == 0)
                continue;
        }
        walker.x += dx, walker.y += dy, walker.frame = frame;
        const std::vector<xcb_rectangle_t>& outline = outlines[std::size_t(frame - 1)];
        xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_YX_BANDED, window, 0, 0,
                             std::uint32_t(outline.size()), outline.data());
        const std::uint32_t place[] = {std::uint32_t(walker.x), std::uint32_t(walker.y)};
        xcb_configure_window(c, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
        xcb_copy_area(c, pixmaps[std::size_t(frame - 1)], window, gc, 0, 0, 0, 0, WindowWidth, WindowHeight);
        xcb_flush(c);
    }
}
