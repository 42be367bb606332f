// What a grid paints: only the cells its update region touches. Scrolling moves what stays on
// show with the window's pixels and paints only what scrolls in, to the same pixels as a
// repaint of the whole grid.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiDriver.h"
#include "controls/Forms.h"
#include "controls/Grids.h"
#include "windowing/Windows.h"

namespace {
// A draw grid that writes each cell's column and row into it.
class TTextGrid : public TDrawGrid {
public:
    explicit TTextGrid(TComponent* owner) : TDrawGrid(owner) {
        OnDrawCell = TDrawCellEvent::Bind<&TTextGrid::Draw>(this);
    }

private:
    void Draw(TObject*, int col, int row, const RECT& rect, TGridDrawState) {
        Canvas().TextRect(rect, rect.left + 2, rect.top + 1, "r" + std::to_string(row) + "c" + std::to_string(col));
    }
};

// Three columns and forty rows of text, about ten rows on show.
struct TextGrid : ::testing::Test {
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(60, 60, 300, 240);
        grid = new TTextGrid(form.get());
        grid->SetScrollBars(ssBoth);
        grid->SetColCount(3);
        grid->SetRowCount(40);
        grid->SetDefaultRowHeight(16);
        grid->SetDefaultColWidth(90);
        grid->SetBounds(8, 8, 240, 180);
        grid->SetParent(form.get());
        form->Show();
        UiDriver::ProcessMessages();
        hwnd = grid->Handle();
    }
    void TearDown() override {
        form.reset();
        UiDriver::ProcessMessages();
    }
    // The client area's pixels as they are now.
    std::vector<COLORREF> Pixels() const {
        RECT client;
        GetClientRect(hwnd, &client);
        HDC dc = GetDC(hwnd);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < client.bottom; ++y)
            for (int x = 0; x < client.right; ++x) pixels.push_back(GetPixel(dc, x, y));
        ReleaseDC(hwnd, dc);
        return pixels;
    }
    // Cells on show whose rectangle, with the grid lines after it, meets the client rows [top, bottom).
    int CellsMeeting(int top, int bottom) const {
        int count = 0;
        for (int row = 0; row < grid->GetRowCount(); ++row) {
            for (int col = 0; col < grid->GetColCount(); ++col) {
                const RECT r = grid->CellRect(col, row);
                if (!IsRectEmpty(&r) && r.top < bottom && r.bottom + grid->GetGridLineWidth() > top) ++count;
            }
        }
        return count;
    }
    std::unique_ptr<TForm> form;
    TTextGrid* grid = nullptr;
    HWND hwnd = nullptr;
};
}  // namespace

TEST_F(TextGrid, OneInvalidCellPaintsOneCell) {
    int before = grid->PaintedCells();
    grid->InvalidateCell(2, 3);
    UiDriver::ProcessMessages();
    EXPECT_EQ(grid->PaintedCells() - before, 1);

    before = grid->PaintedCells();
    grid->InvalidateGrid();
    UpdateWindow(hwnd);
    EXPECT_EQ(grid->PaintedCells() - before, CellsMeeting(0, 1 << 20));
}

TEST_F(TextGrid, ScrollingPaintsWhatScrollsIn) {
    RECT client;
    GetClientRect(hwnd, &client);
    const int step = grid->GetDefaultRowHeight() + grid->GetGridLineWidth();
    struct Case {
        const char* label;
        int top;
    };
    for (const Case& c : {Case{"one row down", 2}, Case{"three rows down", 5}, Case{"two rows up", 3}}) {
        SCOPED_TRACE(c.label);
        const int moved = (c.top - grid->GetTopRow()) * step;
        const int before = grid->PaintedCells();
        grid->SetTopRow(c.top);
        UpdateWindow(hwnd);
        // The strip that scrolled in: at the bottom going down, below the fixed row going up.
        const int fixed = grid->GetRowHeights(0) + grid->GetGridLineWidth();
        const int expected =
            moved > 0 ? CellsMeeting(client.bottom - moved, client.bottom) : CellsMeeting(fixed, fixed - moved);
        EXPECT_EQ(grid->PaintedCells() - before, expected);
        const std::vector<COLORREF> scrolled = Pixels();
        grid->InvalidateGrid();
        UpdateWindow(hwnd);
        EXPECT_EQ(Pixels(), scrolled) << "scrolled pixels differ from a full repaint";
    }
}
