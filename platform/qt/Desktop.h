#pragma once
// The few desktop services the program asks for, and the registration of the
// class library's components with stored descriptions.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Hands the address to the desktop's opener (xdg-open, which starts the
// user's browser) and returns at once. When the opener cannot be started or
// ends in failure, OnFailure runs later from the message loop in an event of
// its own, so what it throws is shown like any handler's error.
void OpenUrlInBrowser(const std::string& Url, std::function<void()> OnFailure);
// The full path of the running program.
std::string ApplicationFilePath();
// Makes TTimer, TPopupMenu, TMenuItem, TOpenDialog and TMediaPlayer known to
// stored descriptions; safe to call again.
void RegisterPlatformClasses();

// Chooses Qt's X platform unless QT_QPA_PLATFORM names another: the windows
// place and shape themselves, which a Wayland client cannot do, so a Wayland
// session runs them through XWayland. Qt aborts the process when it finds no
// display; without one this prints one line naming Program and returns false.
bool PrepareX11Platform(const char* Program);

// The bytes of a resource built into the program; throws naming Name when
// there is none.
std::vector<std::uint8_t> ReadBuiltInResource(const std::string& Path, const std::string& Name);
