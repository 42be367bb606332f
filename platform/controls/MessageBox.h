#pragma once
// The one way the platform shows a message box. Without a handler the real box is shown,
// modal, with the buttons and icon the MB_ flags ask for; tests install a handler.
#include <functional>
#include <string>

#include "windowing/SystemMetrics.h"

// MB_OK and the icon flags come with the window system's MessageBeep.
inline constexpr UINT MB_OKCANCEL = 0x01;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x02;
inline constexpr UINT MB_YESNOCANCEL = 0x03;
inline constexpr UINT MB_YESNO = 0x04;
inline constexpr UINT MB_RETRYCANCEL = 0x05;
inline constexpr UINT MB_TYPEMASK = 0x0F;
inline constexpr UINT MB_ICONMASK = 0xF0;
inline constexpr UINT MB_ICONERROR = MB_ICONHAND;
inline constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
inline constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;

using TMessageBoxHandler = std::function<int(const std::string& text, const std::string& caption, UINT flags)>;

// Shows the box and returns the button chosen, numbered as the modal results are:
// 1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No.
int ShowMessageBox(const std::string& text, const std::string& caption, UINT flags);
// Installs the handler that shows boxes (null: the default); returns the previous one.
TMessageBoxHandler SetMessageBoxHandler(TMessageBoxHandler handler);
