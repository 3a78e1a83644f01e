#pragma once
// The program's start-up, message loop and top-level error display, apart
// from main() so tests can run it with another form or error box.
#include "platform/qt/TApplication.h"

#include <functional>

// What creates the program's forms; the first one created is the main form.
using TFormCreator = std::function<void(TApplication& Application)>;

// Creates the character window.
void CreateCharacterWindow(TApplication& Application);

// Initialize, title, create the forms, run; an error escaping any of these is
// shown once. Always returns 0, the process's exit code.
int RunZelvanoPlayer(int& argc, char** argv, const TFormCreator& CreateForms = CreateCharacterWindow,
                     TApplication::TExceptionPresenter Presenter = {});
