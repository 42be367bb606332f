#pragma once
// The object the windows of controls answer WM_GETOBJECT with: the window class's own
// description completed by the control, and the control's windowless children numbered
// after the class's own items.
#include <vector>

#include "controls/Controls.h"

class TControlAccessible : public AccessibleObject {
public:
    int ChildCount(HWND hwnd) const override;
    void Describe(HWND hwnd, LONG child, AccessibleInfo& info) const override;
    bool DoAction(HWND hwnd, LONG child, AccessibleAction action) const override;
    int TableColumns(HWND hwnd) const override;
    LONG FocusedChild(HWND hwnd) const override;

    // The window class's own object behind the control; null when the class has none.
    static const AccessibleObject* ClassObject(TWinControl& control);
};

const AccessibleObject& ControlAccessible();

// The windowless children of a control, bottom of the z-order first.
std::vector<TControl*> WindowlessChildren(const TWinControl& control);
// Announces a change of a windowless control to assistive technology (`states`: the ones
// that changed, for EVENT_OBJECT_STATECHANGE); nothing for a windowed control, whose window
// announces its own.
void NotifyWindowlessEvent(const TControl& control, DWORD event, DWORD states = 0);
