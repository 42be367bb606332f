// The grid's in-place edit: a window of the standard edit class without border, whose
// messages pass through the control first.
#include <algorithm>

#include "controls/Forms.h"
#include "controls/Grids.h"
#include "core/ScopeGuards.h"
#include "windowing/StandardControls.h"
#include "windowing/Windows.h"

namespace {
// Characters (not bytes) of UTF-8 text, as the edit counts its positions.
int CharCount(const std::string& text) {
    int n = 0;
    // Continuation bytes (10xxxxxx) are skipped, so each character counts once by its lead byte:
    // "né" has three bytes and counts as 2.
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}
}  // namespace

// Starts hidden; Move shows it once there is a cell rectangle to cover.
TInplaceEdit::TInplaceEdit(TComponent* owner) : TWinControl(owner) {
    SetVisible(false);
    SetCursor(crIBeam);
}

void TInplaceEdit::CreateParams(TCreateParams& params) const {
    TWinControl::CreateParams(params);
    params.Style = (params.Style & ~WS_TABSTOP) | ES_AUTOHSCROLL;
    // The standard edit's window procedure becomes the default one, so a message given to
    // DefaultHandler reaches the real edit behaviour: caret, selection, typing and painting.
    WNDCLASS edit;
    if (GetClassInfo(nullptr, WC_EDIT, &edit)) params.DefWndProc = edit.lpfnWndProc;
}

void TInplaceEdit::CreateWnd() {
    TWinControl::CreateWnd();
    // A new window knows neither the font nor the limit, both of which may have been set before it
    // existed, so they are sent again here.
    SendMessage(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(GetFont()->Handle()), 0);
    SetMaxLength(FMaxLength);
}

void TInplaceEdit::FontChanged() {
    if (HandleAllocated()) SendMessage(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(GetFont()->Handle()), TRUE);
    TWinControl::FontChanged();
}

// The typed text lives in the window; the control's text follows it (Change) and only a text
// set from outside goes to the window.
void TInplaceEdit::TextChanged() {
    // The comparison ends the loop with Change: text that came from the window already matches and
    // is not written back, which would reset the caret while the user types.
    if (HandleAllocated() && GetWindowText(Handle()) != GetText()) SetWindowText(Handle(), GetText());
}

// Copies the window's text into the control, then reports it for the cell the editor was placed
// on, not for the grid's current cell. Nothing is reported while FLoading is set or when
// FInplaceCol is -1.
void TInplaceEdit::Change() {
    SetText(GetWindowText(Handle()));
    if (!FLoading && FGrid != nullptr && FGrid->FInplaceCol >= 0)
        FGrid->SetEditText(FGrid->FInplaceCol, FGrid->FInplaceRow, GetText());
}

void TInplaceEdit::Move(const RECT& rect) {
    if (IsRectEmpty(&rect)) {
        Hide();
        return;
    }
    // The window must exist before UpdateEditRect, which sends to Handle() without checking.
    HandleNeeded();
    SetBounds(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    UpdateEditRect();
    Show();
    Invalidate();
    // Focus moves to the edit only from the grid itself, so placing the editor takes no focus away
    // from another control.
    if (FGrid != nullptr && FGrid->Focused()) ::SetFocus(Handle());
}

void TInplaceEdit::UpdateEditRect() {
    RECT r{2, 2, GetWidth() - 2, GetHeight()};
    SendMessage(Handle(), EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&r));
    SendMessage(Handle(), EM_SCROLLCARET, 0, 0);
}

// The window takes the cell's text once, even an unchanged one, so that it starts unmodified
// and scrolled to its start; the control's text then already follows it.
void TInplaceEdit::UpdateContents() {
    const std::string text = FGrid->GetEditText(FGrid->GetCol(), FGrid->GetRow());
    if (HandleAllocated()) SetWindowText(Handle(), text);
    SetText(text);
    SetMaxLength(FGrid->GetEditLimit());
}

void TInplaceEdit::SelectAll() {
    if (HandleAllocated()) SendMessage(Handle(), EM_SETSEL, 0, -1);
}

void TInplaceEdit::Deselect() {
    // Equal start and end make an empty selection, and the position is in characters: for "né" it
    // is 2, where the byte length would give 3.
    const auto end = static_cast<WPARAM>(CharCount(GetText()));
    if (HandleAllocated()) SendMessage(Handle(), EM_SETSEL, end, static_cast<LPARAM>(end));
}

bool TInplaceEdit::GetModified() { return HandleAllocated() && SendMessage(Handle(), EM_GETMODIFY, 0, 0) != 0; }

void TInplaceEdit::SetModified(bool value) {
    if (HandleAllocated()) SendMessage(Handle(), EM_SETMODIFY, value ? 1 : 0, 0);
}

void TInplaceEdit::SetMaxLength(int value) {
    // A negative limit becomes 0. The value is kept even without a window, and CreateWnd applies
    // it later.
    FMaxLength = std::max(0, value);
    if (HandleAllocated()) SendMessage(Handle(), EM_LIMITTEXT, static_cast<WPARAM>(FMaxLength), 0);
}

void TInplaceEdit::PaintWindow(HDC dc) {
    // The edit takes a device context in wParam as its paint target instead of beginning a paint
    // of its own.
    TMessage paint{WM_PAINT, reinterpret_cast<WPARAM>(dc), 0, 0};
    DefaultHandler(paint);
}

// Keys

bool TInplaceEdit::WantsKey(WORD key) const {
    return key == VK_RETURN || key == VK_ESCAPE ||
           (key == VK_TAB && FGrid != nullptr && FGrid->GetOptions().Contains(goTabs));
}

// Keys that leave the cell go to the grid: rows up and down, Tab, Ctrl+Home and Ctrl+End,
// and Left or Right when the caret already stands at that end of the text.
bool TInplaceEdit::ForwardsToGrid(WORD key, TShiftState shift) {
    // With "abc" and the caret at 3, start, end and length are all 3, so Right leaves the cell and
    // Left stays in the text. With all of it selected (0 to 3) both leave; with only "a" selected
    // (0 to 1) neither does.
    DWORD start = 0, end = 0;
    SendMessage(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const auto length = static_cast<DWORD>(CharCount(GetText()));
    const bool noSelection = start == end;
    const bool whole = start == 0 && end == length;
    switch (key) {
        case VK_UP:
        case VK_DOWN:
        case VK_PRIOR:
        case VK_NEXT:
        case VK_TAB: return true;
        case VK_HOME:
        case VK_END: return shift.Contains(ssCtrl);
        case VK_LEFT: return !shift.Contains(ssShift) && start == 0 && (noSelection || whole);
        case VK_RIGHT: return !shift.Contains(ssShift) && end == length && (noSelection || whole);
        default: return false;
    }
}

void TInplaceEdit::KeyDown(WORD& key, TShiftState shift) {
    TWinControl::KeyDown(key, shift);
    // A key of 0 was already consumed by the inherited handler.
    if (key == 0 || FGrid == nullptr) return;
    if (ForwardsToGrid(key, shift)) {
        FGrid->KeyDown(key, shift);
        // The grid returns without clearing some keys, such as Tab without goTabs; clearing it
        // here marks every forwarded key as handled.
        key = 0;
        return;
    }
    switch (key) {
        case VK_RETURN: SelectAll(); break;
        case VK_ESCAPE:
            // Back to the cell's own text.
            FGrid->LoadEditor();
            break;
        case VK_F2: Deselect(); break;  // drops the selection
        // Any other key keeps its value, unlike the handled ones, which are cleared below.
        default: return;
    }
    key = 0;
}

// Mouse

void TInplaceEdit::HandleMouse(TMessage& message) {
    // The mouse handlers receive only decoded arguments, so the raw message is kept for
    // PassMouseToEdit while the dispatch runs. The guard puts back the previous pointer on every
    // way out, exceptions included, so none is left pointing at a finished message.
    TRestoreOnExit handling(FMouseMessage, &message);
    TWinControl::Dispatch(message);
}

void TInplaceEdit::PassMouseToEdit() {
    // Outside HandleMouse there is no message to replay, and a direct call of a mouse handler
    // leaves the edit alone.
    if (FMouseMessage != nullptr) DefaultHandler(*FMouseMessage);
}

void TInplaceEdit::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    // The inherited handling comes first; the edit places its caret only afterwards.
    TWinControl::MouseDown(button, shift, x, y);
    PassMouseToEdit();
}

void TInplaceEdit::MouseMove(TShiftState shift, int x, int y) {
    TWinControl::MouseMove(shift, x, y);
    PassMouseToEdit();
}

void TInplaceEdit::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TWinControl::MouseUp(button, shift, x, y);
    PassMouseToEdit();
}

// Messages

void TInplaceEdit::WMPaint(TMessage& message) { TWinControl::Dispatch(message); }
void TInplaceEdit::WMSetCursor(TMessage& message) { TWinControl::Dispatch(message); }
// Goes straight to the edit, past the handling in TWinControl.
void TInplaceEdit::WMCancelMode(TMessage& message) { DefaultHandler(message); }
void TInplaceEdit::WMLButtonDblClk(TMessage& message) { HandleMouse(message); }

// The grid, not the editor, becomes the form's active control.
void TInplaceEdit::FocusGained(TMessage& message) {
    // The edit handles the focus first, which gives it its caret; the form is told afterwards, and
    // only if the grid is not its active control yet.
    DefaultHandler(message);
    TCustomForm* form = ParentForm();
    if (form != nullptr && FGrid != nullptr && form->GetActiveControl() != FGrid) form->FocusChanged(FGrid);
    if (FGrid != nullptr) FGrid->InvalidateCell(FGrid->GetCol(), FGrid->GetRow());
}

// Mouse messages must go through HandleMouse: sent directly to TWinControl, they would reach the
// mouse handlers without a stored message and the edit would never see them.
void TInplaceEdit::Dispatch(TMessage& message) {
    switch (message.Msg) {
        case WM_PAINT: WMPaint(message); return;
        case WM_SETCURSOR: WMSetCursor(message); return;
        case WM_CANCELMODE: WMCancelMode(message); return;
        case WM_LBUTTONDBLCLK: WMLButtonDblClk(message); return;
        case WM_SETFOCUS: FocusGained(message); return;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDBLCLK:
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP:
        case WM_MOUSEMOVE: HandleMouse(message); return;
        default: TWinControl::Dispatch(message);
    }
}
