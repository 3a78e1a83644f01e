#pragma once
// The application object: it owns the Qt application and the forms, runs
// the message loop until the main form closes, and is the one place where
// an exception escaping an event handler is caught and shown.
#include "platform/base/Exception.h"
#include "platform/base/TComponent.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>

class QApplication;
class JapaneseQtTexts;
class TForm;

class TApplication : public TComponent {
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override;

    // Desktop colours, the font substitutes and Qt's text engine for all text drawing.
    void Initialize();
    const std::string& Title() const { return FTitle; }
    // The text of the taskbar button and the caption of the program's message boxes.
    void SetTitle(const std::string& Value);

    // Creates a form owned by the application; the first one becomes the main form.
    template <class T>
    void CreateForm(T*& Reference)
    {
        Reference = nullptr;
        auto* form = new T(this);
        Reference = form;
        if (FMainForm == nullptr)
            FMainForm = form;
    }
    TForm* MainForm() const { return FMainForm; }

    // Shows the main form and dispatches events until it has been closed.
    void Run();
    // Ends the message loop.
    void Terminate();

    // What escaped a handler of the running loop: shown in the standard error
    // box once the handler has returned, one box at a time, so that timers
    // keep ticking under it.
    void HandleException(const std::exception& E);
    // The standard error box: captioned with the title, an error icon, the message as text.
    void ShowException(const std::exception& E);
    // Where error boxes go; tests catch them here instead of on screen.
    using TExceptionPresenter = std::function<void(const std::string& Caption, const std::string& Message)>;
    void SetExceptionPresenter(TExceptionPresenter Presenter) { FPresenter = std::move(Presenter); }

    QApplication* Qt() const { return FQtApplication.get(); }

private:
    void showPendingErrors();
    void InstallJapaneseQtTexts();

    std::unique_ptr<QApplication> FQtApplication;
    std::unique_ptr<JapaneseQtTexts> FJapaneseQtTexts;
    std::string FTitle;
    TForm* FMainForm = nullptr;
    TExceptionPresenter FPresenter;
    bool FTextEngineInstalled = false;
    std::deque<std::string> FPendingErrors;
    bool FShowingErrors = false;
};

// The one application object, set while a TApplication exists.
extern TApplication* Application;
