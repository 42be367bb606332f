#pragma once
// Face names used by form layouts that no Linux system has, mapped to installed families.
#include <string>

// The installed family that stands for `faceName`; other names are returned unchanged.
std::string SubstituteFontName(const std::string& faceName);
// Installs SubstituteFontName as the window system's face-name hook (once; fonts call it).
void InstallFontSubstitution();
