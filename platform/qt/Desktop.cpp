/*
 * Serves the program's requests to the desktop through Qt and Xlib, and registers the stored
 * component classes. The functions share no state of their own, but their timing differs.
 * PrepareX11Platform has to run before the Qt application object is made, since Qt picks its
 * platform then, while ApplicationFilePath needs that object to exist.
 */
#include "platform/qt/Desktop.h"

#include "platform/base/ClassRegistry.h"
#include "platform/base/Exception.h"
#include "platform/qt/TMediaPlayer.h"
#include "platform/qt/TMenuItem.h"
#include "platform/qt/TOpenDialog.h"
#include "platform/qt/TPopupMenu.h"
#include "platform/qt/TTimer.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QUrl>

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

void OpenUrlInBrowser(const std::string& Url)
{
    // Through the desktop's URL handler: no shell sees the address.
    QDesktopServices::openUrl(QUrl(QString::fromStdString(Url), QUrl::StrictMode));
}

std::string ApplicationFilePath()
{
    return QCoreApplication::applicationFilePath().toStdString();
}

void RegisterPlatformClasses()
{
    RegisterClass<TTimer>();
    RegisterClass<TPopupMenu>();
    RegisterClass<TMenuItem>();
    RegisterClass<TOpenDialog>();
    RegisterClass<TMediaPlayer>();
}

bool PrepareX11Platform(const char* Program)
{
    // The 0 keeps a value already set, so QT_QPA_PLATFORM=wayland survives and skips the display
    // check below.
    setenv("QT_QPA_PLATFORM", "xcb", 0);
    // Comparing three characters also catches values with options after the name, such as
    // "xcb:...".
    if (std::strncmp(std::getenv("QT_QPA_PLATFORM"), "xcb", 3) != 0)
        return true;
    // Opened only as a test; Qt makes its own connection later.
    if (Display* display = XOpenDisplay(nullptr)) {
        XCloseDisplay(display);
        return true;
    }
    const char* name = std::getenv("DISPLAY");
    std::fprintf(stderr, "%s: cannot open the X display \"%s\"; it needs an X11 or XWayland session\n", Program,
                 name != nullptr ? name : "");
    return false;
}

std::vector<std::uint8_t> ReadBuiltInResource(const std::string& Path, const std::string& Name)
{
    // Name serves only the error text; Path alone decides what is read.
    QFile file(QString::fromStdString(Path));
    if (!file.open(QIODevice::ReadOnly))
        throw Exception("資源 " + Name + " がありません");
    const QByteArray bytes = file.readAll();
    return {bytes.begin(), bytes.end()};
}
