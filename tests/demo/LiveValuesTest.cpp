/*
 * Drives the form and its object inspector with simulated clicks and keys, then checks that the
 * grid rows, the open editor and the inspected control agree. Each test first clicks a control to
 * inspect it, because the rows belong to the inspected object. Messages are processed after raw
 * clicks, before the results are read.
 */
#include "EndToEndFixture.h"
#include "controls/StdCtrls.h"

TEST_F(EndToEndTest, FontSubRowsFollowEachOtherAndTheStyleChecks) {
    TButton& button = *Form->Button1;
    ClickOn(&button);
    ToggleRow("Font");
    ClickValueAt(RowIndex("Size", "Font"));
    Enter("12");
    // 12 points at 96 pixels per inch are 12 * 96 / 72 = 16 pixels; the minus sign marks a
    // character height without internal leading.
    EXPECT_EQ(button.GetFont()->GetHeight(), -16);
    EXPECT_EQ(Grid().RowAt(RowIndex("Height", "Font"))->ValueText, "-16");
    EXPECT_EQ(Grid().RowAt(RowIndex("Size", "Font"))->ValueText, "12");

    ToggleRow("Style", "Font");
    const int bold = RowIndex("fsBold", "Style");
    ASSERT_GT(bold, 0);
    ASSERT_TRUE(Grid().RowAt(bold)->IsBoolean);
    const SIZE box = Inspector().BooleanImageSize();
    const RECT cell = Grid().CellRect(1, bold);
    UiDriver::Click(Grid().Handle(), {cell.left + 2 + box.cx / 2, (cell.top + cell.bottom) / 2});
    UiDriver::ProcessMessages();
    EXPECT_TRUE(button.GetFont()->GetStyle().Contains(fsBold));
    EXPECT_EQ(Grid().RowAt(RowIndex("Style", "Font"))->ValueText, "[fsBold]");
    EXPECT_EQ(Grid().RowAt(bold)->ValueText, "true");
    UiDriver::Screenshot(Inspector().Handle(), "e2e_font_style_checked");
    EXPECT_TRUE(Messages.empty());
}

TEST_F(EndToEndTest, MoveImageRefreshesTheTextUnderEdit) {
    ClickOn(Form->Image1);
    ClickValueAt(RowIndex("Left"));
    ASSERT_EQ(Editor().GetText(), "16");
    ClickOn(Form->BitBtn1);
    EXPECT_EQ(Editor().GetText(), "26");
    EXPECT_EQ(Value("Top"), "50");
}

TEST_F(EndToEndTest, PickingAListedComponentInspectsItAgain) {
    ClickOn(Form->Button1);
    ClickOn(Form->Panel1);
    TComboBox& components = *Inspector().Components;
    UiDriver::Click(components.Handle(), {components.GetWidth() / 2, components.GetHeight() / 2});
    UiDriver::ProcessMessages();
    // The list holds Button1 and then Panel1, so one step up from Panel1 reaches Button1. Picking
    // it adds no third entry.
    Key(VK_UP);
    Key(VK_RETURN);
    EXPECT_EQ(Inspected(), Form->Button1);
    EXPECT_EQ(Value("Name"), "Button1");
    EXPECT_EQ(ListedCount(), 2);
}
