// The drop-down-list combo box driven through the host: picking by mouse and keyboard,
// opening below or above, cancelling, and the item messages it shares with its list.
#include "ControlHarness.h"
#include "UiDriver.h"

namespace {
using UiDriver::PressKey;

constexpr int ComboId = 21;

class ComboBoxControlTest : public ControlTest {
protected:
    // Even items read "item 0", "item 2", odd ones "选项 1", "选项 3", so the texts differ in first
    // letter and in byte length. The records are cleared at the end, so that a test counts from
    // zero.
    HWND NewCombo(int items) {
        HWND combo = Add(WC_COMBOBOX, CBS_DROPDOWNLIST | WS_TABSTOP, {20, 20, 220, 44}, ComboId);
        for (int i = 0; i < items; ++i) {
            const std::string text = (i % 2 ? "选项 " : "item ") + std::to_string(i);
            SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
        ClearRecords();
        return combo;
    }
    // The open list is the window under the first row below the face.
    HWND OpenList(HWND combo) {
        // Works just while the list is open below the face; otherwise the point hits whatever
        // window lies there.
        RECT face;
        GetWindowRect(combo, &face);
        return WindowFromPoint(POINT{face.left + 10, face.bottom + 5});
    }
    // In the list's client coordinates, as the UiDriver calls expect.
    POINT ItemCentre(HWND list, int index) {
        RECT r;
        SendMessage(list, LB_GETITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(&r));
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    int Current(HWND combo) { return int(SendMessage(combo, CB_GETCURSEL, 0, 0)); }
    bool Dropped(HWND combo) { return SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0) != 0; }
};

TEST_F(ComboBoxControlTest, ItemMessagesAndTheSelectedText) {
    HWND combo = NewCombo(3);
    EXPECT_EQ(SendMessage(combo, CB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(SendMessage(combo, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("首项")), 0);
    // Lengths are in bytes of UTF-8: "首项" has two characters of 3 bytes each.
    EXPECT_EQ(SendMessage(combo, CB_GETLBTEXTLEN, 0, 0), 6);
    char buffer[16] = {};
    // The insertion at 0 moved "选项 1" from index 1 to 2. Its length is 3 + 3 + 1 + 1 = 8 bytes,
    // and the buffer needs one more for the closing zero.
    EXPECT_EQ(SendMessage(combo, CB_GETLBTEXT, 2, reinterpret_cast<LPARAM>(buffer)), 8);
    EXPECT_STREQ(buffer, "选项 1");
    SendMessage(combo, CB_SETITEMDATA, 3, 77);
    EXPECT_EQ(SendMessage(combo, CB_GETITEMDATA, 3, 0), 77);
    EXPECT_EQ(SendMessage(combo, CB_SETCURSEL, 2, 0), 2);
    EXPECT_EQ(GetWindowText(combo), "选项 1");
    EXPECT_EQ(SendMessage(combo, CB_DELETESTRING, 0, 0), 3);
    // The selection stays with its item, not its index: with item 0 gone, the selected "选项 1"
    // moves from 2 to 1.
    EXPECT_EQ(Current(combo), 1);
    EXPECT_EQ(SendMessage(combo, CB_SETITEMHEIGHT, 0, 20), CB_OKAY);
    EXPECT_EQ(SendMessage(combo, CB_GETITEMHEIGHT, 0, 0), 20);
    SendMessage(combo, CB_RESETCONTENT, 0, 0);
    EXPECT_EQ(Current(combo), CB_ERR);
    EXPECT_EQ(GetWindowText(combo), "");
    // Selection changes made by messages are not reported; CBN_SELCHANGE tells the owner about the
    // user's choices.
    EXPECT_EQ(Count(ComboId, CBN_SELCHANGE), 0);
}

TEST_F(ComboBoxControlTest, PickingWithTheMouse) {
    HWND combo = NewCombo(12);
    RECT face;
    GetClientRect(combo, &face);
    // This click lands near the right edge, and the later one at {10, 10} near the left: either
    // end of the face opens the list.
    UiDriver::Click(combo, {face.right - 5, face.bottom / 2});
    ASSERT_TRUE(Dropped(combo));
    EXPECT_EQ(GetFocus(), combo);
    EXPECT_EQ(Count(ComboId, CBN_DROPDOWN), 1);
    HWND list = OpenList(combo);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list, combo);
    RECT faceOnScreen, listOnScreen;
    GetWindowRect(combo, &faceOnScreen);
    GetWindowRect(list, &listOnScreen);
    EXPECT_EQ(listOnScreen.top, faceOnScreen.bottom);
    EXPECT_EQ(listOnScreen.left, faceOnScreen.left);
    EXPECT_EQ(listOnScreen.right, faceOnScreen.right);
    const int ih = int(SendMessage(combo, CB_GETITEMHEIGHT, 0, 0));
    // The height follows the row limit, not the twelve items: with rows of 20 pixels it would be
    // ComboDropDownCount * 20 + 2.
    EXPECT_EQ(listOnScreen.bottom - listOnScreen.top, ComboDropDownCount * ih + 2);

    // Hovering highlights; a click picks and closes; the focus never left the face.
    UiDriver::MoveTo(list, ItemCentre(list, 4));
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 4);
    // Item 3 is clicked while 4 is highlighted, so the result shows that the item under the click
    // counts, not the one hovered before.
    UiDriver::Click(list, ItemCentre(list, 3));
    EXPECT_FALSE(Dropped(combo));
    EXPECT_FALSE(IsWindowVisible(list));
    EXPECT_EQ(Current(combo), 3);
    EXPECT_EQ(GetWindowText(combo), "选项 3");
    EXPECT_EQ(Count(ComboId, CBN_SELCHANGE), 1);
    EXPECT_EQ(Count(ComboId, CBN_CLOSEUP), 1);
    EXPECT_EQ(GetFocus(), combo);
    EXPECT_EQ(GetCapture(), nullptr);

    // A press outside the open list cancels, keeping the selection.
    UiDriver::Click(combo, {10, 10});
    ASSERT_TRUE(Dropped(combo));
    // The handle from the first opening is used again, which relies on the combo hiding its list
    // window on closing rather than destroying it. Highlighting item 6 gives the cancel something
    // to discard.
    UiDriver::MoveTo(list, ItemCentre(list, 6));
    // The list is as wide as the face and ends at x 220 of the form, so x 400 is well outside it.
    UiDriver::Click(form, {400, 250});
    EXPECT_FALSE(Dropped(combo));
    EXPECT_EQ(Current(combo), 3);
    EXPECT_EQ(Count(ComboId, CBN_SELCHANGE), 1);
}

TEST_F(ComboBoxControlTest, PickingWithTheKeyboard) {
    HWND combo = NewCombo(5);
    SetFocus(combo);
    // With nothing selected yet, Down starts at the first item. While the list is closed each step
    // is a finished choice and is reported at once.
    UiDriver::PressKey(VK_DOWN);
    EXPECT_EQ(Current(combo), 0);
    UiDriver::PressKey(VK_DOWN);
    EXPECT_EQ(Current(combo), 1);
    EXPECT_FALSE(Dropped(combo));
    EXPECT_EQ(Count(ComboId, CBN_SELCHANGE), 2);
    // The search starts after the current item: from index 1 the next text beginning with "i" is
    // "item 2", not "item 0".
    UiDriver::Type("i");
    EXPECT_EQ(Current(combo), 2);

    PressKey(VK_F4);
    EXPECT_TRUE(Dropped(combo));
    PressKey(VK_DOWN);
    PressKey(VK_DOWN);
    // Two steps down from 2 highlight 4, and Enter keeps it.
    PressKey(VK_RETURN);
    EXPECT_FALSE(Dropped(combo));
    EXPECT_EQ(Current(combo), 4);

    PressKey(VK_DOWN, MOD_ALT);
    EXPECT_TRUE(Dropped(combo));
    PressKey(VK_HOME);
    // Keys in the open list already move the combo's current item, so Escape has to bring back the
    // one from before the opening, index 4.
    EXPECT_EQ(Current(combo), 0);
    PressKey(VK_ESCAPE);
    EXPECT_FALSE(Dropped(combo));
    EXPECT_EQ(Current(combo), 4);
    EXPECT_EQ(GetWindowText(combo), "item 4");
    // Enter and Escape each closed the list once; both ways are reported.
    EXPECT_EQ(Count(ComboId, CBN_CLOSEUP), 2);
}

TEST_F(ComboBoxControlTest, OpensAboveWhenThereIsNoRoomBelow) {
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // The form's top is put 120 pixels above the bottom of the screen. The face ends at least 44
    // pixels further down, so at most 76 remain for ten rows. The form must be in place before the
    // list opens; SWP_NOSIZE makes the two zeros for the size count for nothing.
    SetWindowPos(form, nullptr, 80, screenHeight - 120, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    HWND combo = NewCombo(10);
    SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0);
    ASSERT_TRUE(Dropped(combo));
    RECT face;
    GetWindowRect(combo, &face);
    // OpenList looks below the face, so the list is searched for here 5 pixels above it.
    HWND list = WindowFromPoint(POINT{face.left + 10, face.top - 5});
    ASSERT_NE(list, nullptr);
    RECT r;
    GetWindowRect(list, &r);
    EXPECT_EQ(r.bottom, face.top);
    SendMessage(combo, CB_SHOWDROPDOWN, FALSE, 0);
    EXPECT_FALSE(Dropped(combo));
}
}  // namespace
