/*
 * Paints the cells of the inspector's property and event grids. DrawGridCell finds the row object
 * behind a cell, clears the background and then draws either the name with its expand sign or the
 * value. The image sizes are read from the image lists, so the layout of a cell follows the
 * images.
 */
#include "controls/ImgList.h"
#include "inspector/ObjectInspector.h"
#include "inspector/PropGrid.h"
#include "windowing/Windows.h"

namespace {
// Single line, vertically centred, left aligned, clipped; ampersands mark prefixes.
void DrawCellText(TCanvas& canvas, const std::string& text, RECT rect) {
    // The rectangle is a by-value copy because DrawText takes a writable pointer; the caller's
    // rectangle cannot change.
    DrawText(canvas.GetHandle(), text, &rect, DT_SINGLELINE | DT_VCENTER);
}
}  // namespace

SIZE TObjectInspector::PropImageSize() const { return {PropImages->GetWidth(), PropImages->GetHeight()}; }
SIZE TObjectInspector::BooleanImageSize() const { return {BooleanImages->GetWidth(), BooleanImages->GetHeight()}; }

void TObjectInspector::DrawGridCell(TObject* sender, int col, int row, const RECT& rect, TGridDrawState) {
    auto* grid = static_cast<TPropGrid*>(sender);
    TCanvas& canvas = grid->Canvas();
    canvas.Font().Assign(grid->GetFont());
    canvas.Brush().SetColor(grid->GetColor());
    TPropObject* item = grid->RowIfShown(row);
    if (item == nullptr) {
        canvas.FillRect(rect);
        return;
    }
    if (item->IsBoolean && row == grid->GetRow() && col == 1) canvas.Brush().SetColor(clWindow);
    canvas.FillRect(rect);
    RECT r = rect;
    if (col == 0) {
        r.left += item->Indent + 2;
        r.right -= 2;
        const SIZE image = PropImageSize();
        if (item->SubRows.Count() > 0)
            PropImages->Draw(canvas, r.left, (r.top + r.bottom - image.cy) / 2, item->Expanded ? 1 : 0);
        // The sign's width is skipped even when none is drawn, which keeps names aligned. With
        // indent 0, a cell at x 0 and a 9 pixel image, text starts at 2 + 9 + 2 = 13.
        r.left += image.cx + 2;
        DrawCellText(canvas, item->Name, r);
    } else {
        r.left += 2;
        if (item->IsBoolean) {
            int index = item->IsTrue() ? 1 : 0;
            if (grid->BoolHot() && row == grid->GetRow()) index += 2;
            BooleanImages->Draw(canvas, r.left, (r.top + r.bottom - BooleanImageSize().cy) / 2, index);
        } else {
            DrawCellText(canvas, item->GetValueText(), r);
        }
    }
}
