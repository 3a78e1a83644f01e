#pragma once
// The application object a subcommand draws with: named as the tool, with
// the desktop's fonts and colours, as the programs themselves draw. Commands
// that only write pictures run it on Qt's offscreen platform.
#include "platform/qt/TApplication.h"

#include <memory>

enum class TDesignerScreen { Offscreen, Display };

class DesignerApplication {
public:
    explicit DesignerApplication(TDesignerScreen Screen);
    ~DesignerApplication();
    DesignerApplication(const DesignerApplication&) = delete;
    DesignerApplication& operator=(const DesignerApplication&) = delete;

    TApplication& Application() { return *FApplication; }

private:
    // Qt keeps the argument count and vector for the application's lifetime.
    int FArgc = 1;
    char FName[15] = "zelvano-design";
    char* FArgv[2] = {FName, nullptr};
    std::unique_ptr<TApplication> FApplication;
};
