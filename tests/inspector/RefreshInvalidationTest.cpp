/*
 * Applies a table of changes to one inspected TSample and compares the grid's invalidation counter
 * and pending update region with the rows each change should touch. The cases share the object and
 * run in order, so each starts from the values left by those before it.
 */
#include <functional>
#include <string>
#include <vector>

#include "InspectorFixture.h"

namespace {

class RefreshInvalidationTest : public InspectorTest {};

// ChangedRows names the rows whose value text Change alters; Label identifies the case in failure
// output.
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
    // Makes Caption current, so that the third case changes the very row being edited.
    ClickRow("Caption");
    for (const TRefreshCase& c : cases) {
        SCOPED_TRACE(c.Label);
        RECT expected{};
        for (const std::string& name : c.ChangedRows) {
            const RECT cell = Grid().CellRect(1, IndexOf(Grid(), name));
            ASSERT_FALSE(IsRectEmpty(&cell)) << name << " is not on show";
            // UnionRect ignores an empty rectangle, so the first cell replaces the zero start
            // value. Two cells give their bounding box, which is also what GetUpdateRect reports.
            UnionRect(&expected, &expected, &cell);
        }
        // The counter keeps running across cases, so only the difference counts.
        const int before = Grid().InvalidatedCells();
        c.Change(sample);
        Inspector->RefreshValues();
        EXPECT_EQ(Grid().InvalidatedCells() - before, static_cast<int>(c.ChangedRows.size()));
        RECT update{};
        const bool pending = GetUpdateRect(GridWindow(), &update, FALSE);
        EXPECT_EQ(pending, !c.ChangedRows.empty());
        if (pending) {
            EXPECT_TRUE(EqualRect(&update, &expected));
        }
        // Paints what is pending, so the next case begins with an empty update region.
        UiDriver::ProcessMessages();
    }
}
