// The popup list's window: never focused, floating on the desktop, placed at the anchor
// within the screen, accepting a release strictly inside, closed by clicks elsewhere.
#include "PopupFixture.h"
#include "UiDriver.h"

using PopupWindow = PopupFixture;

TEST_F(PopupWindow, FloatsOnTheDesktopWithoutDoubleClicks) {
    HWND h = ListWindow();
    // The control's parent is the anchor, yet its window must have none, or it would be clipped to
    // the panel.
    EXPECT_EQ(GetParent(h), nullptr);
    EXPECT_NE(GetWindowLong(h, GWL_STYLE) & WS_BORDER, 0);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLong(h, GWL_EXSTYLE)), WS_EX_TOOLWINDOW | WS_EX_TOPMOST);
    // Equality rules out CS_DBLCLKS, so the second of two quick clicks arrives as an ordinary
    // press.
    EXPECT_EQ(GetClassLong(h, GCL_STYLE), CS_SAVEBITS);
    EXPECT_FALSE(IsWindowVisible(h));
    DropDown();
    EXPECT_TRUE(IsWindowVisible(h));
    // The control's own Visible property stays false while its window is shown; GetDroppedDown is
    // what tells whether the list is open.
    EXPECT_FALSE(list->GetVisible());
}

TEST_F(PopupWindow, ClickingAnItemAcceptsItAndLeavesTheFocusInTheEdit) {
    SetEditText("");
    DropDown();
    ASSERT_EQ(GetFocus(), edit);
    UiDriver::Click(ListWindow(), ItemCentre(1));
    // The click must not move the focus, because typing below goes to whichever window has it.
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_FALSE(list->GetDroppedDown());
    EXPECT_FALSE(IsWindowVisible(ListWindow()));
    EXPECT_EQ(list->GetSelectedValue(), "clBlue");
    EXPECT_EQ(EditText(), "clBlue");
    // The edit still has its caret and takes typing.
    UiDriver::Type("!");
    EXPECT_EQ(EditText(), "clBlue!");
}

TEST_F(PopupWindow, ReleaseAcceptsOnlyStrictlyInside) {
    DropDown();
    const int w = list->GetWidth();
    const int h = list->GetHeight();
    // One point on each outer edge. Both 0 and the full width or height count as outside, so
    // accepted coordinates run from 1 to w - 1 and from 1 to h - 1.
    for (POINT p : {POINT{0, 5}, POINT{5, 0}, POINT{w, 5}, POINT{5, h}}) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        EXPECT_FALSE(list->PointInside(p.x, p.y));
    }
    EXPECT_TRUE(list->PointInside(1, 1));
    EXPECT_TRUE(list->PointInside(w - 1, h - 1));
    // Pressed on an item, released on the outermost column: the list stays open.
    UiDriver::Press(ListWindow(), ItemCentre(2));
    // Column 0 is outside by that rule, although the row is that of the pressed item.
    UiDriver::Release(ListWindow(), POINT{0, ItemCentre(2).y});
    EXPECT_TRUE(list->GetDroppedDown());
    UiDriver::Press(ListWindow(), ItemCentre(2));
    UiDriver::Release(ListWindow(), ItemCentre(2));
    EXPECT_FALSE(list->GetDroppedDown());
    EXPECT_EQ(list->GetSelectedValue(), "clBtnFace");
}

TEST_F(PopupWindow, FitsOnTheScreen) {
    const int sw = GetSystemMetrics(SM_CXSCREEN);
    const int sh = GetSystemMetrics(SM_CYSCREEN);
    struct Case {
        const char* name;
        POINT anchor;
        POINT expected;
    };
    constexpr int anchorHeight = 20;
    constexpr int width = 100;
    constexpr int height = 66;
    // Normally the list's top is the anchor's top plus 20. With the anchor at sh - 86 the list
    // ends exactly at sh and stays below; one pixel lower it moves above, to the anchor's top
    // minus 66. Sideways it moves by its whole width and not just by the overhang: from sw - 99 to
    // sw - 199.
    const Case cases[] = {
        {"below", {50, 40}, {50, 60}},
        {"bottom edge exactly", {50, sh - height - anchorHeight}, {50, sh - height}},
        {"past the bottom: above", {50, sh - height - anchorHeight + 1}, {50, sh - height - anchorHeight + 1 - height}},
        {"right edge exactly", {sw - width, 40}, {sw - width, 60}},
        {"past the right: shifted left", {sw - width + 1, 40}, {sw - 2 * width + 1, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // FitToScreen changes the point it is given, so it works on a copy.
        POINT pos = c.anchor;
        list->FitToScreen(pos, anchorHeight, width, height);
        EXPECT_EQ(pos.x, c.expected.x);
        EXPECT_EQ(pos.y, c.expected.y);
    }
    // Opened at the bottom right, the window goes above the anchor and left of its corner.
    SetWindowPos(form->Handle(), nullptr, sw - 230, sh - 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    UiDriver::ProcessMessages();
    RECT e;
    GetWindowRect(edit, &e);
    // The edit now starts no further left than sw - 210 and no higher than sh - 60. From there 100
    // + 150 pixels pass the right edge and 20 + 66 pass the bottom, so both corrections apply at
    // once.
    list->DropDownAt(anchor, edit, POINT{e.left + 100, e.top}, e.bottom - e.top, 150, 4 * 16 + 2);
    RECT r;
    GetWindowRect(ListWindow(), &r);
    EXPECT_EQ(r.top, e.top - (4 * 16 + 2));
    EXPECT_EQ(r.left, e.left + 100 - 150);
    EXPECT_EQ(r.right - r.left, 150);
}

TEST_F(PopupWindow, ClickOnAnotherControlClosesUnlessVetoed) {
    list->OnCancelMode = TCancelModeEvent::Bind<&PopupEvents::CancelMode>(&events);
    // The handler copies this into canClose, which makes the first click a veto.
    events.allowClose = false;
    DropDown();
    UiDriver::Click(form->Handle(), POINT{100, 170});
    ASSERT_EQ(events.cancelSenders.size(), 1u);
    EXPECT_EQ(events.cancelSenders[0], other);
    EXPECT_TRUE(list->GetDroppedDown());
    // A click on the list itself is no reason to ask.
    UiDriver::Press(ListWindow(), POINT{0, 5});
    // Released at column 0, which does not accept an item, so the list is still open for the
    // second half of the test.
    UiDriver::Release(ListWindow(), POINT{0, 5});
    EXPECT_EQ(events.cancelSenders.size(), 1u);
    events.allowClose = true;
    UiDriver::Click(form->Handle(), POINT{100, 170});
    EXPECT_FALSE(list->GetDroppedDown());
    EXPECT_EQ(list->GetCloseResult(), TPopupListbox::crCancelled);
    // The anchor's handler is its own again: later clicks reach no list.
    UiDriver::Click(form->Handle(), POINT{100, 170});
    // Still two: the list was closed by the second click, so the third asks nobody.
    EXPECT_EQ(events.cancelSenders.size(), 2u);
}

TEST_F(PopupWindow, EditLosingFocusMovingOrGoingAwayCloses) {
    DropDown();
    SetFocus(anchor->Handle());
    EXPECT_FALSE(list->GetDroppedDown());
    // The focus goes back first, so that the next closing is caused by the move alone.
    SetFocus(edit);
    DropDown();
    // SWP_NOSIZE makes this a pure move, by two pixels each way; even that closes the list.
    SetWindowPos(edit, nullptr, 12, 12, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_FALSE(list->GetDroppedDown());
    DropDown();
    ASSERT_TRUE(list->GetDroppedDown());
    // The list must notice the window's end by itself and drop its handle, as the last expectation
    // checks. TearDown tests IsWindow for this case.
    DestroyWindow(edit);
    EXPECT_FALSE(list->GetDroppedDown());
    EXPECT_EQ(list->GetCloseResult(), TPopupListbox::crCancelled);
    EXPECT_EQ(list->GetEditWindow(), nullptr);
}

TEST_F(PopupWindow, OpeningIsRefusedWithoutItemsOrAVisibleEdit) {
    ShowWindow(edit, SW_HIDE);
    DropDown();
    EXPECT_FALSE(list->GetDroppedDown());
    // Shown again before the items are cleared, so that only the empty list can be the reason for
    // the second refusal.
    ShowWindow(edit, SW_SHOW);
    list->GetItems()->Clear();
    DropDown();
    EXPECT_FALSE(list->GetDroppedDown());
    // A refused opening must leave the edit's window procedure as it was, since no closing follows
    // to restore it.
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtr(edit, GWL_WNDPROC)), editProc);
}

TEST_F(PopupWindow, DestroyingAShownListGivesBothHooksBack) {
    // Copied before opening, because the list replaces the anchor's WindowProc while it is shown.
    const TWndMethod anchorProc = anchor->WindowProc;
    DropDown();
    // Without this proof that the hook was in place, finding the old procedure afterwards would
    // show nothing.
    ASSERT_FALSE(anchor->WindowProc == anchorProc);
    delete list;
    // ListWindow() reads this pointer, so neither it nor DropDown may be called from here on.
    list = nullptr;
    EXPECT_TRUE(anchor->WindowProc == anchorProc);
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtr(edit, GWL_WNDPROC)), editProc);
    // Typing and clicking send messages through both former hooks; a leftover one would call into
    // the deleted list.
    UiDriver::Type("ok");
    UiDriver::Click(form->Handle(), POINT{100, 170});
    EXPECT_EQ(EditText(), "ok");
}

TEST_F(PopupWindow, Screenshot) {
    SetEditText("clB");
    DropDown(5);
    // Selects clBtnFace at index 2 by prefix, without regard to case. The keys go to the list and
    // leave the edit's text alone.
    UiDriver::Type("clbt");
    const std::string path = UiDriver::Screenshot(ListWindow(), "popup_list");
    EXPECT_FALSE(path.empty());
    // The selected item is drawn in the highlight colour; the others on the info colour.
    HDC dc = GetDC(ListWindow());
    const POINT selected = ItemCentre(2);
    EXPECT_EQ(GetPixel(dc, 5, selected.y), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(GetPixel(dc, 5, ItemCentre(0).y), GetSysColor(COLOR_INFOBK));
    ReleaseDC(ListWindow(), dc);
}
