/*
 * Presents a property grid to assistive technology as numbered child cells and carries out the
 * actions requested on them. The grid class hands out one shared object; each query turns the
 * window handle into a grid and the child number into a row and column, then reads the rows as
 * they stand, so nothing is cached. Events run the other way under the same numbering, when the
 * current row moves, a value changes or rows come and go.
 */
#include "inspector/PropGridAccessible.h"

#include "controls/ControlAccessible.h"
#include "inspector/PropGrid.h"
#include "windowing/Windows.h"

namespace {
// Must equal the column count the grid sets for itself, as both numbering and decoding of cells
// rest on it.
constexpr int kColumns = 2;

// Numbers the cells row by row from 1, since 0 is CHILDID_SELF. Row 3, column 1 gives 8; decoding
// takes 7 / 2 = 3 and 7 % 2 = 1.
LONG CellChild(int row, int col) { return row * kColumns + col + 1; }

// The grid or the editor inside it has the focus.
bool GridFocused(TPropGrid& grid) {
    const HWND focus = GetFocus();
    return focus != nullptr && (focus == grid.Handle() || GetParent(focus) == grid.Handle());
}

class TPropGridAccessible final : public TControlAccessible {
public:
    int ChildCount(HWND hwnd) const override { return Grid(hwnd).VisibleRows().Count() * kColumns; }

    void Describe(HWND hwnd, LONG child, AccessibleInfo& info) const override {
        TPropGrid& grid = Grid(hwnd);
        if (child == CHILDID_SELF) {
            TControlAccessible::Describe(hwnd, child, info);
            info.role = AccessibleRole::TreeTable;
            // Named by its page.
            if (grid.GetParent() != nullptr) info.name = grid.GetParent()->GetText();
            return;
        }
        const int row = (child - 1) / kColumns;
        const int col = (child - 1) % kColumns;
        TPropObject* item = grid.RowAt(row);
        info.role = AccessibleRole::Cell;
        info.bounds = grid.CellRect(col, row);
        if (IsRectEmpty(&info.bounds)) info.state |= STATE_SYSTEM_INVISIBLE;
        info.state |= STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;
        if (row == grid.GetRow()) {
            info.state |= STATE_SYSTEM_SELECTED;
            if (GridFocused(grid)) info.state |= STATE_SYSTEM_FOCUSED;
        }
        info.actions |= ActionBit(AccessibleAction::SetFocus);
        if (col == 0) {
            info.name = item->Name;
            info.level = item->Indent / TPropObject::IndentStep;
            if (item->SubRows.Count() > 0) {
                info.state |= STATE_SYSTEM_EXPANDABLE | (item->Expanded ? STATE_SYSTEM_EXPANDED : 0);
                info.actions |= ActionBit(item->Expanded ? AccessibleAction::Collapse : AccessibleAction::Expand);
            }
            return;
        }
        info.name = item->ValueText;
        info.value = item->ValueText;
        if (item->IsBoolean) {
            info.state |= STATE_SYSTEM_CHECKABLE | (item->IsTrue() ? STATE_SYSTEM_CHECKED : 0);
            info.actions |= ActionBit(AccessibleAction::Toggle);
        }
        // Only the current row's value cell names the editor's window, and only while that window
        // is visible; the grid hides it on Boolean rows.
        TInplaceEdit* editor = grid.PropEditor();
        if (row == grid.GetRow() && editor != nullptr && editor->HandleAllocated() && IsWindowVisible(editor->Handle()))
            info.window = editor->Handle();
    }

    bool DoAction(HWND hwnd, LONG child, AccessibleAction action) const override {
        if (child == CHILDID_SELF) return TControlAccessible::DoAction(hwnd, child, action);
        TPropGrid& grid = Grid(hwnd);
        const int row = (child - 1) / kColumns;
        TPropObject* item = grid.RowAt(row);
        switch (action) {
            case AccessibleAction::Expand:
            // The wanted state is passed on, not flipped, so a repeated Expand cannot close the
            // row.
            case AccessibleAction::Collapse: item->SetExpanded(action == AccessibleAction::Expand); return true;
            case AccessibleAction::SetFocus:
                if (grid.CanFocus()) grid.SetFocus();
                grid.SetRow(row);
                return true;
            case AccessibleAction::Toggle:
                if (!item->IsBoolean) return false;
                grid.SetRow(row);
                // Edits only once the grid has really moved to the row; if the current row stayed
                // elsewhere, the value is left alone.
                if (grid.GetRow() == row) item->Editor->Edit();
                return true;
            default: return false;
        }
    }

    int TableColumns(HWND) const override { return kColumns; }

private:
    // The unchecked cast holds because only TPropGrid and its descendants hand out this object.
    static TPropGrid& Grid(HWND hwnd) { return *static_cast<TPropGrid*>(TWinControl::FindControl(hwnd)); }
};
}  // namespace

const AccessibleObject& TPropGrid::GetAccessibleObject() const {
    static const TPropGridAccessible object;
    return object;
}

void TPropGrid::Click() {
    // After an interrupted rebuild the row number may lie past the rows on show; no event may then
    // name a cell.
    if (AccessibilityActive() && HandleAllocated() && GetRow() < VisibleRows().Count() && GridFocused(*this))
        NotifyWinEvent(EVENT_OBJECT_FOCUS, Handle(), CellChild(GetRow(), 0));
    TDrawGrid::Click();
}

void AnnounceRowValue(TPropGrid& grid, int row) {
    if (AccessibilityActive() && grid.HandleAllocated())
        NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, grid.Handle(), CellChild(row, 1));
}

// Child numbers follow display positions, so one inserted row renumbers every cell below it; the
// event therefore names the whole grid.
void AnnounceRowsChanged(TPropGrid& grid) {
    if (grid.HandleAllocated()) NotifyWinEvent(EVENT_OBJECT_REORDER, grid.Handle(), CHILDID_SELF);
}
