// What a window does with a message that its own procedure passes on.
#include <algorithm>
#include <cstring>
#include "windowing/Drawing.h"
#include "windowing/Input.h"
#include "windowing/Painting.h"
#include "windowing/internal/HostWidget.h"
#include "windowing/internal/NonClientPaint.h"
#include "windowing/internal/WindowSystem.h"
#include "windowing/internal/WindowTree.h"

namespace {
void SetText(WindowData* w, LPARAM lParam) {
    // A null lParam counts as empty text. The copy is made before w->text changes, so lParam may
    // even point into w->text itself.
    std::string text = lParam ? reinterpret_cast<const char*>(lParam) : "";
    // Setting the same text again neither touches the host's title nor raises a name change event.
    if (text == w->text) return;
    w->text = std::move(text);
    if (w->host) w->host->setWindowTitle(QString::fromStdString(w->text));
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, w, CHILDID_SELF);
}

// Copies as much as fits, never cutting a UTF-8 sequence.
LRESULT CopyText(const std::string& text, WPARAM size, LPARAM lParam) {
    char* out = reinterpret_cast<char*>(lParam);
    if (!out || size == 0) return 0;
    // One byte is kept for the terminator. A size of 0 was turned away above, as size - 1 would
    // wrap round to a huge count. With "aé" (bytes 61 C3 A9) and size 3, n starts at 2, text[2] is
    // a continuation byte, so n drops to 1 and only "a" is copied.
    std::size_t n = std::min<std::size_t>(text.size(), size - 1);
    while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
    return LRESULT(n);
}

LRESULT SetCursorFor(WindowData* w, WPARAM wParam, LPARAM lParam) {
    // The parent is asked first, and its own default handling asks its parent in turn, so an outer
    // window can settle the cursor for those inside it.
    if (w->parent && SendMessage(w->parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
    // Hit codes are signed 16-bit values: a low word of 0xFFFF has to become -1, not 65535.
    const auto hit = static_cast<std::int16_t>(LOWORD(std::uintptr_t(lParam)));
    if (hit == HTCLIENT) {
        // Without a class cursor the current one stays, so a window can set its own.
        if (!w->cls->info.hCursor) return FALSE;
        SetCursor(w->cls->info.hCursor);
    } else {
        SetCursor(LoadCursor(nullptr, IDC_ARROW));
    }
    return TRUE;
}

LRESULT EraseBackground(WindowData* w, WPARAM wParam) {
    HBRUSH brush = w->cls->info.hbrBackground;
    // The 0 tells the sender that the background still has to be erased.
    if (!brush) return 0;
    RECT client;
    GetClientRect(w, &client);
    FillRect(reinterpret_cast<HDC>(wParam), &client, brush);
    return 1;
}
}  // namespace

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return proc ? proc(hwnd, msg, wParam, lParam) : 0;
}

LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    WindowData* w = Lookup(hwnd);
    if (!w) return 0;
    switch (msg) {
        case WM_NCCREATE:
            SetText(w, lParam ? LPARAM(reinterpret_cast<CREATESTRUCT*>(lParam)->lpszName.c_str()) : 0);
            return TRUE;
        case WM_SETTEXT: SetText(w, lParam); return TRUE;
        case WM_GETTEXT: return CopyText(w->text, wParam, lParam);
        case WM_GETTEXTLENGTH: return LRESULT(w->text.size());
        // A procedure that wants to keep its window open must handle WM_CLOSE itself and not pass
        // it on.
        case WM_CLOSE: DestroyWindow(hwnd); return 0;
        // The empty pair still runs a full paint cycle, which in Win32 validates the update
        // region; without it WM_PAINT would keep coming.
        case WM_PAINT: {
            PAINTSTRUCT ps;
            BeginPaint(hwnd, &ps);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_ERASEBKGND: return EraseBackground(w, wParam);
        case WM_NCPAINT: PaintNonClient(w); return 0;
        case WM_NCHITTEST: return NonClientHitTest(w, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        case WM_NCLBUTTONDOWN:
            NonClientButtonDown(w, wParam, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            return 0;
        case WM_WINDOWPOSCHANGED: {
            const auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
            // The SWP_NO flags say what did not change, hence the negations.
            NotifyClientGeometry(w, !(pos->flags & SWP_NOMOVE), !(pos->flags & SWP_NOSIZE));
            return 0;
        }
        case WM_SETCURSOR: return SetCursorFor(w, wParam, lParam);
        case WM_MOUSEACTIVATE:
            if (w->parent) {
                // A parent's nonzero answer wins; 0 means it has no opinion and the window is
                // activated.
                if (LRESULT r = SendMessage(w->parent, WM_MOUSEACTIVATE, wParam, lParam)) return r;
            }
            return MA_ACTIVATE;
        // The remembered window gets the focus only while it still belongs to this top-level
        // window and is visible and enabled; otherwise the window itself takes it.
        case WM_ACTIVATE:
            // The focus returns to the window that had it when this one was active last.
            if (LOWORD(wParam) != WA_INACTIVE)
                SetFocus(w->lastFocus && TopLevelOf(w->lastFocus) == w && IsVisible(w->lastFocus) &&
                                 IsEnabledChain(w->lastFocus)
                             ? w->lastFocus
                             : w);
            return 0;
        case WM_CANCELMODE:
            CancelNonClientTracking(w);
            // Capture held by another window is left alone.
            if (GetCapture() == hwnd) ReleaseCapture();
            return 0;
        // Climbs from parent to parent until a procedure handles the wheel; a window without a
        // parent ends the climb with 0.
        case WM_MOUSEWHEEL: return w->parent ? SendMessage(w->parent, msg, wParam, lParam) : 0;
        case WM_SETREDRAW:
            // Switches drawing off and on without painting, as a plain visibility bit.
            if (wParam)
                w->style |= WS_VISIBLE;
            else
                w->style &= ~WS_VISIBLE;
            // The style bit was changed directly, so the change must be reported here: window DCs
            // reuse their clipping for as long as the layout generation stands.
            LayoutChanged();
            return 0;
        default: return 0;
    }
}
