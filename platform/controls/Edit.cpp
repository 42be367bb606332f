/*
 * Wraps the system's edit window so that its text, length limit and read-only state behave as
 * properties of a control. Those settings are kept in fields and applied whenever a window is
 * made, while the selection and the modified flag live in the window itself. Typing arrives as an
 * EN_CHANGE notification, which Dispatch copies into the control's text before OnChange runs.
 */
#include "controls/EditCtrls.h"

#include "windowing/Windows.h"

TEdit::TEdit(TComponent* owner) : TWindowClassControl(owner) {
    InitSize(121, 21);
    SetTabStop(true);
}

// The window goes while the object is still a TEdit, so messages sent during its destruction still
// reach this class's overrides.
TEdit::~TEdit() { DestroyHandle(); }

void TEdit::CreateParams(TCreateParams& params) const {
    TWindowClassControl::CreateParams(params);
    CreateSubClass(params, WC_EDIT);
    params.Style |= ES_AUTOHSCROLL | (FReadOnly ? ES_READONLY : 0);
    params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TEdit::CreateWnd() {
    TWindowClassControl::CreateWnd();
    // The limit is not a window style, so a new window has to be told; read-only travels in
    // CreateParams.
    SendWindow(EM_LIMITTEXT, static_cast<WPARAM>(FMaxLength), 0);
}

void TEdit::SetMaxLength(int value) {
    FMaxLength = value < 0 ? 0 : value;
    if (HandleAllocated()) SendWindow(EM_LIMITTEXT, static_cast<WPARAM>(FMaxLength), 0);
}

void TEdit::SetReadOnly(bool value) {
    FReadOnly = value;
    if (HandleAllocated()) SendWindow(EM_SETREADONLY, value, 0);
}

// Without a window the flag reads false, and SetModified does nothing.
bool TEdit::GetModified() const { return HandleAllocated() && SendWindow(EM_GETMODIFY) != 0; }

void TEdit::SetModified(bool value) {
    if (HandleAllocated()) SendWindow(EM_SETMODIFY, value, 0);
}

std::pair<DWORD, DWORD> TEdit::Selection() const {
    DWORD start = 0, end = 0;
    if (HandleAllocated()) SendWindow(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
}

int TEdit::GetSelStart() const { return static_cast<int>(Selection().first); }

int TEdit::GetSelLength() const {
    const auto [start, end] = Selection();
    return static_cast<int>(end - start);
}

void TEdit::SetSelStart(int value) { SendWindow(EM_SETSEL, static_cast<WPARAM>(value), value); }

// Keeps the start and moves the end: start 3 and length 4 select positions 3 to 7.
void TEdit::SetSelLength(int value) {
    const int start = GetSelStart();
    SendWindow(EM_SETSEL, static_cast<WPARAM>(start), start + value);
}

void TEdit::SelectAll() { SendWindow(EM_SETSEL, 0, -1); }

void TEdit::TextChanged() {
    // Text the user typed is in the window already; setting it again would move the caret.
    if (HandleAllocated() && GetWindowText(Handle()) != GetText()) SetWindowText(Handle(), GetText());
}

void TEdit::DoEnter() {
    // A click places the caret itself; only the keyboard's focus selects everything.
    if (FAutoSelect && GetKeyState(VK_LBUTTON) >= 0) SelectAll();
    TWindowClassControl::DoEnter();
}

void TEdit::Dispatch(TMessage& message) {
    if (message.Msg == CN_COMMAND) {
        if (HIWORD(message.WParam) == EN_CHANGE) {
            // The window holds the text; keep the control's copy in step.
            SetText(GetWindowText(Handle()));
            OnChange(this);
        }
        // Other edit notifications end here too and do not reach the base class.
        return;
    }
    TWindowClassControl::Dispatch(message);
}
