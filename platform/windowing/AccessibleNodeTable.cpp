// A window whose drawn children are the cells of a table, row by row, and those cells. The
// table is read only: assistive technology selects by moving the focus, as the user does.
#include "windowing/internal/AccessibleInfo.h"
#include "windowing/internal/AccessibleNode.h"
#include "windowing/internal/AccessibleRegistry.h"

// Asked of the window's object each time. A count above 0 is what marks a window as a table, and
// callers test for that before they divide by it.
int AccessibleNode::TableColumns() const { return AccessibleObjectOf(hwnd).TableColumns(hwnd); }

QAccessibleInterface* AccessibleNode::caption() const { return nullptr; }

QAccessibleInterface* AccessibleNode::summary() const { return nullptr; }

// Cells are numbered row by row from 1: with 4 columns, row 2 and column 1 give child id 10.
// Without columns every request fails the range check and gives null.
QAccessibleInterface* AccessibleNode::cellAt(int row, int column) const {
    const int columns = TableColumns();
    if (row < 0 || column < 0 || column >= columns || row >= rowCount()) return nullptr;
    return AccessibleNodeFor(hwnd, row * columns + column + 1);
}

int AccessibleNode::selectedCellCount() const { return int(selectedCells().size()); }

// Selection goes by whole rows, so 2 selected rows of 4 columns give 8 cells, in row order.
QList<QAccessibleInterface*> AccessibleNode::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    const int columns = TableColumns();
    for (int row : selectedRows())
        for (int column = 0; column < columns; ++column) cells << cellAt(row, column);
    return cells;
}

QString AccessibleNode::columnDescription(int) const { return {}; }

QString AccessibleNode::rowDescription(int) const { return {}; }

int AccessibleNode::selectedColumnCount() const { return 0; }

int AccessibleNode::selectedRowCount() const { return int(selectedRows().size()); }

int AccessibleNode::columnCount() const { return TableColumns(); }

// The division drops an incomplete last row: 11 children in 3 columns make 3 rows. No columns
// means no rows, which also ends the loop in selectedRows before it starts.
int AccessibleNode::rowCount() const {
    const int columns = TableColumns();
    return columns > 0 ? AccessibleObjectOf(hwnd).ChildCount(hwnd) / columns : 0;
}

QList<int> AccessibleNode::selectedColumns() const { return {}; }

// A row counts as selected when its first cell is: with 3 columns, row 2 is judged by child id 7.
QList<int> AccessibleNode::selectedRows() const {
    QList<int> rows;
    const int columns = TableColumns();
    for (int row = 0; row < rowCount(); ++row)
        if (DescribeAccessible(hwnd, row * columns + 1).state & STATE_SYSTEM_SELECTED) rows << row;
    return rows;
}

bool AccessibleNode::isColumnSelected(int) const { return false; }

// A row outside the table is never in the list, so it needs no range check.
bool AccessibleNode::isRowSelected(int row) const { return selectedRows().contains(row); }

// False tells the caller that the request was not carried out.
bool AccessibleNode::selectRow(int) { return false; }

bool AccessibleNode::selectColumn(int) { return false; }

bool AccessibleNode::unselectRow(int) { return false; }

bool AccessibleNode::unselectColumn(int) { return false; }

// The nodes of changed children are dropped when the change is announced.
void AccessibleNode::modelChange(QAccessibleTableModelChangeEvent*) {}

// Reads this cell's own flag, where selectedRows looks at the first cell of the row.
bool AccessibleNode::isSelected() const { return Info().state & STATE_SYSTEM_SELECTED; }

QList<QAccessibleInterface*> AccessibleNode::columnHeaderCells() const { return {}; }

QList<QAccessibleInterface*> AccessibleNode::rowHeaderCells() const { return {}; }

// Undoes the numbering of cellAt: with 4 columns, child id 10 gives column 9 % 4 = 1 here and row
// 9 / 4 = 2 in rowIndex. Without columns both answer -1 instead of dividing by zero.
int AccessibleNode::columnIndex() const {
    const int columns = TableColumns();
    return columns > 0 ? (childId - 1) % columns : -1;
}

int AccessibleNode::rowIndex() const {
    const int columns = TableColumns();
    return columns > 0 ? (childId - 1) / columns : -1;
}

int AccessibleNode::columnExtent() const { return 1; }

int AccessibleNode::rowExtent() const { return 1; }

QAccessibleInterface* AccessibleNode::table() const { return AccessibleNodeFor(hwnd, CHILDID_SELF); }
