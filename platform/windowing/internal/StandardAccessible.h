#pragma once
// What the standard window classes answer WM_GETOBJECT with: roles, values, states and the
// items they draw, read through the classes' own messages.
#include "windowing/Accessibility.h"

const AccessibleObject& ButtonAccessible();
const AccessibleObject& EditAccessible();
const AccessibleObject& ListBoxAccessible();
const AccessibleObject& ComboBoxAccessible();
const AccessibleObject& TabControlAccessible();
