/*
 * Carries the application from construction through its message loop, with form creation supplied
 * as a callback and exceptions from the steps after construction ending in ShowException.
 */
#include "app/ZelvanoPlayer.h"

#include "character/Zelvanowindow1.h"
#include "platform/base/Exception.h"

void CreateCharacterWindow(TApplication& Application)
{
    Application.CreateForm(Form1);
}

int RunZelvanoPlayer(int& argc, char** argv, const TFormCreator& CreateForms,
                     TApplication::TExceptionPresenter Presenter)
{
    TApplication application(argc, argv);
    // Installed before the try block, so it is already in place if Initialize throws; an empty
    // function is not passed on.
    if (Presenter)
        application.SetExceptionPresenter(std::move(Presenter));
    try {
        Application->Initialize();
        Application->SetTitle("Zelvano-Player");
        CreateForms(*Application);
        Application->Run();
    } catch (const Exception& e) {
        Application->ShowException(e);
    } catch (const std::exception& e) {
        // Only the what() text survives the conversion; the thrown type is lost.
        Application->ShowException(Exception(e.what()));
    } catch (...) {
        // Not one of ours: shown as an error without a text.
        try {
            throw Exception("");
        } catch (const Exception& e) {
            Application->ShowException(e);
        }
    }
    return 0;
}
