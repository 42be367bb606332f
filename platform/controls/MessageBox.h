#pragma once
// The one way the platform shows a message box. Tests (and, later, the real dialog) install
// a handler; without one the message goes to standard error and is answered with OK (1).
#include <functional>
#include <string>

#include "windowing/SystemMetrics.h"

// MB_OK and the icon flags come with the window system's MessageBeep.
inline constexpr UINT MB_OKCANCEL = 0x01;
inline constexpr UINT MB_YESNOCANCEL = 0x03;
inline constexpr UINT MB_YESNO = 0x04;
inline constexpr UINT MB_ICONERROR = MB_ICONHAND;
inline constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
inline constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;

using TMessageBoxHandler = std::function<int(const std::string& text, const std::string& caption, UINT flags)>;

// Shows the box and returns the button chosen, numbered as the modal results are:
// 1 OK, 2 Cancel, 6 Yes, 7 No.
int ShowMessageBox(const std::string& text, const std::string& caption, UINT flags);
// Installs the handler that shows boxes (null: the default); returns the previous one.
TMessageBoxHandler SetMessageBoxHandler(TMessageBoxHandler handler);
