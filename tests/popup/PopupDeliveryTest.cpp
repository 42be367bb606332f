// Delivering the accepted text into the edit window, and the caret-anchored list that the
// timer opens with items fetched for a kind.
#include "PopupFixture.h"
#include "UiDriver.h"

namespace {
struct Delivery : TObject {
    std::string seen;
    void TakeOver(TObject*, int, std::string& s, int&, bool& autoSend) {
        seen = s;
        autoSend = false;
    }
};
}  // namespace

using PopupDelivery = PopupFixture;

TEST_F(PopupDelivery, KindTwoInsertsParenthesesWithTheCaretBetween) {
    SetEditText("x := 长");
    SendMessage(edit, EM_SETMODIFY, 0, 0);
    list->Kind = 2;
    DropDown();
    UiDriver::Type("clr");
    UiDriver::PressKey(VK_RETURN);
    EXPECT_EQ(EditText(), "x := 长clRed()");
    const int caret = 5 + 1 + 5 + 1;  // behind "x := 长clRed("
    EXPECT_EQ(EditSel(), std::make_pair(caret, caret));
    EXPECT_EQ(SendMessage(edit, EM_GETMODIFY, 0, 0), 1);
    // The insertion is one undoable change.
    SendMessage(edit, EM_UNDO, 0, 0);
    EXPECT_EQ(EditText(), "x := 长");
}

TEST_F(PopupDelivery, PlainKindInsertsTheTextOnlyAndAnOwnerCanTakeOver) {
    SetEditText("a");
    SendMessage(edit, EM_SETMODIFY, 0, 0);
    DropDown();
    UiDriver::Type("clbl");
    UiDriver::PressKey(VK_RETURN);
    EXPECT_EQ(EditText(), "aclBlack");
    EXPECT_EQ(EditSel(), std::make_pair(8, 8));

    Delivery owner;
    list->OnSendValue = TSendValueEvent::Bind<&Delivery::TakeOver>(&owner);
    list->Kind = 2;
    DropDown();
    UiDriver::Type("黑");
    UiDriver::PressKey(VK_RETURN);
    EXPECT_EQ(owner.seen, "黑体");
    EXPECT_EQ(EditText(), "aclBlack");
}

TEST_F(PopupDelivery, TimerOpensTheListAtTheCaretWithFetchedItems) {
    list->OnGetItems = TGetItemsEvent::Bind<&PopupEvents::GetItems>(&events);
    list->OnPopup = TPopupEvent::Bind<&PopupEvents::Popup>(&events);
    events.popupShift = POINT{3, 0};
    SetEditText("ab");
    list->DelayPopup(anchor, edit, 7, 20);
    EXPECT_FALSE(list->GetDroppedDown());
    UiDriver::Wait(200);
    ASSERT_TRUE(list->GetDroppedDown());
    EXPECT_EQ(events.kindsFetched, std::vector<int>{7});
    ASSERT_EQ(list->GetItems()->Count(), 3);
    EXPECT_GT(events.caretHeight, 0);
    POINT caret;
    GetCaretPos(&caret);
    ClientToScreen(edit, &caret);
    RECT r;
    GetWindowRect(ListWindow(), &r);
    EXPECT_EQ(r.left, caret.x + 3);
    EXPECT_EQ(r.top, caret.y + events.caretHeight);
    // As wide as the longest item needs, with room for a scroll bar and the border.
    HDC dc = GetDC(ListWindow());
    SelectObject(dc, list->GetFont()->Handle());
    SIZE text{};
    GetTextExtentPoint32(dc, "a much longer routine name", &text);
    ReleaseDC(ListWindow(), dc);
    EXPECT_EQ(r.right - r.left, text.cx + GetSystemMetrics(SM_CXVSCROLL) + 2 * GetSystemMetrics(SM_CXBORDER) + 6);
    // Keys typed now go to the list; the timer fired once.
    UiDriver::Type("lo");
    EXPECT_EQ(list->GetItemIndex(), 1);
    UiDriver::PressKey(VK_ESCAPE);
    UiDriver::Wait(60);
    EXPECT_EQ(events.kindsFetched.size(), 1u);
}
