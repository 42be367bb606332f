#pragma once
// Private operations on the window tree shared by the tree, position and painting code.
#include "windowing/internal/WindowSystem.h"

WindowClass* FindWindowClass(const std::string& name);
void DetachFromTree(WindowData* w);
void AttachToTree(WindowData* w, WindowData* parent);
// Puts a top-level window just below `below` (nullptr: on top), within its topmost band.
void PlaceTopLevel(WindowData* w, WindowData* below);
// Sends WM_MOVE / WM_SIZE for a client area that moved or changed size since last reported.
void NotifyClientGeometry(WindowData* w, bool moved, bool sized);
