/*
 * Gives each test a real form on the screen that keeps a log of what its child controls report.
 * SetUp hands the fixture to the new window, FormProc finds it again for each message, and Handle
 * appends to the logs or answers the control. A test creates controls with Add, drives them and
 * then reads the logs, directly or through Count; they grow until ClearRecords. TearDown removes
 * the message filter before destroying the form, since the filter uses both the fixture and the
 * form.
 */
#include "ControlHarness.h"
#include <algorithm>
#include <string>

namespace {
constexpr const char* FormClass = "ControlTestForm";
}

LRESULT ControlTest::FormProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // WM_NCCREATE brings the fixture pointer given to CreateWindowEx. A message arriving earlier
    // finds no pointer and gets the default handling.
    if (msg == WM_NCCREATE)
        SetWindowLongPtr(hwnd, GWLP_USERDATA,
                         reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCT*>(lParam)->lpCreateParams));
    auto* test = reinterpret_cast<ControlTest*>(GetWindowLongPtr(hwnd, GWLP_USERDATA));
    return test ? test->Handle(hwnd, msg, wParam, lParam) : DefWindowProc(hwnd, msg, wParam, lParam);
}

LRESULT ControlTest::Handle(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_COMMAND:
            commands.push_back(Command{LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)});
            return 0;
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            // Just the common header is copied: what follows it differs by control and belongs to
            // the sender.
            notifications.push_back(*header);
            return header->code == TCN_SELCHANGING && refuseTabChange;
        }
        case WM_MEASUREITEM:
            if (measuredHeight) reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = measuredHeight;
            return TRUE;
        case WM_DRAWITEM: {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            // The copy outlives the message but its hDC does not; tests may read the other fields
            // later.
            drawn.push_back(*item);
            // A swatch of the item's data as colour, and the item's number.
            HBRUSH brush = CreateSolidBrush(COLORREF(item->itemData));
            RECT swatch = item->rcItem;
            FillRect(item->hDC, &swatch,
                     GetSysColorBrush((item->itemState & ODS_SELECTED) ? COLOR_HIGHLIGHT : COLOR_WINDOW));
            // The whole row was filled first; now the rectangle shrinks to a square at its left.
            // For a row {0, 0, 200, 20} the swatch becomes {2, 2, 18, 18} and the label starts at
            // 18 + 6 = 24.
            swatch.right = swatch.left + (swatch.bottom - swatch.top);
            InflateRect(&swatch, -2, -2);
            FillRect(item->hDC, &swatch, brush);
            DeleteObject(brush);
            if (item->CtlType == ODT_LISTBOX) {
                // The extra byte is for the closing zero that LB_GETTEXT writes; the resize then
                // cuts the string to the length returned.
                std::string text(std::size_t(SendMessage(item->hwndItem, LB_GETTEXTLEN, item->itemID, 0)) + 1, '\0');
                text.resize(std::size_t(
                    SendMessage(item->hwndItem, LB_GETTEXT, item->itemID, reinterpret_cast<LPARAM>(text.data()))));
                RECT label = item->rcItem;
                label.left = swatch.right + 6;
                SetBkMode(item->hDC, TRANSPARENT);
                DrawText(item->hDC, text, &label, DT_SINGLELINE | DT_VCENTER);
            }
            return TRUE;
        }
        default: return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

void ControlTest::SetUp() {
    WNDCLASS wc;
    wc.lpfnWndProc = FormProc;
    // A system colour serves as a background brush when given as its index plus one, so that index
    // 0 is not taken for no brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(std::uintptr_t(COLOR_BTNFACE + 1));
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = FormClass;
    RegisterClass(wc);
    LOGFONT lf;
    // A negative height asks for characters 13 pixels high, not for a line of that height.
    lf.lfHeight = -13;
    lf.lfFaceName = "WenQuanYi Zen Hei";
    font = CreateFontIndirect(&lf);
    form = CreateWindowEx(0, FormClass, "Controls", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 80, 80, 480, 340, nullptr,
                          nullptr, nullptr, this);
    ASSERT_NE(form, nullptr);
    // The flag is read for each message, so a test can turn dialogKeys on at any time.
    SetMessageFilter([this](MSG& m) { return dialogKeys && IsDialogMessage(form, &m); });
    ProcessMessages();
}

void ControlTest::TearDown() {
    SetMessageFilter(nullptr);
    // A test may have destroyed the form itself.
    if (IsWindow(form)) DestroyWindow(form);
    ReleaseCapture();
    // The font goes after the form, because the controls use it as long as they exist.
    DeleteObject(font);
    ProcessMessages();
}

HWND ControlTest::Add(const char* className, DWORD style, RECT r, int id, const std::string& text, DWORD exStyle) {
    // `r` holds edges, while the call wants a size: {20, 20, 120, 46} becomes 100 by 26. For a
    // child window the menu argument carries the control's id.
    HWND hwnd = CreateWindowEx(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left,
                               r.bottom - r.top, form, reinterpret_cast<HMENU>(std::uintptr_t(id)), nullptr, nullptr);
    EXPECT_NE(hwnd, nullptr);
    SendMessage(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    // An owner-drawn control may be painted here already, so `drawn` need not be empty when the
    // test starts to act.
    ProcessMessages();
    return hwnd;
}

int ControlTest::Count(int id, WORD code) const {
    return int(std::count_if(commands.begin(), commands.end(),
                             [&](const Command& c) { return c.id == id && c.code == code; }));
}

void ControlTest::ClearRecords() {
    commands.clear();
    notifications.clear();
    drawn.clear();
}
