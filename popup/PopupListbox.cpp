// The popup list box: its type information, window, opening and closing, keys and mouse, the
// hooks it installs while shown, and the caret-anchored list that opens after a pause.
#include "popup/PopCtrls.h"

#include <algorithm>

#include "core/ClassBuilder.h"
#include "core/ScopeGuards.h"
#include "windowing/ControlSupport.h"

// Type information

#define OI_POPUP_EVENT_TYPE(Name, ...)                                   \
    PTypeInfo TypeInfo_##Name() {                                        \
        static const TTypeInfo info = MakeEventType<__VA_ARGS__>(#Name); \
        return &info;                                                    \
    }

OI_POPUP_EVENT_TYPE(TSendValueEvent, TObject*, int, std::string&, int&, bool&)
OI_POPUP_EVENT_TYPE(TPopupEvent, TObject*, int&, POINT&)
OI_POPUP_EVENT_TYPE(TGetItemsEvent, TObject*, int, TStrings*)
OI_POPUP_EVENT_TYPE(TCancelModeEvent, TObject*, TCMCancelMode&, bool&)

const TClass& TPopupListbox::StaticClass() {
    using T = TPopupListbox;
    static const TClass& cls =
        TClassBuilder<T, TListBox>("TPopupListbox")
            .Property("OnCloseUp", TypeInfo_TNotifyEvent(), &T::OnCloseUp, &T::OnCloseUp)
            .Property("OnControlChanged", TypeInfo_TNotifyEvent(), &T::OnControlChanged, &T::OnControlChanged)
            .Property("OnSendValue", TypeInfo_TSendValueEvent(), &T::OnSendValue, &T::OnSendValue)
            .Property("OnGetItems", TypeInfo_TGetItemsEvent(), &T::OnGetItems, &T::OnGetItems)
            .Property("OnPopup", TypeInfo_TPopupEvent(), &T::OnPopup, &T::OnPopup)
            .Property("OnCancelMode", TypeInfo_TCancelModeEvent(), &T::OnCancelMode, &T::OnCancelMode)
            .Build();
    return cls;
}

// Construction, window and item drawing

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

// Opening under an anchor or at a caret, closing and delivering the pick

bool TPopupListbox::CanDropDown(HWND wnd) { return !FDroppedDown && GetItems()->Count() > 0 && IsWindowVisible(wnd); }

void TPopupListbox::ShowAt(POINT pos, int width, int height) {
    SetWindowPos(Handle(), nullptr, pos.x, pos.y, width, height, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    FDroppedDown = true;
}

void TPopupListbox::DropDownAt(TWinControl* control, HWND wnd, POINT pos, int anchorHeight, int width, int listHeight) {
    if (!CanDropDown(wnd)) return;
    SetEditWindow(wnd);
    SetAnchorControl(control);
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
    if (GetTextExtentPoint32(dc, "国", &size)) caretHeight = size.cy;
    ReleaseDC(wnd, dc);
    POINT pos{};
    GetCaretPos(&pos);
    ::ClientToScreen(wnd, &pos);
    const int widest = WidestItem();
    const int width = widest + GetSystemMetrics(SM_CXVSCROLL) + 2 * GetSystemMetrics(SM_CXBORDER) + 6;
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
    SelectObject(dc, oldFont);
    ReleaseDC(Handle(), dc);
    return widest;
}

void TPopupListbox::FitToScreen(POINT& pos, int anchorHeight, int width, int height) const {
    pos.y += anchorHeight;
    if (GetSystemMetrics(SM_CYSCREEN) < pos.y + height) pos.y -= height + anchorHeight;
    if (GetSystemMetrics(SM_CXSCREEN) < pos.x + width) pos.x -= width;
}

void TPopupListbox::CloseUp(bool accept) {
    if (!FDroppedDown) return;
    HWND editWindow = FEditWindow;
    SetEditWindow(nullptr);
    SetAnchorControl(nullptr);
    if (HWND capture = GetCapture()) SendMessage(capture, WM_CANCELMODE, 0, 0);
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
    FDroppedDown = false;
    if (FCloseResult == crAccepted) SendValue(editWindow, FSelectedValue, 0);
    OnCloseUp(this);
}

void TPopupListbox::SendValue(HWND wnd, std::string s, int offset) {
    bool autoSend = true;
    if (OnSendValue) {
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
    const auto caret = static_cast<LPARAM>(static_cast<int>(start) + offset);
    SendMessage(wnd, EM_SETSEL, static_cast<WPARAM>(caret), caret);
    SendMessage(wnd, EM_SETMODIFY, 1, 0);
}

// Keys (prefix search on the characters typed into the edit window) and mouse (a release
// inside accepts)

void TPopupListbox::Dispatch(TMessage& message) {
    switch (message.Msg) {
        case WM_CHAR: WMChar(message); break;
        case WM_TIMER:
            StopTimer();
            DelayedPopup();
            return;
        default: break;
    }
    TListBox::Dispatch(message);
}

void TPopupListbox::WMChar(TMessage& message) {
    const auto code = static_cast<char32_t>(message.WParam);
    switch (code) {
        case 8:
            FSearchText.clear();
            SetItemIndex(-1);
            break;
        case 13: CloseUp(true); break;
        case 27: CloseUp(false); break;
        default: {
            if (code < 32) return;
            // Characters arrive whole (a code point), so a multi-byte character is tried
            // with all its bytes at once.
            const std::string typed =
                code < 128 ? std::string(1, static_cast<char>(code)) : ToUtf8(std::u32string(1, code));
            if (SelectPrefix(FSearchText + typed)) FSearchText += typed;
        }
    }
    message.WParam = 0;
}

bool TPopupListbox::SelectPrefix(const std::string& s) {
    return Perform(LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(s.c_str())) != LB_ERR;
}

bool TPopupListbox::PointInside(int x, int y) const { return x > 0 && x < GetWidth() && y > 0 && y < GetHeight(); }

void TPopupListbox::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TListBox::MouseUp(button, shift, x, y);
    if (PointInside(x, y)) CloseUp(true);
}

bool TPopupListbox::WantsKey(WORD key) const { return key == VK_RETURN || key == VK_ESCAPE || TListBox::WantsKey(key); }

// The two hooks of a shown list: the edit window's procedure, whose keys go to the list, and
// the anchor control's handler, which watches for clicks elsewhere

void TPopupListbox::SetEditWindow(HWND wnd) {
    if (wnd == FEditWindow) return;
    if (FEditWindow != nullptr) {
        SetWindowLongPtr(FEditWindow, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(FOldEditProc));
        FEditWindow = nullptr;
        FOldEditProc = nullptr;
    }
    FEditWindow = wnd;
    if (wnd == nullptr) return;
    FOldEditProc = reinterpret_cast<WNDPROC>(GetWindowLongPtr(wnd, GWL_WNDPROC));
    SetWindowLongPtr(wnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(FEditProcStub->Proc()));
}

void TPopupListbox::SetAnchorControl(TWinControl* control) {
    if (control == FAnchorControl) return;
    if (FAnchorControl != nullptr) {
        TWinControl* old = FAnchorControl;
        old->WindowProc = FOldControlProc;
        FOldControlProc = {};
        FAnchorControl = nullptr;
        Unwatch(old);
    }
    FAnchorControl = control;
    if (control == nullptr) return;
    control->FreeNotification(this);
    FOldControlProc = control->WindowProc;
    control->WindowProc = TWndMethod::Bind<&TPopupListbox::ControlWindowProc>(this);
}

LRESULT TPopupListbox::EditWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_KEYDOWN:
        case WM_CHAR: return Perform(msg, wParam, lParam);
        case WM_DESTROY:
        case WM_KILLFOCUS:
        case WM_WINDOWPOSCHANGED: {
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
        if (cancel.Sender != FAnchorControl && cancel.Sender != this) {
            bool canClose = true;
            OnCancelMode(this, cancel, canClose);
            if (canClose) CloseUp(false);
        }
    }
    saved(message);
}

void TPopupListbox::Unwatch(TComponent* component) {
    if (component != FAnchorControl && component != FDelayedControl) RemoveFreeNotification(component);
}

// The caret-anchored list that opens after a pause, with items fetched for a kind of values

void TPopupListbox::DelayPopup(TWinControl* control, HWND wnd, int32_t kind, UINT delay) {
    TWinControl* old = FDelayedControl;
    FDelayedControl = control;
    if (old != nullptr) Unwatch(old);
    if (control != nullptr) control->FreeNotification(this);
    FDelayedWindow = wnd;
    Kind = kind;
    SetTimer(Handle(), PopupTimer, delay, nullptr);
}

void TPopupListbox::StopTimer() { KillTimer(Handle(), PopupTimer); }

void TPopupListbox::DelayedPopup() {
    if (FDelayedControl == nullptr) return;
    TStrings* items = GetItems();
    if (AlwaysRefresh || Kind != FLastKind || items->Count() == 0) {
        FLastKind = Kind;
        items->BeginUpdate();
        TScopeExit endUpdate([items] { items->EndUpdate(); });
        items->Clear();
        OnGetItems(this, Kind, items);
    }
    if (items->Count() > 0) PopupAtCaret(FDelayedControl, FDelayedWindow);
}
