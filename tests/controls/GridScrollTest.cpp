// A grid wider than its window: the horizontal scroll bar, keys that scroll the current
// column into view, and column and row borders dragged in the fixed cells.
#include <gtest/gtest.h>

#include <memory>

#include "UiDriver.h"
#include "controls/Forms.h"
#include "controls/Grids.h"
#include "windowing/Windows.h"

namespace {
// Eight columns of 60 pixels and four rows of 24, the first of each fixed, 200 pixels wide:
// the fixed column and two more show whole.
struct WideGrid : ::testing::Test {
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(60, 60, 260, 200);
        grid = new TDrawGrid(form.get());
        grid->SetScrollBars(ssBoth);
        grid->SetColCount(8);
        grid->SetRowCount(4);
        grid->SetDefaultColWidth(60);
        grid->SetBounds(8, 8, 200, 130);
        grid->SetParent(form.get());
        form->Show();
        grid->SetFocus();
        UiDriver::ProcessMessages();
        hwnd = grid->Handle();
    }
    void TearDown() override {
        form.reset();
        UiDriver::ProcessMessages();
    }
    void Allow(TGridOption option) {
        TGridOptions options = grid->GetOptions();
        grid->SetOptions(options.Include(option));
    }
    std::unique_ptr<TForm> form;
    TDrawGrid* grid = nullptr;
    HWND hwnd = nullptr;
};
}  // namespace

TEST_F(WideGrid, ScrollsHorizontallyByTheBarAndByKeys) {
    int min = -1, max = -1;
    GetScrollRange(hwnd, SB_HORZ, &min, &max);
    EXPECT_EQ(max - min, 6);
    GetScrollRange(hwnd, SB_VERT, &min, &max);
    EXPECT_EQ(min, max) << "every row fits";
    EXPECT_EQ(grid->GetLeftCol(), 1);

    // The right arrow of the bar, under the client area.
    RECT client;
    GetClientRect(hwnd, &client);
    UiDriver::Click(hwnd, {client.right - 4, client.bottom + 4});
    EXPECT_EQ(grid->GetLeftCol(), 2);
    const RECT away = grid->CellRect(1, 1);
    EXPECT_TRUE(IsRectEmpty(&away)) << "scrolled away";
    EXPECT_EQ(grid->CellRect(2, 1).left, 61);
    EXPECT_EQ(grid->MouseCoord(70, 30), (TGridCoord{2, 1}));
    EXPECT_EQ(grid->MouseCoord(30, 30), (TGridCoord{0, 1})) << "the fixed column stays";

    // Keys move the current cell and the columns follow it.
    UiDriver::PressKey(VK_END);
    EXPECT_EQ(grid->GetCol(), 7);
    EXPECT_EQ(grid->GetLeftCol(), 6);
    UiDriver::Screenshot(form->Handle(), "grid_scrolled_right");
    UiDriver::PressKey(VK_LEFT);
    UiDriver::PressKey(VK_LEFT);
    EXPECT_EQ(grid->GetCol(), 5);
    EXPECT_EQ(grid->GetLeftCol(), 5);
    UiDriver::PressKey(VK_HOME);
    EXPECT_EQ(grid->GetLeftCol(), 1);

    // Wide enough for every column, the bar goes.
    grid->SetDefaultColWidth(20);
    GetScrollRange(hwnd, SB_HORZ, &min, &max);
    EXPECT_EQ(min, max);
}

TEST_F(WideGrid, BordersInTheFixedCellsAreDraggedWhenTheOptionsAllow) {
    // Column 1 ends at 121, row 1 at 49.
    const auto dragColumn = [&] { UiDriver::Drag(hwnd, {121, 12}, {151, 12}); };
    const auto dragRow = [&] { UiDriver::Drag(hwnd, {30, 49}, {30, 69}); };
    dragColumn();
    dragRow();
    EXPECT_EQ(grid->GetColWidths(1), 60);
    EXPECT_EQ(grid->GetRowHeights(1), 24);

    Allow(goColSizing);
    Allow(goRowSizing);
    dragColumn();
    dragRow();
    EXPECT_EQ(grid->GetColWidths(1), 90);
    EXPECT_EQ(grid->GetRowHeights(1), 44);
    EXPECT_EQ(grid->CellRect(2, 2).left, 152);
    EXPECT_EQ(grid->CellRect(2, 2).top, 70);
    // The border between two scrolling cells is no handle.
    UiDriver::Drag(hwnd, {160, 94}, {160, 110});
    EXPECT_EQ(grid->GetRowHeights(2), 24);
    EXPECT_EQ(GetCapture(), nullptr);
}
