// Opening the popup list under an anchor or at a caret, closing it and delivering the pick.
#include <algorithm>

#include "popup/PopCtrls.h"

// Both ways of opening start with this check, so a call while the list is already shown, has no
// items or belongs to a hidden window changes nothing.
bool TPopupListbox::CanDropDown(HWND wnd) { return !FDroppedDown && GetItems()->Count() > 0 && IsWindowVisible(wnd); }

void TPopupListbox::ShowAt(POINT pos, int width, int height) {
    // No activation, so the edit window keeps the focus and its keys keep reaching the hook.
    SetWindowPos(Handle(), nullptr, pos.x, pos.y, width, height, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    FDroppedDown = true;
}

void TPopupListbox::DropDownAt(TWinControl* control, HWND wnd, POINT pos, int anchorHeight, int width, int listHeight) {
    if (!CanDropDown(wnd)) return;
    SetEditWindow(wnd);
    SetAnchorControl(control);
    // Here pos is the anchor's top-left corner in screen coordinates; FitToScreen adds the
    // anchor's height.
    FitToScreen(pos, anchorHeight, width, listHeight);
    ShowAt(pos, width, listHeight);
}

void TPopupListbox::PopupAtCaret(TWinControl* control, HWND wnd) {
    if (!CanDropDown(wnd)) return;
    SetEditWindow(wnd);
    SetAnchorControl(control);
    int caretHeight = 0;
    HDC dc = GetWindowDC(wnd);
    SIZE size{};
    // The height of one wide character stands for the line height; it stays 0 if measuring fails.
    if (GetTextExtentPoint32(dc, "国", &size)) caretHeight = size.cy;
    ReleaseDC(wnd, dc);
    POINT pos{};
    // The caret comes in client coordinates, but the list is a child of the desktop and needs
    // screen coordinates.
    GetCaretPos(&pos);
    ::ClientToScreen(wnd, &pos);
    const int widest = WidestItem();
    // Leaves room for a scroll bar, both borders and 6 spare pixels: a widest item of 120 with a
    // 17-pixel bar and 1-pixel borders gives 145.
    const int width = widest + GetSystemMetrics(SM_CXVSCROLL) + 2 * GetSystemMetrics(SM_CXBORDER) + 6;
    // Called before the fitting, so a height or position changed by the handler is still fitted to
    // the screen.
    OnPopup(this, caretHeight, pos);
    FitToScreen(pos, caretHeight, width, GetHeight());
    ShowAt(pos, width, GetHeight());
}

int TPopupListbox::WidestItem() {
    HDC dc = GetDC(Handle());
    const HGDIOBJ oldFont = SelectObject(dc, GetFont()->Handle());
    int widest = 0;
    for (int i = 0; i < GetItems()->Count(); ++i) {
        SIZE size{};
        GetTextExtentPoint32(dc, GetItems()->Strings(i), &size);
        widest = std::max(widest, static_cast<int>(size.cx));
    }
    // The former font goes back before the device context is released, so the list's font isn't
    // left selected in it.
    SelectObject(dc, oldFont);
    ReleaseDC(Handle(), dc);
    return widest;
}

void TPopupListbox::FitToScreen(POINT& pos, int anchorHeight, int width, int height) const {
    pos.y += anchorHeight;
    // Flips the list above the anchor. On a 1080-pixel screen, y 1000 with anchor height 20 and
    // list height 200 becomes 1020, would end at 1220, and so moves to 800, its bottom edge on the
    // anchor's top.
    if (GetSystemMetrics(SM_CYSCREEN) < pos.y + height) pos.y -= height + anchorHeight;
    if (GetSystemMetrics(SM_CXSCREEN) < pos.x + width) pos.x -= width;
}

void TPopupListbox::CloseUp(bool accept) {
    // A second call after closing does nothing, so OnCloseUp isn't raised again.
    if (!FDroppedDown) return;
    // SetEditWindow(nullptr) clears the field, and SendValue still needs the window.
    HWND editWindow = FEditWindow;
    SetEditWindow(nullptr);
    SetAnchorControl(nullptr);
    if (HWND capture = GetCapture()) SendMessage(capture, WM_CANCELMODE, 0, 0);
    // Accepting with no item selected counts as cancelling.
    if (accept && GetItemIndex() >= 0) {
        FSelectedValue = GetItems()->Strings(GetItemIndex());
        FCloseResult = crAccepted;
    } else {
        FSelectedValue.clear();
        FCloseResult = crCancelled;
    }
    FSearchText.clear();
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
    // Cleared before the value is sent and OnCloseUp is called, so CanDropDown no longer refuses
    // because of this showing.
    FDroppedDown = false;
    if (FCloseResult == crAccepted) SendValue(editWindow, FSelectedValue, 0);
    OnCloseUp(this);
}

void TPopupListbox::SendValue(HWND wnd, std::string s, int offset) {
    bool autoSend = true;
    if (OnSendValue) {
        // The handler may rewrite the text and offset, or clear autoSend to stop the insertion.
        // With a handler set, the parentheses below aren't added.
        OnSendValue(this, Kind, s, offset, autoSend);
    } else if (Kind == 2) {
        // A routine's name: the caret goes between the parentheses for its arguments.
        s += "()";
        offset = -1;
    }
    if (!autoSend) return;
    SendMessage(wnd, EM_REPLACESEL, 1, reinterpret_cast<LPARAM>(s.c_str()));
    if (offset == 0) return;
    DWORD start = 0;
    SendMessage(wnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
    // The offset counts from the caret after the inserted text. "Foo()" inserted at 10 leaves the
    // caret at 15, and offset -1 puts it at 14, between the parentheses.
    const auto caret = static_cast<LPARAM>(static_cast<int>(start) + offset);
    SendMessage(wnd, EM_SETSEL, static_cast<WPARAM>(caret), caret);
    SendMessage(wnd, EM_SETMODIFY, 1, 0);
}
