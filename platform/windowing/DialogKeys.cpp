// Enter and Escape in a dialog-like window: they press its default and its cancel button.
#include "windowing/Input.h"
#include "windowing/MessageLoop.h"
#include "windowing/StandardControls.h"
#include "windowing/WindowApi.h"

namespace {
bool Usable(HWND hwnd) { return IsWindowVisible(hwnd) && IsWindowEnabled(hwnd); }

template <typename Match>
HWND FindDescendant(HWND parent, const Match& match) {
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        // A child is tested before its own descendants, so the first match depth first, in sibling
        // order, wins.
        if (Usable(child) && match(child)) return child;
        if (HWND inner = FindDescendant(child, match)) return inner;
    }
    return nullptr;
}

bool Press(HWND button) {
    if (!button) return false;
    SendMessage(button, BM_CLICK, 0, 0);
    return true;
}
}  // namespace

BOOL IsDialogMessage(HWND dialog, MSG* msg) {
    if (!msg || msg->message != WM_KEYDOWN || !dialog || (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)))
        return FALSE;
    const int vk = int(msg->wParam);
    if (vk != VK_RETURN && vk != VK_ESCAPE) return FALSE;
    // The control with the key is asked first, so one that wants all keys, such as a multi-line
    // editor, keeps Enter and Escape.
    const LRESULT code = SendMessage(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg));
    if (code & DLGC_WANTALLKEYS) return FALSE;
    if (vk == VK_ESCAPE) return Press(FindDescendant(dialog, [](HWND h) { return GetDlgCtrlID(h) == IDCANCEL; }));
    // A push button that has the focus takes Enter itself, ahead of the default button.
    if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) return Press(msg->hwnd);
    // Without a usable default button the result is FALSE, and the key is left to the caller.
    return Press(
        FindDescendant(dialog, [](HWND h) { return (SendMessage(h, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) != 0; }));
}
