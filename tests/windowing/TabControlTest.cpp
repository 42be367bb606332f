// The tab control driven through the host: tabs and their rectangles, switching by mouse
// and keyboard with a refusable TCN_SELCHANGING, and the display area.
#include <string>
#include "ControlHarness.h"
#include "UiDriver.h"

namespace {
using UiDriver::PressKey;

constexpr int TabsId = 81;

class TabControlTest : public ControlTest {
protected:
    // Inserts one tab per caption in order and checks that each insertion returns its own index.
    // Each tab's lParam is 100 plus its index, so tab 1 carries 101. Messages are then processed
    // and the records cleared, so a test sees only what happens after the setup.
    HWND NewTabs(DWORD style, std::initializer_list<const char*> captions) {
        HWND tabs = Add(WC_TABCONTROL, style, {10, 10, 400, 200}, TabsId);
        int i = 0;
        for (const char* caption : captions) {
            TCITEM item;
            item.mask = TCIF_TEXT | TCIF_PARAM;
            item.pszText = const_cast<char*>(caption);
            item.lParam = 100 + i;
            EXPECT_EQ(SendMessage(tabs, TCM_INSERTITEM, WPARAM(i), reinterpret_cast<LPARAM>(&item)), i);
            ++i;
        }
        ProcessMessages();
        ClearRecords();
        return tabs;
    }
    RECT TabRect(HWND tabs, int index) {
        RECT r;
        EXPECT_TRUE(SendMessage(tabs, TCM_GETITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(&r)));
        return r;
    }
    int Current(HWND tabs) { return int(SendMessage(tabs, TCM_GETCURSEL, 0, 0)); }
    // Reduces the recorded notifications to their codes in order of arrival, so one comparison
    // checks both which came and in what sequence.
    std::vector<UINT> Codes() {
        std::vector<UINT> codes;
        for (const NMHDR& n : notifications) codes.push_back(n.code);
        return codes;
    }
};

TEST_F(TabControlTest, ItemsCaptionsRectanglesAndDisplayArea) {
    HWND tabs = NewTabs(0, {"属性 Properties", "事件 Events", "x"});
    EXPECT_EQ(SendMessage(tabs, TCM_GETITEMCOUNT, 0, 0), 3);
    EXPECT_EQ(Current(tabs), 0);  // the first tab inserted becomes current
    char buffer[32] = {};
    TCITEM item;
    item.mask = TCIF_TEXT | TCIF_PARAM;
    item.pszText = buffer;
    item.cchTextMax = sizeof buffer;
    ASSERT_TRUE(SendMessage(tabs, TCM_GETITEM, 1, reinterpret_cast<LPARAM>(&item)));
    EXPECT_STREQ(buffer, "事件 Events");
    EXPECT_EQ(item.lParam, 101);
    TCITEM caption;
    caption.mask = TCIF_TEXT;
    caption.pszText = const_cast<char*>("新的");
    SendMessage(tabs, TCM_SETITEM, 2, reinterpret_cast<LPARAM>(&caption));
    // The count includes the terminating zero, so a limit of 3 leaves room for two chars. The item
    // still points at the same buffer as before.
    item.cchTextMax = 3;  // too small: cut, never past the buffer
    SendMessage(tabs, TCM_GETITEM, 2, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(std::string(buffer).size(), 2u);

    // Tabs follow each other, wider for longer captions, unless their width is fixed.
    const RECT a = TabRect(tabs, 0), b = TabRect(tabs, 1), c = TabRect(tabs, 2);
    EXPECT_EQ(a.right, b.left);
    EXPECT_EQ(b.right, c.left);
    EXPECT_GT(a.right - a.left, c.right - c.left);
    SetWindowLong(tabs, GWL_STYLE, GetWindowLong(tabs, GWL_STYLE) | LONG(TCS_FIXEDWIDTH));
    // The size replaced here isn't checked. The call sets a known 90 x 24, which the next call
    // must hand back as the previous size while putting 80 x 22 in force.
    SendMessage(tabs, TCM_SETITEMSIZE, 0, MAKELPARAM(90, 24));
    EXPECT_EQ(SendMessage(tabs, TCM_SETITEMSIZE, 0, MAKELPARAM(80, 22)), MAKELPARAM(90, 24));
    for (int i = 0; i < 3; ++i) {
        const RECT r = TabRect(tabs, i);
        EXPECT_EQ(r.right - r.left, 80);
        EXPECT_EQ(r.bottom - r.top, 22);
    }

    // The display area lies under the tabs inside the panel's border, and converts back.
    RECT window{0, 0, 390, 190};
    // FALSE turns a window rectangle into the display area and TRUE does the reverse, so the round
    // trip must end at the starting rectangle. 390 x 190 is the control's own size, from {10, 10,
    // 400, 200}.
    RECT display = window;
    SendMessage(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    EXPECT_GT(display.top, TabRect(tabs, 0).bottom);
    EXPECT_GT(display.left, 0);
    EXPECT_LT(display.right, window.right);
    SendMessage(tabs, TCM_ADJUSTRECT, TRUE, reinterpret_cast<LPARAM>(&display));
    EXPECT_EQ(display, window);

    // Deleting tab 0 shifts the later tabs down by one. The current tab stays the same one, but
    // its index goes from 2 to 1.
    SendMessage(tabs, TCM_SETCURSEL, 2, 0);
    EXPECT_TRUE(SendMessage(tabs, TCM_DELETEITEM, 0, 0));
    EXPECT_EQ(Current(tabs), 1);
    EXPECT_TRUE(notifications.empty());  // programs' changes are not reported
}

TEST_F(TabControlTest, MouseSwitchingAndRefusal) {
    HWND tabs = NewTabs(0, {"一", "二", "三"});
    const RECT third = TabRect(tabs, 2);
    UiDriver::Click(tabs, {(third.left + third.right) / 2, (third.top + third.bottom) / 2});
    EXPECT_EQ(Current(tabs), 2);
    EXPECT_EQ(Codes(), (std::vector<UINT>{TCN_SELCHANGING, TCN_SELCHANGE}));
    EXPECT_EQ(notifications[0].hwndFrom, tabs);
    EXPECT_EQ(notifications[0].idFrom, UINT_PTR(TabsId));

    ClearRecords();
    // With the change refused, the click on the first tab still raises TCN_SELCHANGING, but no
    // TCN_SELCHANGE follows and tab 2 stays current.
    refuseTabChange = true;
    const RECT first = TabRect(tabs, 0);
    UiDriver::Click(tabs, {first.left + 3, first.top + 3});
    EXPECT_EQ(Current(tabs), 2);
    EXPECT_EQ(Codes(), std::vector<UINT>{TCN_SELCHANGING});

    ClearRecords();
    refuseTabChange = false;
    UiDriver::Click(tabs, {200, 150});  // the panel is no tab
    EXPECT_EQ(Current(tabs), 2);
    EXPECT_TRUE(notifications.empty());
}

TEST_F(TabControlTest, KeyboardSwitching) {
    HWND tabs = NewTabs(0, {"A", "B", "C"});
    // PressKey takes no window, so the tabs need the focus before the keys are sent.
    SetFocus(tabs);
    struct Case {
        int vk;
        UINT mods;
        int current;
    };
    // The cases run in sequence, each starting from the tab the last one left. From 0, the right
    // arrow goes to 1, then 2, then stops at the end; Ctrl+Tab wraps to 0; the left arrow stops
    // there; Ctrl+Shift+Tab wraps back to 2; the left arrow goes to 1. The two keys that move
    // nothing must add no notifications, which the total below relies on.
    const Case cases[] = {{VK_RIGHT, 0, 1},         {VK_RIGHT, 0, 2}, {VK_RIGHT, 0, 2},
                          {VK_TAB, MOD_CONTROL, 0}, {VK_LEFT, 0, 0},  {VK_TAB, MOD_CONTROL | MOD_SHIFT, 2},
                          {VK_LEFT, 0, 1}};
    for (const Case& c : cases) {
        PressKey(c.vk, c.mods);
        EXPECT_EQ(Current(tabs), c.current) << "key " << c.vk;
    }
    EXPECT_EQ(notifications.size(), 10u);  // five changes, two notifications each
}
}  // namespace
