#include "tools/design/DesignerApplication.h"

#include <QString>
#include <QtGlobal>

#include <cstdlib>

namespace {

QtMessageHandler previousHandler = nullptr;

// Qt's offscreen platform cannot shape windows and says so for every form
// and frame given a shape; a picture written offscreen is shaped by the tool
// itself, so that line only hides the tool's own.
void withoutOffscreenMaskWarning(QtMsgType Type, const QMessageLogContext& Context, const QString& Message)
{
    if (Type == QtWarningMsg && Message == QLatin1String("This plugin does not support setting window masks"))
        return;
    if (previousHandler != nullptr)
        previousHandler(Type, Context, Message);
}

} // namespace

DesignerApplication::DesignerApplication(TDesignerScreen Screen)
{
    if (Screen == TDesignerScreen::Offscreen)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The live window may be offscreen too, when the environment asks for it.
    previousHandler = qInstallMessageHandler(withoutOffscreenMaskWarning);
    FApplication = std::make_unique<TApplication>(FArgc, FArgv);
    FApplication->Initialize();
    FApplication->SetTitle(FName);
}

DesignerApplication::~DesignerApplication()
{
    FApplication.reset();
    qInstallMessageHandler(previousHandler);
}
