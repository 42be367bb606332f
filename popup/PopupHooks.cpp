// The two hooks of a shown popup list: the edit window's procedure, whose keys go to the
// list, and the anchor control's handler, which watches for clicks elsewhere.
#include "popup/PopCtrls.h"

// Moves the window procedure hook to another window; null only takes it off. The old procedure
// goes back before the fields are overwritten, since they hold the only copy of it.
void TPopupListbox::SetEditWindow(HWND wnd) {
    if (wnd == FEditWindow) return;
    if (FEditWindow != nullptr) {
        SetWindowLongPtr(FEditWindow, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(FOldEditProc));
        FEditWindow = nullptr;
        FOldEditProc = nullptr;
    }
    FEditWindow = wnd;
    if (wnd == nullptr) return;
    // Read before the replacement: afterwards this call would return the list's own stub, and
    // EditWindowProc would forward messages to itself.
    FOldEditProc = reinterpret_cast<WNDPROC>(GetWindowLongPtr(wnd, GWL_WNDPROC));
    SetWindowLongPtr(wnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(FEditProcStub->Proc()));
}

void TPopupListbox::SetAnchorControl(TWinControl* control) {
    if (control == FAnchorControl) return;
    if (FAnchorControl != nullptr) {
        // Kept in a local because FAnchorControl must be null before Unwatch, which keeps the
        // notification of a control that a field still holds.
        TWinControl* old = FAnchorControl;
        old->WindowProc = FOldControlProc;
        FOldControlProc = {};
        FAnchorControl = nullptr;
        Unwatch(old);
    }
    FAnchorControl = control;
    if (control == nullptr) return;
    // Lets Notification drop the pointer and the saved handler if the control is destroyed while
    // the list is shown.
    control->FreeNotification(this);
    FOldControlProc = control->WindowProc;
    control->WindowProc = TWndMethod::Bind<&TPopupListbox::ControlWindowProc>(this);
}

LRESULT TPopupListbox::EditWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_KEYDOWN:
        // These two go to the list alone; the edit window's former procedure doesn't see them.
        case WM_CHAR: return Perform(msg, wParam, lParam);
        case WM_DESTROY:
        case WM_KILLFOCUS:
        case WM_WINDOWPOSCHANGED: {
            // The former procedure runs first, because CloseUp unhooks the window and sets
            // FOldEditProc to null.
            const LRESULT result = CallWindowProc(FOldEditProc, hwnd, msg, wParam, lParam);
            CloseUp(false);
            return result;
        }
        default: return CallWindowProc(FOldEditProc, hwnd, msg, wParam, lParam);
    }
}

void TPopupListbox::ControlWindowProc(TMessage& message) {
    // The saved handler is read first: closing gives it back to the control.
    const TWndMethod saved = FOldControlProc;
    if (message.Msg == CM_CANCELMODE) {
        TCMCancelMode cancel = TCMCancelMode::From(message);
        // A cancel sent by the anchor or by the list itself leaves the list open.
        if (cancel.Sender != FAnchorControl && cancel.Sender != this) {
            bool canClose = true;
            OnCancelMode(this, cancel, canClose);
            if (canClose) CloseUp(false);
        }
    }
    saved(message);
}

void TPopupListbox::Unwatch(TComponent* component) {
    // One control can be both anchor and delayed control, so the notification ends only when
    // neither field holds it.
    if (component != FAnchorControl && component != FDelayedControl) RemoveFreeNotification(component);
}
