#pragma once
// The names the desktop knows the program by.
#include <string>

struct ProgramIdentity {
    std::string name;  // also the window class (WM_CLASS) on X11
    std::string version;
    std::string organization;
    std::string organizationDomain;
    std::string desktopFileName;  // the desktop entry's id; the app id on Wayland
};

// Set before the first window so that every window carries the names from the start.
void SetProgramIdentity(const ProgramIdentity& identity);
