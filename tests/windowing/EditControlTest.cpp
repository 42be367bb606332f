// The single-line edit driven through the host: typing (with input-method text), caret and
// selection by keyboard and mouse, the clipboard, undo, the limit, scrolling and EM_ results.
#include <QByteArray>
#include <QList>
#include <QString>
#include <string>
#include <utility>
#include <vector>
#include "ControlHarness.h"
#include "UiDriver.h"

namespace {
using UiDriver::PressKey;
using UiDriver::Type;

// Asks for the selection in both forms EM_GETSEL offers, the two out parameters and the packed
// result, and checks that they agree, so each test that calls this covers both. The packed halves
// are 16 bits wide, which holds only for positions below 65536. The pair is ordered start first,
// so it does not tell at which end the caret stands.
std::pair<int, int> Sel(HWND edit) {
    DWORD start = 0, end = 0;
    const LRESULT both = SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(LOWORD(std::uintptr_t(both)), start);
    EXPECT_EQ(HIWORD(std::uintptr_t(both)), end);
    return {int(start), int(end)};
}

// The x is the left edge of the character, so a click there puts the caret before it. The 4 added
// to y moves the point from the top edge of the line into the text.
POINT CharPoint(HWND edit, int index) {
    const LRESULT pos = SendMessage(edit, EM_POSFROMCHAR, WPARAM(index), 0);
    return POINT{GET_X_LPARAM(pos), GET_Y_LPARAM(pos) + 4};
}

class EditControlTest : public ControlTest {
protected:
    // The edit gets id 7, which the tests pass to Count. The click gives it the focus, and the
    // records are cleared only afterwards, so the notifications of that click don't show up in a
    // test's counts.
    HWND NewEdit(DWORD style = ES_AUTOHSCROLL, RECT r = {20, 20, 300, 44}) {
        HWND edit = Add(WC_EDIT, style, r, 7, "", WS_EX_CLIENTEDGE);
        UiDriver::Click(edit, {4, 4});
        ClearRecords();
        return edit;
    }
};

TEST_F(EditControlTest, TypedLatinAndChineseTextCountsCharactersNotBytes) {
    HWND edit = NewEdit();
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(SendMessage(edit, WM_GETDLGCODE, 0, 0), DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS);
    Type("ab中文c");
    EXPECT_EQ(GetWindowText(edit), "ab中文c");
    // The text length is in UTF-8 bytes, unlike the selection: three Latin letters and two Chinese
    // characters of three bytes each make 3 + 6 = 9, while the caret stands at 5.
    EXPECT_EQ(SendMessage(edit, WM_GETTEXTLENGTH, 0, 0), 9);
    EXPECT_EQ(Sel(edit), std::make_pair(5, 5));
    EXPECT_EQ(SendMessage(edit, EM_GETMODIFY, 0, 0), TRUE);
    EXPECT_EQ(Count(7, EN_CHANGE), 5);  // one per character, the committed pair included
    EXPECT_EQ(Count(7, EN_UPDATE), 5);

    // The caret goes from 5 to 4, between 文 and c, so Backspace must take away all three bytes of
    // 文 in one step.
    PressKey(VK_LEFT);
    PressKey(VK_BACK);
    EXPECT_EQ(GetWindowText(edit), "ab中c");
    PressKey(VK_HOME);
    PressKey(VK_DELETE);
    EXPECT_EQ(GetWindowText(edit), "b中c");
    EXPECT_EQ(Sel(edit), std::make_pair(0, 0));

    // Text set by the program counts as a fresh start: the modified flag, the undo step and the
    // caret position left by the typing above must all be reset.
    SetWindowText(edit, "新的");
    EXPECT_EQ(SendMessage(edit, EM_GETMODIFY, 0, 0), FALSE);
    EXPECT_EQ(SendMessage(edit, EM_CANUNDO, 0, 0), FALSE);
    EXPECT_EQ(Sel(edit), std::make_pair(0, 0));
}

TEST_F(EditControlTest, KeyboardSelectionExtendsAndCollapses) {
    HWND edit = NewEdit();
    Type("hello 世界");
    struct Case {
        int vk;
        UINT mods;
        std::pair<int, int> sel;
    };
    // The order matters, as each key acts on the selection the one before it left in the eight
    // characters. A plain arrow on a selection only collapses it: Left turns {0, 2} into 0, not 1,
    // and Right turns {0, 8} into 8. Ctrl+Left then goes from 8 to 6, the start of 世界, and
    // Shift+Home extends from there.
    const Case cases[] = {
        {VK_HOME, 0, {0, 0}},           {VK_RIGHT, MOD_SHIFT, {0, 1}}, {VK_RIGHT, MOD_SHIFT, {0, 2}},
        {VK_LEFT, 0, {0, 0}},           {VK_END, MOD_SHIFT, {0, 8}},   {VK_RIGHT, 0, {8, 8}},
        {VK_LEFT, MOD_CONTROL, {6, 6}}, {VK_HOME, MOD_SHIFT, {0, 6}},  {'A', MOD_CONTROL, {0, 8}},
    };
    for (const Case& c : cases) {
        PressKey(c.vk, c.mods);
        EXPECT_EQ(Sel(edit), c.sel) << "key " << c.vk;
    }
    // Ctrl+A, the last case, left everything selected, so the typed character replaces the whole
    // text.
    Type("x");
    EXPECT_EQ(GetWindowText(edit), "x");
}

TEST_F(EditControlTest, MouseClickDragAndDoubleClickSelect) {
    HWND edit = NewEdit();
    Type("alpha 汉字 beta");
    UiDriver::Click(edit, CharPoint(edit, 2));
    EXPECT_EQ(Sel(edit), std::make_pair(2, 2));
    UiDriver::Drag(edit, CharPoint(edit, 1), CharPoint(edit, 4));
    EXPECT_EQ(Sel(edit), std::make_pair(1, 4));
    EXPECT_EQ(GetCapture(), nullptr);
    // The Shift click keeps the anchor at 1, where the drag began, and moves only the other end,
    // from 4 to 9.
    UiDriver::Click(edit, CharPoint(edit, 9), VK_LBUTTON, MOD_SHIFT);
    EXPECT_EQ(Sel(edit), std::make_pair(1, 9));
    // Character 12 is the last of "beta", so the word runs from 9 to the end of the text at 13.
    // The second double click, on 汉, takes 6 to 8 without the space on either side.
    UiDriver::DoubleClick(edit, CharPoint(edit, 12));
    EXPECT_EQ(Sel(edit), std::make_pair(9, 13));
    UiDriver::DoubleClick(edit, CharPoint(edit, 6));
    EXPECT_EQ(Sel(edit), std::make_pair(6, 8));
    // The inverse of CharPoint: the left edge of character 7 must map back to index 7, which is in
    // the low word of the result.
    const LRESULT at = SendMessage(edit, EM_CHARFROMPOS, 0, MAKELPARAM(CharPoint(edit, 7).x, 5));
    EXPECT_EQ(LOWORD(std::uintptr_t(at)), 7);
}

TEST_F(EditControlTest, ClipboardRoundTripAndUndo) {
    HWND edit = NewEdit();
    Type("你好 world");
    PressKey(VK_HOME);
    PressKey(VK_RIGHT, MOD_SHIFT);
    PressKey(VK_RIGHT, MOD_SHIFT);
    PressKey('C', MOD_CONTROL);
    PressKey(VK_END);
    PressKey('V', MOD_CONTROL);
    EXPECT_EQ(GetWindowText(edit), "你好 world你好");
    PressKey('Z', MOD_CONTROL);
    EXPECT_EQ(GetWindowText(edit), "你好 world");
    PressKey('Z', MOD_CONTROL);  // undoing the undo restores the paste
    EXPECT_EQ(GetWindowText(edit), "你好 world你好");

    // Cut has to replace what the clipboard held from the copy above, or the paste would give only
    // 你好.
    PressKey(VK_HOME);
    PressKey(VK_END, MOD_SHIFT);
    PressKey('X', MOD_CONTROL);
    EXPECT_EQ(GetWindowText(edit), "");
    SendMessage(edit, WM_PASTE, 0, 0);
    EXPECT_EQ(GetWindowText(edit), "你好 world你好");

    // A run of typing is one step of undo; a caret move ends the run.
    SetWindowText(edit, "");
    Type("abc");
    // The caret moves from 3 to 2, so X lands before c and makes "abXc". The first undo takes back
    // only X.
    PressKey(VK_LEFT);
    Type("X");
    EXPECT_EQ(SendMessage(edit, EM_UNDO, 0, 0), TRUE);
    EXPECT_EQ(GetWindowText(edit), "abc");
    // There is a single undo step that swaps back and forth, so this second undo brings X back.
    // Typing q over the whole selection is then undone in one go, which must restore the replaced
    // "abXc".
    SendMessage(edit, EM_UNDO, 0, 0);
    SendMessage(edit, EM_SETSEL, 0, -1);
    Type("q");
    SendMessage(edit, EM_UNDO, 0, 0);
    EXPECT_EQ(GetWindowText(edit), "abXc");
    SendMessage(edit, EM_EMPTYUNDOBUFFER, 0, 0);
    EXPECT_EQ(SendMessage(edit, EM_CANUNDO, 0, 0), FALSE);

    // EM_REPLACESEL is undoable when asked and marks the text modified.
    SendMessage(edit, EM_SETMODIFY, FALSE, 0);
    SendMessage(edit, EM_SETSEL, 2, 2);
    SendMessage(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("()"));
    EXPECT_EQ(GetWindowText(edit), "ab()Xc");
    EXPECT_EQ(Sel(edit), std::make_pair(4, 4));
    EXPECT_EQ(SendMessage(edit, EM_GETMODIFY, 0, 0), TRUE);
    SendMessage(edit, EM_UNDO, 0, 0);
    EXPECT_EQ(GetWindowText(edit), "abXc");
    // The undo just above left a step that could be redone. A replacement that is not undoable
    // must discard it, since it describes a text that no longer exists.
    SendMessage(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("!"));
    EXPECT_EQ(SendMessage(edit, EM_CANUNDO, 0, 0), FALSE);
}

TEST_F(EditControlTest, LimitReadOnlyAndTextWithoutAutoScroll) {
    HWND edit = NewEdit();
    // The limit counts characters: "ab中文" is four of them but eight bytes. The letters xyz are
    // refused, and the test asks for at least one EN_MAXTEXT without fixing how many.
    SendMessage(edit, EM_LIMITTEXT, 4, 0);
    EXPECT_EQ(SendMessage(edit, EM_GETLIMITTEXT, 0, 0), 4);
    Type("ab中文xyz");
    EXPECT_EQ(GetWindowText(edit), "ab中文");
    EXPECT_GE(Count(7, EN_MAXTEXT), 1);
    SetWindowText(edit, "longer than four");  // the limit binds the user only
    EXPECT_EQ(GetWindowText(edit), "longer than four");

    SendMessage(edit, EM_SETREADONLY, TRUE, 0);
    EXPECT_TRUE(GetWindowLong(edit, GWL_STYLE) & ES_READONLY);
    // Selects "longer", so typing, Backspace and cut would each change the text if read-only let
    // them through. Copy must still work, and it supplies the paste below.
    SendMessage(edit, EM_SETSEL, 0, 6);
    Type("zz");
    PressKey(VK_BACK);
    PressKey('X', MOD_CONTROL);
    EXPECT_EQ(GetWindowText(edit), "longer than four");
    PressKey('C', MOD_CONTROL);
    SendMessage(edit, EM_SETREADONLY, FALSE, 0);
    // With everything selected, the paste replaces the old text, so the whole limit of 4 is free
    // again and "longer" is cut to "long".
    SendMessage(edit, EM_SETSEL, 0, -1);
    SendMessage(edit, WM_PASTE, 0, 0);
    EXPECT_EQ(GetWindowText(edit), "long");

    // Without ES_AUTOHSCROLL the edit takes typing only while it fits. The bounds on the length
    // are loose because the widths depend on the font; the exact rule is that the end of the text
    // lies within the formatting rectangle.
    HWND narrow = Add(WC_EDIT, 0, {20, 60, 80, 84}, 8, "", WS_EX_CLIENTEDGE);
    UiDriver::Click(narrow, {4, 4});
    Type("a long line that does not fit");
    RECT format;
    SendMessage(narrow, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    const int length = int(SendMessage(narrow, WM_GETTEXTLENGTH, 0, 0));
    EXPECT_GT(length, 3);
    EXPECT_LT(length, 20);
    EXPECT_LE(GET_X_LPARAM(SendMessage(narrow, EM_POSFROMCHAR, WPARAM(length), 0)), format.right);
}

TEST_F(EditControlTest, ScrollsToKeepTheCaretInsideTheFormattingRectangle) {
    HWND edit = NewEdit(ES_AUTOHSCROLL, {20, 20, 120, 44});
    const RECT inner{6, 2, 70, 18};
    SendMessage(edit, EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&inner));
    RECT got;
    SendMessage(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&got));
    EXPECT_EQ(got, inner);
    Type("一二三四五六七八九十 and more text");
    const int end = int(Sel(edit).second);
    // An index equal to the text length is valid and gives the place after the last character,
    // here 24. One more, 25, gives -1, as checked at the end.
    const int caretX = GET_X_LPARAM(SendMessage(edit, EM_POSFROMCHAR, WPARAM(end), 0));
    EXPECT_GE(caretX, inner.left);
    EXPECT_LT(caretX, inner.right);
    // The first character has scrolled out to the left, so its x may be negative; GET_X_LPARAM
    // keeps the sign, where LOWORD would not.
    EXPECT_LT(GET_X_LPARAM(SendMessage(edit, EM_POSFROMCHAR, 0, 0)), inner.left);
    POINT caret;
    GetCaretPos(&caret);
    EXPECT_EQ(caret.x, caretX);
    EXPECT_EQ(caret.y, inner.top);
    PressKey(VK_HOME);
    EXPECT_EQ(GET_X_LPARAM(SendMessage(edit, EM_POSFROMCHAR, 0, 0)), inner.left);
    EXPECT_EQ(SendMessage(edit, EM_POSFROMCHAR, WPARAM(end + 1), 0), -1);
}

// Character positions are measured once per text; a longer text and a new font are measured again.
TEST_F(EditControlTest, PositionsFollowTheTextAndANewFont) {
    HWND edit = NewEdit();
    const auto x = [&](int index) { return GET_X_LPARAM(SendMessage(edit, EM_POSFROMCHAR, WPARAM(index), 0)); };
    Type("WW");
    const int two = x(2);
    Type("WW");
    // Appending must leave the earlier positions alone. The edit is wide enough for four letters,
    // so no scrolling shifts them.
    EXPECT_EQ(x(2), two);
    EXPECT_GT(x(4), two);
    const int fourWide = x(4) - x(0);
    LOGFONT large;
    // A negative height asks for the size of the characters themselves, without the internal
    // leading.
    large.lfHeight = -40;
    HFONT big = CreateFontIndirect(&large);
    SendMessage(edit, WM_SETFONT, reinterpret_cast<WPARAM>(big), TRUE);
    EXPECT_GT(x(4) - x(0), fourWide);
    // The edit does not own its font, so it gets the fixture's font back before the big one is
    // deleted.
    SendMessage(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    DeleteObject(big);
}

// Whatever the bytes, the edit holds what Qt's decoding makes of them, character for
// character, and gives it back in UTF-8: the characters at every boundary of the encoding, a
// byte order mark (kept inside, dropped at the start), and sequences that are not UTF-8.
TEST_F(EditControlTest, SetTextDecodesAndGivesBackAsQtDoes) {
    HWND edit = NewEdit();
    // Some literals are split because a hex escape takes in every hex digit that follows: joined
    // up, the a or b after it would become part of the escape.
    std::vector<std::string> texts = {"plain",
                                      "ab中文c",
                                      "a\xEF\xBB\xBF",
                                      "\xEF\xBB\xBF"
                                      "ab",
                                      "a\xFF"
                                      "b",
                                      "\xC0\xAF",
                                      "\xED\xA0\x80",
                                      "\xF4\x90\x80\x80",
                                      "x\xE4\xB8",
                                      "\x80"};
    // The angle brackets show whether a character swallowed or damaged its neighbours.
    for (char32_t c : {0x7FU, 0x80U, 0x7FFU, 0x800U, 0xD7FFU, 0xE000U, 0xFFFDU, 0xFFFFU, 0x10000U, 0x10FFFFU})
        texts.push_back("<" + QString::fromUcs4(&c, 1).toStdString() + ">");
    for (const std::string& text : texts) {
        const QString decoded = QString::fromUtf8(text.data(), qsizetype(text.size()));
        SetWindowText(edit, text);
        EXPECT_EQ(GetWindowText(edit), decoded.toStdString()) << QByteArray::fromStdString(text).toHex().toStdString();
        SendMessage(edit, EM_SETSEL, 0, -1);
        // The count is taken from toUcs4 because QString's own size is in UTF-16 units: with
        // U+10000 between the brackets it would be 4, while the edit counts 3 characters.
        EXPECT_EQ(Sel(edit).second, int(decoded.toUcs4().size()))
            << QByteArray::fromStdString(text).toHex().toStdString();
    }
}

TEST_F(EditControlTest, FocusNotificationsAndFontAnswer) {
    HWND a = NewEdit();
    HWND b = Add(WC_EDIT, ES_AUTOHSCROLL, {20, 60, 300, 84}, 9, "", WS_EX_CLIENTEDGE);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessage(b, WM_GETFONT, 0, 0)), font);
    UiDriver::Click(b, {4, 4});
    EXPECT_EQ(Count(7, EN_KILLFOCUS), 1);
    EXPECT_EQ(Count(9, EN_SETFOCUS), 1);
    EXPECT_EQ(GetFocus(), b);
    // Focus moved by a call must notify just as focus moved by a click does.
    SetFocus(a);
    EXPECT_EQ(Count(9, EN_KILLFOCUS), 1);
}
}  // namespace
