// Input-method compositions in edits, driven as Qt delivers them: a composition belongs to
// the window that started it and is committed there when the focus moves; its messages come
// in order; the input method is told where the caret is as it moves, in the composition too.
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include "ControlHarness.h"
#include "UiDriver.h"
#include "windowing/ControlSupport.h"

namespace {
using UiDriver::Compose;
using UiDriver::PressKey;
using UiDriver::Type;

std::string Composition(HWND hwnd) { return ImmGetCompositionString(ImmGetContext(hwnd), GCS_COMPSTR); }

// The composition messages and characters an edit was sent, in order.
std::vector<std::string> gLog;
WNDPROC gEditProc = nullptr;

LRESULT LoggingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_IME_STARTCOMPOSITION) gLog.push_back("start");
    if (msg == WM_IME_COMPOSITION) gLog.push_back("composition " + Composition(hwnd));
    if (msg == WM_IME_ENDCOMPOSITION) gLog.push_back("end");
    if (msg == WM_CHAR) gLog.push_back(ToUtf8(std::u32string(1, char32_t(wParam))));
    return CallWindowProc(gEditProc, hwnd, msg, wParam, lParam);
}

POINT ScreenCaret(HWND edit) {
    POINT caret;
    GetCaretPos(&caret);
    ClientToScreen(edit, &caret);
    return caret;
}

int Width(HWND edit, const std::string& text) {
    HDC dc = GetDC(edit);
    HGDIOBJ old = SelectObject(dc, HGDIOBJ(SendMessage(edit, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32(dc, text, &size);
    SelectObject(dc, old);
    ReleaseDC(edit, dc);
    return size.cx;
}

class InputMethodTest : public ControlTest {
protected:
    HWND NewEdit(RECT r, int id) { return Add(WC_EDIT, ES_AUTOHSCROLL, r, id, "", WS_EX_CLIENTEDGE); }
    // As an owner that places the composition window at the text's corner does.
    HWND FocusedEditComposingAtItsCorner() {
        HWND edit = NewEdit({20, 20, 300, 44}, 7);
        UiDriver::Click(edit, {4, 4});
        HIMC context = ImmGetContext(edit);
        COMPOSITIONFORM form;
        form.dwStyle = CFS_POINT;
        form.ptCurrentPos = POINT{2, 2};
        ImmSetCompositionWindow(context, &form);
        ImmReleaseContext(edit, context);
        return edit;
    }
};
}  // namespace

TEST_F(InputMethodTest, AFocusMoveCommitsTheCompositionIntoTheWindowThatStartedIt) {
    HWND first = NewEdit({20, 20, 300, 44}, 7);
    HWND second = NewEdit({20, 60, 300, 84}, 8);
    UiDriver::Click(first, {4, 4});
    Type("ab");
    Compose("zai jian");
    EXPECT_EQ(Composition(first), "zai jian");
    UiDriver::Click(second, {4, 4});
    EXPECT_EQ(GetFocus(), second);
    EXPECT_EQ(GetWindowText(first), "abzai jian");
    EXPECT_EQ(Composition(first), "");
    EXPECT_EQ(GetWindowText(second), "");

    // What the input method composes and commits next belongs to the new focus alone.
    Compose("ce");
    EXPECT_EQ(Composition(second), "ce");
    EXPECT_EQ(Composition(first), "");
    Type("测");
    EXPECT_EQ(GetWindowText(second), "测");
    EXPECT_EQ(GetWindowText(first), "abzai jian");
}

TEST_F(InputMethodTest, CompositionMessagesComeInOrderAndAnEmptyPreeditEndsIt) {
    HWND edit = NewEdit({20, 20, 300, 44}, 7);
    UiDriver::Click(edit, {4, 4});
    gLog.clear();
    gEditProc =
        reinterpret_cast<WNDPROC>(SetWindowLongPtr(edit, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&LoggingProc)));
    Compose("ni");
    Compose("ni");  // unchanged: nothing is sent
    Compose("nih");
    Type("你");  // the commit as input methods send it: with an empty preedit
    Compose("hao");
    Compose("");
    SetWindowLongPtr(edit, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(gEditProc));
    const std::vector<std::string> expected{"start", "composition ni", "composition nih", "你",
                                            "end",   "start",          "composition hao", "end"};
    EXPECT_EQ(gLog, expected);
    EXPECT_EQ(GetWindowText(edit), "你");
}

// The composition window follows the caret, within the text and within the composition,
// and each move is reported to Qt's input method while the text is composed.
TEST_F(InputMethodTest, TheInputMethodIsToldWhereTheCaretIsAsItMoves) {
    HWND edit = FocusedEditComposingAtItsCorner();
    Type("abc 中文");
    PressKey(VK_HOME);
    for (int i = 0; i < 3; ++i) PressKey(VK_RIGHT);
    POINT caret = ScreenCaret(edit);
    EXPECT_EQ(UiDriver::InputMethodRect().left, caret.x);
    EXPECT_EQ(UiDriver::InputMethodRect().top, caret.y);

    Compose("zhong");
    caret = ScreenCaret(edit);
    EXPECT_EQ(caret.x, UiDriver::ToScreen(edit, {0, 0}).x + GET_X_LPARAM(SendMessage(edit, EM_POSFROMCHAR, 3, 0)) +
                           Width(edit, "zhong"));
    EXPECT_EQ(UiDriver::InputMethodRect().left, caret.x);
    EXPECT_EQ(UiDriver::ReportedInputMethodRect().left, caret.x);
    Compose("zhong", 2);
    caret = ScreenCaret(edit);
    EXPECT_EQ(caret.x, UiDriver::ToScreen(edit, {0, 0}).x + GET_X_LPARAM(SendMessage(edit, EM_POSFROMCHAR, 3, 0)) +
                           Width(edit, "zh"));
    EXPECT_EQ(UiDriver::InputMethodRect().left, caret.x);
    EXPECT_EQ(UiDriver::ReportedInputMethodRect().left, caret.x);
    EXPECT_EQ(UiDriver::ReportedInputMethodRect().top, caret.y);
    Compose("");
    EXPECT_EQ(GetWindowText(edit), "abc 中文");
}

// The input method places its windows by whichever report comes last, and reports may reach
// it out of order: none may give a place the caret has already left.
TEST_F(InputMethodTest, EveryCursorRectangleReportedIsTheCaretsCurrentPlace) {
    HWND edit = FocusedEditComposingAtItsCorner();
    Type("abcdef");
    const std::vector<std::pair<std::string, std::function<void()>>> steps{
        {"preedit zh", [] { Compose("zh"); }},
        {"preedit zhong", [] { Compose("zhong"); }},
        {"preedit 中哦", [] { Compose("中哦"); }},
        {"preedit 中", [] { Compose("中"); }},
        {"commit", [] { Type("中"); }},
        {"home", [] { PressKey(VK_HOME); }},
        {"right", [] { PressKey(VK_RIGHT); }},
        {"typed", [] { Type("x"); }},
        {"end", [] { PressKey(VK_END); }},
    };
    UiDriver::TakeInputMethodReports();
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        step();
        const POINT caret = ScreenCaret(edit);
        const std::vector<RECT> reports = UiDriver::TakeInputMethodReports();
        EXPECT_FALSE(reports.empty());
        for (const RECT& r : reports) {
            EXPECT_EQ(r.left, caret.x);
            EXPECT_EQ(r.top, caret.y);
        }
        EXPECT_EQ(UiDriver::InputMethodRect().left, caret.x);
        EXPECT_EQ(UiDriver::InputMethodRect().top, caret.y);
    }
}

// Qt counts the cursor in UTF-16 units; a character beyond the basic plane takes two.
TEST_F(InputMethodTest, TheInputMethodsCursorCountsCharactersBeyondTheBasicPlaneOnce) {
    HWND edit = NewEdit({20, 20, 300, 44}, 7);
    UiDriver::Click(edit, {4, 4});
    const POINT start = ScreenCaret(edit);
    Compose("𠀀x", 2);
    EXPECT_EQ(ImmGetCompositionString(ImmGetContext(edit), GCS_CURSORPOS), "1");
    EXPECT_EQ(ScreenCaret(edit).x, start.x + Width(edit, "𠀀"));
    Compose("");
}

// A composition at the end of a full edit scrolls the text so that its caret and its end
// stay inside the formatting rectangle, also with the input method's cursor at its start.
TEST_F(InputMethodTest, AFullEditScrollsToTheCompositionsCaret) {
    HWND edit = NewEdit({20, 20, 120, 44}, 7);
    UiDriver::Click(edit, {4, 4});
    RECT format;
    SendMessage(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    Type("一二三四五");
    ASSERT_LT(GET_X_LPARAM(SendMessage(edit, EM_POSFROMCHAR, 5, 0)), format.right);
    const auto caretX = [] {
        POINT caret;
        GetCaretPos(&caret);
        return int(caret.x);
    };
    // The input method's cursor at the composition's start, then at its end.
    Compose("zhongwenshuru", 0);
    EXPECT_EQ(caretX(), GET_X_LPARAM(SendMessage(edit, EM_POSFROMCHAR, 5, 0)));
    EXPECT_GE(caretX(), format.left);
    EXPECT_LT(caretX() + Width(edit, "zhongwenshuru"), format.right);
    Compose("zhongwenshuru");
    EXPECT_GE(caretX(), format.left);
    EXPECT_LT(caretX(), format.right);
    EXPECT_EQ(caretX(), GET_X_LPARAM(SendMessage(edit, EM_POSFROMCHAR, 5, 0)) + Width(edit, "zhongwenshuru"));
    UiDriver::Screenshot(form, "edit_composition_scrolled");
    Compose("");
    EXPECT_EQ(caretX(), GET_X_LPARAM(SendMessage(edit, EM_POSFROMCHAR, 5, 0)));
}
