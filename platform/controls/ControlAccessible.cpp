/*
 * Answers accessibility queries for a control's window by joining two sources: the object its
 * window class supplies, asked for anew on each query, and the control's windowless children.
 * Child ids count the class's items first and the windowless children after them. Outgoing events
 * use the same numbering, so that a client can query the id it was told about. Ids are not stored
 * and shift when either list changes.
 */
#include "controls/ControlAccessible.h"

#include <algorithm>

#include "windowing/Windows.h"

namespace {
TWinControl& ControlOf(HWND hwnd) { return *TWinControl::FindControl(hwnd); }

int ClassChildCount(TWinControl& control, HWND hwnd) {
    const AccessibleObject* object = TControlAccessible::ClassObject(control);
    return object ? object->ChildCount(hwnd) : 0;
}

// The windowless control numbered `child` in `control`'s window, or null.
TControl* WindowlessAt(TWinControl& control, HWND hwnd, LONG child) {
    const std::vector<TControl*> windowless = WindowlessChildren(control);
    // Ids start at 1: with 3 class items, child 5 gives 5 - 1 - 3 = 1, the second windowless
    // control. The id of a class item gives a negative index and so null.
    const int index = child - 1 - ClassChildCount(control, hwnd);
    return index >= 0 && index < int(windowless.size()) ? windowless[std::size_t(index)] : nullptr;
}
}  // namespace

const AccessibleObject* TControlAccessible::ClassObject(TWinControl& control) {
    // Goes straight to DefaultHandler, past the control's own handling, which could answer with
    // ControlAccessible itself and make these methods call themselves without end. A result of 0
    // becomes null.
    TMessage message{WM_GETOBJECT, 0, 0, 0};
    control.DefaultHandler(message);
    return reinterpret_cast<const AccessibleObject*>(message.Result);
}

int TControlAccessible::ChildCount(HWND hwnd) const {
    TWinControl& control = ControlOf(hwnd);
    return ClassChildCount(control, hwnd) + int(WindowlessChildren(control).size());
}

void TControlAccessible::Describe(HWND hwnd, LONG child, AccessibleInfo& info) const {
    TWinControl& control = ControlOf(hwnd);
    const AccessibleObject* object = ClassObject(control);
    if (child == CHILDID_SELF || (object && child <= object->ChildCount(hwnd))) {
        if (object) object->Describe(hwnd, child, info);
        // Runs after the class object, so a name or hint set on the control replaces what the
        // class filled in.
        if (child == CHILDID_SELF) control.DescribeAccessible(info);
        return;
    }
    if (TControl* windowless = WindowlessAt(control, hwnd, child)) {
        info.bounds = windowless->BoundsRect();
        if (!windowless->GetVisible()) info.state |= STATE_SYSTEM_INVISIBLE;
        if (!windowless->GetEnabled()) info.state |= STATE_SYSTEM_UNAVAILABLE;
        windowless->DescribeAccessible(info);
    }
}

bool TControlAccessible::DoAction(HWND hwnd, LONG child, AccessibleAction action) const {
    TWinControl& control = ControlOf(hwnd);
    const AccessibleObject* object = ClassObject(control);
    if (child == CHILDID_SELF || (object && child <= object->ChildCount(hwnd))) {
        // The class acts first and the control is a fallback for the window itself only; a class
        // item's refusal is final.
        if (object && object->DoAction(hwnd, child, action)) return true;
        return child == CHILDID_SELF && control.DoAccessibleAction(action);
    }
    TControl* windowless = WindowlessAt(control, hwnd, child);
    return windowless && windowless->DoAccessibleAction(action);
}

int TControlAccessible::TableColumns(HWND hwnd) const {
    const AccessibleObject* object = ClassObject(ControlOf(hwnd));
    return object ? object->TableColumns(hwnd) : 0;
}

LONG TControlAccessible::FocusedChild(HWND hwnd) const {
    const AccessibleObject* object = ClassObject(ControlOf(hwnd));
    return object ? object->FocusedChild(hwnd) : CHILDID_SELF;
}

const AccessibleObject& ControlAccessible() {
    // One stateless instance can serve every control, because each method finds its control from
    // the window handle.
    static const TControlAccessible object;
    return object;
}

std::vector<TControl*> WindowlessChildren(const TWinControl& control) {
    std::vector<TControl*> windowless;
    // Hidden children are listed too, so hiding one does not renumber the others; a change of
    // z-order does.
    for (int i = 0; i < control.ControlCount(); ++i)
        if (dynamic_cast<TWinControl*>(control.Controls(i)) == nullptr) windowless.push_back(control.Controls(i));
    return windowless;
}

void NotifyWindowlessEvent(const TControl& control, DWORD event, DWORD states) {
    TWinControl* parent = control.GetParent();
    // HandleAllocated is tested before Handle is called, since Handle would create the window just
    // to announce a change.
    if (!AccessibilityActive() || dynamic_cast<const TWinControl*>(&control) != nullptr || parent == nullptr ||
        !parent->HandleAllocated())
        return;
    const HWND hwnd = parent->Handle();
    const std::vector<TControl*> windowless = WindowlessChildren(*parent);
    const auto it = std::find(windowless.begin(), windowless.end(), &control);
    if (it == windowless.end()) return;
    // The reverse of WindowlessAt: index 1 after 3 class items gives 3 + 1 + 1 = 5.
    const LONG child = ClassChildCount(*parent, hwnd) + LONG(it - windowless.begin()) + 1;
    if (event == EVENT_OBJECT_STATECHANGE)
        NotifyStateChange(hwnd, child, states);
    else
        NotifyWinEvent(event, hwnd, child);
}

void TControl::DescribeAccessible(AccessibleInfo& info) const {
    if (!AccessibleName.empty()) info.name = AccessibleName;
    if (!FHint.empty()) info.description = FHint;
    if (OnClick) info.actions |= ActionBit(AccessibleAction::Press);
}

// Pressing is clicking; only controls that say they can be pressed are asked to.
bool TControl::DoAccessibleAction(AccessibleAction action) {
    if (action != AccessibleAction::Press) return false;
    Click();
    return true;
}

// A windowless control without a caption goes by its component name, so that a picture or
// a glyph-only button is not read out as nothing.
void TGraphicControl::DescribeAccessible(AccessibleInfo& info) const {
    info.role = AccessibleRole::Graphic;
    // Set before the base call, so that a non-empty AccessibleName still wins over caption and
    // component name.
    info.name = GetText().empty() ? GetName() : GetText();
    TControl::DescribeAccessible(info);
}

const AccessibleObject& TWinControl::GetAccessibleObject() const { return ControlAccessible(); }
