// Buttons driven through the host: the mouse, Space, Enter on the default button and Escape
// on the cancel button, check boxes, owner drawing and the group box.
#include "ControlHarness.h"
#include "UiDriver.h"

namespace {
using UiDriver::PressKey;

// Escape must find its button by CancelId: in SpaceEnterAndEscape the cancel button has the same
// style as Apply, and just the id sets it apart.
constexpr int OkId = IDOK;
constexpr int CancelId = IDCANCEL;
constexpr int ApplyId = 31;

class ButtonControlTest : public ControlTest {
protected:
    // The answer combines several flags, pushed and checked among them, so the tests mask out the
    // one they mean.
    LRESULT State(HWND button) { return SendMessage(button, BM_GETSTATE, 0, 0); }
};

TEST_F(ButtonControlTest, MousePressesOnlyWhenReleasedOverTheButton) {
    HWND button = Add(WC_BUTTON, BS_PUSHBUTTON, {20, 20, 120, 46}, ApplyId, "应用 &Apply");
    // Points are in the button's own coordinates. It is 100 by 26 pixels, so {50, 13} is its
    // centre, {150, 13} lies past its right edge and {40, 60} below it.
    UiDriver::Click(button, {50, 13});
    EXPECT_EQ(Count(ApplyId, BN_CLICKED), 1);
    EXPECT_EQ(GetFocus(), button);

    // One held press leaves the button, returns and leaves again. The pushed look must follow the
    // pointer each time, and the release outside must not add a click.
    UiDriver::Press(button, {50, 13});
    EXPECT_TRUE(State(button) & BST_PUSHED);
    UiDriver::MoveTo(button, {150, 13});
    EXPECT_FALSE(State(button) & BST_PUSHED);
    UiDriver::MoveTo(button, {40, 10});
    EXPECT_TRUE(State(button) & BST_PUSHED);
    UiDriver::MoveTo(button, {40, 60});
    UiDriver::Release(button, {40, 60});
    EXPECT_EQ(Count(ApplyId, BN_CLICKED), 1);
    // The capture has to end with a cancelled press too, or the button would go on receiving mouse
    // input meant for other windows.
    EXPECT_EQ(GetCapture(), nullptr);

    // A disabled button ignores even a click sent by message, so the count stays at 1 until the
    // button is enabled again.
    EnableWindow(button, FALSE);
    SendMessage(button, BM_CLICK, 0, 0);
    EXPECT_EQ(Count(ApplyId, BN_CLICKED), 1);
    EnableWindow(button, TRUE);
    SendMessage(button, BM_CLICK, 0, 0);
    EXPECT_EQ(Count(ApplyId, BN_CLICKED), 2);
}

TEST_F(ButtonControlTest, SpaceEnterAndEscape) {
    // Without this the form's message filter passes keys straight to the focused edit, and neither
    // Enter nor Escape would reach a button.
    dialogKeys = true;
    HWND edit = Add(WC_EDIT, ES_AUTOHSCROLL, {20, 20, 200, 44}, 40, "", WS_EX_CLIENTEDGE);
    HWND ok = Add(WC_BUTTON, BS_DEFPUSHBUTTON, {20, 60, 100, 86}, OkId, "确定");
    HWND cancel = Add(WC_BUTTON, BS_PUSHBUTTON, {110, 60, 190, 86}, CancelId, "取消");
    HWND apply = Add(WC_BUTTON, BS_PUSHBUTTON, {200, 60, 280, 86}, ApplyId, "Apply");
    EXPECT_EQ(SendMessage(ok, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
    EXPECT_EQ(SendMessage(cancel, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);

    UiDriver::Click(edit, {5, 5});
    PressKey(VK_RETURN);
    EXPECT_EQ(Count(OkId, BN_CLICKED), 1);
    PressKey(VK_ESCAPE);
    EXPECT_EQ(Count(CancelId, BN_CLICKED), 1);
    // The keys press the buttons from a distance; typing can go on in the edit.
    EXPECT_EQ(GetFocus(), edit);

    // Enter on a focused push button presses that one; Space presses on release.
    SetFocus(apply);
    PressKey(VK_RETURN);
    EXPECT_EQ(Count(ApplyId, BN_CLICKED), 1);
    EXPECT_EQ(Count(OkId, BN_CLICKED), 1);
    UiDriver::KeyDown(VK_SPACE);
    EXPECT_TRUE(State(apply) & BST_PUSHED);
    EXPECT_EQ(Count(ApplyId, BN_CLICKED), 1);
    UiDriver::KeyUp(VK_SPACE);
    EXPECT_FALSE(State(apply) & BST_PUSHED);
    EXPECT_EQ(Count(ApplyId, BN_CLICKED), 2);

    // Making another button the default moves Enter there; a disabled default is skipped.
    SendMessage(ok, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    SendMessage(apply, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    // The focus has to leave Apply first: a focused push button takes Enter itself, which would
    // hide whether the default had moved.
    SetFocus(edit);
    PressKey(VK_RETURN);
    EXPECT_EQ(Count(ApplyId, BN_CLICKED), 3);
    EnableWindow(apply, FALSE);
    PressKey(VK_RETURN);
    EXPECT_EQ(Count(ApplyId, BN_CLICKED), 3);
    // Enter does not fall back to the OK button when the default is disabled: Apply stays at 3 and
    // OK at 1.
    EXPECT_EQ(Count(OkId, BN_CLICKED), 1);
}

TEST_F(ButtonControlTest, CheckBoxes) {
    HWND automatic = Add(WC_BUTTON, BS_AUTOCHECKBOX, {20, 20, 200, 40}, 51, "自动 auto");
    HWND manual = Add(WC_BUTTON, BS_CHECKBOX, {20, 50, 200, 70}, 52, "manual");
    UiDriver::Click(automatic, {5, 10});
    EXPECT_EQ(SendMessage(automatic, BM_GETCHECK, 0, 0), BST_CHECKED);
    // Space reaches the check box because the click before it also gave it the focus.
    PressKey(VK_SPACE);
    EXPECT_EQ(SendMessage(automatic, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(Count(51, BN_CLICKED), 2);
    UiDriver::Click(manual, {5, 10});
    EXPECT_EQ(Count(52, BN_CLICKED), 1);
    // BS_CHECKBOX reports the click but leaves its mark alone; changing it is up to the owner, as
    // the BM_SETCHECK below does. BS_AUTOCHECKBOX toggles by itself.
    EXPECT_EQ(SendMessage(manual, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    SendMessage(manual, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(State(manual) & BST_CHECKED, BST_CHECKED);
}

TEST_F(ButtonControlTest, OwnerDrawnButtonIsDrawnByTheOwnerWithItsState) {
    HWND button = Add(WC_BUTTON, BS_OWNERDRAW, {20, 20, 60, 60}, 61);
    RECT client;
    GetClientRect(button, &client);
    UiDriver::Press(button, {10, 10});
    ASSERT_FALSE(drawn.empty());
    // This reference holds just until the next draw request, which may make the vector move its
    // elements. After the release the test therefore asks for drawn.back() again.
    const DRAWITEMSTRUCT& d = drawn.back();
    EXPECT_EQ(d.CtlType, ODT_BUTTON);
    EXPECT_EQ(d.CtlID, 61u);
    EXPECT_EQ(d.hwndItem, button);
    EXPECT_EQ(d.rcItem, client);
    // Compared as a whole, not masked, so an unexpected extra state flag fails the test. The press
    // gives the button both the focus and the selected state.
    EXPECT_EQ(d.itemState, ODS_SELECTED | ODS_FOCUS);
    UiDriver::Release(button, {10, 10});
    EXPECT_EQ(drawn.back().itemState, ODS_FOCUS);
    EXPECT_EQ(Count(61, BN_CLICKED), 1);
    EXPECT_EQ(SendMessage(button, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
}

TEST_F(ButtonControlTest, GroupBoxLetsTheMouseThrough) {
    // The edit lies below the group box, whose bottom is at 150, so a click inside the box cannot
    // hit the edit and focus it by accident.
    HWND edit = Add(WC_EDIT, 0, {20, 200, 100, 224}, 70, "", WS_EX_CLIENTEDGE);
    HWND group = Add(WC_BUTTON, BS_GROUPBOX, {20, 20, 300, 150}, 71, "分组 Group");
    SetFocus(edit);
    UiDriver::Click(group, {100, 80});
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(Count(71, BN_CLICKED), 0);
    // This answer sends the hit test on to the window beneath, which is how controls placed inside
    // a group box get their clicks.
    EXPECT_EQ(SendMessage(group, WM_NCHITTEST, 0, 0), HTTRANSPARENT);
}
}  // namespace
