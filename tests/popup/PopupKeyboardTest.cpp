// The list takes the edit window's keys while shown: navigation, prefix search, Backspace,
// Enter and Escape; the edit gets its keys back once the list is closed.
#include "PopupFixture.h"
#include "UiDriver.h"

using UiDriver::PressKey;
using UiDriver::Type;

using PopupKeyboard = PopupFixture;

TEST_F(PopupKeyboard, KeysGoToTheListWhileShownAndToTheEditAfterwards) {
    SetEditText("x");
    DropDown();
    ASSERT_TRUE(list->GetDroppedDown());
    EXPECT_NE(reinterpret_cast<WNDPROC>(GetWindowLongPtr(edit, GWL_WNDPROC)), editProc);
    PressKey(VK_DOWN);
    PressKey(VK_DOWN);
    EXPECT_EQ(list->GetItemIndex(), 1);
    // The list has one column: Right and Left move as Down and Up.
    PressKey(VK_RIGHT);
    EXPECT_EQ(list->GetItemIndex(), 2);
    PressKey(VK_LEFT);
    EXPECT_EQ(list->GetItemIndex(), 1);
    Type("q");
    EXPECT_EQ(EditText(), "x");
    EXPECT_EQ(GetFocus(), edit);
    PressKey(VK_ESCAPE);
    EXPECT_FALSE(list->GetDroppedDown());
    EXPECT_EQ(list->GetCloseResult(), TPopupListbox::crCancelled);
    EXPECT_EQ(list->GetSelectedValue(), "");
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtr(edit, GWL_WNDPROC)), editProc);
    Type("yz");
    EXPECT_EQ(EditText(), "xyz");
}

TEST_F(PopupKeyboard, PrefixSearch) {
    struct Case {
        const char* typed;
        int index;
        const char* searchText;
    };
    // Each row types into a freshly opened list.
    const Case cases[] = {
        {"c", 0, "c"},         {"clb", 0, "clb"},  // without regard to case
        {"clblu", 1, "clblu"}, {"clz", 0, "cl"},   // no item continues "cl" with z: the search and selection stay
        {"clbtz", 2, "clbt"},  {"clr", 3, "clr"}, {"x", -1, ""}, {"黑", 5, "黑"}, {"宋x", 4, "宋"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        list->SetItemIndex(-1);
        DropDown();
        Type(c.typed);
        EXPECT_EQ(list->GetItemIndex(), c.index);
        EXPECT_EQ(list->GetSearchText(), c.searchText);
        PressKey(VK_ESCAPE);
        EXPECT_EQ(list->GetSearchText(), "");
    }
}

// An input method composes in the edit under the list and commits when the composition ends:
// the committed characters search the list as typed ones do, and the edit's text stays.
TEST_F(PopupKeyboard, CommittedTextSearchesTheList) {
    SetEditText("x");
    DropDown();
    UiDriver::Compose("hei");
    EXPECT_EQ(ImmGetCompositionString(ImmGetContext(edit), GCS_COMPSTR), "hei");
    Type("黑");
    EXPECT_EQ(ImmGetCompositionString(ImmGetContext(edit), GCS_COMPSTR), "");
    EXPECT_EQ(list->GetItemIndex(), 5);
    EXPECT_EQ(list->GetSearchText(), "黑");
    UiDriver::Compose("ti");
    Type("体");
    EXPECT_EQ(list->GetSearchText(), "黑体");
    EXPECT_EQ(EditText(), "x");
    PressKey(VK_RETURN);
    EXPECT_EQ(list->GetSelectedValue(), "黑体");
}

TEST_F(PopupKeyboard, BackspaceClearsTheSearchAndEnterThenCancels) {
    SetEditText("keep");
    DropDown();
    Type("clblu");
    ASSERT_EQ(list->GetItemIndex(), 1);
    PressKey(VK_BACK);
    EXPECT_EQ(list->GetSearchText(), "");
    EXPECT_EQ(list->GetItemIndex(), -1);
    EXPECT_TRUE(list->GetDroppedDown());
    PressKey(VK_RETURN);
    EXPECT_FALSE(list->GetDroppedDown());
    EXPECT_EQ(list->GetCloseResult(), TPopupListbox::crCancelled);
    EXPECT_EQ(EditText(), "keep");
}

TEST_F(PopupKeyboard, EnterAcceptsTheSelectedItem) {
    SetEditText("");
    list->OnCloseUp = TNotifyEvent::Bind<&PopupEvents::CloseUp>(&events);
    DropDown();
    Type("clr");
    PressKey(VK_RETURN);
    EXPECT_EQ(list->GetCloseResult(), TPopupListbox::crAccepted);
    EXPECT_EQ(list->GetSelectedValue(), "clRed");
    EXPECT_EQ(EditText(), "clRed");
    EXPECT_EQ(events.closeUps, 1);
}
