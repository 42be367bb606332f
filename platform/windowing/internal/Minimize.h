#pragma once
// Minimising top-level windows (WS_MINIMIZE); the position code calls it for ShowWindow.
#include "windowing/internal/WindowSystem.h"

// Minimises or restores a top-level window and its host; minimised, it gives up the
// activation. Child windows are left as they are.
void SetMinimized(WindowData* w, bool minimized);
