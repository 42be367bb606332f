#include <algorithm>

#include "controls/Controls.h"
#include "controls/Forms.h"
#include "core/ScopeGuards.h"
#include "windowing/Windows.h"

namespace {
const std::string kControlProp = "TWinControl";

bool IsMouseDown(UINT msg) {
    return msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN || msg == WM_LBUTTONDBLCLK ||
           msg == WM_RBUTTONDBLCLK || msg == WM_MBUTTONDBLCLK;
}
bool IsMouseUp(UINT msg) { return msg == WM_LBUTTONUP || msg == WM_RBUTTONUP || msg == WM_MBUTTONUP; }
}  // namespace

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
    Destroying();
    DestroyHandle();
    for (TControl* c : FControls) c->FParent = nullptr;
    FControls.clear();
    FTabList.clear();
}

TWinControl* TWinControl::FindControl(HWND hwnd) {
    return hwnd != nullptr ? static_cast<TWinControl*>(GetProp(hwnd, kControlProp)) : nullptr;
}

LRESULT TWinControl::StaticWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    TWinControl* control = FindControl(hwnd);
    if (control == nullptr && msg == WM_NCCREATE) {
        control = static_cast<TWinControl*>(reinterpret_cast<CREATESTRUCT*>(lParam)->lpCreateParams);
        SetProp(hwnd, kControlProp, control);
        control->FHandle = hwnd;
    }
    if (control == nullptr) return DefWindowProc(hwnd, msg, wParam, lParam);
    TMessage message{msg, wParam, lParam, 0};
    control->WindowProc(message);
    if (msg == WM_NCDESTROY) {
        RemoveProp(hwnd, kControlProp);
        control->FHandle = nullptr;
        control->FMouseControl = nullptr;
    }
    return message.Result;
}

void TWinControl::CreateParams(TCreateParams& params) const {
    params.Caption = GetText();
    params.Style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    if (GetVisible()) params.Style |= WS_VISIBLE;
    if (!GetEnabled()) params.Style |= WS_DISABLED;
    if (FTabStop) params.Style |= WS_TABSTOP;
    params.X = GetLeft();
    params.Y = GetTop();
    params.Width = GetWidth();
    params.Height = GetHeight();
    params.WinClassName = ClassName();
    params.ClassStyle = CS_DBLCLKS;
    params.DefWndProc = DefWindowProc;
}

void TWinControl::CreateWnd() {
    TCreateParams params;
    CreateParams(params);
    if (GetParent() != nullptr) params.WndParent = GetParent()->Handle();
    if (FHandle != nullptr) return;  // made while the parent's window was made
    if ((params.Style & WS_CHILD) && params.WndParent == nullptr)
        throw EComponentError("Control '" + GetName() + "' has no parent window");
    FDefWndProc = params.DefWndProc;
    WNDCLASS existing;
    if (!GetClassInfo(nullptr, params.WinClassName, &existing)) {
        WNDCLASS wc;
        wc.style = params.ClassStyle;
        wc.lpfnWndProc = StaticWndProc;
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        wc.lpszClassName = params.WinClassName;
        RegisterClass(wc);
    }
    if (CreateWindowEx(params.ExStyle, params.WinClassName, params.Caption, params.Style, params.X, params.Y,
                       params.Width, params.Height, params.WndParent, nullptr, nullptr, this) == nullptr)
        throw EComponentError("Error creating window for '" + GetName() + "'");
    for (TControl* c : FControls)
        if (auto* win = dynamic_cast<TWinControl*>(c); win != nullptr && !win->HandleAllocated()) win->CreateWnd();
    WindowMoved();
}

void TWinControl::DestroyWnd() {
    if (FHandle != nullptr) DestroyWindow(FHandle);
}

void TWinControl::DestroyHandle() {
    if (FHandle != nullptr) DestroyWnd();
}

void TWinControl::RecreateWnd() {
    if (FHandle == nullptr) return;
    DestroyHandle();
    CreateWnd();
}

HWND TWinControl::Handle() {
    if (FHandle == nullptr) {
        if (GetParent() != nullptr) GetParent()->Handle();
        if (FHandle == nullptr) CreateWnd();
    }
    return FHandle;
}

void TWinControl::InsertControl(TControl* control) {
    FControls.push_back(control);
    control->FParent = this;
    if (auto* win = dynamic_cast<TWinControl*>(control)) {
        FTabList.push_back(win);
        if (FHandle != nullptr) {
            if (win->HandleAllocated())
                ::SetParent(win->FHandle, FHandle);
            else
                win->CreateWnd();
        }
    }
    control->Invalidate();
    if (control->GetAlign() != alNone) Realign();
    if (FHandle != nullptr) NotifyWinEvent(EVENT_OBJECT_REORDER, FHandle, CHILDID_SELF);
}

void TWinControl::RemoveControl(TControl* control) {
    if (FMouseControl == control) FMouseControl = nullptr;
    if (auto* win = dynamic_cast<TWinControl*>(control)) {
        win->DestroyHandle();
        std::erase(FTabList, win);
    }
    std::erase(FControls, control);
    control->FParent = nullptr;
    if (control->GetAlign() != alNone) Realign();
    if (FHandle != nullptr) NotifyWinEvent(EVENT_OBJECT_REORDER, FHandle, CHILDID_SELF);
}

TControl* TWinControl::ControlAtPos(POINT p, bool allowDisabled) const {
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
        TControl* c = *it;
        RECT r = c->BoundsRect();
        if (c->GetVisible() && (allowDisabled || c->GetEnabled()) && PtInRect(&r, p)) return c;
    }
    return nullptr;
}

bool TWinControl::Focused() { return FHandle != nullptr && GetFocus() == FHandle; }

bool TWinControl::CanFocus() {
    for (TControl* c = this; c != nullptr; c = c->GetParent())
        if (!c->GetVisible() || !c->GetEnabled()) return false;
    return true;
}

void TWinControl::SetFocus() {
    if (!CanFocus()) throw EComponentError("Cannot focus a disabled or invisible window");
    ::SetFocus(Handle());
}

TTabOrder TWinControl::GetTabOrder() const {
    if (GetParent() == nullptr) return -1;
    const auto& list = GetParent()->FTabList;
    return static_cast<TTabOrder>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(TTabOrder order) {
    if (GetParent() == nullptr) return;
    auto& list = GetParent()->FTabList;
    std::erase(list, this);
    const size_t at = order < 0 ? list.size() : std::min(static_cast<size_t>(order), list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), this);
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
    GetConstraints()->Constrain(width, height);
    if (left == GetLeft() && top == GetTop() && width == GetWidth() && height == GetHeight()) return;
    if (FHandle != nullptr) SetWindowPos(FHandle, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    UpdateBoundsFields(left, top, width, height);
}

RECT TWinControl::ClientRect() const {
    RECT r;
    if (FHandle != nullptr) {
        GetClientRect(FHandle, &r);
        return r;
    }
    TCreateParams params;
    CreateParams(params);
    AdjustWindowRectEx(&r, params.Style, FALSE, params.ExStyle);
    return {0, 0, std::max(0, GetWidth() - (r.right - r.left)), std::max(0, GetHeight() - (r.bottom - r.top))};
}

void TWinControl::WindowMoved() {
    RECT r;
    if (FHandle == nullptr || !GetWindowRect(FHandle, &r)) return;
    if (HWND parent = ::GetParent(FHandle)) MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    const bool resized = r.right - r.left != GetWidth() || r.bottom - r.top != GetHeight();
    UpdateBoundsFields(r.left, r.top, r.right - r.left, r.bottom - r.top);
    if (resized) {
        Resize();
        return;
    }
    const RECT client = ClientRect();
    if (FAlignedWidth >= 0 && (client.right != FAlignedWidth || client.bottom != FAlignedHeight))
        FrameChanged(FAlignedWidth, FAlignedHeight);
}

void TWinControl::FrameChanged(int, int) {
    Realign();
    Resize();
}

void TWinControl::Realign() {
    if (FAligning) return;
    FAligning = true;
    RECT area = ClientRect();
    const int dx = FAlignedWidth < 0 ? 0 : area.right - FAlignedWidth;
    const int dy = FAlignedHeight < 0 ? 0 : area.bottom - FAlignedHeight;
    FAlignedWidth = area.right;
    FAlignedHeight = area.bottom;
    for (TControl* c : FControls) {
        if (c->GetAlign() != alNone || (dx == 0 && dy == 0)) continue;
        const TAnchors a = c->GetAnchors();
        int l = c->GetLeft(), t = c->GetTop(), w = c->GetWidth(), h = c->GetHeight();
        if (a.Contains(akRight)) (a.Contains(akLeft) ? w : l) += dx;
        if (a.Contains(akBottom)) (a.Contains(akTop) ? h : t) += dy;
        c->SetBounds(l, t, w, h);
    }
    for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
        for (TControl* c : FControls) {
            if (c->GetAlign() != align || !c->GetVisible()) continue;
            const int w = c->GetWidth(), h = c->GetHeight();
            switch (align) {
                case alTop:
                    c->SetBounds(area.left, area.top, area.right - area.left, h);
                    area.top += c->GetHeight();
                    break;
                case alBottom:
                    c->SetBounds(area.left, area.bottom - h, area.right - area.left, h);
                    area.bottom -= c->GetHeight();
                    break;
                case alLeft:
                    c->SetBounds(area.left, area.top, w, area.bottom - area.top);
                    area.left += c->GetWidth();
                    break;
                case alRight:
                    c->SetBounds(area.right - w, area.top, w, area.bottom - area.top);
                    area.right -= c->GetWidth();
                    break;
                default: c->SetBounds(area.left, area.top, area.right - area.left, area.bottom - area.top);
            }
        }
    }
    FAligning = false;
}

void TWinControl::Invalidate() {
    if (FHandle != nullptr) InvalidateRect(FHandle, nullptr, TRUE);
}

void TWinControl::VisibleChanged() {
    if (FHandle != nullptr)
        ShowWindow(FHandle, GetVisible() ? SW_SHOWNA : SW_HIDE);
    else if (GetVisible() && GetParent() != nullptr && GetParent()->HandleAllocated())
        CreateWnd();
    TControl::VisibleChanged();
}

void TWinControl::EnabledChanged() {
    if (FHandle != nullptr) EnableWindow(FHandle, GetEnabled());
    Invalidate();
}

void TWinControl::TextChanged() {
    if (FHandle != nullptr) SetWindowText(FHandle, GetText());
    Invalidate();
}

void TWinControl::ColorChanged() {
    Invalidate();
    NotifyChildren(false);
}

void TWinControl::FontChanged() {
    Invalidate();
    NotifyChildren(true);
}

void TWinControl::NotifyChildren(bool font) {
    for (TControl* c : FControls) font ? c->ParentFontChanged() : c->ParentColorChanged();
}

void TWinControl::EraseBackground(HDC dc) {
    HBRUSH brush = CreateSolidBrush(ColorToRGB(GetColor()));
    RECT r = ClientRect();
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

void TWinControl::PaintWindow(HDC) {}

void TWinControl::PaintHandler(HDC dc) {
    PaintWindow(dc);
    PaintControls(dc);
}

void TWinControl::PaintControls(HDC dc) {
    POINT origin;
    GetViewportOrgEx(dc, &origin);
    for (TControl* c : FControls) {
        if (dynamic_cast<TWinControl*>(c) != nullptr || !c->GetVisible()) continue;
        RECT r = c->BoundsRect();
        if (!RectVisible(dc, &r)) continue;
        const int saved = SaveDC(dc);
        IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
        SetViewportOrgEx(dc, origin.x + r.left, origin.y + r.top, nullptr);
        c->Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
        RestoreDC(dc, saved);
    }
}

bool TWinControl::SetCursorFromControl(TMessage& message) {
    if (reinterpret_cast<HWND>(message.WParam) != FHandle || LOWORD(static_cast<WPARAM>(message.LParam)) != HTCLIENT)
        return false;
    TCursor cursor = Screen->GetCursor();
    if (cursor == crDefault) {
        POINT p;
        GetCursorPos(&p);
        ScreenToClient(FHandle, &p);
        TControl* c = ControlAtPos(p);
        cursor = c != nullptr && dynamic_cast<TWinControl*>(c) == nullptr ? c->GetCursor() : crDefault;
        if (cursor == crDefault) cursor = GetCursor();
    }
    if (cursor == crDefault) return false;
    ::SetCursor(Screen->Cursors(cursor));
    message.Result = TRUE;
    return true;
}

void TWinControl::RouteMouse(TMessage& message) {
    const POINT p{GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)};
    TControl* target = FMouseControl;
    if (target == nullptr) {
        TControl* c = ControlAtPos(p);
        target = c != nullptr && dynamic_cast<TWinControl*>(c) == nullptr ? c : this;
    }
    if (IsMouseDown(message.Msg)) {
        FMouseControl = target;
        SetCapture(FHandle);
    }
    const bool up = IsMouseUp(message.Msg);
    if (up) FMouseControl = nullptr;
    // Also when a handler raises: it must not leave the mouse captured.
    TScopeExit releaseCapture([&] {
        if (up && FHandle != nullptr && GetCapture() == FHandle && FMouseControl == nullptr) ReleaseCapture();
    });
    if (target == this)
        MouseMessage(message);
    else
        target->Perform(message.Msg, message.WParam, MAKELPARAM(p.x - target->GetLeft(), p.y - target->GetTop()));
}

bool TWinControl::Reflect(TMessage& message) {
    HWND from = nullptr;
    switch (message.Msg) {
        case WM_COMMAND:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORSTATIC: from = reinterpret_cast<HWND>(message.LParam); break;
        case WM_NOTIFY: from = reinterpret_cast<const NMHDR*>(message.LParam)->hwndFrom; break;
        case WM_DRAWITEM: from = reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam)->hwndItem; break;
        default: return false;
    }
    TWinControl* control = FindControl(from);
    if (control == nullptr) return false;
    message.Result = control->Perform(CN_BASE + message.Msg, message.WParam, message.LParam);
    return true;
}

bool TWinControl::WantsKey(WORD) const { return false; }

void TWinControl::HandleChar(TMessage& message) {
    // A character beyond one byte (typed through the input method) has no KeyPress and
    // is no shortcut letter.
    if (message.WParam > 0xFF) {
        DefaultHandler(message);
        return;
    }
    if (message.Msg == WM_CHAR) {
        char c = static_cast<char>(message.WParam);
        KeyPress(c);
        if (c == 0) return;
        message.WParam = static_cast<unsigned char>(c);
    }
    // Alt+letter anywhere, or a plain letter where the focused control takes no characters,
    // presses the form's control that carries that letter.
    const bool shortcut = message.Msg == WM_SYSCHAR || !(Perform(WM_GETDLGCODE, 0, 0) & DLGC_WANTCHARS);
    if (shortcut && message.WParam >= ' ')
        if (TCustomForm* form = ParentForm(); form != nullptr && form->Perform(CM_DIALOGCHAR, message.WParam, 0) != 0)
            return;
    DefaultHandler(message);
}

void TWinControl::HandleKey(TMessage& message) {
    WORD key = static_cast<WORD>(message.WParam);
    // Ctrl+Tab and Ctrl+Page Up/Down switch pages from any control, even one that takes Tab.
    const bool pageKey = GetKeyState(VK_CONTROL) < 0 && (key == VK_TAB || key == VK_PRIOR || key == VK_NEXT);
    const bool dialogKey = pageKey || ((key == VK_RETURN || key == VK_ESCAPE || key == VK_TAB) && !WantsKey(key));
    if (message.Msg == WM_KEYDOWN && dialogKey)
        if (TCustomForm* form = ParentForm(); form != nullptr && form->Perform(CM_DIALOGKEY, key, 0) != 0) return;
    if (message.Msg == WM_KEYDOWN || message.Msg == WM_SYSKEYDOWN)
        KeyDown(key, KeyboardShiftState());
    else
        KeyUp(key, KeyboardShiftState());
    if (key == 0) return;
    DefaultHandler(message);
}

void TWinControl::KeyDown(WORD& key, TShiftState shift) { OnKeyDown(this, key, shift); }
void TWinControl::KeyPress(char& key) { OnKeyPress(this, key); }
void TWinControl::KeyUp(WORD& key, TShiftState shift) { OnKeyUp(this, key, shift); }

void TWinControl::Broadcast(TMessage& message) {
    for (TControl* c : FControls) {
        if (!c->GetVisible() || !c->GetEnabled()) continue;
        message.Result = c->Perform(message.Msg, message.WParam, message.LParam);
        if (message.Result != 0) return;
    }
}

void TWinControl::Dispatch(TMessage& message) {
    switch (message.Msg) {
        case WM_PAINT: {
            if (message.WParam != 0) {
                PaintHandler(reinterpret_cast<HDC>(message.WParam));
                return;
            }
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(FHandle, &ps);
            PaintHandler(dc);
            EndPaint(FHandle, &ps);
            return;
        }
        case WM_ERASEBKGND:
            EraseBackground(reinterpret_cast<HDC>(message.WParam));
            message.Result = 1;
            return;
        case WM_WINDOWPOSCHANGED: {
            DefaultHandler(message);
            // A window only shown, hidden or restacked keeps its bounds and its client area.
            const auto* pos = reinterpret_cast<const WINDOWPOS*>(message.LParam);
            constexpr UINT kKept = SWP_NOMOVE | SWP_NOSIZE;
            if (pos == nullptr || (pos->flags & kKept) != kKept || (pos->flags & SWP_FRAMECHANGED) != 0) WindowMoved();
            return;
        }
        case WM_SETCURSOR:
            if (!SetCursorFromControl(message)) DefaultHandler(message);
            return;
        case WM_SETFOCUS:
            DefaultHandler(message);
            if (TCustomForm* form = ParentForm()) form->FocusChanged(this);
            DoEnter();
            return;
        case WM_KILLFOCUS:
            DefaultHandler(message);
            DoExit();
            return;
        case WM_GETOBJECT: message.Result = AccessibleObjectResult(GetAccessibleObject()); return;
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP: HandleKey(message); return;
        case WM_CHAR:
        case WM_SYSCHAR: HandleChar(message); return;
        case CM_DIALOGKEY:
        case CM_DIALOGCHAR: Broadcast(message); return;
        case WM_COMMAND:
        case WM_NOTIFY:
        case WM_DRAWITEM:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORSTATIC:
            if (!Reflect(message)) DefaultHandler(message);
            return;
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDBLCLK:
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP: RouteMouse(message); return;
        default: TControl::Dispatch(message);
    }
}

void TWinControl::DefaultHandler(TMessage& message) {
    if (FHandle == nullptr) return;
    message.Result =
        CallWindowProc(FDefWndProc ? FDefWndProc : DefWindowProc, FHandle, message.Msg, message.WParam, message.LParam);
}
