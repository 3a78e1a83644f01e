#include "platform/qt/Desktop.h"

#include "platform/base/ClassRegistry.h"
#include "platform/qt/TMediaPlayer.h"
#include "platform/qt/TMenuItem.h"
#include "platform/qt/TOpenDialog.h"
#include "platform/qt/TPopupMenu.h"
#include "platform/qt/TTimer.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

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
