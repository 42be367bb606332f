#pragma once
// Activation and focus rules shared by the position code and the host.
#include "windowing/internal/WindowSystem.h"

// A top-level window that takes activation: not a child of the desktop, not WS_EX_NOACTIVATE,
// visible and enabled.
bool CanActivate(const WindowData* top);
void ActivateWindow(WindowData* top, WORD how);
// The window manager says that this host is now the active window.
void ActivationReportedByHost(HostWidget* host, WindowData* top);
// After a window was hidden: the focus leaves it for its parent, the activation for the
// next top-level window that can take it.
void WindowHidden(WindowData* w);
