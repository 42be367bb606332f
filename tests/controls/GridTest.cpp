/*
 * Tests a draw grid with an in-place editor, set up as a list of names and values. TTestGrid
 * overrides the selection and edit-text hooks and handles the draw event, recording what the grid
 * asks of it, while GridFixture shows it on a form with a hundred rows and cell (1, 0) current.
 * The tests send keys, clicks and wheel turns, then compare the grid's position, the editor's
 * state and those records. The records add up from the fixture's set-up on, so a test clears the
 * one it is about to check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "MessageSpy.h"
#include "TestForm.h"
#include "UiDriver.h"
#include "controls/Grids.h"
#include "core/TypInfo.h"
#include "windowing/StandardControls.h"
#include "windowing/Windows.h"

namespace {
constexpr COLORREF kCellColor = RGB(255, 255, 224);
constexpr COLORREF kCurrentColor = RGB(0, 128, 0);

// A two-column grid in the way a list with names and values uses it: cells drawn only by the
// draw-cell event, column 0 never current, every text change recorded.
class TTestGrid : public TDrawGrid {
public:
    // With no fixed cells, cell (0, 0) is an ordinary one at the top left. Default drawing is off,
    // so Draw has to fill the background as well as write the text, and goAlwaysShowEditor keeps
    // the editor on the current cell without a key to open it.
    explicit TTestGrid(TComponent* owner) : TDrawGrid(owner) {
        SetScrollBars(ssVertical);
        SetFixedRows(0);
        SetFixedCols(0);
        SetColCount(2);
        SetDefaultRowHeight(16);
        SetDefaultDrawing(false);
        TGridOptions options = GetOptions();
        options.Include(goEditing).Include(goAlwaysShowEditor).Include(goThumbTracking);
        SetOptions(options);
        OnDrawCell = TDrawCellEvent::Bind<&TTestGrid::Draw>(this);
    }

    // Column 1 indexes Values without a check, so the grid must not have more rows than Values has
    // entries.
    void Draw(TObject*, int col, int row, const RECT& rect, TGridDrawState) {
        Drawn.insert({col, row});
        const bool current = col == GetCol() && row == GetRow();
        Canvas().Brush().SetColor(static_cast<TColor>(current ? kCurrentColor : kCellColor));
        Canvas().FillRect(rect);
        const std::string text = col == 0 ? "Name " + std::to_string(row) : Values[static_cast<size_t>(row)];
        Canvas().TextRect(rect, rect.left + 2, rect.top + 1, text);
    }

    std::vector<std::string> Values = std::vector<std::string>(100);
    // A set, so a cell painted twice in one round still counts once.
    std::set<std::pair<int, int>> Drawn;
    std::vector<std::pair<int, int>> Selected;
    std::vector<std::string> Edits;
    bool RefuseWithError = false;

protected:
    // The attempt is recorded before it is refused, so Selected also holds cells that never became
    // current. Column 0 is turned down by the result, while RefuseWithError turns down any cell by
    // an exception.
    bool SelectCell(int col, int row) override {
        Selected.emplace_back(col, row);
        if (RefuseWithError) throw Exception("Invalid property value");
        return col == 1;
    }
    std::string GetEditText(int, int row) override { return Values.at(static_cast<size_t>(row)); }
    // Leaves Values alone: typed text lives in the editor and in Edits, and loading the cell again
    // brings back the old value.
    void SetEditText(int, int row, const std::string& value) override {
        Edits.push_back(std::to_string(row) + "=" + value);
    }
};

struct GridFixture : ::testing::Test {
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(60, 60, 260, 240);
        grid = new TTestGrid(form.get());
        // Each row gets its own text, "v0" to "v99", so the editor's text tells which row it was
        // loaded from.
        for (int i = 0; i < 100; ++i) grid->Values[static_cast<size_t>(i)] = "v" + std::to_string(i);
        grid->SetBounds(8, 8, 200, 170);  // ten whole rows of 16 pixels and a line
        grid->SetRowCount(100);
        grid->SetParent(form.get());
        form->Show();
        grid->SetCol(1);
        grid->SetRow(0);
        grid->SetFocus();
        // Gets the first painting over with, so that it does not mix with what a test provokes.
        UiDriver::ProcessMessages();
        hwnd = grid->Handle();
    }
    // In client coordinates. The cell has to be on show, since the rectangle of one scrolled away
    // is empty.
    POINT CellCentre(int col, int row) const {
        const RECT r = grid->CellRect(col, row);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    std::unique_ptr<TForm> form;
    // Owned by the form, so it goes when the form is destroyed.
    TTestGrid* grid = nullptr;
    HWND hwnd = nullptr;
};
}  // namespace

TEST_F(GridFixture, PaintsTheVisibleCellsThroughTheDrawCellEventOnly) {
    // Cleared just before the repaint, so the set holds this round's cells: ten rows of two
    // columns.
    grid->Drawn.clear();
    grid->InvalidateGrid();
    UiDriver::ProcessMessages();
    std::set<std::pair<int, int>> expected;
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 2; ++col) expected.insert({col, row});
    EXPECT_EQ(grid->Drawn, expected);
    EXPECT_EQ(grid->VisibleRowCount(), 10);
    // A name cell shows the event's colour; the grid adds its lines between the cells.
    EXPECT_EQ(ClientPixel(hwnd, 62, 14), kCellColor);
    // Row 0 takes the pixel rows 0 to 15, so 16 is the line below it.
    EXPECT_EQ(ClientPixel(hwnd, 20, 16), GetSysColor(COLOR_BTNSHADOW));
    // The editor lies over the current cell.
    TInplaceEdit* editor = grid->InplaceEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->GetVisible());
    const RECT cell = grid->CellRect(1, 0);
    EXPECT_EQ(editor->BoundsRect().left, cell.left);
    EXPECT_EQ(editor->BoundsRect().top, cell.top);
    EXPECT_EQ(editor->GetText(), "v0");
    // Starts from values that a selection in "v0" cannot have, so a message that left them alone
    // would fail the checks. The whole text is selected, from 0 to 2.
    DWORD start = 9, end = 9;
    SendMessage(editor->Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 2u);
    std::printf("screenshot: %s\n", UiDriver::Screenshot(form->Handle(), "grid").c_str());
}

TEST_F(GridFixture, KeysMoveThroughSelectCellAndScrollToKeepTheRowInView) {
    grid->Selected.clear();
    UiDriver::PressKey(VK_LEFT);  // all text selected: Left leaves the editor for the grid
    EXPECT_EQ(grid->GetCol(), 1);
    // Left asked for column 0 and was refused, which is why the attempt shows here although the
    // column stayed 1.
    EXPECT_EQ(grid->Selected, (std::vector<std::pair<int, int>>{{0, 0}}));

    struct Step {
        int vk;
        UINT modifiers;
        int row;
        int topRow;
    };
    // Each step starts where the one before ended. With ten whole rows on show, Page Down goes
    // from row 1 to 11 and the top row becomes 11 - 9 = 2; Up then reaches row 10, still in view,
    // so nothing scrolls. Ctrl+End puts row 99 last, with 90 on top.
    const Step steps[] = {
        {VK_DOWN, 0, 1, 0},  {VK_NEXT, 0, 11, 2},           {VK_UP, 0, 10, 2},
        {VK_PRIOR, 0, 0, 0}, {VK_END, MOD_CONTROL, 99, 90}, {VK_HOME, MOD_CONTROL, 0, 0},
        {VK_HOME, 0, 0, 0},
    };
    for (const Step& s : steps) {
        UiDriver::PressKey(s.vk, s.modifiers);
        EXPECT_EQ(grid->GetRow(), s.row) << "key " << s.vk;
        EXPECT_EQ(grid->GetTopRow(), s.topRow) << "key " << s.vk;
        EXPECT_EQ(grid->GetCol(), 1) << "key " << s.vk;
    }
    // The editor went along and still has the keyboard.
    EXPECT_EQ(grid->InplaceEditor()->GetText(), "v0");
    // The keyboard focus is in the editor's window, yet the form names the grid as its active
    // control.
    EXPECT_TRUE(grid->InplaceEditor()->Focused());
    EXPECT_EQ(form->GetActiveControl(), grid);
}

TEST_F(GridFixture, EveryKeystrokeAndTheHidingReachSetEditText) {
    UiDriver::Click(hwnd, CellCentre(1, 2));
    EXPECT_EQ(grid->GetRow(), 2);
    TInplaceEdit* editor = grid->InplaceEditor();
    EXPECT_EQ(editor->BoundsRect().top, grid->CellRect(1, 2).top);
    EXPECT_TRUE(editor->Focused());
    EXPECT_EQ(form->GetActiveControl(), grid);
    grid->Edits.clear();
    UiDriver::Type("ab");
    // The cell's text starts out selected, so the first letter replaces "v2" and each letter
    // reports the full text so far.
    EXPECT_EQ(grid->Edits, (std::vector<std::string>{"2=a", "2=ab"}));
    EXPECT_TRUE(editor->GetModified());

    UiDriver::PressKey(VK_DOWN);
    EXPECT_EQ(grid->GetRow(), 3);
    EXPECT_EQ(grid->Edits.back(), "2=ab");
    // Loading the next row's text counts as a fresh start, not as an edit, so the modified mark is
    // gone.
    EXPECT_EQ(editor->GetText(), "v3");
    EXPECT_FALSE(editor->GetModified());
    EXPECT_EQ(editor->BoundsRect().top, grid->CellRect(1, 3).top);

    grid->Edits.clear();
    grid->HideEditor();
    EXPECT_FALSE(editor->GetVisible());
    // Hiding reports the text even though nobody changed it.
    EXPECT_EQ(grid->Edits, (std::vector<std::string>{"3=v3"}));
    EXPECT_TRUE(grid->Focused());
}

TEST_F(GridFixture, WheelScrollBarAndRangeFollowTheRows) {
    int min = -1, max = -1;
    GetScrollRange(hwnd, SB_VERT, &min, &max);
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 99);

    UiDriver::Wheel(hwnd, CellCentre(0, 4), -2);
    // A notch scrolls three rows, so two go from 0 to 6 and one back gives 3. The wheel moves the
    // view and leaves the current row alone.
    EXPECT_EQ(grid->GetTopRow(), 6);
    EXPECT_EQ(grid->GetRow(), 0);
    // The current row scrolled out: its editor hides and comes back with it.
    EXPECT_FALSE(grid->InplaceEditor()->GetVisible());
    UiDriver::Wheel(hwnd, CellCentre(0, 8), 1);
    EXPECT_EQ(grid->GetTopRow(), 3);

    // The down arrow of the bar, beside the client area.
    RECT client;
    GetClientRect(hwnd, &client);
    UiDriver::Click(hwnd, {client.right + 4, client.bottom - 4});
    EXPECT_EQ(grid->GetTopRow(), 4);

    // Twenty notches would be sixty rows; the top row stops at 0.
    UiDriver::Wheel(hwnd, CellCentre(0, 8), 20);
    EXPECT_EQ(grid->GetTopRow(), 0);
    EXPECT_TRUE(grid->InplaceEditor()->GetVisible());

    grid->SetRowCount(5);
    GetScrollRange(hwnd, SB_VERT, &min, &max);
    // Five rows fit whole, so there is nothing to scroll and the range is empty.
    EXPECT_EQ(min, max);
}

TEST_F(GridFixture, ShrinkingBelowTheCurrentRowMovesItToTheLastRowThroughSelectCell) {
    grid->SetRow(50);
    // Row 50 comes into view as the last of ten: 50 - 9 = 41.
    EXPECT_EQ(grid->GetTopRow(), 41);
    grid->Selected.clear();
    grid->SetRowCount(20);
    EXPECT_EQ(grid->GetRow(), 19);
    EXPECT_EQ(grid->Selected, (std::vector<std::pair<int, int>>{{1, 19}}));
    // Top row 41 no longer exists; the last ten of twenty rows start at 10.
    EXPECT_EQ(grid->GetTopRow(), 10);
    EXPECT_EQ(grid->InplaceEditor()->GetText(), "v19");
}

TEST_F(GridFixture, AnErrorInSelectCellKeepsTheCurrentCell) {
    grid->RefuseWithError = true;
    // The exception reaches the caller of SetRow, and the row must not have changed by then.
    EXPECT_THROW(grid->SetRow(5), Exception);
    EXPECT_EQ(grid->GetRow(), 0);
}

TEST_F(GridFixture, MouseCoordinatesBeyondTheCells) {
    grid->SetRowCount(5);
    struct Case {
        int x, y;
        TGridCoord cell;
    };
    // Columns are 64 pixels and rows 16, each followed by a line of one, so column 1 starts at x =
    // 65 and row 1 at y = 17. A line belongs to the cell before it: y = 84 is still row 4. Past
    // the last cell one coordinate becomes -1 while the other keeps its value.
    const Case cases[] = {
        {3, 3, {0, 0}},
        {70, 20, {1, 1}},
        {10, 5 * 17 - 1, {0, 4}},  // the line under the last row
        {10, 5 * 17 + 3, {0, -1}},
        {64 + 1 + 64 + 1 + 5, 3, {-1, 0}},
    };
    for (const Case& c : cases) {
        // -2 is not a possible answer, whereas -1 is, so a coordinate left unset shows up.
        int col = -2, row = -2;
        grid->MouseToCell(c.x, c.y, col, row);
        EXPECT_EQ((TGridCoord{col, row}), c.cell) << c.x << "," << c.y;
    }
}

TEST_F(GridFixture, PublishedPropertiesReachTheGrid) {
    // Goes by the property's published name, as a layout does, and must have the same effect as
    // calling SetRowCount.
    SetOrdProp(grid, GetPropInfo(grid, "RowCount"), 30);
    EXPECT_EQ(grid->GetRowCount(), 30);
    EXPECT_EQ(GetOrdProp(grid, GetPropInfo(grid, "DefaultRowHeight")), 16);
    EXPECT_EQ(GetEnumName(GetPropInfo(grid, "ScrollBars")->PropType, GetOrdProp(grid, GetPropInfo(grid, "ScrollBars"))),
              "ssVertical");
}

// Escape reloads the cell: whether or not its text changed meanwhile, the window takes it once
// and starts afresh, unmodified, with nothing to undo and the whole text selected.
TEST_F(GridFixture, ReloadingTheCellSetsTheEditorsTextOnceAndStartsAfresh) {
    struct Case {
        int row;
        std::string value;
    };
    // The first value equals the text typed below and the second differs, which covers both an
    // unchanged and a changed text.
    for (const Case& c : {Case{2, "ab"}, Case{4, "xyz"}}) {
        const std::string& value = c.value;
        UiDriver::Click(hwnd, CellCentre(1, c.row));
        TInplaceEdit* editor = grid->InplaceEditor();
        UiDriver::Type("ab");
        ASSERT_EQ(editor->GetText(), "ab");
        // Makes sure there is something to undo, or the check after Escape would prove nothing.
        ASSERT_TRUE(SendMessage(editor->Handle(), EM_CANUNDO, 0, 0));
        grid->Values[static_cast<size_t>(c.row)] = value;
        int sets = 0;
        // Set up after the typing, so it counts just the WM_SETTEXT messages that Escape causes.
        const TMessageSpy spy(*editor, [&sets](const TMessage& message) { sets += message.Msg == WM_SETTEXT; });
        UiDriver::PressKey(VK_ESCAPE);
        EXPECT_EQ(sets, 1) << value;
        EXPECT_EQ(editor->GetText(), value);
        EXPECT_EQ(GetWindowText(editor->Handle()), value);
        EXPECT_FALSE(editor->GetModified()) << value;
        EXPECT_FALSE(SendMessage(editor->Handle(), EM_CANUNDO, 0, 0)) << value;
        DWORD start = 9, end = 9;
        SendMessage(editor->Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 0u) << value;
        EXPECT_EQ(end, static_cast<DWORD>(value.size())) << value;
    }
}
