/*
 * Starts a subcommand's application, setting Qt's offscreen platform in the environment before
 * TApplication is constructed.
 */
#include "tools/design/DesignerApplication.h"

#include <cstdlib>

DesignerApplication::DesignerApplication(TDesignerScreen Screen)
{
    if (Screen == TDesignerScreen::Offscreen)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    FApplication = std::make_unique<TApplication>(FArgc, FArgv);
    FApplication->Initialize();
    FApplication->SetTitle(FName);
}
