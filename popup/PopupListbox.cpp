// The popup list's construction, window and item drawing.
#include "popup/PopCtrls.h"

TPopupListbox::TPopupListbox(TComponent* owner)
    : TListBox(owner),
      FEditProcStub(std::make_unique<WindowProcEntry>([this](HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
          return EditWindowProc(hwnd, msg, wParam, lParam);
      })) {
    // Shown and hidden only with SetWindowPos: the control itself stays invisible.
    SetVisible(false);
    SetIntegralHeight(true);
    SetStyle(lbOwnerDrawFixed);
    SetItemHeight(16);
    SetColor(clInfoBk);
}

TPopupListbox::~TPopupListbox() {
    // The edit window and the anchor control must not call into a list that is gone.
    SetEditWindow(nullptr);
    SetAnchorControl(nullptr);
    if (HandleAllocated()) StopTimer();
}

void TPopupListbox::CreateParams(TCreateParams& params) const {
    TListBox::CreateParams(params);
    params.Style |= WS_BORDER;
    params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
    // No CS_DBLCLKS: a quick second click is a second pick, not a double click.
    params.ClassStyle = CS_SAVEBITS;
}

void TPopupListbox::CreateWnd() {
    TListBox::CreateWnd();
    // A child of the desktop floats in screen coordinates and never takes activation, so
    // the edit window keeps the focus.
    ::SetParent(Handle(), nullptr);
    // The list draws its selection as a focused list although the focus never comes here.
    TMessage focus{WM_SETFOCUS, 0, 0, 0};
    DefaultHandler(focus);
}

void TPopupListbox::Notification(TComponent* component, TOperation operation) {
    TListBox::Notification(component, operation);
    if (operation != opRemove) return;
    // A control going away takes its replaced handler with it: nothing to give back.
    if (component == FAnchorControl) {
        FAnchorControl = nullptr;
        FOldControlProc = {};
    }
    if (component == FDelayedControl) FDelayedControl = nullptr;
}

void TPopupListbox::DrawItem(int index, RECT rect, TOwnerDrawState state) {
    if (OnDrawItem) {
        OnDrawItem(this, index, rect, state);
        return;
    }
    TCanvas& canvas = Canvas();
    canvas.FillRect(rect);
    if (index >= GetItems()->Count()) return;
    rect.left += 2;
    DrawText(canvas.GetHandle(), GetItems()->Strings(index), &rect, DT_SINGLELINE | DT_VCENTER);
}
