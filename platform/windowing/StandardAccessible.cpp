/*
 * Answers accessibility queries about the standard controls by sending each control ordinary
 * messages, so the objects hold no state and one instance per class serves every window of its
 * kind. Describe fills in the role, states, value and actions of the control itself (CHILDID_SELF)
 * or of one item, where child n stands for the item at index n - 1. DoAction turns a request into
 * a click or a drop-down message and returns false for what it does not handle. The accessor
 * functions at the end give out the shared instances.
 */
#include "windowing/internal/StandardAccessible.h"

#include <cstring>
#include "windowing/Input.h"
#include "windowing/MessageLoop.h"
#include "windowing/StandardControls.h"
#include "windowing/WindowApi.h"
#include "windowing/WindowStyles.h"

namespace {
// An item's text through a class's length and text messages.
std::string ItemText(HWND hwnd, UINT lengthMsg, UINT textMsg, int index) {
    // The text message carries no buffer size, so the length has to be asked first. An error such
    // as LB_ERR (-1) ends here as an empty string, just like an item without text.
    const LRESULT length = SendMessage(hwnd, lengthMsg, WPARAM(index), 0);
    if (length <= 0) return {};
    // One byte more for the terminating zero: a length of 3 needs a buffer of 4.
    std::string text(std::size_t(length) + 1, '\0');
    SendMessage(hwnd, textMsg, WPARAM(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::strlen(text.c_str()));
    return text;
}

// Presses the left button at a client point, as a user's click does.
void ClickAt(HWND hwnd, const RECT& r) {
    // The middle of the rectangle: left 10, right 50, top 2, bottom 22 gives the point (30, 12).
    const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    SendMessage(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessage(hwnd, WM_LBUTTONUP, 0, at);
}

class Button final : public AccessibleObject {
public:
    void Describe(HWND hwnd, LONG, AccessibleInfo& info) const override {
        // The BS_ types are numbers in the low four bits, not flags: BS_AUTOCHECKBOX (3) contains
        // the bit of BS_CHECKBOX (2). They must be masked and compared whole.
        const DWORD type = DWORD(GetWindowLongPtr(hwnd, GWL_STYLE)) & BS_TYPEMASK;
        // Leaves before the focusable state and the actions are added, so a group box is reported
        // with neither.
        if (type == BS_GROUPBOX) {
            info.role = AccessibleRole::Grouping;
            return;
        }
        info.state |= STATE_SYSTEM_FOCUSABLE;
        if (SendMessage(hwnd, BM_GETSTATE, 0, 0) & BST_PUSHED) info.state |= STATE_SYSTEM_PRESSED;
        if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX) {
            info.role = AccessibleRole::CheckBox;
            if (SendMessage(hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED) info.state |= STATE_SYSTEM_CHECKED;
            info.actions |= ActionBit(AccessibleAction::Toggle);
        } else {
            info.role = AccessibleRole::PushButton;
            info.actions |= ActionBit(AccessibleAction::Press);
        }
    }
    bool DoAction(HWND hwnd, LONG, AccessibleAction action) const override {
        // Both actions lead to the same BM_CLICK; the bits set by Describe tell the caller which
        // one suits the button.
        if (action != AccessibleAction::Press && action != AccessibleAction::Toggle) return false;
        SendMessage(hwnd, BM_CLICK, 0, 0);
        return true;
    }
};

class Edit final : public AccessibleObject {
public:
    void Describe(HWND hwnd, LONG, AccessibleInfo& info) const override {
        info.role = AccessibleRole::Edit;
        // The text is the value; a label names an edit.
        info.value = std::move(info.name);
        // A moved-from string has an unspecified content, so it needs an explicit clear to leave
        // the name empty.
        info.name.clear();
        info.state |= STATE_SYSTEM_FOCUSABLE;
        if (GetWindowLongPtr(hwnd, GWL_STYLE) & ES_READONLY) info.state |= STATE_SYSTEM_READONLY;
    }
};

class ListBox final : public AccessibleObject {
public:
    int ChildCount(HWND hwnd) const override { return int(SendMessage(hwnd, LB_GETCOUNT, 0, 0)); }
    void Describe(HWND hwnd, LONG child, AccessibleInfo& info) const override {
        const int current = int(SendMessage(hwnd, LB_GETCURSEL, 0, 0));
        if (child == CHILDID_SELF) {
            info.role = AccessibleRole::List;
            info.state |= STATE_SYSTEM_FOCUSABLE;
            if (current >= 0) info.value = ItemText(hwnd, LB_GETTEXTLEN, LB_GETTEXT, current);
            return;
        }
        const int index = child - 1;
        info.role = AccessibleRole::ListItem;
        info.name = ItemText(hwnd, LB_GETTEXTLEN, LB_GETTEXT, index);
        info.state |= STATE_SYSTEM_SELECTABLE;
        // The keyboard focus belongs to the window, so the current item is the one that stands for
        // it.
        if (index == current) info.state |= STATE_SYSTEM_SELECTED | (ListHoldsFocus(hwnd) ? STATE_SYSTEM_FOCUSED : 0);
        SendMessage(hwnd, LB_GETITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(&info.bounds));
        RECT client;
        GetClientRect(hwnd, &client);
        RECT shown;
        // An item scrolled out of view shares no area with the client rectangle. With a client
        // height of 100, an item at 96 to 112 still counts as visible, one at 112 to 128 does not.
        if (!IntersectRect(&shown, &client, &info.bounds)) info.state |= STATE_SYSTEM_INVISIBLE;
    }
};

class ComboBox final : public AccessibleObject {
public:
    int ChildCount(HWND hwnd) const override { return int(SendMessage(hwnd, CB_GETCOUNT, 0, 0)); }
    void Describe(HWND hwnd, LONG child, AccessibleInfo& info) const override {
        const int current = int(SendMessage(hwnd, CB_GETCURSEL, 0, 0));
        if (child == CHILDID_SELF) {
            info.role = AccessibleRole::ComboBox;
            info.state |= STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_EXPANDABLE;
            if (SendMessage(hwnd, CB_GETDROPPEDSTATE, 0, 0)) info.state |= STATE_SYSTEM_EXPANDED;
            if (current >= 0) info.value = ItemText(hwnd, CB_GETLBTEXTLEN, CB_GETLBTEXT, current);
            info.actions |= ActionBit(AccessibleAction::Expand) | ActionBit(AccessibleAction::Collapse);
            return;
        }
        info.role = AccessibleRole::ListItem;
        info.name = ItemText(hwnd, CB_GETLBTEXTLEN, CB_GETLBTEXT, child - 1);
        info.state |= STATE_SYSTEM_SELECTABLE;
        if (child - 1 == current) info.state |= STATE_SYSTEM_SELECTED;
        // The items show in the floating list, which has its own node while it is open.
        if (!SendMessage(hwnd, CB_GETDROPPEDSTATE, 0, 0)) info.state |= STATE_SYSTEM_INVISIBLE;
    }
    bool DoAction(HWND hwnd, LONG child, AccessibleAction action) const override {
        if (child != CHILDID_SELF || (action != AccessibleAction::Expand && action != AccessibleAction::Collapse))
            return false;
        // The comparison is the wParam: Expand gives 1 and opens the list, Collapse gives 0 and
        // closes it.
        SendMessage(hwnd, CB_SHOWDROPDOWN, action == AccessibleAction::Expand, 0);
        return true;
    }
};

class TabControl final : public AccessibleObject {
public:
    int ChildCount(HWND hwnd) const override { return int(SendMessage(hwnd, TCM_GETITEMCOUNT, 0, 0)); }
    void Describe(HWND hwnd, LONG child, AccessibleInfo& info) const override {
        if (child == CHILDID_SELF) {
            info.role = AccessibleRole::PageTabList;
            info.state |= STATE_SYSTEM_FOCUSABLE;
            return;
        }
        // Zeroed, so the name stays empty if the control writes nothing. A caption is cut to 255
        // bytes to leave room for the terminating zero.
        char text[256] = {};
        TCITEM item;
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = int(sizeof text);
        SendMessage(hwnd, TCM_GETITEM, WPARAM(child - 1), reinterpret_cast<LPARAM>(&item));
        info.role = AccessibleRole::PageTab;
        info.name = text;
        info.state |= STATE_SYSTEM_SELECTABLE;
        if (SendMessage(hwnd, TCM_GETCURSEL, 0, 0) == child - 1) info.state |= STATE_SYSTEM_SELECTED;
        SendMessage(hwnd, TCM_GETITEMRECT, WPARAM(child - 1), reinterpret_cast<LPARAM>(&info.bounds));
        info.actions |= ActionBit(AccessibleAction::Press);
    }
    // Moving through the tabs moves the selection: the selected tab stands for the list.
    LONG FocusedChild(HWND hwnd) const override {
        // Index 0 becomes child 1; without a selection (-1) the control itself has the focus.
        const LRESULT current = SendMessage(hwnd, TCM_GETCURSEL, 0, 0);
        return current >= 0 ? LONG(current) + 1 : CHILDID_SELF;
    }
    bool DoAction(HWND hwnd, LONG child, AccessibleAction action) const override {
        if (child == CHILDID_SELF || action != AccessibleAction::Press) return false;
        RECT r;
        SendMessage(hwnd, TCM_GETITEMRECT, WPARAM(child - 1), reinterpret_cast<LPARAM>(&r));
        // The click runs through the control's WM_LBUTTONDOWN handling, so the owner is asked and
        // notified as for a user's click. TCM_SETCURSEL would bypass the owner.
        ClickAt(hwnd, r);
        // True means that the click was sent; the owner may still have refused the change.
        return true;
    }
};
}  // namespace

namespace {
// Each type gets its own static instance, built on the first call, so the returned reference can
// be kept while the program runs.
template <class Object>
const AccessibleObject& Shared() {
    static const Object object;
    return object;
}
}  // namespace

// The second test is for a combo box's open list: it floats without a parent while the focus stays
// on the combo box, so being visible counts as having the focus.
bool ListHoldsFocus(HWND hwnd) { return GetFocus() == hwnd || (GetParent(hwnd) == nullptr && IsWindowVisible(hwnd)); }

const AccessibleObject& ButtonAccessible() { return Shared<Button>(); }
const AccessibleObject& EditAccessible() { return Shared<Edit>(); }
const AccessibleObject& ListBoxAccessible() { return Shared<ListBox>(); }
const AccessibleObject& ComboBoxAccessible() { return Shared<ComboBox>(); }
const AccessibleObject& TabControlAccessible() { return Shared<TabControl>(); }
