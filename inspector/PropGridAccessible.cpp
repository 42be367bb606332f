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

// The editor shows over the current row's value and so stands for the row.
HWND ShownEditor(TPropGrid& grid) {
    TInplaceEdit* editor = grid.PropEditor();
    return editor != nullptr && editor->HandleAllocated() && IsWindowVisible(editor->Handle()) ? editor->Handle()
                                                                                               : nullptr;
}

// What the description of the node that stands for a row tells: whether it is open.
std::string OpenState(const TPropObject& row) {
    if (row.SubRows.Count() == 0) return {};
    return row.Expanded ? "expanded" : "collapsed";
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
            // With rows, the current one has the focus the grid has.
            if (grid.VisibleRows().Count() > 0) info.state &= ~STATE_SYSTEM_FOCUSED;
            return;
        }
        const int row = (child - 1) / kColumns;
        const int col = (child - 1) % kColumns;
        TPropObject* item = grid.RowAt(row);
        info.role = AccessibleRole::Cell;
        info.bounds = grid.CellRect(col, row);
        if (IsRectEmpty(&info.bounds)) info.state |= STATE_SYSTEM_INVISIBLE;
        info.state |= STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;
        const bool current = row == grid.GetRow();
        if (current) info.state |= STATE_SYSTEM_SELECTED;
        info.actions |= ActionBit(AccessibleAction::SetFocus);
        if (col == 0) {
            info.name = item->Name;
            // Top-level rows are at level 1.
            info.level = item->Indent / TPropObject::IndentStep + 1;
            if (item->SubRows.Count() > 0) {
                info.state |= STATE_SYSTEM_EXPANDABLE | (item->Expanded ? STATE_SYSTEM_EXPANDED : 0);
                info.actions |= ActionBit(item->Expanded ? AccessibleAction::Collapse : AccessibleAction::Expand);
            }
            return;
        }
        // Only the value cell takes the focus, and only while the grid holds it itself; while
        // the editor shows there, the editor has it.
        if (current && GetFocus() == hwnd) info.state |= STATE_SYSTEM_FOCUSED;
        if (item->IsBoolean) {
            // Read as the row's check box.
            info.role = AccessibleRole::CheckBox;
            info.name = item->Name;
            info.value = item->ValueText;
            info.state |= STATE_SYSTEM_CHECKABLE | (item->IsTrue() ? STATE_SYSTEM_CHECKED : 0);
            info.actions |= ActionBit(AccessibleAction::Toggle);
        } else {
            info.name = item->ValueText.empty() ? "empty" : item->ValueText;
            info.value = item->ValueText;
            info.description = OpenState(*item);
        }
        if (current) info.window = ShownEditor(grid);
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

    // The editor, while it shows, takes the focus on at once and says so itself.
    LONG FocusedChild(HWND hwnd) const override {
        TPropGrid& grid = Grid(hwnd);
        if (ShownEditor(grid) != nullptr) return -1;
        return grid.RowIfShown(grid.GetRow()) != nullptr ? CellChild(grid.GetRow(), 1) : CHILDID_SELF;
    }

private:
    // The unchecked cast holds because only TPropGrid and its descendants hand out this object.
    static TPropGrid& Grid(HWND hwnd) { return *static_cast<TPropGrid*>(TWinControl::FindControl(hwnd)); }
};

}  // namespace

const AccessibleObject& TPropGrid::GetAccessibleObject() const {
    static const TPropGridAccessible object;
    return object;
}

// The current row moved, and the editor with it: clients hear of its new place, then of the
// focus, on the editor or on the value cell.
void TPropGrid::Click() {
    if (AccessibilityActive() && HandleAllocated() && RowIfShown(GetRow()) != nullptr) {
        const HWND editor = ShownEditor(*this);
        if (editor != nullptr) NotifyWinEvent(EVENT_OBJECT_CREATE, editor, CHILDID_SELF);
        const HWND focus = GetFocus();
        if (focus == Handle() || (focus != nullptr && focus == editor))
            NotifyWinEvent(EVENT_OBJECT_FOCUS, focus, CHILDID_SELF);
    }
    TDrawGrid::Click();
}

void AnnounceRowAgain(TPropGrid& grid) {
    if (!AccessibilityActive() || !grid.HandleAllocated() || grid.RowIfShown(grid.GetRow()) == nullptr) return;
    const HWND focus = GetFocus();
    const HWND editor = ShownEditor(grid);
    if (focus == nullptr || (focus != grid.Handle() && focus != editor)) return;
    const LONG child = focus == editor ? CHILDID_SELF : CellChild(grid.GetRow(), 1);
    NotifyWinEvent(EVENT_OBJECT_DESTROY, focus, child);
    NotifyWinEvent(EVENT_OBJECT_CREATE, focus, child);
    NotifyWinEvent(EVENT_OBJECT_FOCUS, focus, child);
}

void TPropInplaceEditor::DescribeAccessible(AccessibleInfo& info) const {
    TInplaceEdit::DescribeAccessible(info);
    const TPropObject* row = RowObject();
    if (row == nullptr) return;
    info.name = row->Name;
    info.description = info.value.empty() ? "empty" : OpenState(*row);
}

void AnnounceEditorLeaving(TPropGrid& grid) {
    if (!AccessibilityActive()) return;
    if (HWND editor = ShownEditor(grid)) NotifyWinEvent(EVENT_OBJECT_DESTROY, editor, CHILDID_SELF);
}

void AnnounceRowValue(TPropGrid& grid, int row) {
    if (!AccessibilityActive() || !grid.HandleAllocated()) return;
    if (grid.RowAt(row)->IsBoolean)
        NotifyStateChange(grid.Handle(), CellChild(row, 1), STATE_SYSTEM_CHECKED);
    else
        NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, grid.Handle(), CellChild(row, 1));
}

// Child numbers follow display positions, so one inserted row renumbers every cell below it; the
// event therefore names the whole grid.
void AnnounceRowsChanged(TPropGrid& grid) {
    if (grid.HandleAllocated()) NotifyWinEvent(EVENT_OBJECT_REORDER, grid.Handle(), CHILDID_SELF);
}

void AnnounceRowsShown(TPropGrid& grid, int first, int count) {
    if (grid.HandleAllocated()) NotifyChildrenInserted(grid.Handle(), CellChild(first, 0), count * kColumns);
}

void AnnounceRowsHiding(TPropGrid& grid, int first, int count) {
    if (grid.HandleAllocated()) NotifyChildrenRemoving(grid.Handle(), CellChild(first, 0), count * kColumns);
}

void AnnounceEditorValue(TPropGrid& grid) {
    if (HWND editor = ShownEditor(grid); editor != nullptr && AccessibilityActive())
        NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, editor, CHILDID_SELF);
}

void AnnounceExpanded(TPropGrid& grid, int row) {
    // Qt's bridge passes on no change of the expanded state: the node that stands for the row,
    // which says the state in its description, is read anew.
    if (row == grid.GetRow()) AnnounceRowAgain(grid);
}
