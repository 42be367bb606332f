/*
 * Drives the inspector's grid with simulated mouse and keyboard input, then checks its rows,
 * current row, scroll position and the inspected object. Each test hands an object to the
 * inspector and pumps the message queue before it looks up rows by name and clicks into their
 * cells. Opening or closing a row shifts the index of the rows below it, so indices are read again
 * afterwards or TPropObject pointers are held instead. Tests that need expandable rows inspect the
 * button owned by the fixture; the others start with a TSample on the stack.
 */
#include "InspectorFixture.h"

#include "controls/StdCtrls.h"
#include "windowing/Windows.h"

namespace {
class PropGridTest : public InspectorTest {
protected:
    // The flag is set before InspectComponent so that it already holds when the rows are listed.
    // Messages are pumped before returning, so a caller can look up rows and cells at once.
    void InspectButton() {
        Button = std::make_unique<TButton>(nullptr);
        Button->SetName("Button1");
        Inspector->KeepEnumerationOrder = true;
        Inspector->InspectComponent(Button.get());
        UiDriver::ProcessMessages();
    }
    // Has no owner component, so this pointer frees it, after TearDown and before the members of
    // the base fixture go.
    std::unique_ptr<TButton> Button;
};
}  // namespace

TEST_F(PropGridTest, ReexpandingKeepsTheExpandedSubRows) {
    InspectButton();
    const int font = IndexOf(Grid(), "Font");
    // Offset 3 in column 0 hits the expand image of a top-level row.
    ClickRow("Font", 0, 3);
    const int style = IndexOf(Grid(), "Style");
    ASSERT_GT(style, font);
    const int styleCount = Grid().RowAt(style)->SubRows.Count();
    // Style is a sub-row of Font and indented by 8 pixels, so its image lies 8 further right. Its
    // own sub-rows come one level deeper, at 16.
    ClickRow("Style", 0, 8 + 3);
    EXPECT_EQ(Grid().RowAt(style + 1)->Indent, 16);
    const auto open = Names(Grid());
    ClickRow("Font", 0, 3);
    // Closing Font hides its direct sub-rows and also those of the open Style row. With 40 rows on
    // show, 8 under Font and 4 under Style, 40 - 8 - 4 = 28 remain.
    EXPECT_EQ(Names(Grid()).size(), open.size() - Grid().RowAt(font)->SubRows.Count() - styleCount);
    ClickRow("Font", 0, 3);
    // Style stayed expanded while it was hidden, so reopening Font restores the nested rows as
    // well.
    EXPECT_EQ(Names(Grid()), open);
    EXPECT_EQ(Grid().GetRowCount(), static_cast<int>(open.size()));
    // A click beside the image on a row without sub-rows only makes it current.
    const auto before = Names(Grid());
    ClickRow("Caption", 0, 3);
    EXPECT_EQ(Names(Grid()), before);
    EXPECT_EQ(Grid().GetRow(), IndexOf(Grid(), "Caption"));
    // A double click on a name toggles once.
    UiDriver::DoubleClick(GridWindow(), CellPoint(0, IndexOf(Grid(), "Font"), 40));
    UiDriver::ProcessMessages();
    // Font was open before the double click. One toggle closes it, whereas a toggle for each of
    // the two presses would leave it open.
    EXPECT_FALSE(Grid().RowAt(IndexOf(Grid(), "Font"))->Expanded);
}

TEST_F(PropGridTest, ExpandingNearTheBottomScrollsTheLastNewRowIntoView) {
    InspectButton();
    const int font = IndexOf(Grid(), "Font");
    const int visible = Grid().VisibleRowCount();
    // Places Font on the last visible row: with Font at 12 and 10 visible rows the top becomes 3,
    // and rows 3 to 12 show. The lower bound of 0 covers a Font row that lies within the first
    // page.
    Grid().SetTopRow(std::max(0, font - visible + 1));
    UiDriver::ProcessMessages();
    UiDriver::Click(GridWindow(), CellPoint(0, font, 3));
    UiDriver::ProcessMessages();
    // With Font at 12 and 5 sub-rows the last new row is 17, and the grid must have scrolled just
    // far enough to make it the bottom row.
    const int last = font + Grid().RowAt(font)->SubRows.Count();
    EXPECT_EQ(Grid().GetTopRow() + Grid().VisibleRowCount() - 1, last);
}

TEST_F(PropGridTest, CheckBoxPressMoveOutAndRelease) {
    TSample sample(nullptr);
    Inspector->InspectComponent(&sample);
    UiDriver::ProcessMessages();
    const int row = IndexOf(Grid(), "Enabled");
    // Both points lie in the same value cell: offset 8 is on the check box, offset 60 beside it.
    const POINT inside = CellPoint(1, row, 8);
    const POINT outside = CellPoint(1, row, 60);
    UiDriver::Press(GridWindow(), inside);
    UiDriver::ProcessMessages();
    EXPECT_TRUE(Grid().BoolPressed());
    // Hot follows the pointer on and off the box while the button is held.
    EXPECT_TRUE(Grid().BoolHot());
    UiDriver::MoveTo(GridWindow(), outside);
    EXPECT_FALSE(Grid().BoolHot());
    UiDriver::MoveTo(GridWindow(), inside);
    EXPECT_TRUE(Grid().BoolHot());
    UiDriver::MoveTo(GridWindow(), outside);
    UiDriver::Release(GridWindow(), outside);
    // Releasing beside the box cancels the press, so the value is not toggled.
    EXPECT_FALSE(sample.Enabled);
    EXPECT_FALSE(Grid().BoolPressed());
    // The current boolean row shows no editor and a white cell.
    EXPECT_EQ(Grid().GetRow(), row);
    EXPECT_FALSE(IsWindowVisible(Grid().InplaceEditor()->Handle()));
    UiDriver::Click(GridWindow(), inside);
    UiDriver::ProcessMessages();
    EXPECT_TRUE(sample.Enabled);
    EXPECT_TRUE(Grid().RowAt(row)->IsTrue());
    // A non-boolean row shows the editor again.
    ClickRow("Plain");
    EXPECT_TRUE(IsWindowVisible(Grid().InplaceEditor()->Handle()));
}

TEST_F(PropGridTest, DividerDragIsClampedAndSetsTheColumnWidths) {
    TSample sample(nullptr);
    Inspector->InspectComponent(&sample);
    UiDriver::ProcessMessages();
    const int width = Grid().GetWidth();
    const int y = CellPoint(0, 1).y;
    // `to` is the x position where the divider is dropped, `expected` the width of column 0
    // afterwards.
    struct Case {
        int to;
        int expected;
    };
    // A drop at 120 gives a width of 121, one more than the pointer position. The other two are
    // clamped so that neither column vanishes: 5 becomes 33, and in a grid 300 wide a drop at 298
    // gives 269.
    for (const Case c : {Case{5, 33}, Case{width - 2, width - 31}, Case{120, 121}}) {
        // The divider stands where the previous case left it, so the grab point is read anew.
        const int from = Grid().GetColWidths(0);
        UiDriver::MoveTo(GridWindow(), {from, y});
        EXPECT_EQ(Grid().GetCursor(), crHSplit);
        UiDriver::Drag(GridWindow(), {from, y}, {c.to, y});
        UiDriver::ProcessMessages();
        EXPECT_FALSE(Grid().Sizing());
        EXPECT_FALSE(Grid().InColumnResize());
        EXPECT_EQ(Grid().GetColWidths(0), c.expected) << c.to;
        EXPECT_GT(Grid().GetColWidths(1), 0);
    }
    // The divider can be grabbed up to 2 pixels beyond the width of column 0. At a width of 121, x
    // = 123 still hits divider 0 and x = 124 yields -1.
    EXPECT_EQ(Grid().DividerAt(Grid().GetColWidths(0) + 2), 0);
    EXPECT_EQ(Grid().DividerAt(Grid().GetColWidths(0) + 3), -1);
}

TEST_F(PropGridTest, TextIsCommittedOnRowChangeOrAtEveryKeystrokeForAutoUpdate) {
    // Has to precede the inspection, because the rows get their editors there. It gives string
    // properties the caption editor, which writes its text at every keystroke.
    RegisterPropertyEditor(TypeInfo_String(), nullptr, "", TCaptionProperty::StaticEditorClass());
    TSample sample(nullptr);
    Inspector->InspectComponent(&sample);
    UiDriver::ProcessMessages();
    ClickRow("Plain");
    UiDriver::Type("17");
    // The typed text waits in the inplace editor; moving to another row is what writes it.
    EXPECT_EQ(sample.Plain, 0);
    ClickRow("Percent");
    EXPECT_EQ(sample.Plain, 17);

    ClickRow("Caption");
    UiDriver::Type("ab");
    // No row change comes between typing and this check, so the keystrokes themselves wrote the
    // value.
    EXPECT_EQ(sample.Caption, "ab");
}

TEST_F(PropGridTest, ARejectedValueKeepsTheRowAndItsText) {
    TSample sample(nullptr);
    Inspector->InspectComponent(&sample);
    UiDriver::ProcessMessages();
    ClickRow("Percent");
    const int percent = Grid().GetRow();
    UiDriver::Type("abc");
    // Leaving the row tries to commit "abc" to a number. The refusal shows one message and the
    // move to Plain does not take place.
    ClickRow("Plain");
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_NE(Messages[0].find("abc"), std::string::npos) << Messages[0];
    EXPECT_EQ(Grid().GetRow(), percent);
    EXPECT_EQ(Grid().InplaceEditor()->GetText(), "abc");
    // Still marked as modified, so the refused text remains pending and can be corrected.
    EXPECT_TRUE(Grid().InplaceEditor()->GetModified());
    EXPECT_EQ(sample.Percent, 0);
}

TEST_F(PropGridTest, TextOfAnOldSelectionNeverReachesANewOne) {
    TSample first(nullptr), second(nullptr);
    Inspector->InspectComponent(&first);
    UiDriver::ProcessMessages();
    ClickRow("Widget");
    // The last row is chosen because its index lies beyond the end of the shorter list that
    // follows.
    const int last = Grid().VisibleRows().Count() - 1;
    UiDriver::Click(GridWindow(), CellPoint(1, last));
    UiDriver::Type("99");
    // Fewer rows: the current row moves up into the new selection's rows.
    TNames names;
    Inspector->InspectPersistent(&names);
    UiDriver::ProcessMessages();
    // Had the pending "99" been written to the row that the current row lands on, the sum would be
    // 99. The empty message list shows that no refused attempt was made either.
    EXPECT_EQ(names.alpha + names.Beta + names.gamma + names.DELTA, 0);
    EXPECT_TRUE(Messages.empty());
    Inspector->RefreshValues();
}

TEST_F(PropGridTest, UpdateValuesRepaintsOnlyChangedValueCells) {
    TSample sample(nullptr);
    Inspector->InspectComponent(&sample);
    UiDriver::ProcessMessages();
    // Takes the current row away from Plain, and the pumping after it paints what that left
    // pending. The update region read below then stems from the refresh alone.
    ClickRow("Tone");
    UiDriver::ProcessMessages();
    sample.Plain = 5;
    Inspector->RefreshValues();
    RECT update{};
    // The rectangle bounds the whole update region, so matching the top and bottom of one cell
    // rules out pending paint in other rows.
    ASSERT_TRUE(GetUpdateRect(GridWindow(), &update, FALSE));
    const RECT cell = Grid().CellRect(1, IndexOf(Grid(), "Plain"));
    EXPECT_EQ(update.left, cell.left);
    EXPECT_EQ(update.top, cell.top);
    EXPECT_EQ(update.bottom, cell.bottom);
}

TEST_F(PropGridTest, TheCurrentRowFollowsTheHeldButtonUnlessARowWasJustToggled) {
    InspectButton();
    const int font = IndexOf(Grid(), "Font");
    UiDriver::Press(GridWindow(), CellPoint(0, font, 3));
    // The press on the image has just toggled Font, so moving on with the button held must not
    // carry the current row along.
    UiDriver::MoveTo(GridWindow(), CellPoint(1, font + 2));
    UiDriver::Release(GridWindow(), CellPoint(1, font + 2));
    UiDriver::ProcessMessages();
    EXPECT_TRUE(Grid().RowAt(font)->Expanded);
    EXPECT_EQ(Grid().GetRow(), font);
    // This drag starts on an ordinary value cell, so the current row goes with it from font + 1 to
    // font + 3.
    UiDriver::Drag(GridWindow(), CellPoint(1, font + 1), CellPoint(1, font + 3));
    UiDriver::ProcessMessages();
    EXPECT_EQ(Grid().GetRow(), font + 3);
}

TEST_F(PropGridTest, OpeningAndClosingRowsKeepsTheCurrentRowAndCommitsEditedTextToIt) {
    InspectButton();
    // Pointers identify the rows here, because opening Font moves Height to another index while
    // its text is still pending.
    TPropObject* height = Grid().RowAt(IndexOf(Grid(), "Height"));
    TPropObject* font = Grid().RowAt(IndexOf(Grid(), "Font"));
    ASSERT_LT(IndexOf(Grid(), "Font"), IndexOf(Grid(), "Height"));
    ClickRow("Height");
    // Selects the old text so that "99" replaces it.
    UiDriver::PressKey('A', MOD_CONTROL);
    UiDriver::Type("99");
    // Changed behind the inspector's back while the font's rows are hidden.
    Button->GetFont()->SetHeight(-20);

    ClickRow("Font", 0, 3);
    ASSERT_TRUE(font->Expanded);
    // The text went to Height itself and not to the row that took over its index. The font height
    // below shows that no outdated sub-row text was written back.
    EXPECT_EQ(Button->GetHeight(), 99);
    EXPECT_EQ(Button->GetFont()->GetHeight(), -20);
    EXPECT_EQ(Grid().RowAt(Grid().GetRow()), font);
    EXPECT_EQ(Grid().PropEditor()->RowObject(), font);

    // The current row stays on its row when rows above it close.
    UiDriver::Click(GridWindow(), CellPoint(1, Grid().VisibleRows().IndexOf(height)));
    UiDriver::ProcessMessages();
    // Closed from code, since a click on Font would itself make Font the current row.
    font->SetExpanded(false);
    UiDriver::ProcessMessages();
    EXPECT_EQ(Grid().RowAt(Grid().GetRow()), height);
    EXPECT_EQ(Grid().PropEditor()->RowObject(), height);

    // A current row that closes with its parent hands the current row to the parent.
    font->SetExpanded(true);
    TPropObject* size = font->SubRows.Items(font->SubRows.Count() - 2);
    UiDriver::Click(GridWindow(), CellPoint(1, Grid().VisibleRows().IndexOf(size)));
    UiDriver::ProcessMessages();
    ASSERT_EQ(Grid().RowAt(Grid().GetRow()), size);
    font->SetExpanded(false);
    UiDriver::ProcessMessages();
    EXPECT_EQ(Grid().RowAt(Grid().GetRow()), font);
    EXPECT_EQ(Grid().PropEditor()->RowObject(), font);

    // Rows opened again show the values as they are now.
    Button->GetFont()->SetHeight(-30);
    font->SetExpanded(true);
    // ValueText is the text stored in the row, GetValue a fresh read from the object.
    for (int i = 0; i < font->SubRows.Count(); ++i)
        EXPECT_EQ(font->SubRows.Items(i)->ValueText, font->SubRows.Items(i)->Editor->GetValue())
            << font->SubRows.Items(i)->Name;
}

TEST_F(PropGridTest, OpeningARowAboveTheCurrentRowWritesNothingAndScrollsOnlyForTheNewRows) {
    InspectButton();
    const std::string caption = Button->GetText();
    const int anchors = IndexOf(Grid(), "Anchors");
    const int opened = Grid().RowAt(anchors)->SubRows.Count();
    // The row whose number Caption takes once Anchors is open.
    const std::string current = Grid().RowAt(IndexOf(Grid(), "Caption") + opened)->Name;
    // With Anchors at 3, 4 sub-rows and Caption at 6, this is the row at 10. Once Anchors is open,
    // row 10 is Caption, so a commit that went by index would overwrite the caption.
    ClickRow(current);
    UiDriver::Click(GridWindow(), CellPoint(0, anchors, 3));
    UiDriver::ProcessMessages();
    ASSERT_TRUE(Grid().RowAt(anchors)->Expanded);
    EXPECT_EQ(Button->GetText(), caption);
    ClickRow("Anchors", 0, 3);

    // With the current row at the bottom, opening Font scrolls by the rows it brings beyond.
    const int font = IndexOf(Grid(), "Font");
    const int visible = Grid().VisibleRowCount();
    UiDriver::Click(GridWindow(), CellPoint(1, Grid().GetTopRow() + visible - 1));
    UiDriver::ProcessMessages();
    const int top = Grid().GetTopRow();
    UiDriver::Click(GridWindow(), CellPoint(0, font, 3));
    UiDriver::ProcessMessages();
    // Counts the new rows below the old bottom. With Font at 12, 8 sub-rows, top 5 and 10 visible
    // rows, the last new row is 20 and the bottom was 14: 12 + 1 + 8 - 5 - 10 = 6. A negative
    // result means that all fit and nothing scrolls.
    const int beyond = font + 1 + Grid().RowAt(font)->SubRows.Count() - top - visible;
    EXPECT_EQ(Grid().GetTopRow(), top + std::max(0, beyond));
}

TEST_F(PropGridTest, RefusedTextLeavesTheRowItOpensOrClosesAsItWas) {
    InspectButton();
    TPropObject* font = Grid().RowAt(IndexOf(Grid(), "Font"));
    const auto closed = Names(Grid());
    ClickRow("Height");
    UiDriver::PressKey('A', MOD_CONTROL);
    UiDriver::Type("abc");
    // The click first has to commit "abc" to Height, and the refusal stops Font from opening.
    UiDriver::Click(GridWindow(), CellPoint(0, IndexOf(Grid(), "Font"), 3));
    UiDriver::ProcessMessages();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_FALSE(font->Expanded);
    EXPECT_EQ(Names(Grid()), closed);

    // Taken back, the text lets the row open and close again with every other row kept.
    UiDriver::Click(Grid().PropEditor()->Handle(), {10, 5});
    // Escape drops the refused text; while it is pending, a click on Font is turned down as above.
    UiDriver::PressKey(VK_ESCAPE);
    ClickRow("Font", 0, 3);
    ASSERT_TRUE(font->Expanded);
    ClickRow("Font", 0, 3);
    EXPECT_EQ(Names(Grid()), closed);
}
