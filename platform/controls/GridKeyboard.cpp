// The grid's keys: arrows, pages, Home and End move the current cell (through SelectCell,
// which may refuse a cell; refused columns are stepped over), Tab walks the cells when
// goTabs allows, Enter and F2 open the editor.
#include <algorithm>

#include "controls/Grids.h"
#include "windowing/Windows.h"

bool TCustomGrid::WantsKey(WORD key) const {
    return (key == VK_TAB && FOptions.Contains(goTabs)) || (key == VK_RETURN && FOptions.Contains(goEditing));
}

void TCustomGrid::MoveToRow(int row) {
    row = std::clamp(row, FFixedRows, GetRowCount() - 1);
    if (row != FRow) FocusCell(FCol, row);
}

// Tries the columns from `from` towards `to` (both included) until one may become current.
void TCustomGrid::FocusFirstColumn(int from, int to) {
    const int step = from <= to ? 1 : -1;
    for (int col = from; col != to + step; col += step)
        if (col >= FFixedCols && col < GetColCount() && col != FCol && FocusCell(col, FRow)) return;
}

void TCustomGrid::TabToCell(bool forward) {
    const int cols = GetColCount();
    const int step = forward ? 1 : -1;
    for (int at = FRow * cols + FCol + step; at >= 0 && at < GetRowCount() * cols; at += step) {
        const int col = at % cols, row = at / cols;
        if (col >= FFixedCols && row >= FFixedRows && FocusCell(col, row)) return;
    }
}

void TCustomGrid::KeyDown(WORD& key, TShiftState shift) {
    TCustomControl::KeyDown(key, shift);
    const bool ctrl = shift.Contains(ssCtrl);
    const int page = std::max(1, FittingRows());
    switch (key) {
        case VK_UP: MoveToRow(FRow - 1); break;
        case VK_DOWN: MoveToRow(FRow + 1); break;
        case VK_PRIOR: MoveToRow(FRow - page); break;
        case VK_NEXT: MoveToRow(FRow + page); break;
        case VK_LEFT: FocusFirstColumn(FCol - 1, FFixedCols); break;
        case VK_RIGHT: FocusFirstColumn(FCol + 1, GetColCount() - 1); break;
        case VK_HOME:
            if (ctrl)
                MoveToRow(FFixedRows);
            else
                FocusFirstColumn(FFixedCols, FCol - 1);
            break;
        case VK_END:
            if (ctrl)
                MoveToRow(GetRowCount() - 1);
            else
                FocusFirstColumn(GetColCount() - 1, FCol + 1);
            break;
        case VK_TAB:
            if (!FOptions.Contains(goTabs)) return;
            TabToCell(!shift.Contains(ssShift));
            break;
        case VK_RETURN:
        case VK_F2:  // opens the editor
            if (!FOptions.Contains(goEditing)) return;
            ShowEditor();
            break;
        default: return;
    }
    key = 0;
}
