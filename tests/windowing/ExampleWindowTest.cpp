// A small example window, shown, painted, clicked and typed into through the host; its
// screenshot is written for a person to look at.
#include "TestWindows.h"
#include "UiDriver.h"

namespace {
// Encodes one whole code point as one to four UTF-8 bytes: the lead byte tells the length, and
// each following byte carries six bits under the mark 0x80. For 世, 0x4E16, the third branch gives
// E4 B8 96.
std::string Utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
    return out;
}

class ExampleWindowTest : public WindowTest {};

TEST_F(ExampleWindowTest, ShownPaintedClickedAndTypedInto) {
    LOGFONT lf;
    // A negative height asks for the size of the characters themselves, without the internal
    // leading.
    lf.lfHeight = -14;
    lf.lfFaceName = "WenQuanYi Zen Hei";
    lf.lfCharSet = GB2312_CHARSET;
    HFONT font = CreateFontIndirect(&lf);

    TestWindow& form = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {60, 60, 380, 240}, nullptr, 0, PlainClass, "示例窗口");
    // Both handlers use the font through a reference, so it has to outlive the windows.
    form.handler = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m != WM_PAINT) return std::nullopt;
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        RECT client;
        GetClientRect(h, &client);
        FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
        HGDIOBJ old = SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        RECT label{10, 8, 310, 30};
        DrawText(dc, "对象查看器 &Inspector – 中文", &label, DT_SINGLELINE | DT_VCENTER);
        // The earlier font goes back at this point, so the button's "OK" below is drawn with the
        // DC's own font.
        SelectObject(dc, old);
        RECT check{10, 80, 23, 93};
        DrawFrameControl(dc, &check, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED);
        RECT combo{200, 80, 216, 96};
        DrawFrameControl(dc, &combo, DFC_SCROLL, DFCS_SCROLLCOMBOBOX);
        RECT button{230, 80, 300, 105};
        DrawEdge(dc, &button, EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_SOFT);
        SetBkMode(dc, TRANSPARENT);
        DrawText(dc, "&OK", &button, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
        EndPaint(h, &ps);
        return 0;
    };

    // Filled by the child's WM_CHAR handler and read by its painting, so it must live as long as
    // the window.
    std::string typed;
    TestWindow& edit = Create(WS_CHILD | WS_VISIBLE, {10, 40, 310, 66}, form.hwnd, WS_EX_CLIENTEDGE);
    edit.handler = [&](HWND h, UINT m, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        switch (m) {
            // A click does not move the focus by itself; this handler has to ask for it, and the
            // typing below depends on that.
            case WM_LBUTTONDOWN: SetFocus(h); return 0;
            case WM_SETFOCUS:
                // The caret is shared between windows, so it is created on gaining the focus and
                // destroyed on losing it.
                CreateCaret(h, nullptr, 1, 16);
                ShowCaret(h);
                return 0;
            case WM_KILLFOCUS: DestroyCaret(); return 0;
            case WM_CHAR:
                typed += Utf8(char32_t(wParam));
                // TRUE has the background erased first, so the longer text is not drawn over the
                // previous one.
                InvalidateRect(h, nullptr, TRUE);
                return 0;
            case WM_PAINT: {
                PAINTSTRUCT ps;
                HDC dc = BeginPaint(h, &ps);
                HGDIOBJ old = SelectObject(dc, font);
                SetBkMode(dc, TRANSPARENT);
                TextOut(dc, 3, 2, typed);
                SIZE extent;
                GetTextExtentPoint32(dc, typed, &extent);
                // The caret stands right after the text, which is why the extent is measured while
                // the same font is still selected.
                SetCaretPos(3 + extent.cx, 3);
                SelectObject(dc, old);
                EndPaint(h, &ps);
                return 0;
            }
            default: return std::nullopt;
        }
    };
    ProcessMessages();
    EXPECT_EQ(GetActiveWindow(), form.hwnd);

    UiDriver::Click(edit.hwnd, {20, 10});
    EXPECT_EQ(GetFocus(), edit.hwnd);
    UiDriver::Type("Hello 世界");
    EXPECT_EQ(typed, "Hello 世界");
    // The last character merely invalidated the window; pending paints must run before pixels are
    // read.
    UiDriver::ProcessMessages();

    // The typed text is on the screen, dark on the white field.
    HDC dc = GetDC(edit.hwnd);
    SIZE extent;
    // A DC from GetDC does not have the window's font selected, and the extent would not match the
    // painted text without it.
    HGDIOBJ old = SelectObject(dc, font);
    GetTextExtentPoint32(dc, typed, &extent);
    SelectObject(dc, old);
    int ink = 0;
    // Starts at (3, 2), where the handler draws the text, and stops before column 3 + extent.cx,
    // where the caret stands, so the caret is not counted as ink.
    for (int y = 2; y < 2 + extent.cy; ++y)
        for (int x = 3; x < 3 + extent.cx; ++x) ink += GetPixel(dc, x, y) != 0xFFFFFF;
    EXPECT_GT(ink, 40);
    // Twenty pixels past the text the field must still be white.
    EXPECT_EQ(GetPixel(dc, 3 + extent.cx + 20, 10), 0xFFFFFFu);
    ReleaseDC(edit.hwnd, dc);

    const std::string path = UiDriver::Screenshot(form.hwnd, "windowing_example");
    EXPECT_FALSE(path.empty());
    // Destroying the form takes its child along, so nothing can paint with the font when it is
    // deleted.
    DestroyWindow(form.hwnd);
    DeleteObject(font);
}
}  // namespace
