#pragma once
// The few desktop services the program asks for, and the registration of the
// class library's components with stored descriptions.
#include <string>

// Hands the address to the user's web browser; whether that worked is not known.
void OpenUrlInBrowser(const std::string& Url);
// The full path of the running program.
std::string ApplicationFilePath();
// Makes TTimer, TPopupMenu, TMenuItem, TOpenDialog and TMediaPlayer known to
// stored descriptions; safe to call again.
void RegisterPlatformClasses();
