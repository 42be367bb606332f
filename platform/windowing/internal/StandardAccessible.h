#pragma once
// What the standard window classes answer WM_GETOBJECT with: roles, values, states and the
// items they draw, read through the classes' own messages.
#include "windowing/Accessibility.h"

const AccessibleObject& ButtonAccessible();
const AccessibleObject& EditAccessible();
const AccessibleObject& ListBoxAccessible();
const AccessibleObject& ComboBoxAccessible();
const AccessibleObject& TabControlAccessible();
// Whether a list box's current item has the focus: the list has it, or the list floats over
// another window, whose keys it takes while it shows.
bool ListHoldsFocus(HWND hwnd);
