#pragma once
// The file-open dialog of the class library on Qt's own QFileDialog (the
// same on every desktop, and drivable in tests). Timers keep ticking while
// it is open.
#include "platform/base/TComponent.h"

#include <string>

class TOpenDialog : public TComponent {
public:
    explicit TOpenDialog(TComponent* AOwner);

    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override;

    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& Value) { FTitle = Value; }
    // Stored form "desc|*.a;*.b|desc2|*.c"; checked when the dialog opens.
    const std::string& Filter() const { return FFilter; }
    void SetFilter(const std::string& Value) { FFilter = Value; }
    // 1-based; the filter shown first, and the one in use when the user accepted.
    int FilterIndex() const { return FFilterIndex; }
    void SetFilterIndex(int Value) { FFilterIndex = Value; }
    const std::string& FileName() const { return FFileName; }
    void SetFileName(const std::string& Value) { FFileName = Value; }
    const std::string& InitialDir() const { return FInitialDir; }
    void SetInitialDir(const std::string& Value) { FInitialDir = Value; }

    // Modal. True with FileName set when the user accepts an existing file;
    // false on cancel, FileName unchanged. Throws EConvertError for a bad Filter.
    bool Execute();

private:
    bool ShowDialog();

    std::string FTitle;
    std::string FFilter;
    int FFilterIndex = 1;
    std::string FFileName;
    std::string FInitialDir;
};
