// Buttons ("BUTTON"): push and default push buttons, owner-drawn buttons, check boxes and
// the group box. A button is pressed by the mouse (released over it) or by Space, and by
// BM_CLICK; each press sends BN_CLICKED.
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
// Draws and runs push buttons, check boxes, owner-drawn buttons and group boxes through one
// procedure, telling them apart by the type bits of the window style. ButtonProc passes messages
// to the shared dispatcher, which finds the window's state and calls Handle. Mouse and Space input
// change the pushed look through SetPushed and end in Click, which tells the owner. Input never
// draws: it changes the state and invalidates, and a later WM_PAINT reads that state and picks the
// routine for the type.
constexpr int CheckSize = 13;

struct ButtonState {
    HWND owner = nullptr;
    HFONT font = nullptr;
    // The drawn look, kept apart from the press itself. When a held mouse is dragged off the
    // button, pushed goes false while tracking stays true, so moving back over it presses it
    // again.
    bool pushed = false;
    LRESULT check = BST_UNCHECKED;
    bool focused = false;
    bool tracking = false;
    bool spaceDown = false;
};

// One table serves all button windows. It is built on first use, so it does not depend on the
// order of static initialization.
ControlStates<ButtonState>& States() {
    static ControlStates<ButtonState> states;
    return states;
}

// The type is one value within the masked bits, not a set of flags, so it is compared with ==. It
// is read each time because BM_SETSTYLE can change it on a live window.
DWORD TypeOf(HWND hwnd) { return DWORD(GetWindowLong(hwnd, GWL_STYLE)) & BS_TYPEMASK; }
bool IsCheck(DWORD type) { return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX; }

// Invalidates only on a real change, so a stream of mouse moves during a drag causes no needless
// repaints.
void SetPushed(HWND hwnd, ButtonState& s, bool pushed) {
    if (s.pushed != pushed) {
        s.pushed = pushed;
        InvalidateRect(hwnd, nullptr, FALSE);
    }
}

// An automatic check box flips before the owner hears of it, so a BN_CLICKED handler that sends
// BM_GETCHECK gets the new value. A plain BS_CHECKBOX keeps its check until BM_SETCHECK. The
// notification comes last because the owner may destroy the button while handling it, which frees
// `s`.
void Click(HWND hwnd, ButtonState& s) {
    if (!IsWindowEnabled(hwnd) || TypeOf(hwnd) == BS_GROUPBOX) return;
    if (TypeOf(hwnd) == BS_AUTOCHECKBOX) {
        s.check = s.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
        InvalidateRect(hwnd, nullptr, FALSE);
    }
    NotifyOwner(s.owner, hwnd, BN_CLICKED);
}

// Under capture the pointer can lie left of or above the window, so the coordinates are read as
// signed. The right and bottom edges count as outside: at a width of 75, x = 74 is in and x = 75
// is out.
bool Inside(HWND hwnd, LPARAM lParam) {
    RECT client;
    GetClientRect(hwnd, &client);
    return PtInRect(&client, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
}

// The caption, embossed when disabled.
void Caption(HDC dc, const std::string& text, RECT r, UINT format, bool enabled) {
    SetBkMode(dc, TRANSPARENT);
    if (enabled) {
        DrawText(dc, text, &r, format);
        return;
    }
    RECT shadow = r;
    // The light copy goes one pixel down and right and is drawn first; the gray text must then
    // cover it, leaving only a bright edge.
    OffsetRect(&shadow, 1, 1);
    SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
    DrawText(dc, text, &shadow, format);
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    DrawText(dc, text, &r, format);
}

void PaintPush(HWND hwnd, const ButtonState& s, HDC dc, RECT r, bool enabled) {
    if (TypeOf(hwnd) == BS_DEFPUSHBUTTON) {
        FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
        // The default frame takes one pixel on each side, and the face, caption and focus
        // rectangle are all placed within what is left.
        InflateRect(&r, -1, -1);
    }
    DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (s.pushed ? DFCS_PUSHED : 0));
    RECT text = r;
    // Only the caption moves with the press; the focus rectangle below stays put because it is
    // taken from `r`.
    if (s.pushed) OffsetRect(&text, 1, 1);
    Caption(dc, GetWindowText(hwnd), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE, enabled);
    if (s.focused) {
        InflateRect(&r, -3, -3);
        DrawFocusRect(dc, &r);
    }
}

void PaintCheck(HWND hwnd, const ButtonState& s, HDC dc, RECT r, bool enabled, HBRUSH back) {
    FillRect(dc, &r, back);
    // Centres the box vertically: in a client area 21 high, top is (21 - 13) / 2 = 4 and bottom
    // becomes 17. The bottom is filled in afterwards because it depends on the computed top.
    RECT box{r.left, r.top + (r.bottom - r.top - CheckSize) / 2, r.left + CheckSize, 0};
    box.bottom = box.top + CheckSize;
    DrawFrameControl(dc, &box, DFC_BUTTON,
                     DFCS_BUTTONCHECK | (s.check == BST_CHECKED ? DFCS_CHECKED : 0) | (s.pushed ? DFCS_PUSHED : 0) |
                         (enabled ? 0 : DFCS_INACTIVE));
    RECT text{box.right + 4, r.top, r.right, r.bottom};
    const std::string caption = GetWindowText(hwnd);
    Caption(dc, caption, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE, enabled);
    if (s.focused) {
        RECT focus = text;
        // DT_CALCRECT draws nothing and shrinks the rectangle to the text, anchored at the top.
        // The lines below centre it again to match DT_VCENTER: text 13 high in a height of 21 sits
        // at 4 to 17, so the focus rectangle runs from 3 to 18.
        DrawText(dc, caption, &focus, DT_LEFT | DT_SINGLELINE | DT_CALCRECT);
        const int height = focus.bottom - focus.top;
        focus.top = text.top + (text.bottom - text.top - height) / 2 - 1;
        focus.bottom = focus.top + height + 2;
        focus.left -= 1;
        focus.right += 1;
        DrawFocusRect(dc, &focus);
    }
}

// An etched frame with the caption set into its top edge.
void PaintGroup(HWND hwnd, HDC dc, RECT r, bool enabled, HBRUSH back) {
    FillRect(dc, &r, back);
    const std::string caption = GetWindowText(hwnd);
    RECT measure{0, 0, 0, 0};
    // An empty caption is measured as "M", so the frame of an untitled group starts at the same
    // height as that of a titled one.
    DrawText(dc, caption.empty() ? std::string("M") : caption, &measure, DT_SINGLELINE | DT_CALCRECT);
    RECT frame{r.left, r.top + measure.bottom / 2, r.right, r.bottom};
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    if (caption.empty()) return;
    RECT text{r.left + 8, r.top, r.left + 8 + measure.right + 4, r.top + measure.bottom};
    // Wipes the stretch of edge behind the caption. The rectangle is 4 wider than the text and the
    // text starts 2 in, which leaves a gap of 2 pixels at either end.
    FillRect(dc, &text, back);
    text.left += 2;
    Caption(dc, caption, text, DT_LEFT | DT_SINGLELINE, enabled);
}

void PaintOwnerDrawn(HWND hwnd, const ButtonState& s, HDC dc, RECT r, bool enabled) {
    DRAWITEMSTRUCT d;
    d.CtlType = ODT_BUTTON;
    d.CtlID = UINT(GetDlgCtrlID(hwnd));
    d.itemAction = ODA_DRAWENTIRE;
    d.itemState = (s.pushed ? ODS_SELECTED : 0) | (s.focused ? ODS_FOCUS : 0) | (enabled ? 0 : ODS_DISABLED);
    d.hwndItem = hwnd;
    d.hDC = dc;
    d.rcItem = r;
    // The structure can live on the stack because SendMessage returns only after the owner has
    // handled it. Without a live owner nothing is drawn.
    if (s.owner && IsWindow(s.owner)) SendMessage(s.owner, WM_DRAWITEM, d.CtlID, reinterpret_cast<LPARAM>(&d));
}

void Paint(HWND hwnd, const ButtonState& s, WPARAM paintDC) {
    ControlDC cdc(hwnd, s.font, ControlDC::Use::Paint, paintDC);
    HDC dc = cdc.Get();
    const bool enabled = IsWindowEnabled(hwnd);
    const DWORD type = TypeOf(hwnd);
    // Must run before the painting routines: it puts the text colour into the DC, and an enabled
    // caption is drawn in whatever colour is set there.
    HBRUSH back = ControlColors(s.owner, hwnd, dc, WM_CTLCOLORBTN, COLOR_BTNFACE, COLOR_BTNTEXT);
    RECT r;
    GetClientRect(hwnd, &r);
    if (type == BS_OWNERDRAW)
        PaintOwnerDrawn(hwnd, s, dc, r, enabled);
    else if (IsCheck(type))
        PaintCheck(hwnd, s, dc, r, enabled, back);
    else if (type == BS_GROUPBOX)
        PaintGroup(hwnd, dc, r, enabled, back);
    else
        PaintPush(hwnd, s, dc, r, enabled);
}

// The default and undefault codes let the dialog's keyboard handling move the default border
// between push buttons. Check boxes report neither.
LRESULT DialogCode(HWND hwnd) {
    switch (TypeOf(hwnd)) {
        case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        case BS_PUSHBUTTON:
        case BS_OWNERDRAW: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        case BS_GROUPBOX: return 0;
        default: return DLGC_BUTTON;
    }
}

LRESULT Handle(HWND hwnd, ButtonState& s, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_NCHITTEST:
            // A group box lets the mouse through to what lies under it.
            return TypeOf(hwnd) == BS_GROUPBOX ? HTTRANSPARENT : DefWindowProc(hwnd, msg, wParam, lParam);
        case WM_SETTEXT: {
            const LRESULT result = DefWindowProc(hwnd, msg, wParam, lParam);
            InvalidateRect(hwnd, nullptr, FALSE);
            return result;
        }
        case WM_PAINT: Paint(hwnd, s, wParam); return 0;
        case WM_SETFOCUS:
            s.focused = true;
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_KILLFOCUS:
            s.focused = false;
            // Losing the focus abandons a Space press: the later key release finds the flag false
            // and does not click.
            s.spaceDown = false;
            SetPushed(hwnd, s, false);
            // SetPushed repaints only when the look changes, but the focus rectangle has to go in
            // any case.
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_GETDLGCODE: return DialogCode(hwnd);
        case WM_LBUTTONDOWN:
        // The second press of a fast pair arrives as a double click; treating it as a press makes
        // both count.
        case WM_LBUTTONDBLCLK:
            if (TypeOf(hwnd) == BS_GROUPBOX) return 0;
            if (GetFocus() != hwnd) SetFocus(hwnd);
            s.tracking = true;
            SetCapture(hwnd);
            SetPushed(hwnd, s, true);
            return 0;
        case WM_MOUSEMOVE:
            if (s.tracking) SetPushed(hwnd, s, Inside(hwnd, lParam));
            return 0;
        case WM_LBUTTONUP:
            if (s.tracking) {
                // Cleared before the capture is released, so the WM_CAPTURECHANGED that follows
                // finds no press to cancel.
                s.tracking = false;
                ReleaseCapture();
                SetPushed(hwnd, s, false);
                if (Inside(hwnd, lParam)) Click(hwnd, s);
            }
            return 0;
        case WM_CAPTURECHANGED:
            // The capture went elsewhere in mid-press, so the press is dropped without a click.
            if (s.tracking) {
                s.tracking = false;
                SetPushed(hwnd, s, false);
            }
            return 0;
        case WM_KEYDOWN:
            if (wParam == WPARAM(VK_SPACE) && TypeOf(hwnd) != BS_GROUPBOX) {
                // Auto-repeat sends this again and again while Space is held; setting the same
                // values again changes nothing.
                s.spaceDown = true;
                SetPushed(hwnd, s, true);
            }
            return 0;
        case WM_KEYUP:
            if (wParam == WPARAM(VK_SPACE) && s.spaceDown) {
                s.spaceDown = false;
                SetPushed(hwnd, s, false);
                Click(hwnd, s);
            }
            return 0;
        case BM_CLICK: Click(hwnd, s); return 0;
        case BM_GETSTATE: return s.check | (s.pushed ? BST_PUSHED : 0) | (s.focused ? BST_FOCUS : 0);
        case BM_SETSTATE: SetPushed(hwnd, s, wParam != 0); return 0;
        case BM_GETCHECK: return s.check;
        case BM_SETCHECK:
            // Anything but BST_CHECKED, an indeterminate value included, is stored as unchecked.
            // The owner is not notified.
            s.check = wParam == WPARAM(BST_CHECKED) ? BST_CHECKED : BST_UNCHECKED;
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case BM_SETSTYLE: {
            const DWORD style = DWORD(GetWindowLong(hwnd, GWL_STYLE));
            // Replaces the type bits alone, so other style bits such as WS_DISABLED and WS_TABSTOP
            // survive.
            SetWindowLong(hwnd, GWL_STYLE, LONG((style & ~BS_TYPEMASK) | (DWORD(wParam) & BS_TYPEMASK)));
            if (lParam) InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        }
        default: return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}
}  // namespace

LRESULT ButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Answered ahead of the dispatcher, so it needs no per-window state.
    if (msg == WM_GETOBJECT) return AccessibleObjectResult(ButtonAccessible());
    return States().Dispatch(hwnd, msg, wParam, lParam, Handle);
}
