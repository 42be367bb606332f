// A full repaint of the properties grid showing 40 rows, against drawing the same texts and
// images straight onto a device context of the same window.
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "GeneratedClass.h"
#include "Measure.h"
#include "controls/ImgList.h"
#include "inspector/PropGrid.h"
#include "windowing/Windows.h"

namespace {

// Sets both the height that the grid is brought to and the number of rows copied from it.
constexpr int kRows = 40;

// One cell as the grid shows it: its rectangle, an image (when `Images` is set) and a text.
struct TCellPicture {
    RECT Rect{};
    RECT TextRect{};
    std::string Text;
    const TImageList* Images = nullptr;
    int ImageIndex = 0;
    POINT ImageAt{};
};

// Works out rectangles, images and texts ahead of the timing, so that direct drawing pays for
// drawing alone. Each row yields a name cell and a value cell, 80 pictures for 40 rows.
std::vector<TCellPicture> PicturesOf(TObjectInspector& inspector, TPropGrid& grid) {
    std::vector<TCellPicture> cells;
    for (int row = grid.GetTopRow(); row < grid.GetTopRow() + kRows; ++row) {
        TPropObject* item = grid.RowAt(row);
        TCellPicture name;
        name.Rect = grid.CellRect(0, row);
        name.TextRect = name.Rect;
        name.TextRect.left += item->Indent + 2;
        const SIZE image = inspector.PropImageSize();
        if (item->SubRows.Count() > 0) {
            name.Images = inspector.PropImages;
            name.ImageIndex = item->Expanded ? 1 : 0;
            // Centres the image vertically: in a row from 16 to 32, an image 10 high starts at (16
            // + 32 - 10) / 2 = 19, with 3 left on both sides.
            name.ImageAt = {name.TextRect.left, (name.Rect.top + name.Rect.bottom - image.cy) / 2};
        }
        // The image's width is skipped even in rows without one, so names of equal indent line up.
        name.TextRect.left += image.cx + 2;
        name.TextRect.right -= 2;
        name.Text = item->Name;
        cells.push_back(name);
        TCellPicture value;
        value.Rect = grid.CellRect(1, row);
        value.TextRect = value.Rect;
        value.TextRect.left += 2;
        // A Boolean is shown by its image alone; its text stays empty and DrawDirectly passes over
        // it.
        if (item->IsBoolean) {
            value.Images = inspector.BooleanImages;
            value.ImageIndex = item->IsTrue() ? 1 : 0;
            value.ImageAt = {value.TextRect.left,
                             (value.Rect.top + value.Rect.bottom - inspector.BooleanImageSize().cy) / 2};
        } else {
            value.Text = item->GetValueText();
        }
        cells.push_back(value);
    }
    return cells;
}

void DrawDirectly(TPropGrid& grid, const std::vector<TCellPicture>& cells) {
    const HWND window = grid.Handle();
    const HDC dc = GetDC(window);
    {
        // The canvas has a block of its own so that it lets go of the context and is destroyed
        // before ReleaseDC.
        TCanvas canvas;
        canvas.SetHandle(dc);
        canvas.Font().Assign(grid.GetFont());
        canvas.Brush().SetColor(grid.GetColor());
        for (const TCellPicture& cell : cells) {
            canvas.FillRect(cell.Rect);
            if (cell.Images != nullptr) cell.Images->Draw(canvas, cell.ImageAt.x, cell.ImageAt.y, cell.ImageIndex);
            if (!cell.Text.empty()) {
                // A copy, since DrawText takes a pointer to a rectangle it may change, and the
                // cells are drawn again in later calls.
                RECT r = cell.TextRect;
                DrawText(canvas.GetHandle(), cell.Text, &r, DT_SINGLELINE | DT_VCENTER);
            }
        }
        canvas.SetHandle(nullptr);
    }
    ReleaseDC(window, dc);
}

void Paint40(benchmark::State& state) {
    TObjectInspector inspector(nullptr);
    TGeneratedObject object(GeneratedClass(500, TPropertyMix::Mixed), nullptr);
    Inspect(inspector, &object);
    TPropGrid& grid = *inspector.PropGrid;
    const int step = grid.GetDefaultRowHeight() + grid.GetGridLineWidth();
    // Adds the height of the missing rows: 25 rows on show at a step of 17 grow by 15 * 17 = 255,
    // and surplus rows shrink it likewise. The count is read again after each change, for at most
    // 8 tries.
    for (int tries = 0; tries < 8 && grid.VisibleRowCount() != kRows; ++tries)
        inspector.SetHeight(inspector.GetHeight() + (kRows - grid.VisibleRowCount()) * step);
    const HWND window = grid.Handle();
    const auto repaint = [&] {
        grid.InvalidateGrid();
        // Invalidating only marks the area; UpdateWindow has it painted at once, so the painting
        // falls within the timed call.
        UpdateWindow(window);
    };
    repaint();
    RECT pending{};
    // An update area left after a repaint, or a hidden window, would mean that the timed calls do
    // not really paint.
    if (grid.VisibleRowCount() != kRows || !IsWindowVisible(window) || GetUpdateRect(window, &pending, FALSE)) {
        state.SkipWithError("the grid does not show and paint 40 rows");
        return;
    }
    // Taken after the last resize, as the rectangles depend on the layout.
    const std::vector<TCellPicture> cells = PicturesOf(inspector, grid);
    // The goal allows the grid half as much time again as the plain drawing calls.
    ReportRatio(
        state, repaint, [&] { DrawDirectly(grid, cells); }, 1.5);
}

}  // namespace

BENCHMARK(Paint40)->Name("paint/40 visible rows")->UseManualTime()->Iterations(kSamples);
