#pragma once
// Activation and focus rules shared by the position code and the host.
#include <QLoggingCategory>
#include "windowing/internal/WindowSystem.h"

// What the program asked the window manager to activate and what it activated of itself:
// QT_LOGGING_RULES="oi.activation.debug=true" traces them.
Q_DECLARE_LOGGING_CATEGORY(lcActivation)

// A top-level window that takes activation: not a child of the desktop, not WS_EX_NOACTIVATE,
// visible and enabled.
bool CanActivate(const WindowData* top);
// Makes `top` the active window; `askHost`: and asks the window manager to follow, unless
// it was the window manager that activated it.
void ActivateWindow(WindowData* top, WORD how, bool askHost = true);
// The window manager says that this host is now the active window.
void ActivationReportedByHost(HostWidget* host, WindowData* top);
// After a window was hidden: the focus leaves it for its parent, the activation for the
// next top-level window that can take it.
void WindowHidden(WindowData* w);
