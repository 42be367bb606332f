// The inspector worked from the keyboard alone: Boolean rows stepped with Space, rows opened
// and closed with Ctrl+Right and Ctrl+Left, value lists opened with Alt+Down, dialogs with
// Ctrl+Enter, pages switched with Ctrl+Tab and Ctrl+Page Down from any control of the window,
// each page showing its rows as after an inspection.
#include <filesystem>
#include <utility>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QTimer>

#include "EndToEndFixture.h"
#include "controls/ComCtrls.h"
#include "controls/ListCtrls.h"
#include "core/RegIniFile.h"

class KeyboardTest : public EndToEndTest {
protected:
    // Moves the current row with the arrow keys, as a user without a mouse does.
    void ArrowTo(int row) {
        ASSERT_GE(row, 0);
        for (int guard = 0; Grid().GetRow() != row && guard < 200; ++guard)
            Key(Grid().GetRow() < row ? VK_DOWN : VK_UP);
        ASSERT_EQ(Grid().GetRow(), row);
    }
    TPropGrid& ShownGrid() {
        return Inspector().PropBook->GetActivePage() == Inspector().MethodSheet ? *Inspector().MethodGrid
                                                                                : *Inspector().PropGrid;
    }
};

TEST_F(KeyboardTest, SpaceStepsABooleanRowAsAClickOnItsCheckBoxDoes) {
    ClickOn(Form->Button1);
    ClickValueAt(RowIndex("Caption"));
    ArrowTo(RowIndex("Enabled"));
    ASSERT_TRUE(Form->Button1->GetEnabled());
    Key(VK_SPACE);
    EXPECT_FALSE(Form->Button1->GetEnabled());
    EXPECT_EQ(Value("Enabled"), "false");
    Key(VK_SPACE);
    EXPECT_TRUE(Form->Button1->GetEnabled());
    EXPECT_EQ(Value("Enabled"), "true");

    // On a row that is typed into, Space is typed.
    ArrowTo(RowIndex("Caption"));
    Key(VK_END);
    Key(VK_SPACE);
    EXPECT_EQ(Editor().GetText(), "Button1 ");
    EXPECT_TRUE(Messages.empty());
}

TEST_F(KeyboardTest, CtrlRightAndCtrlLeftOpenAndCloseTheCurrentRowOnly) {
    ClickOn(Form->Button1);
    ClickValueAt(RowIndex("Caption"));
    const int shown = Grid().VisibleRows().Count();
    // A row without sub-rows keeps them as the editor's own: the caret moves.
    Key(VK_HOME);
    Key(VK_RIGHT, MOD_CONTROL);
    EXPECT_EQ(Grid().VisibleRows().Count(), shown);
    EXPECT_EQ(Grid().RowAt(Grid().GetRow())->Name, "Caption");

    ArrowTo(RowIndex("Font"));
    TPropObject* font = Grid().RowAt(Grid().GetRow());
    Key(VK_RIGHT, MOD_CONTROL);
    EXPECT_TRUE(font->Expanded);
    EXPECT_EQ(Grid().VisibleRows().Count(), shown + font->SubRows.Count());
    EXPECT_EQ(Grid().RowAt(Grid().GetRow()), font);
    Key(VK_RIGHT, MOD_CONTROL);
    EXPECT_EQ(Grid().VisibleRows().Count(), shown + font->SubRows.Count());

    // A sub-row is reached with Down and edited like any row.
    Key(VK_DOWN);
    EXPECT_EQ(Grid().RowAt(Grid().GetRow()), font->SubRows.Items(0));
    Key(VK_UP);
    Key(VK_LEFT, MOD_CONTROL);
    EXPECT_FALSE(font->Expanded);
    EXPECT_EQ(Grid().VisibleRows().Count(), shown);
    EXPECT_TRUE(Messages.empty());
}

TEST_F(KeyboardTest, PageKeysSwitchPagesFromAnyControlAndEachPageShowsItsRows) {
    ClickOn(Form->Button1);
    ClickValueAt(RowIndex("Caption"));
    TPageControl& book = *Inspector().PropBook;
    TMethodGrid& events = *Inspector().MethodGrid;
    const std::pair<int, UINT> keys[] = {
        {VK_TAB, MOD_CONTROL}, {VK_TAB, MOD_CONTROL | MOD_SHIFT}, {VK_NEXT, MOD_CONTROL}, {VK_PRIOR, MOD_CONTROL}};
    for (const auto& [vk, modifiers] : keys) {
        TTabSheet* before = book.GetActivePage();
        Key(vk, modifiers);
        ASSERT_NE(book.GetActivePage(), before) << vk << " " << modifiers;
        TPropGrid& grid = ShownGrid();
        // As after an inspection: rows, a current row in the value column, its editor focused.
        ASSERT_TRUE(grid.GetVisible()) << vk;
        EXPECT_EQ(grid.GetRowCount(), grid.VisibleRows().Count());
        EXPECT_EQ(grid.GetCol(), 1);
        ASSERT_NE(grid.PropEditor(), nullptr);
        EXPECT_TRUE(IsWindowVisible(grid.PropEditor()->Handle()));
        EXPECT_EQ(GetFocus(), grid.PropEditor()->Handle()) << vk;
        EXPECT_EQ(grid.PropEditor()->GetText(), grid.RowAt(grid.GetRow())->GetValueText());
    }
    // Round the end: two pages, so two steps forward come back.
    Key(VK_TAB, MOD_CONTROL);
    Key(VK_TAB, MOD_CONTROL);
    EXPECT_EQ(book.GetActivePage(), Inspector().PropSheet);

    // From the component list too; the events page shows its events with their text.
    Inspector().Components->SetFocus();
    UiDriver::ProcessMessages();
    Key(VK_TAB, MOD_CONTROL);
    ASSERT_EQ(book.GetActivePage(), Inspector().MethodSheet);
    ASSERT_TRUE(events.GetVisible());
    EXPECT_EQ(events.PropEditor()->GetText(), "还没做");
    UiDriver::Screenshot(Inspector().Handle(), "keyboard_events_page");

    // Plain Tab still walks the controls.
    Key(VK_TAB);
    EXPECT_EQ(book.GetActivePage(), Inspector().MethodSheet);
    EXPECT_TRUE(Messages.empty());
}

TEST_F(KeyboardTest, ClickingTheEventsTabShowsTheEventsOfTheLastInspection) {
    ClickOn(Form->Panel1);
    RECT tab{};
    SendMessage(Inspector().PropBook->Handle(), TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&tab));
    UiDriver::Click(Inspector().PropBook->Handle(), {(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2});
    UiDriver::ProcessMessages();
    TMethodGrid& events = *Inspector().MethodGrid;
    ASSERT_TRUE(events.GetVisible());
    ASSERT_GT(events.VisibleRows().Count(), 0);
    EXPECT_TRUE(IsWindowVisible(events.PropEditor()->Handle()));
    // Focus left nothing on the page that went away.
    EXPECT_FALSE(IsChild(Inspector().PropSheet->Handle(), GetFocus()));
}

TEST_F(KeyboardTest, AltDownOpensTheValueListAndCtrlEnterEditsAsADoubleClickDoes) {
    ClickOn(Form->Panel1);
    ClickValueAt(RowIndex("Color"));
    for (const auto& open : {std::pair<int, UINT>{VK_DOWN, MOD_ALT}, {VK_F4, 0}}) {
        Key(open.first, open.second);
        ASSERT_TRUE(List().GetDroppedDown()) << open.first;
        Key(VK_ESCAPE);
        EXPECT_FALSE(List().GetDroppedDown());
    }
    // A pick from the keyboard: the picked name shows selected, Enter commits it.
    Key(VK_DOWN, MOD_ALT);
    Key(VK_DOWN);
    const std::string picked = List().GetItems()->Strings(List().GetItemIndex());
    Key(VK_RETURN);
    EXPECT_FALSE(List().GetDroppedDown());
    EXPECT_EQ(Editor().GetText(), picked);
    DWORD start = 1;
    DWORD end = 0;
    SendMessage(Editor().Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, DWORD(QString::fromStdString(picked).size()));
    Key(VK_RETURN);
    EXPECT_EQ(Value("Color"), picked);

    // Ctrl+Enter opens the dialog behind the value, as a double click on it does.
    SetSettingsRoot(std::filesystem::temp_directory_path() / "keyboard_settings");
    PushDialogAnswer(TDialogAnswer::AcceptColor(0x123456));
    Key(VK_RETURN, MOD_CONTROL);
    ASSERT_EQ(DialogRequests().size(), 1u);
    EXPECT_EQ(DialogRequests()[0].Kind, TDialogKind::Color);
    EXPECT_EQ(Value("Color"), "0x00123456");
    EXPECT_TRUE(Messages.empty());
}

// A refused value's message box gives the focus back to the editor it was opened from, so the
// user goes on where they typed.
TEST_F(KeyboardTest, ClosingTheBoxOfARefusedValueGivesTheFocusBackToTheEditor) {
    ClickOn(Form->Button1);
    ClickValueAt(RowIndex("Height"));
    Key(VK_END);
    UiDriver::Type("x");
    const TMessageBoxHandler recording = SetMessageBoxHandler(nullptr);
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
        // The window manager hands the activation to a window of its own choice as the box goes.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->windowTitle() == "Form1") top->activateWindow();
    });
    Key(VK_RETURN);
    SetMessageBoxHandler(recording);
    UiDriver::ProcessMessages();
    EXPECT_EQ(shown.toStdString(), "'25x' is not a valid integer value.");
    EXPECT_EQ(GetActiveWindow(), Inspector().Handle());
    EXPECT_EQ(GetFocus(), Editor().Handle());
    // The keys go on to the editor.
    Key(VK_ESCAPE);
    EXPECT_EQ(Editor().GetText(), Value("Height"));
}
