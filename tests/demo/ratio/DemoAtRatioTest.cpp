// The demo at the screen's device pixel ratio (run once per ratio): rows open and check boxes
// toggle where a user clicks in logical units, and the inspector is saved as a picture.
#include "EndToEndFixture.h"
#include "RatioTesting.h"
#include "controls/StdCtrls.h"

TEST_F(EndToEndTest, Button1WithItsFontOpenIsClickedAndShownAtTheRatio) {
    // The offscreen screen is the same number of pixels at every ratio, so fewer logical ones at
    // a higher ratio: the inspector is moved off the main window, whose button is clicked.
    RECT form;
    GetWindowRect(Form->Handle(), &form);
    SetWindowPos(Inspector().Handle(), nullptr, form.right + 10, form.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    UiDriver::ProcessMessages();
    ClickOn(Form->Button1);
    ToggleRow("Font");
    const int font = RowIndex("Font");
    ASSERT_GE(font, 0);
    EXPECT_TRUE(Grid().RowAt(font)->Expanded);
    EXPECT_GE(RowIndex("Style", "Font"), 0);
    // A boolean value's check box.
    const int visible = RowIndex("Visible");
    ASSERT_GE(visible, 0);
    ClickValueAt(visible);
    const RECT cell = Grid().CellRect(1, visible);
    const bool before = Form->Button1->GetVisible();
    for (const bool expected : {!before, before}) {
        UiDriver::Click(Grid().Handle(), {cell.left + 8, (cell.top + cell.bottom) / 2});
        UiDriver::ProcessMessages();
        EXPECT_EQ(Form->Button1->GetVisible(), expected);
    }
    ClickValueAt(RowIndex("Caption"));
    UiDriver::Screenshot(Inspector().Handle(), AtRatio("hidpi"));
}
