#pragma once
// What the window system knows of a window and its drawn children, completed by the window's
// accessible object.
#include "windowing/Accessibility.h"

// The window's answer to WM_GETOBJECT, or an object that adds nothing.
const AccessibleObject& AccessibleObjectOf(HWND hwnd);
// The children the window's object numbers, followed by the window's scroll bars.
int DrawnChildCount(HWND hwnd);
// A window (CHILDID_SELF) or one of its drawn children, with bounds on the screen.
AccessibleInfo DescribeAccessible(HWND hwnd, LONG child);
