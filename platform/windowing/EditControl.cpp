// The single-line edit ("EDIT"): typing, caret and selection by mouse and keyboard, the
// clipboard, one level of undo, horizontal scrolling to the caret, the text limit, the
// modified flag and a formatting rectangle.
#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <vector>
#include "windowing/ControlSupport.h"
#include "windowing/Drawing.h"
#include "windowing/Input.h"
#include "windowing/MessageLoop.h"
#include "windowing/StandardControls.h"
#include "windowing/SystemMetrics.h"
#include "windowing/TextDrawing.h"
#include "windowing/WindowApi.h"
#include "windowing/internal/EditBuffer.h"
#include "windowing/internal/EditComposition.h"
#include "windowing/internal/InputContext.h"
#include "windowing/internal/StandardAccessible.h"

namespace {
// Keeps the text, selection and scroll offset of each edit window in an EditState and turns window
// messages into changes to it. EditProc hands messages to Handle, which routes the user's edits
// and EM_REPLACESEL through Replace, while WM_SETTEXT and undo change the buffer directly. These
// paths meet in TextChanged, which stores the text with the window, notifies the owner and
// scrolls. Hit testing, scrolling and painting share the offsets from Boundaries, so clicks, caret
// and drawn text agree.
constexpr std::size_t NoLimit = 0x7FFFFFFE;

struct EditState {
    HWND owner = nullptr;
    EditBuffer buffer;
    HFONT font = nullptr;
    // In client coordinates. Text is clipped to it, and its width decides scrolling and, without
    // ES_AUTOHSCROLL, how much text is accepted.
    RECT format;
    // Set while the program has supplied its own rectangle; WM_SIZE then leaves `format` alone
    // instead of deriving it from the client area.
    bool customFormat = false;
    // Pixels of text scrolled out at the left.
    int scroll = 0;
    bool modified = false;
    std::size_t limit = NoLimit;
    bool focused = false;
    bool tracking = false;
    // The boundaries last measured and the text they belong to: caret, scrolling and painting
    // ask for them several times per change, and measuring costs one shaping per character.
    // Forgotten when the font changes.
    mutable std::u32string measuredText;
    // Empty means forgotten: a finished measurement holds at least the 0 before the first
    // character, even for empty text.
    mutable std::vector<int> measured;
};

ControlStates<EditState>& States() {
    static ControlStates<EditState> states;
    return states;
}

// The style is read afresh at each use, so a change by EM_SETREADONLY applies from the next
// message on without any state to update.
bool Style(HWND hwnd, DWORD bit) { return (DWORD(GetWindowLong(hwnd, GWL_STYLE)) & bit) != 0; }

// Leaves one pixel free at the left, right and top, but none at the bottom: a client area of 100
// by 20 gives left 1, top 1, right 99, bottom 20.
RECT DefaultFormat(HWND hwnd) {
    RECT r;
    GetClientRect(hwnd, &r);
    InflateRect(&r, -1, 0);
    r.top += 1;
    return r;
}

// The x offset of every character boundary from the start of the text.
const std::vector<int>& Boundaries(HWND hwnd, const EditState& s) {
    const std::u32string& text = s.buffer.Text();
    if (!s.measured.empty() && s.measuredText == text) return s.measured;
    ControlDC dc(hwnd, s.font, ControlDC::Use::Measure);
    std::vector<int>& x = s.measured;
    x.assign(text.size() + 1, 0);
    std::string prefix;
    for (std::size_t i = 0; i < text.size(); ++i) {
        prefix += ToUtf8(std::u32string_view(&text[i], 1));
        SIZE size;
        GetTextExtentPoint32(dc.Get(), prefix, &size);
        x[i + 1] = size.cx;
    }
    s.measuredText = text;
    return x;
}

// Picks the boundary nearest to x, so a click on the right half of a character lands behind it.
// With boundaries 0, 8, 16, format.left 1 and no scroll, x = 6 is 5 pixels into the text and gives
// 1. At x = 5 the distances tie and the strict comparison keeps the left one, 0. Points outside
// the text give its first or last boundary.
int CharFromX(HWND hwnd, const EditState& s, int x) {
    const std::vector<int>& bounds = Boundaries(hwnd, s);
    const int inText = x - s.format.left + s.scroll;
    int best = 0;
    for (int i = 1; i < int(bounds.size()); ++i) {
        if (std::abs(bounds[std::size_t(i)] - inText) < std::abs(bounds[std::size_t(best)] - inText)) best = i;
    }
    return best;
}

void PlaceCaret(HWND hwnd, const EditState& s, int caretX) {
    // The system caret is created in GainFocus and destroyed in LoseFocus; without the focus there
    // is none of ours to move.
    if (!s.focused) return;
    const POINT caret{s.format.left - s.scroll + caretX, s.format.top};
    // The composition window moves first: the caret's move is reported to the input method
    // too, which then asks where the composition window is.
    CompositionFollowsCaret(hwnd, caret);
    SetCaretPos(caret.x, caret.y);
}

// Scrolls so that the caret shows, by a quarter of the width at a time, and no further than
// the text needs. A composition shows whole where it fits, and its caret always.
void ScrollToCaret(HWND hwnd, EditState& s) {
    const std::vector<int>& bounds = Boundaries(hwnd, s);
    const CompositionExtent composing = MeasureComposition(hwnd, s.font);
    const int width = std::max(1, int(s.format.right - s.format.left));
    const int atCaret = bounds[std::size_t(s.buffer.Caret())];
    const int caretX = atCaret + composing.caret;
    const int old = s.scroll;
    // The largest useful scroll. The extra pixel leaves room for the caret behind the last
    // character; text that fits gives 0, which also forces the scroll back to 0 in the clamp
    // below.
    const int most = std::max(0, bounds.back() + composing.width - width + 1);
    // With width 100, the caret at 120, text 300 wide, no composition and scroll 0, `most` is 201
    // and the scroll becomes min(120 - 100 + 1 + 25, 201) = 46, which shows the caret at 74.
    if (atCaret + composing.width - s.scroll >= width)
        s.scroll = std::min(atCaret + composing.width - width + 1 + width / 4, most);
    // Tested second so that the caret wins when a composition is wider than the rectangle. Going
    // back to 40 from a scroll of 46 gives 40 - 25 = 15; a negative result is clamped to 0.
    if (caretX < s.scroll) s.scroll = caretX - width / 4;
    s.scroll = std::clamp(s.scroll, 0, most);
    if (s.scroll != old) InvalidateRect(hwnd, nullptr, FALSE);
    PlaceCaret(hwnd, s, caretX);
}

void SelectionChanged(HWND hwnd, EditState& s) {
    InvalidateRect(hwnd, nullptr, FALSE);
    ScrollToCaret(hwnd, s);
}

// Keeps the window's own text (what WM_GETTEXT reads) equal to the buffer; `utf8`, when given,
// is the buffer's text in UTF-8 already.
void StoreText(HWND hwnd, const EditState& s, const char* utf8) {
    if (utf8) {
        DefWindowProc(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(utf8));
        return;
    }
    const std::string text = ToUtf8(s.buffer.Text());
    DefWindowProc(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// The order matters to the owner: the window's text and the modified flag are already new when
// EN_UPDATE arrives, and EN_CHANGE follows once the scroll and caret are up to date as well.
void TextChanged(HWND hwnd, EditState& s, bool modifies, const char* utf8 = nullptr) {
    StoreText(hwnd, s, utf8);
    if (modifies) s.modified = true;
    NotifyOwner(s.owner, hwnd, EN_UPDATE);
    SelectionChanged(hwnd, s);
    NotifyOwner(s.owner, hwnd, EN_CHANGE);
}

// Without ES_AUTOHSCROLL the text may not grow wider than the formatting rectangle.
bool Fits(HWND hwnd, const EditState& s) {
    return Style(hwnd, ES_AUTOHSCROLL) || Boundaries(hwnd, s).back() <= s.format.right - s.format.left;
}

// Every change but WM_SETTEXT keeps to the text limit.
bool Replace(HWND hwnd, EditState& s, std::u32string_view text, EditBuffer::Undo undo) {
    // The whole buffer is copied because the width can only be measured once the text is in place;
    // restoring the copy brings back the selection and undo state along with the text.
    const EditBuffer before = s.buffer;
    if (!s.buffer.ReplaceSelection(text, undo, s.limit)) {
        // Only an insertion can run into the limit, so a deletion that did nothing sends no
        // EN_MAXTEXT.
        if (!text.empty()) NotifyOwner(s.owner, hwnd, EN_MAXTEXT);
        return false;
    }
    // Measuring here has filled the cache for the rejected text. That does no harm after the
    // restore, since Boundaries compares the text before using it.
    if (!Fits(hwnd, s)) {
        s.buffer = before;
        return false;
    }
    TextChanged(hwnd, s, true);
    return true;
}

// A single-line edit takes what comes before the first line break.
std::u32string FirstLine(const QString& text) {
    std::u32string chars = ToUtf32(text.toStdString());
    return chars.substr(0, chars.find_first_of(U"\r\n"));
}

// Without a selection the clipboard keeps what it had. Works in read-only edits as well, so
// cutting there amounts to copying.
void Copy(const EditState& s) {
    if (s.buffer.HasSelection())
        QGuiApplication::clipboard()->setText(QString::fromStdString(ToUtf8(s.buffer.Selected())));
}

void Paste(HWND hwnd, EditState& s) {
    if (!Style(hwnd, ES_READONLY))
        Replace(hwnd, s, FirstLine(QGuiApplication::clipboard()->text()), EditBuffer::Undo::Step);
}

void Clear(HWND hwnd, EditState& s) {
    if (!Style(hwnd, ES_READONLY) && s.buffer.HasSelection()) Replace(hwnd, s, {}, EditBuffer::Undo::Step);
}

void Undo(HWND hwnd, EditState& s) {
    if (!Style(hwnd, ES_READONLY) && s.buffer.UndoLast()) TextChanged(hwnd, s, true);
}

// The second argument of Select is the end that moves. Extending keeps the anchor, so a selection
// can shrink past it and grow on the other side; otherwise both ends meet at `caret`.
void MoveCaret(HWND hwnd, EditState& s, int caret, bool extend) {
    s.buffer.Select(extend ? s.buffer.Anchor() : caret, caret);
    SelectionChanged(hwnd, s);
}

void KeyDown(HWND hwnd, EditState& s, int vk) {
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool control = GetKeyState(VK_CONTROL) < 0;
    const EditBuffer& b = s.buffer;
    switch (vk) {
        case VK_LEFT:
            // A plain arrow key with a selection only collapses it, to its start here and to its
            // end for VK_RIGHT, without a further step.
            if (!shift && !control && b.HasSelection())
                MoveCaret(hwnd, s, b.SelStart(), false);
            else
                MoveCaret(hwnd, s, control ? b.WordStart(std::max(0, b.Caret() - 1)) : b.Caret() - 1, shift);
            break;
        case VK_RIGHT:
            if (!shift && !control && b.HasSelection())
                MoveCaret(hwnd, s, b.SelEnd(), false);
            else
                MoveCaret(hwnd, s, control ? b.WordEnd(b.Caret()) : b.Caret() + 1, shift);
            break;
        case VK_HOME: MoveCaret(hwnd, s, 0, shift); break;
        case VK_END: MoveCaret(hwnd, s, b.Length(), shift); break;
        case VK_DELETE:
            // Shift+Delete cuts. Plain Delete without a selection first selects the character
            // after the caret, so that both cases go through Clear as one undo step.
            if (shift) {
                Copy(s);
                Clear(hwnd, s);
            } else if (!Style(hwnd, ES_READONLY)) {
                if (!b.HasSelection()) s.buffer.Select(b.Caret(), b.Caret() + 1);
                Clear(hwnd, s);
            }
            break;
        case VK_INSERT:
            if (control)
                Copy(s);
            else if (shift)
                Paste(hwnd, s);
            break;
        default: break;
    }
}

void Char(HWND hwnd, EditState& s, char32_t c) {
    switch (c) {
        case 1:  // Ctrl+A
            s.buffer.Select(0, s.buffer.Length());
            SelectionChanged(hwnd, s);
            return;
        case 3:  // Ctrl+C
            Copy(s);
            return;
        case 22:  // Ctrl+V
            Paste(hwnd, s);
            return;
        case 24:  // Ctrl+X
            Copy(s);
            Clear(hwnd, s);
            return;
        case 26:  // Ctrl+Z
            Undo(hwnd, s);
            return;
        case VK_BACK:
            if (Style(hwnd, ES_READONLY)) return;
            if (!s.buffer.HasSelection()) {
                if (s.buffer.Caret() == 0) return;
                // Selects the character before the caret, and the replacement below then removes
                // it just like an existing selection.
                s.buffer.Select(s.buffer.Caret(), s.buffer.Caret() - 1);
            }
            Replace(hwnd, s, {}, EditBuffer::Undo::Step);
            return;
        default: break;
    }
    // Control characters without a case above, such as Tab, Enter and Escape, are dropped here and
    // never become text.
    if (c < 32 || c == 127 || Style(hwnd, ES_READONLY)) return;
    // Beeps both when the limit is reached and when the text would no longer fit.
    if (!Replace(hwnd, s, std::u32string_view(&c, 1), EditBuffer::Undo::Typing)) MessageBeep(MB_OK);
}

void Paint(HWND hwnd, EditState& s, WPARAM paintDC) {
    const bool enabled = IsWindowEnabled(hwnd);
    const bool readOnly = Style(hwnd, ES_READONLY);
    // A copy, because Boundaries returns a reference to the cache, which a new measurement
    // rewrites in place.
    const std::vector<int> bounds = Boundaries(hwnd, s);
    ControlDC cdc(hwnd, s.font, ControlDC::Use::Paint, paintDC);
    HDC dc = cdc.Get();
    const UINT colorMsg = (enabled && !readOnly) ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC;
    HBRUSH back = ControlColors(s.owner, hwnd, dc, colorMsg, (enabled && !readOnly) ? COLOR_WINDOW : COLOR_BTNFACE,
                                enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(dc, &client, back);
    // Set after the fill, so the background covers the whole client area while text and selection
    // stay inside the formatting rectangle.
    IntersectClipRect(dc, s.format.left, s.format.top, s.format.right, s.format.bottom);
    SetBkMode(dc, TRANSPARENT);
    const std::u32string& text = s.buffer.Text();
    // Where the start of the text falls, often left of the visible part: format.left 1 and scroll
    // 46 give -45.
    const int x0 = s.format.left - s.scroll;
    const bool showSelection = s.buffer.HasSelection() && (s.focused || Style(hwnd, ES_NOHIDESEL));
    // Both stay 0 when no selection is shown; the first segment is then empty and the second draws
    // the entire text.
    const int selStart = showSelection ? s.buffer.SelStart() : 0;
    const int selEnd = showSelection ? s.buffer.SelEnd() : 0;
    auto segment = [&](int from, int to) {
        if (to > from)
            TextOut(dc, x0 + bounds[std::size_t(from)], s.format.top,
                    ToUtf8(std::u32string_view(text).substr(std::size_t(from), std::size_t(to - from))));
    };
    // With 1 to 3 selected in "hello", this draws "h" and "lo", and the highlighted "el" follows.
    // Each piece starts at its measured boundary, so selecting does not shift the text.
    segment(0, selStart);
    segment(selEnd, int(text.size()));
    if (selEnd > selStart) {
        const COLORREF oldText = SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        const COLORREF oldBack = SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
        RECT sel{x0 + bounds[std::size_t(selStart)], s.format.top, x0 + bounds[std::size_t(selEnd)],
                 s.format.top + FontHeight(s.font)};
        ExtTextOut(dc, sel.left, sel.top, ETO_OPAQUE, &sel,
                   ToUtf8(std::u32string_view(text).substr(std::size_t(selStart), std::size_t(selEnd - selStart))));
        SetTextColor(dc, oldText);
        SetBkColor(dc, oldBack);
    }
    const int caret = s.buffer.Caret();
    DrawComposition(hwnd, dc, x0 + bounds[std::size_t(caret)], s.format.top, FontHeight(s.font),
                    std::min(s.format.bottom, client.bottom), back,
                    ToUtf8(std::u32string_view(text).substr(std::size_t(caret))));
}

// A null `r` returns to the default rectangle. `r` may point at s.format itself, as WM_SETFONT
// passes it to keep a custom one. Even without `redraw`, ScrollToCaret repaints if the scroll
// changes.
void SetFormat(HWND hwnd, EditState& s, const RECT* r, bool redraw) {
    s.customFormat = r != nullptr;
    s.format = r ? *r : DefaultFormat(hwnd);
    ScrollToCaret(hwnd, s);
    if (redraw) InvalidateRect(hwnd, nullptr, TRUE);
}

// The caret is positioned before it is shown, so it does not appear at an old place first. Its
// height comes from the font, which is why WM_SETFONT calls this again while focused.
void MakeCaret(HWND hwnd, EditState& s) {
    CreateCaret(hwnd, nullptr, 1, FontHeight(s.font));
    ScrollToCaret(hwnd, s);
    ShowCaret(hwnd);
}

void GainFocus(HWND hwnd, EditState& s) {
    // Must come before MakeCaret, since PlaceCaret does nothing while this is false.
    s.focused = true;
    MakeCaret(hwnd, s);
    WantInputPanel(true);
    InvalidateRect(hwnd, nullptr, FALSE);
    NotifyOwner(s.owner, hwnd, EN_SETFOCUS);
}

void LoseFocus(HWND hwnd, EditState& s) {
    s.focused = false;
    DestroyCaret();
    WantInputPanel(false);
    InvalidateRect(hwnd, nullptr, FALSE);
    NotifyOwner(s.owner, hwnd, EN_KILLFOCUS);
}

// The packed result has only 16 bits for each end; the optional pointers receive the full values.
LRESULT GetSel(const EditState& s, WPARAM wParam, LPARAM lParam) {
    if (wParam) *reinterpret_cast<DWORD*>(wParam) = DWORD(s.buffer.SelStart());
    if (lParam) *reinterpret_cast<DWORD*>(lParam) = DWORD(s.buffer.SelEnd());
    return LRESULT(MAKELPARAM(s.buffer.SelStart(), s.buffer.SelEnd()));
}

// A negative start drops the selection at the caret, and a negative end stands for the end of the
// text, so 0 and -1 select everything.
void SetSel(HWND hwnd, EditState& s, int start, int end) {
    if (start < 0) {
        s.buffer.Select(s.buffer.Caret(), s.buffer.Caret());
    } else {
        if (end < 0) end = s.buffer.Length();
        s.buffer.Select(start, end);
    }
    SelectionChanged(hwnd, s);
}

LRESULT PosFromChar(HWND hwnd, const EditState& s, int index) {
    // An index equal to the length is valid: it is the boundary behind the last character.
    if (index < 0 || index > s.buffer.Length()) return -1;
    const std::vector<int>& bounds = Boundaries(hwnd, s);
    return MAKELPARAM(s.format.left - s.scroll + bounds[std::size_t(index)], s.format.top);
}

LRESULT Handle(HWND hwnd, EditState& s, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_CREATE:
            // The window already holds this text, so nothing is stored back and the owner gets no
            // notification.
            s.buffer.SetText(ToUtf32(GetWindowText(hwnd)));
            SetFormat(hwnd, s, nullptr, false);
            return 0;
        case WM_SETTEXT: {
            const char* given = lParam ? reinterpret_cast<const char*>(lParam) : "";
            bool roundTrips = false;
            s.buffer.SetText(ToUtf32(given, &roundTrips));
            s.scroll = 0;
            s.modified = false;
            // The caller's text is kept as given where decoding it and encoding it again would
            // give it back (nearly always).
            TextChanged(hwnd, s, false, roundTrips ? given : nullptr);
            return TRUE;
        }
        case WM_SIZE:
            if (!s.customFormat) s.format = DefaultFormat(hwnd);
            ScrollToCaret(hwnd, s);
            return 0;
        case WM_SETFONT:
            // The cache is checked against the text only, so offsets of the old font would
            // otherwise remain in use.
            s.measured.clear();
            if (s.focused) MakeCaret(hwnd, s);
            SetFormat(hwnd, s, s.customFormat ? &s.format : nullptr, lParam != 0);
            return 0;
        case WM_PAINT: Paint(hwnd, s, wParam); return 0;
        case WM_SETFOCUS: GainFocus(hwnd, s); return 0;
        case WM_KILLFOCUS: LoseFocus(hwnd, s); return 0;
        case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
        case WM_KEYDOWN: KeyDown(hwnd, s, int(wParam)); return 0;
        case WM_IME_STARTCOMPOSITION:
        case WM_IME_COMPOSITION:
        case WM_IME_ENDCOMPOSITION:
            InvalidateRect(hwnd, nullptr, FALSE);
            ScrollToCaret(hwnd, s);
            return 0;
        case WM_CHAR: Char(hwnd, s, char32_t(wParam)); return 0;
        case WM_LBUTTONDOWN: {
            // The focus comes first because GainFocus may scroll, and the hit test below depends
            // on the scroll.
            if (GetFocus() != hwnd) SetFocus(hwnd);
            const int at = CharFromX(hwnd, s, GET_X_LPARAM(lParam));
            MoveCaret(hwnd, s, at, (wParam & MK_SHIFT) != 0);
            s.tracking = true;
            SetCapture(hwnd);
            return 0;
        }
        case WM_MOUSEMOVE:
            if (s.tracking) MoveCaret(hwnd, s, CharFromX(hwnd, s, GET_X_LPARAM(lParam)), true);
            return 0;
        case WM_LBUTTONUP: EndMouseTracking(hwnd, s.tracking); return 0;
        // Ends a drag when the capture goes elsewhere; later mouse moves would otherwise go on
        // extending the selection.
        case WM_CAPTURECHANGED: s.tracking = false; return 0;
        case WM_LBUTTONDBLCLK: {
            const int at = CharFromX(hwnd, s, GET_X_LPARAM(lParam));
            s.buffer.Select(s.buffer.WordStart(at), s.buffer.WordEnd(at));
            SelectionChanged(hwnd, s);
            return 0;
        }
        case WM_CUT:
            Copy(s);
            Clear(hwnd, s);
            return 0;
        case WM_COPY: Copy(s); return 0;
        case WM_PASTE: Paste(hwnd, s); return 0;
        case WM_CLEAR: Clear(hwnd, s); return 0;
        case WM_UNDO:
        case EM_UNDO: Undo(hwnd, s); return s.buffer.CanUndo();
        case EM_CANUNDO: return s.buffer.CanUndo();
        case EM_EMPTYUNDOBUFFER: s.buffer.ForgetUndo(); return 0;
        case EM_GETSEL: return GetSel(s, wParam, lParam);
        case EM_SETSEL: SetSel(hwnd, s, int(LONG_PTR(wParam)), int(lParam)); return 0;
        case EM_REPLACESEL:
            Replace(hwnd, s, ToUtf32(lParam ? reinterpret_cast<const char*>(lParam) : ""),
                    wParam ? EditBuffer::Undo::Step : EditBuffer::Undo::None);
            return 0;
        case EM_GETMODIFY: return s.modified;
        case EM_SETMODIFY: s.modified = wParam != 0; return 0;
        // Zero or a value above NoLimit means no limit. Text already longer is not cut; the limit
        // applies to later edits.
        case EM_LIMITTEXT: s.limit = (wParam == 0 || wParam > NoLimit) ? NoLimit : std::size_t(wParam); return 0;
        case EM_GETLIMITTEXT: return LRESULT(s.limit);
        case EM_SETRECT:
        case EM_SETRECTNP: SetFormat(hwnd, s, reinterpret_cast<const RECT*>(lParam), msg == EM_SETRECT); return 0;
        case EM_GETRECT:
            if (lParam) *reinterpret_cast<RECT*>(lParam) = s.format;
            return 0;
        case EM_SCROLLCARET: ScrollToCaret(hwnd, s); return TRUE;
        case EM_SETREADONLY: {
            const DWORD style = DWORD(GetWindowLong(hwnd, GWL_STYLE));
            SetWindowLong(hwnd, GWL_STYLE, LONG(wParam ? (style | ES_READONLY) : (style & ~ES_READONLY)));
            // Read-only edits are painted with different colours, so the change must show at once.
            InvalidateRect(hwnd, nullptr, FALSE);
            return TRUE;
        }
        case EM_POSFROMCHAR: return PosFromChar(hwnd, s, int(LONG_PTR(wParam)));
        case EM_CHARFROMPOS: return MAKELPARAM(CharFromX(hwnd, s, GET_X_LPARAM(lParam)), 0);
        default: return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}
}  // namespace

LRESULT EditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Answered before the dispatch, as the accessible object is obtained without the window's
    // EditState.
    if (msg == WM_GETOBJECT) return AccessibleObjectResult(EditAccessible());
    return States().Dispatch(hwnd, msg, wParam, lParam, Handle);
}
