/*
 * Checks that refreshing or painting the property grid touches only the cells that need it, by
 * taking the difference of the grid's running counters around each action. Messages are processed
 * between steps so that pending paints finish and a count or update region belongs to one action
 * alone.
 */
#include <functional>
#include <string>
#include <vector>

#include "InspectorFixture.h"

namespace {

class RefreshInvalidationTest : public InspectorTest {};

struct TRefreshCase {
    const char* Label;
    std::function<void(TSample&)> Change;
    std::vector<std::string> ChangedRows;
};

}  // namespace

// A refresh counts exactly the value cells whose text changed, and those cells are all that
// waits to be repainted.
TEST_F(RefreshInvalidationTest, OneCellPerChangedValue) {
    TSample sample(nullptr);
    Inspector->KeepEnumerationOrder = true;
    Inspector->InspectComponent(&sample);
    UiDriver::ProcessMessages();
    // The cases run in order on one sample, so the last relies on the fourth: Cardinal is already
    // 8, and writing 8 again must invalidate nothing.
    const std::vector<TRefreshCase> cases{
        {"nothing changed", [](TSample&) {}, {}},
        {"one integer", [](TSample& s) { s.Cardinal = 7; }, {"Cardinal"}},
        {"the current row", [](TSample& s) { s.Caption = "Changed"; }, {"Caption"}},
        {"two values",
         [](TSample& s) {
             s.Cardinal = 8;
             s.Enabled = true;
         },
         {"Cardinal", "Enabled"}},
        {"written back unchanged", [](TSample& s) { s.Cardinal = 8; }, {}},
    };
    ClickRow("Caption");
    for (const TRefreshCase& c : cases) {
        SCOPED_TRACE(c.Label);
        RECT expected{};
        for (const std::string& name : c.ChangedRows) {
            const RECT cell = Grid().CellRect(1, IndexOf(Grid(), name));
            ASSERT_FALSE(IsRectEmpty(&cell)) << name << " is not on show";
            // UnionRect ignores an empty rectangle, so the first cell replaces the initial zeros.
            // For two cells the result is their bounding box, which is also what GetUpdateRect
            // reports.
            UnionRect(&expected, &expected, &cell);
        }
        const int before = Grid().InvalidatedCells();
        c.Change(sample);
        Inspector->RefreshValues();
        EXPECT_EQ(Grid().InvalidatedCells() - before, static_cast<int>(c.ChangedRows.size()));
        RECT update{};
        // Read before messages are processed, as painting validates the window and empties its
        // update region.
        const bool pending = GetUpdateRect(GridWindow(), &update, FALSE);
        EXPECT_EQ(pending, !c.ChangedRows.empty());
        if (pending) {
            EXPECT_TRUE(EqualRect(&update, &expected));
        }
        UiDriver::ProcessMessages();
    }
}

// A paint draws the cells its update region touches and no others: a changed value repaints
// its own cell, and a full repaint every cell on show.
TEST_F(RefreshInvalidationTest, PaintsOnlyTheInvalidCells) {
    TSample sample(nullptr);
    Inspector->KeepEnumerationOrder = true;
    Inspector->InspectComponent(&sample);
    ClickRow("Caption");
    UiDriver::ProcessMessages();

    int before = Grid().PaintedCells();
    const int invalidated = Grid().InvalidatedCells();
    sample.Cardinal = 9;
    Inspector->RefreshValues();
    EXPECT_EQ(Grid().InvalidatedCells() - invalidated, 1);
    UiDriver::ProcessMessages();
    EXPECT_EQ(Grid().PaintedCells() - before, 1);

    int onShow = 0;
    // The loop runs to the last row, even past the bottom of the window; cells out of view have an
    // empty rectangle and are not counted.
    for (int row = Grid().GetTopRow(); row < Grid().GetRowCount(); ++row) {
        for (int col = 0; col < Grid().GetColCount(); ++col) {
            const RECT r = Grid().CellRect(col, row);
            if (!IsRectEmpty(&r)) ++onShow;
        }
    }
    ASSERT_GT(onShow, 2);
    before = Grid().PaintedCells();
    Grid().InvalidateGrid();
    UpdateWindow(GridWindow());
    EXPECT_EQ(Grid().PaintedCells() - before, onShow);
}
