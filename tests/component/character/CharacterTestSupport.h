#pragma once
// What the character window's tests share: a fresh application per test that
// records its error boxes instead of showing them, the start dialog driven
// from a timer, and the stored outlines read straight from assets/.
#include "platform/qt/TApplication.h"

#include <QFileDialog>

#include <functional>
#include <string>
#include <vector>

struct ErrorBox {
    std::string Caption;
    std::string Message;
};

// The application object of one test, its error boxes collected in Boxes.
class TestApplication {
public:
    TestApplication();
    TApplication& App() { return FApplication; }
    std::vector<ErrorBox> Boxes;

private:
    int FArgc = 1;
    char FArg0[16] = "character_tests";
    char* FArgv[2] = {FArg0, nullptr};
    TApplication FApplication;
};

// Runs Act on the file dialog once it is the modal widget; the dialog is
// rejected after 5 s should Act leave it open, and nothing happens if no
// dialog comes within 5 s.
void WhenDialogOpens(std::function<void(QFileDialog&)> Act);
// The dialog that opens next accepts Path, or is cancelled.
void AcceptNextDialog(const std::string& Path);
void CancelNextDialog();

struct StoredRect {
    int Left, Top, Right, Bottom;
    friend bool operator==(const StoredRect&, const StoredRect&) = default;
};
// The rectangles of assets/NAME.rgn, a region block, in stored order.
std::vector<StoredRect> StoredOutline(const std::string& Name);
