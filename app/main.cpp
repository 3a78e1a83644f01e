// Zelvano-Player: the character that walks about the desktop.
#include "character/Zelvanowindow1.h"
#include "platform/base/Exception.h"
#include "platform/qt/TApplication.h"

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    try {
        Application->Initialize();
        Application->SetTitle("Zelvano-Player");
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const Exception& e) {
        Application->ShowException(e);
    } catch (const std::exception& e) {
        Application->ShowException(Exception(e.what()));
    } catch (...) {
        // Not one of ours: shown as an error without a text.
        Application->ShowException(Exception(""));
    }
    return 0;
}
