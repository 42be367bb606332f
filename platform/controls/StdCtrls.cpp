/*
 * Draws and runs labels, push buttons and group boxes without a system control class behind them.
 * Setters store a value and ask for a redraw, and Paint builds the look from the current fields.
 * Labels and buttons also answer dialog messages sent for keys typed elsewhere in the form:
 * CM_DIALOGCHAR for shortcut letters and, for buttons, CM_DIALOGKEY for Enter and Escape. A Result
 * of 1 reports the key as used.
 */
#include "controls/StdCtrls.h"

#include "windowing/Windows.h"

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) {
    InitSize(65, 17);
    SetParentColor(true);
}

void TLabel::SetAlignment(TAlignment value) {
    FAlignment = value;
    Invalidate();
}

void TLabel::SetAutoSize(bool value) {
    FAutoSize = value;
    AdjustBounds();
}

void TLabel::SetTransparent(bool value) {
    FTransparent = value;
    Invalidate();
}

void TLabel::SetWordWrap(bool value) {
    FWordWrap = value;
    AdjustBounds();
    Invalidate();
}

void TLabel::Loaded() {
    // The inherited call goes first, because AdjustBounds does nothing while csLoading is set.
    // Sizing is put off until then, when text, font and options have all been read.
    TGraphicControl::Loaded();
    AdjustBounds();
}

void TLabel::TextChanged() {
    AdjustBounds();
    Invalidate();
}

void TLabel::FontChanged() {
    AdjustBounds();
    Invalidate();
}

void TLabel::AdjustBounds() {
    if (!FAutoSize || ComponentState().Contains(csLoading)) return;
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, GetFont()->Handle());
    // With word wrap the present width is the limit and the height grows; without it the measuring
    // starts at 0 and widens to the text.
    RECT r{0, 0, FWordWrap ? GetWidth() : 0, 0};
    // An empty caption is measured as a space, so the label keeps the height of one line.
    DrawText(dc, GetText().empty() ? std::string(" ") : GetText(), &r, DT_CALCRECT | (FWordWrap ? DT_WORDBREAK : 0));
    // The old font goes back before the context is released, so the label's font is not left
    // selected in it.
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    SetBounds(GetLeft(), GetTop(), r.right, r.bottom);
}

void TLabel::SetFocusControl(TWinControl* control) {
    if (control == FFocusControl) return;
    if (FFocusControl != nullptr) FFocusControl->RemoveFreeNotification(this);
    FFocusControl = control;
    // Asks to be told when the control is destroyed; Notification then clears FFocusControl, which
    // would otherwise dangle.
    if (control != nullptr) control->FreeNotification(this);
}

void TLabel::Notification(TComponent* component, TOperation operation) {
    TGraphicControl::Notification(component, operation);
    if (operation == opRemove && component == FFocusControl) FFocusControl = nullptr;
}

void TLabel::Dispatch(TMessage& message) {
    if (message.Msg == CM_DIALOGCHAR) {
        // The label can't take the focus itself, so its shortcut letter moves the focus to
        // FFocusControl.
        if (FFocusControl != nullptr && IsAccel(message.WParam, GetText()) && FFocusControl->CanFocus()) {
            FFocusControl->SetFocus();
            message.Result = 1;
        }
        return;
    }
    TGraphicControl::Dispatch(message);
}

void TLabel::Paint() {
    RECT r = ClientRect();
    if (!FTransparent) FillColor(Canvas(), r, GetColor());
    DrawCaption(Canvas(), GetText(), r, AlignmentFormat(FAlignment) | (FWordWrap ? DT_WORDBREAK : 0), *GetFont(),
                GetEnabled());
}

TButton::TButton(TComponent* owner) : TCustomControl(owner) {
    InitSize(75, 25);
    SetTabStop(true);
    SetColor(clBtnFace);
}

// A button asks for no double clicks: a quick second press is a second click.
void TButton::CreateParams(TCreateParams& params) const {
    TCustomControl::CreateParams(params);
    params.ClassStyle &= ~static_cast<UINT>(CS_DBLCLKS);
}

void TButton::SetDefault(bool value) {
    FDefault = value;
    Invalidate();
}

void TButton::SetPressed(bool value) {
    // Mouse moves call this constantly; the check limits repainting to real changes.
    if (value == FPressed) return;
    FPressed = value;
    Repaint();
}

void TButton::Click() {
    // The form gets its result before the inherited click, so code run from there can still change
    // it.
    if (FModalResult != mrNone)
        if (TCustomForm* form = ParentForm()) form->SetModalResult(FModalResult);
    TCustomControl::Click();
}

void TButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft) {
        if (CanFocus()) SetFocus();
        FTracking = true;
        SetPressed(true);
    }
    TCustomControl::MouseDown(button, shift, x, y);
}

void TButton::MouseMove(TShiftState shift, int x, int y) {
    if (FTracking) {
        RECT r = ClientRect();
        // While the left button is held, the face comes up when the pointer leaves and goes down
        // when it returns. On a button 75 wide, x = 80 counts as outside.
        SetPressed(PtInRect(&r, POINT{x, y}) != 0);
    }
    TCustomControl::MouseMove(shift, x, y);
}

void TButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft) {
        FTracking = false;
        // Cleared before the inherited call, so whatever that runs finds the button up.
        SetPressed(false);
    }
    TCustomControl::MouseUp(button, shift, x, y);
}

void TButton::KeyPress(char& key) {
    // The inherited call may change the key, and the test looks at what is left. Zeroing the key
    // marks the space as used.
    TCustomControl::KeyPress(key);
    if (key == ' ') {
        key = 0;
        Click();
    }
}

void TButton::DoEnter() {
    // Paint draws the black border and the focus rectangle by focus, so both entering and leaving
    // need a redraw.
    Invalidate();
    TCustomControl::DoEnter();
}

void TButton::DoExit() {
    Invalidate();
    TCustomControl::DoExit();
}

void TButton::Dispatch(TMessage& message) {
    if (message.Msg == CM_DIALOGCHAR) {
        if (IsAccel(message.WParam, GetText()) && CanFocus()) {
            Click();
            message.Result = 1;
        }
        return;
    }
    if (message.Msg == CM_DIALOGKEY) {
        // Enter goes to the focused button, else to the default one.
        auto* focused = dynamic_cast<TButton*>(FindControl(GetFocus()));
        // With a Cancel button focused, Enter clicks Cancel and not the default OK; with an edit
        // field focused, it clicks OK. Escape ignores the focus and looks at FCancel alone.
        const bool enter = message.WParam == VK_RETURN && (focused == this || (FDefault && focused == nullptr));
        const bool escape = message.WParam == VK_ESCAPE && FCancel;
        if (GetVisible() && GetEnabled() && (enter || escape)) {
            Click();
            message.Result = 1;
        }
        return;
    }
    TCustomControl::Dispatch(message);
}

void TButton::Paint() {
    RECT r = ClientRect();
    HDC dc = Canvas().GetHandle();
    FillColor(Canvas(), r, GetColor());
    if (FDefault || Focused()) {
        FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        // The black border takes one pixel and everything else moves inwards. A default button of
        // 75x25 has its frame at 1,1 to 74,24 and its face at 3,3 to 72,22; pressed, the face
        // shifts to 4,4 to 73,23.
        InflateRect(&r, -1, -1);
    }
    RECT frame = r;
    DrawFrameControl(dc, &frame, DFC_BUTTON, DFCS_BUTTONPUSH | (FPressed ? DFCS_PUSHED : 0));
    RECT face = r;
    InflateRect(&face, -2, -2);
    if (FPressed) OffsetRect(&face, 1, 1);
    PaintFace(face);
    if (Focused()) {
        RECT focus = r;
        InflateRect(&focus, -4, -4);
        DrawFocusRect(dc, &focus);
    }
}

void TButton::PaintFace(RECT rect) {
    DrawCaption(Canvas(), GetText(), rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE, *GetFont(), GetEnabled());
}

TGroupBox::TGroupBox(TComponent* owner) : TCustomControl(owner) {
    InitSize(185, 105);
    SetColor(clBtnFace);
}

void TGroupBox::Paint() {
    RECT r = ClientRect();
    FillColor(Canvas(), r, GetColor());
    Canvas().Font().Assign(GetFont());
    // Measured on a fixed character, so the frame keeps its position when the caption is empty.
    const int textHeight = Canvas().TextHeight("0");
    // The top edge runs through the middle of the caption: a text height of 13 puts it at 6.
    RECT frame{r.left, r.top + textHeight / 2, r.right, r.bottom};
    DrawEdge(Canvas().GetHandle(), &frame, EDGE_ETCHED, BF_RECT);
    if (GetText().empty()) return;
    RECT text{8, 0, 8 + Canvas().TextWidth(GetText()) + 2, textHeight};
    // Wipes the frame line behind the caption, so this must follow DrawEdge. A caption 40 wide
    // clears from 8 to 50.
    FillColor(Canvas(), text, GetColor());
    DrawCaption(Canvas(), GetText(), text, DT_CENTER | DT_SINGLELINE, *GetFont(), GetEnabled());
}
