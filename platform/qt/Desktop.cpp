#include "platform/qt/Desktop.h"

#include "platform/base/ClassRegistry.h"
#include "platform/base/Exception.h"
#include "platform/qt/TMediaPlayer.h"
#include "platform/qt/TMenuItem.h"
#include "platform/qt/TOpenDialog.h"
#include "platform/qt/TPopupMenu.h"
#include "platform/qt/TTimer.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QResource>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Qt's own URL handler hands the address to xdg-open too, but does not wait
// for it and reports success whatever becomes of it; so the opener runs
// here, with the address as its one argument (no shell sees it), and its
// exit status tells. What it and the browser print is theirs, not the
// program's: it goes nowhere, and the error box says what matters.
void OpenUrlInBrowser(const std::string& Url, std::function<void()> OnFailure)
{
    auto* opener = new QProcess(QCoreApplication::instance());
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({QString::fromStdString(Url)});
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    const auto failed = [opener, OnFailure] {
        QMetaObject::invokeMethod(QCoreApplication::instance(), OnFailure, Qt::QueuedConnection);
        opener->deleteLater();
    };
    // A crash is reported as an error and then as a finish: only the finish counts.
    QObject::connect(opener, &QProcess::errorOccurred, opener, [failed](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            failed();
    });
    QObject::connect(opener, &QProcess::finished, opener, [opener, failed](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || code != 0)
            failed();
        else
            opener->deleteLater();
    });
    // One still waiting for the browser it started when the program ends
    // (xdg-open waits for a browser it had to start) is ended quietly; the
    // browser goes on.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, opener, [opener] {
        opener->disconnect();
        opener->kill();
        opener->waitForFinished(1000);
    });
    opener->start();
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
    setenv("QT_QPA_PLATFORM", "xcb", 0);
    if (std::strncmp(std::getenv("QT_QPA_PLATFORM"), "xcb", 3) != 0)
        return true;
    // The connection's set-up alone, as Qt's platform plugin makes it.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool opened = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (opened)
        return true;
    const char* name = std::getenv("DISPLAY");
    std::fprintf(stderr, "%s: cannot open the X display \"%s\"; it needs an X11 or XWayland session\n", Program,
                 name != nullptr ? name : "");
    return false;
}

std::vector<std::uint8_t> ReadBuiltInResource(const std::string& Path, const std::string& Name)
{
    // Built-in resources are stored unpacked: their bytes are copied once,
    // straight from the program's image.
    const QResource resource(QString::fromStdString(Path));
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression
        && resource.data() != nullptr) {
        const auto* data = reinterpret_cast<const std::uint8_t*>(resource.data());
        return {data, data + resource.size()};
    }
    QFile file(QString::fromStdString(Path));
    if (!file.open(QIODevice::ReadOnly))
        throw Exception("資源 " + Name + " がありません");
    const QByteArray bytes = file.readAll();
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    return {data, data + bytes.size()};
}
