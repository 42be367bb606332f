// The drop-down-list combo box ("COMBOBOX" with CBS_DROPDOWNLIST): a closed face showing the
// selected item beside a drop-down button, and a list box of its own that floats on the
// desktop under the face (above it when there is no room below) while it is open.
#include <algorithm>
#include <memory>
#include "windowing/ControlSupport.h"
#include "windowing/Drawing.h"
#include "windowing/FrameDrawing.h"
#include "windowing/Input.h"
#include "windowing/MessageLoop.h"
#include "windowing/StandardControls.h"
#include "windowing/SystemMetrics.h"
#include "windowing/TextDrawing.h"
#include "windowing/WindowApi.h"
#include "windowing/internal/StandardAccessible.h"

namespace {
// Joins a closed face to a list box that holds the items and the selection. Item messages are
// forwarded to the list, and after a change the selected text is copied into the combo's window
// text, which the face paints. The list's window procedure is replaced by ListMessage, which
// watches the captured mouse while the list is open. DropDown and CloseUp are the two ends of that
// open state, and ReportSelection tells the owner when the selection differs from the one it last
// knew.
constexpr int FaceMargin = 3;

struct ComboState {
    HWND owner = nullptr;
    HWND list = nullptr;
    // Owns the procedure the list window calls, so it must outlive that window. It does: the list
    // is destroyed at WM_DESTROY and this state is freed later, at WM_NCDESTROY.
    std::unique_ptr<WindowProcEntry> listHook;
    // The list's own procedure, which gets the messages that ListMessage does not handle itself.
    WNDPROC listProc = nullptr;
    HFONT font = nullptr;
    bool dropped = false;
    bool focused = false;
    int dropDownCount = ComboDropDownCount;
    // The selection when the list opened (restored by a cancel) and the one the owner knows.
    LRESULT openedWith = -1;
    LRESULT reported = -1;
};

ControlStates<ComboState>& States() {
    static ControlStates<ComboState> states;
    return states;
}

// The list holds the only copy of the current selection; a negative result means nothing is
// selected.
LRESULT Current(const ComboState& s) { return SendMessage(s.list, LB_GETCURSEL, 0, 0); }

// Keeps the face and the window's text (the selected item) up to date.
void ShowSelection(HWND hwnd, const ComboState& s) {
    const LRESULT index = Current(s);
    std::string text;
    if (index >= 0) {
        // One extra byte makes room for the terminating zero: for "Red" the buffer is 4 long,
        // LB_GETTEXT returns 3, and the second resize cuts the zero off.
        text.resize(std::size_t(SendMessage(s.list, LB_GETTEXTLEN, WPARAM(index), 0)) + 1);
        text.resize(std::size_t(SendMessage(s.list, LB_GETTEXT, WPARAM(index), reinterpret_cast<LPARAM>(text.data()))));
    }
    // Goes straight to DefWindowProc to store the text without passing through this control's own
    // procedure. With no selection the text becomes empty.
    DefWindowProc(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    InvalidateRect(hwnd, nullptr, FALSE);
}

void ReportSelection(HWND hwnd, ComboState& s) {
    ShowSelection(hwnd, s);
    if (Current(s) != s.reported) {
        // Recorded before the owner is told, so a call back into the combo from its CBN_SELCHANGE
        // handler does not report the same change twice.
        s.reported = Current(s);
        NotifyOwner(s.owner, hwnd, CBN_SELCHANGE);
    }
}

void CloseUp(HWND hwnd, ComboState& s, bool accept) {
    if (!s.dropped) return;
    // Cleared first because releasing the capture sends WM_CAPTURECHANGED to the list, and
    // ListMessage would otherwise close it a second time.
    s.dropped = false;
    if (GetCapture() == s.list) ReleaseCapture();
    SetWindowPos(s.list, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    // Put back before reporting. If the list opened on item 2 and the pointer only highlighted
    // item 5, a cancel returns to 2 and the owner hears of no change. If the arrow keys had
    // already reported 5, the return to 2 is reported too.
    if (!accept) SendMessage(s.list, LB_SETCURSEL, WPARAM(s.openedWith), 0);
    ReportSelection(hwnd, s);
    NotifyOwner(s.owner, hwnd, CBN_CLOSEUP);
}

void DropDown(HWND hwnd, ComboState& s) {
    if (s.dropped) return;
    // Sent before the items are counted, so an owner may fill the list in its handler and the
    // height still fits.
    NotifyOwner(s.owner, hwnd, CBN_DROPDOWN);
    const int count = int(SendMessage(s.list, LB_GETCOUNT, 0, 0));
    // An empty list still opens one row high. With 20 items, a limit of 8 and rows of 16, the
    // height is 8 * 16 + 2 = 130, the 2 being for the border.
    const int rows = std::clamp(count, 1, s.dropDownCount);
    const int height = rows * int(SendMessage(s.list, LB_GETITEMHEIGHT, 0, 0)) + 2;
    RECT face;
    GetWindowRect(hwnd, &face);
    // Opens upwards when the list would pass the screen's lower edge: a face ending at 700 and a
    // height of 130 give 830, too much for a screen of 768.
    const int y = face.bottom + height > GetSystemMetrics(SM_CYSCREEN) ? face.top - height : face.bottom;
    s.openedWith = Current(s);
    SetWindowPos(s.list, HWND_TOPMOST, face.left, y, face.right - face.left, height, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    // Scrolls so that the selection is the last visible row: item 10 with 8 rows gives top index
    // 3, showing 3 to 10. Near the start the index stops at 0.
    if (s.openedWith >= 0)
        SendMessage(s.list, LB_SETTOPINDEX, WPARAM(std::max<LRESULT>(0, s.openedWith - rows + 1)), 0);
    // Set only once the list is in place, so messages caused by showing it go straight to its own
    // procedure.
    s.dropped = true;
    // With the capture, presses elsewhere also reach the list, which is how a click outside can
    // close it.
    SetCapture(s.list);
    InvalidateRect(hwnd, nullptr, FALSE);
}

bool InsideList(HWND list, LPARAM lParam) {
    RECT client;
    GetClientRect(list, &client);
    return PtInRect(&client, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
}

// The open list has the mouse capture: a press outside it cancels, a release on an item
// picks that item, and the pointer over an item highlights it.
LRESULT ListMessage(HWND combo, HWND list, UINT msg, WPARAM wParam, LPARAM lParam) {
    ComboState* s = States().Find(combo);
    // Without the combo's state the original list procedure can't be looked up, so default
    // handling takes over.
    if (!s) return DefWindowProc(list, msg, wParam, lParam);
    if (s->dropped) {
        switch (msg) {
            case WM_LBUTTONDOWN:
            case WM_RBUTTONDOWN:
                if (!InsideList(list, lParam)) {
                    CloseUp(combo, *s, false);
                    return 0;
                }
                break;
            case WM_MOUSEMOVE:
                // A move with the left button held is left to the list's own procedure.
                if (InsideList(list, lParam) && !(wParam & MK_LBUTTON)) {
                    const LRESULT hit = SendMessage(list, LB_ITEMFROMPOINT, 0, lParam);
                    // A non-zero high word means the point is not on an item, and the low word is
                    // then just the nearest one. The highlight moves the list's selection without
                    // telling the owner until the list closes.
                    if (HIWORD(std::uintptr_t(hit)) == 0)
                        SendMessage(list, LB_SETCURSEL, LOWORD(std::uintptr_t(hit)), 0);
                    return 0;
                }
                break;
            case WM_LBUTTONUP:
                // A release outside is swallowed and the list stays open. This matters for the
                // click that opened it, since its release over the face also arrives here.
                if (InsideList(list, lParam)) {
                    const LRESULT hit = SendMessage(list, LB_ITEMFROMPOINT, 0, lParam);
                    if (HIWORD(std::uintptr_t(hit)) == 0)
                        SendMessage(list, LB_SETCURSEL, LOWORD(std::uintptr_t(hit)), 0);
                    // Also reached on the blank area below the items, where the selection stays as
                    // it was and is accepted.
                    CloseUp(combo, *s, true);
                }
                return 0;
            case WM_CAPTURECHANGED:
                // Another window took the capture, so the list closes as cancelled. The list's own
                // procedure sees the message first, to end any tracking of its own.
                if (reinterpret_cast<HWND>(lParam) != list) {
                    const LRESULT result = CallWindowProc(s->listProc, list, msg, wParam, lParam);
                    CloseUp(combo, *s, false);
                    return result;
                }
                break;
            default: break;
        }
    }
    return CallWindowProc(s->listProc, list, msg, wParam, lParam);
}

void CreateList(HWND hwnd, ComboState& s) {
    RECT r;
    GetClientRect(hwnd, &r);
    s.list = CreateWindowEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, WC_LISTBOX, "",
                            WS_CHILD | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT, 0,
                            0, r.right, 100, hwnd, reinterpret_cast<HMENU>(std::uintptr_t(GetDlgCtrlID(hwnd))), nullptr,
                            nullptr);
    // On the desktop the list is not clipped by the combo or its parents. It is created under the
    // combo first because a control's notifications go to the parent it was created with.
    SetParent(s.list, nullptr);
    // Captures the window handle, not the state, so ListMessage can look the state up and notice
    // when it is gone.
    s.listHook = std::make_unique<WindowProcEntry>([hwnd](HWND list, UINT msg, WPARAM wParam, LPARAM lParam) {
        return ListMessage(hwnd, list, msg, wParam, lParam);
    });
    s.listProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtr(s.list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(s.listHook->Proc())));
}

void Paint(HWND hwnd, const ComboState& s, WPARAM paintDC) {
    ControlDC cdc(hwnd, s.font, ControlDC::Use::Paint, paintDC);
    HDC dc = cdc.Get();
    const bool enabled = IsWindowEnabled(hwnd);
    HBRUSH back = ControlColors(s.owner, hwnd, dc, WM_CTLCOLORLISTBOX, enabled ? COLOR_WINDOW : COLOR_BTNFACE,
                                enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
    RECT r;
    GetClientRect(hwnd, &r);
    DrawEdge(dc, &r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    FillRect(dc, &r, back);
    RECT button = r;
    // Keeps the button within the face when the face is narrower than a scroll bar.
    button.left = std::max(r.left, r.right - GetSystemMetrics(SM_CXVSCROLL));
    DrawFrameControl(dc, &button, DFC_SCROLL,
                     DFCS_SCROLLCOMBOBOX | (s.dropped ? DFCS_PUSHED | DFCS_FLAT : 0) | (enabled ? 0 : DFCS_INACTIVE));
    RECT text{r.left + 1, r.top + 1, button.left - 1, r.bottom - 1};
    SetBkMode(dc, TRANSPARENT);
    // While the list is open the highlight belongs to its row, so the face is drawn plain.
    const bool highlighted = s.focused && !s.dropped && enabled;
    if (highlighted) {
        FillRect(dc, &text, GetSysColorBrush(COLOR_HIGHLIGHT));
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    }
    RECT label = text;
    label.left += 2;
    // DT_NOPREFIX shows an "&" in an item as it is instead of underlining the next letter.
    DrawText(dc, GetWindowText(hwnd), &label, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (highlighted) DrawFocusRect(dc, &text);
}

// Keys move the selection whether the list is open or not; F4 and Alt+Up/Down open and
// close it, Enter and Escape close an open list.
void KeyDown(HWND hwnd, ComboState& s, WPARAM vk) {
    const bool alt = GetKeyState(VK_MENU) < 0;
    if (vk == VK_F4 || (alt && (vk == VK_DOWN || vk == VK_UP))) {
        if (s.dropped)
            CloseUp(hwnd, s, true);
        else
            DropDown(hwnd, s);
        return;
    }
    if (s.dropped && (vk == VK_RETURN || vk == VK_ESCAPE)) {
        CloseUp(hwnd, s, vk == VK_RETURN);
        return;
    }
    switch (vk) {
        case VK_UP:
        case VK_DOWN:
        case VK_PRIOR:
        case VK_NEXT:
        case VK_HOME:
        case VK_END:
            // The list works out the new position, so arrows, paging, Home and End behave as in a
            // plain list box. The owner is told only if the selection really moved.
            SendMessage(s.list, WM_KEYDOWN, vk, 0);
            ReportSelection(hwnd, s);
            break;
        default: break;
    }
}

LRESULT ForwardToList(HWND hwnd, ComboState& s, UINT msg, WPARAM wParam, LPARAM lParam) {
    static const std::pair<UINT, UINT> map[] = {
        {CB_ADDSTRING, LB_ADDSTRING},
        {CB_INSERTSTRING, LB_INSERTSTRING},
        {CB_DELETESTRING, LB_DELETESTRING},
        {CB_RESETCONTENT, LB_RESETCONTENT},
        {CB_GETCOUNT, LB_GETCOUNT},
        {CB_GETCURSEL, LB_GETCURSEL},
        {CB_SETCURSEL, LB_SETCURSEL},
        {CB_GETLBTEXT, LB_GETTEXT},
        {CB_GETLBTEXTLEN, LB_GETTEXTLEN},
        {CB_GETITEMDATA, LB_GETITEMDATA},
        {CB_SETITEMDATA, LB_SETITEMDATA},
        {CB_FINDSTRING, LB_FINDSTRING},
        {CB_FINDSTRINGEXACT, LB_FINDSTRINGEXACT},
        {CB_SELECTSTRING, LB_SELECTSTRING},
    };
    for (const auto& [cb, lb] : map) {
        if (cb == msg) {
            const LRESULT result = SendMessage(s.list, lb, wParam, lParam);
            // A selection set by message counts as known to the owner: after CB_SETCURSEL with 3,
            // reported is 3 and no CBN_SELCHANGE is sent for it.
            s.reported = Current(s);
            ShowSelection(hwnd, s);
            return result;
        }
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

LRESULT Handle(HWND hwnd, ComboState& s, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_CREATE: CreateList(hwnd, s); return s.list ? 0 : -1;
        case WM_DESTROY:
            // Having been moved to the desktop, the list is no longer a child and would not be
            // destroyed along with the combo.
            if (s.list) DestroyWindow(s.list);
            s.list = nullptr;
            return 0;
        // The dispatcher has already stored the font for the face; this passes it on to the list.
        case WM_SETFONT: SendMessage(s.list, WM_SETFONT, wParam, lParam); return 0;
        case WM_PAINT: Paint(hwnd, s, wParam); return 0;
        case WM_SETFOCUS:
            s.focused = true;
            InvalidateRect(hwnd, nullptr, FALSE);
            NotifyOwner(s.owner, hwnd, CBN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            // Closes first, so the owner gets CBN_CLOSEUP before CBN_KILLFOCUS.
            CloseUp(hwnd, s, false);
            s.focused = false;
            InvalidateRect(hwnd, nullptr, FALSE);
            NotifyOwner(s.owner, hwnd, CBN_KILLFOCUS);
            return 0;
        // An open list asks for all keys so that Enter and Escape reach KeyDown instead of acting
        // on the dialog.
        case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS | (s.dropped ? DLGC_WANTALLKEYS : 0);
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN: KeyDown(hwnd, s, wParam); return 0;
        case WM_CHAR:
            SendMessage(s.list, WM_CHAR, wParam, lParam);
            ReportSelection(hwnd, s);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            if (GetFocus() != hwnd) SetFocus(hwnd);
            if (s.dropped)
                CloseUp(hwnd, s, false);
            else
                DropDown(hwnd, s);
            return 0;
        // The list's own notifications end here; the owner learns of changes through
        // ReportSelection.
        case WM_COMMAND: return 0;
        case CB_SHOWDROPDOWN:
            if (wParam)
                DropDown(hwnd, s);
            else
                CloseUp(hwnd, s, true);
            return TRUE;
        case CB_GETDROPPEDSTATE: return s.dropped;
        case CB_SETMINVISIBLE:
            if (LONG_PTR(wParam) < 1) return FALSE;
            s.dropDownCount = int(wParam);
            return TRUE;
        case CB_GETMINVISIBLE: return s.dropDownCount;
        case CB_SETITEMHEIGHT:
            // An index of -1 means the face and not the list's rows. The margin is added above and
            // below, so a height of 15 makes the window 21 high.
            if (LONG_PTR(wParam) == -1) {
                RECT r;
                GetWindowRect(hwnd, &r);
                SetWindowPos(hwnd, nullptr, 0, 0, r.right - r.left, int(lParam) + 2 * FaceMargin,
                             SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
                return CB_OKAY;
            }
            return SendMessage(s.list, LB_SETITEMHEIGHT, 0, lParam);
        case CB_GETITEMHEIGHT:
            if (LONG_PTR(wParam) == -1) {
                RECT r;
                GetClientRect(hwnd, &r);
                return r.bottom - 2 * FaceMargin;
            }
            return SendMessage(s.list, LB_GETITEMHEIGHT, 0, 0);
        default: return ForwardToList(hwnd, s, msg, wParam, lParam);
    }
}
}  // namespace

LRESULT ComboBoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_GETOBJECT) return AccessibleObjectResult(ComboBoxAccessible());
    return States().Dispatch(hwnd, msg, wParam, lParam, Handle);
}
