// zelvano-gallery: the component set at work on one form.
#include "gallery/TGalleryForm.h"
#include "platform/base/Exception.h"
#include "platform/qt/TApplication.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Qt's X platform aborts the process when it finds no display; checking
// first lets the program say so in one line.
bool XDisplayReachable()
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return false;
    XCloseDisplay(display);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // The small window places and shapes itself, which a Wayland client cannot do.
    setenv("QT_QPA_PLATFORM", "xcb", 0);
    if (std::strncmp(std::getenv("QT_QPA_PLATFORM"), "xcb", 3) == 0 && !XDisplayReachable()) {
        const char* name = std::getenv("DISPLAY");
        std::fprintf(stderr, "zelvano-gallery: cannot open the X display \"%s\"; it needs an X11 or XWayland session\n",
                     name != nullptr ? name : "");
        return 1;
    }
    TApplication application(argc, argv);
    try {
        Application->Initialize();
        Application->SetTitle("Zelvano Gallery");
        Application->CreateForm(GalleryForm);
        Application->Run();
    } catch (const Exception& e) {
        Application->ShowException(e);
    } catch (const std::exception& e) {
        Application->ShowException(Exception(e.what()));
    }
    return 0;
}
