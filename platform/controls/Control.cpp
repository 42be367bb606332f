/*
 * Keeps a control's place, parent, inherited colour and font, and turns window messages into mouse
 * events, for controls with a window and for those drawn on their parent's. Setters store a
 * changed value first and then call a hook or realign, so code called back already sees the new
 * state. Size limits and the font report through OnChange, bound in the constructor, and so reach
 * SetBounds and FontChanged. A message passes from Perform through WindowProc, WndProc and
 * Dispatch to MouseMessage, which calls MouseDown, MouseUp, Click and the like.
 */
#include "controls/ControlAccessible.h"
#include "controls/Controls.h"

#include "controls/Forms.h"
#include "windowing/Windows.h"

void TSizeConstraints::Set(int& field, int value) {
    if (field == value) return;
    field = value;
    OnChange(this);
}

// The fields are copied directly, not through Set, so OnChange comes once with all four limits in
// place and the control is never fitted to a mix of old and new ones.
void TSizeConstraints::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TSizeConstraints*>(source)) {
        FMaxHeight = other->FMaxHeight;
        FMaxWidth = other->FMaxWidth;
        FMinHeight = other->FMinHeight;
        FMinWidth = other->FMinWidth;
        OnChange(this);
        return;
    }
    TPersistent::Assign(source);
}

// A limit of zero or less means none. The maximum is applied last and wins a conflict: with
// minimum 100 and maximum 50, a width of 80 becomes 100 and then 50.
void TSizeConstraints::Constrain(int& width, int& height) const {
    if (FMinWidth > 0 && width < FMinWidth) width = FMinWidth;
    if (FMaxWidth > 0 && width > FMaxWidth) width = FMaxWidth;
    if (FMinHeight > 0 && height < FMinHeight) height = FMinHeight;
    if (FMaxHeight > 0 && height > FMaxHeight) height = FMaxHeight;
}

TShiftState KeysToShiftState(WPARAM keys) {
    TShiftState s;
    if (keys & MK_SHIFT) s.Include(ssShift);
    if (keys & MK_CONTROL) s.Include(ssCtrl);
    if (keys & MK_LBUTTON) s.Include(ssLeft);
    if (keys & MK_RBUTTON) s.Include(ssRight);
    if (keys & MK_MBUTTON) s.Include(ssMiddle);
    // The mouse message's key flags have no bit for Alt, so its state is asked for; a negative
    // result means the key is down.
    if (GetKeyState(VK_MENU) < 0) s.Include(ssAlt);
    return s;
}

TShiftState KeyboardShiftState() {
    TShiftState s;
    if (GetKeyState(VK_SHIFT) < 0) s.Include(ssShift);
    if (GetKeyState(VK_CONTROL) < 0) s.Include(ssCtrl);
    if (GetKeyState(VK_MENU) < 0) s.Include(ssAlt);
    return s;
}

TControl::TControl(TComponent* owner)
    : TComponent(owner), FFont(std::make_unique<TFont>()), FConstraints(std::make_unique<TSizeConstraints>()) {
    WindowProc = TWndMethod::Bind<&TControl::WndProc>(this);
    FFont->OnChange = TNotifyEvent::Bind<&TControl::FontObjectChanged>(this);
    FConstraints->OnChange = TNotifyEvent::Bind<&TControl::ConstraintsChanged>(this);
}

TControl::~TControl() {
    Destroying();
    // The derived parts are already destroyed here, so this runs TControl's own SetParent and not
    // an override.
    SetParent(nullptr);
}

void TControl::SetParentComponent(TComponent* parent) {
    if (auto* win = dynamic_cast<TWinControl*>(parent)) SetParent(win);
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == FParent) return;
    if (parent == this) throw EComponentError("A control cannot have itself as its parent");
    if (FParent != nullptr) {
        // Must come before the removal: Invalidate needs FParent to find the window on which the
        // old place is repainted.
        Invalidate();
        FParent->RemoveControl(this);
    }
    if (parent != nullptr) {
        parent->InsertControl(this);
        // Both read the new parent's values, so they follow the insertion; each does nothing
        // unless the control follows its parent.
        ParentFontChanged();
        ParentColorChanged();
    }
}

// Climbs to the topmost ancestor; null when that is not a form.
TCustomForm* TControl::ParentForm() const {
    const TControl* c = this;
    while (c->FParent != nullptr) c = c->FParent;
    return dynamic_cast<TCustomForm*>(const_cast<TControl*>(c));
}

void TControl::UpdateBoundsFields(int left, int top, int width, int height) {
    const bool resized = width != FWidth || height != FHeight;
    const bool changed = resized || left != FLeft || top != FTop;
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    // An aligned control's new bounds affect its siblings' layout. The fields are stored by now,
    // so a SetBounds with the same values coming back from Realign returns at once.
    if (changed && FParent != nullptr && FAlign != alNone) FParent->Realign();
    // Only a new size matters to the control's own children, whose positions are relative to it; a
    // mere move leaves them alone.
    if (resized)
        if (auto* win = dynamic_cast<TWinControl*>(this)) win->Realign();
}

void TControl::SetBounds(int left, int top, int width, int height) {
    // Runs before the comparison, so a request that the limits turn back into the present size
    // does nothing: at width 50 with minimum 50, asking for 30 changes nothing.
    FConstraints->Constrain(width, height);
    if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return;
    // Marks the old rectangle; the second call below marks the new one.
    Invalidate();
    UpdateBoundsFields(left, top, width, height);
    Invalidate();
}

RECT TControl::ClientRect() const { return {0, 0, FWidth, FHeight}; }

// Adds offsets up to the nearest control with a window, which Windows then converts. For a
// windowless control at (10, 20) in a panel with a window, (3, 4) becomes (13, 24) in the panel.
// Without such an ancestor the result stays relative to the topmost control.
POINT TControl::ClientToScreen(POINT p) {
    for (TControl* c = this; c != nullptr;) {
        if (auto* win = dynamic_cast<TWinControl*>(c)) {
            ::ClientToScreen(win->Handle(), &p);
            return p;
        }
        p.x += c->FLeft;
        p.y += c->FTop;
        c = c->FParent;
    }
    return p;
}

void TControl::SetAlign(TAlign align) {
    if (align == FAlign) return;
    FAlign = align;
    if (FParent != nullptr) FParent->Realign();
}

void TControl::SetVisible(bool visible) {
    if (visible == FVisible) return;
    FVisible = visible;
    VisibleChanged();
    NotifyWindowlessEvent(*this, EVENT_OBJECT_STATECHANGE, STATE_SYSTEM_INVISIBLE);
}

void TControl::VisibleChanged() {
    if (FParent == nullptr) return;
    if (FParent->HandleAllocated()) {
        RECT r = BoundsRect();
        InvalidateRect(FParent->Handle(), &r, TRUE);
    }
    if (FAlign != alNone) FParent->Realign();
}

void TControl::SetEnabled(bool enabled) {
    if (enabled == FEnabled) return;
    FEnabled = enabled;
    EnabledChanged();
    NotifyWindowlessEvent(*this, EVENT_OBJECT_STATECHANGE, STATE_SYSTEM_UNAVAILABLE);
}

void TControl::SetText(const std::string& text) {
    if (text == FText) return;
    FText = text;
    TextChanged();
    NotifyWindowlessEvent(*this, EVENT_OBJECT_NAMECHANGE);
}

void TControl::SetColor(TColor color) {
    // Cleared even when the colour is the same: setting a colour explicitly ends following the
    // parent.
    FParentColor = false;
    if (color == FColor) return;
    FColor = color;
    ColorChanged();
}

void TControl::SetParentColor(bool value) {
    FParentColor = value;
    if (value) ParentColorChanged();
}

void TControl::ParentColorChanged() {
    if (!FParentColor || FParent == nullptr || FParent->FColor == FColor) return;
    FColor = FParent->FColor;
    ColorChanged();
}

void TControl::SetParentFont(bool value) {
    FParentFont = value;
    if (value) ParentFontChanged();
}

void TControl::ParentFontChanged() {
    if (!FParentFont || FParent == nullptr) return;
    // While this is set, FontObjectChanged ignores changes to the font. Otherwise copying the
    // parent's font would count as the control's own choice and clear FParentFont.
    FTakingParentFont = true;
    FFont->Assign(FParent->FFont.get());
    FTakingParentFont = false;
    FontChanged();
}

void TControl::FontObjectChanged(TObject*) {
    if (FTakingParentFont) return;
    FParentFont = false;
    FontChanged();
}

// Fits the present bounds to the new limits: at width 200, a new maximum of 150 shrinks the
// control to 150. Lifting the limit later does not bring 200 back.
void TControl::ConstraintsChanged(TObject*) { SetBounds(FLeft, FTop, FWidth, FHeight); }

void TControl::SetCursor(TCursor cursor) {
    if (cursor == FCursor) return;
    FCursor = cursor;
    // Shows at once when the pointer is over the control already.
    auto* window = dynamic_cast<TWinControl*>(this);
    if (window == nullptr) window = FParent;
    POINT p;
    if (window != nullptr && window->HandleAllocated() && GetCursorPos(&p)) {
        HWND under = WindowFromPoint(p);
        // The same message Windows sends when the mouse moves over a client area, so the window
        // picks its cursor without waiting for a real move.
        if (under != nullptr) SendMessage(under, WM_SETCURSOR, WPARAM(under), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    }
}

void TControl::Invalidate() {
    if (FParent == nullptr || !FParent->HandleAllocated()) return;
    RECT r = BoundsRect();
    InvalidateRect(FParent->Handle(), &r, TRUE);
}

// UpdateWindow paints now instead of when the message queue runs empty. A control without a window
// is painted through its parent's.
void TControl::Repaint() {
    Invalidate();
    if (auto* win = dynamic_cast<TWinControl*>(this); win && win->HandleAllocated())
        UpdateWindow(win->Handle());
    else if (FParent != nullptr && FParent->HandleAllocated())
        UpdateWindow(FParent->Handle());
}

// Handles the message at once, without the queue; the result is 0 unless a handler sets one.
LRESULT TControl::Perform(UINT msg, WPARAM wParam, LPARAM lParam) {
    TMessage message{msg, wParam, lParam, 0};
    WindowProc(message);
    return message.Result;
}

void TControl::WndProc(TMessage& message) { Dispatch(message); }

void TControl::Dispatch(TMessage& message) {
    switch (message.Msg) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDBLCLK:
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP:
        case WM_MOUSEMOVE: MouseMessage(message); break;
        default: DefaultHandler(message);
    }
}

void TControl::DefaultHandler(TMessage&) {}

namespace {
TMouseButton ButtonOf(UINT msg) {
    switch (msg) {
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_RBUTTONDBLCLK: return mbRight;
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP:
        case WM_MBUTTONDBLCLK: return mbMiddle;
        default: return mbLeft;
    }
}
}  // namespace

void TControl::MouseMessage(TMessage& message) {
    // Read as signed numbers, since a captured mouse can be left of or above the control.
    const int x = GET_X_LPARAM(message.LParam);
    const int y = GET_Y_LPARAM(message.LParam);
    TShiftState shift = KeysToShiftState(message.WParam);
    const TMouseButton button = ButtonOf(message.Msg);
    switch (message.Msg) {
        case WM_MOUSEMOVE: MouseMove(shift, x, y); return;
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDBLCLK: shift.Include(ssDouble); [[fallthrough]];
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            // Only the left button closes what the focused control has dropped down.
            if (TCustomForm* form = ParentForm(); form != nullptr && button == mbLeft) form->SendCancelMode(this);
            // Windows sends a double click as down, up, double click, up. The first down arms the
            // click; the double click disarms it, so the second release raises no further Click.
            if (button == mbLeft) FClicked = !shift.Contains(ssDouble);
            if (shift.Contains(ssDouble) && button == mbLeft) DblClick();
            MouseDown(button, shift, x, y);
            return;
        default: {
            // Decided before MouseUp, whose handler could change the state. A release of any
            // button disarms: left down, right up, left up gives no Click.
            const bool click = button == mbLeft && FClicked && ClicksOnRelease();
            FClicked = false;
            MouseUp(button, shift, x, y);
            RECT r = ClientRect();
            // The release must fall inside the control, right and bottom edges excluded: at width
            // 100, x = 99 clicks and x = 100 does not.
            if (click && PtInRect(&r, POINT{x, y})) Click();
        }
    }
}

void TControl::Click() { OnClick(this); }
void TControl::DblClick() { OnDblClick(this); }
void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    OnMouseDown(this, button, shift, x, y);
}
void TControl::MouseMove(TShiftState shift, int x, int y) { OnMouseMove(this, shift, x, y); }
void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) { OnMouseUp(this, button, shift, x, y); }
