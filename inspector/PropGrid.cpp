#include "inspector/PropGrid.h"

#include "core/ClassBuilder.h"
#include "core/Exceptions.h"
#include "core/ScopeGuards.h"
#include "inspector/ObjectInspector.h"
#include "inspector/PropGridAccessible.h"
#include "windowing/Windows.h"

const TClass& TPropGrid::StaticClass() {
    static const TClass& cls = TClassBuilder<TPropGrid, TDrawGrid>("TPropGrid").Build();
    return cls;
}

const TClass& TMethodGrid::StaticClass() {
    static const TClass& cls = TClassBuilder<TMethodGrid, TPropGrid>("TMethodGrid").Build();
    return cls;
}

namespace {
bool Contains(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }
}  // namespace

TPropGrid::TPropGrid(TObjectInspector* inspector, TWinControl* page)
    : TDrawGrid(inspector), FInspector(inspector), FImageWidth(inspector->PropImageSize().cx) {
    SetVisible(false);
    SetParent(page);
    SetScrollBars(ssVertical);
    OnDrawCell = TDrawCellEvent::Bind<&TObjectInspector::DrawGridCell>(inspector);
    SetFixedRows(0);
    SetFixedCols(0);
    SetColCount(2);
    SetDefaultRowHeight(16);
    TGridOptions options = GetOptions();
    options.Exclude(goRowSizing);
    options.Include(goColSizing);
    options.Include(goEditing);
    options.Include(goAlwaysShowEditor);
    options.Include(goThumbTracking);
    SetOptions(options);
    SetColWidths(0, 98);
    SetDefaultDrawing(false);
    SetAlign(alClient);
    SetColor(clBtnFace);
}

// The rows go before the platform grid, whose editor may hand its text over once more.
TPropGrid::~TPropGrid() {
    ForgetEditedRow();
    FRows.Clear();
    FVisibleRows.Clear();
}

TPropObject* TPropGrid::RowAt(int index) const { return static_cast<TPropObject*>(FVisibleRows.Items(index)); }

// A grid emptied by an interrupted rebuild may still count rows it no longer has.
TPropObject* TPropGrid::RowIfShown(int index) const {
    return index >= 0 && index < FVisibleRows.Count() ? RowAt(index) : nullptr;
}

void TPropGrid::AddRow(std::unique_ptr<TPropObject> row) { FRows.Add(std::move(row)); }

void TPropGrid::SortAndFill() {
    if (!FInspector->KeepEnumerationOrder)
        FRows.SortByKey([](const TPropObject& row) { return row.Editor->GetPropDescriptor()->NameIndex; });
    std::vector<void*> rows(static_cast<size_t>(FRows.Count()));
    for (int i = 0; i < FRows.Count(); ++i) rows[static_cast<size_t>(i)] = FRows.Items(i);
    FVisibleRows.InsertRange(FVisibleRows.Count(), rows);
}

void TPropGrid::ShowGrid(bool makeVisible) {
    if (FVisibleRows.Count() == 0) {
        Hide();
        return;
    }
    SetRowCount(FVisibleRows.Count());
    InvalidateGrid();
    AnnounceRowsChanged(*this);
    if (makeVisible && !GetVisible()) {
        Show();
        FitValueColumn();
        SetCol(1);
        // A page of a hidden window cannot take the focus, and a click in another window (the
        // main window's control being inspected) keeps the focus there: the window manager is
        // asked to activate nothing that the user did not click. The grid is shown all the same.
        TWinControl* page = GetParent();
        TCustomForm* form = ParentForm();
        const HWND clicking = GetCapture();
        const bool clickedElsewhere = clicking != nullptr && form != nullptr && form->HandleAllocated() &&
                                      GetAncestor(clicking) != form->Handle();
        if (page != nullptr && page->HandleAllocated() && IsWindowVisible(page->Handle()) && !clickedElsewhere &&
            CanFocus())
            SetFocus();
    }
}

void TPropGrid::ClearRows() {
    ForgetEditedRow();
    FRows.Clear();
    FVisibleRows.Clear();
    AnnounceRowsChanged(*this);
    FBoolPressed = false;
    FBoolHot = false;
    if (FHoldEditor && EditorIdle())
        DetachEditor();
    else
        HideEditor();
    // Text typed for the old rows must never reach a row of the new ones.
    if (PropEditor() != nullptr) PropEditor()->SetModified(false);
}

bool TPropGrid::EditorIdle() const {
    TPropInplaceEditor* editor = PropEditor();
    if (editor == nullptr || !editor->HandleAllocated() || !editor->GetVisible()) return false;
    const HWND focus = GetFocus();
    const HWND capture = GetCapture();
    const HWND list = editor->PopupList->HandleAllocated() ? editor->PopupList->Handle() : nullptr;
    return focus != editor->Handle() && capture != editor->Handle() &&
           (list == nullptr || (!IsWindowVisible(list) && focus != list && capture != list));
}

TPropGrid::TEditorHold::TEditorHold(TPropGrid& grid) : FGrid(grid) { FGrid.FHoldEditor = true; }

TPropGrid::TEditorHold::~TEditorHold() {
    FGrid.FHoldEditor = false;
    FGrid.HideUnloadedEditor();
}

void TPropGrid::UpdateValues() {
    if (PropEditor() == nullptr) return;
    {
        // The editor takes the value as it now is, which is no edit to commit.
        TRestoreOnExit setting(FHoldCommits, true);
        PropEditor()->RefreshText();
    }
    for (int i = 0; i < FVisibleRows.Count(); ++i)
        if (RowAt(i)->UpdateValueText()) {
            InvalidateCell(1, i);
            AnnounceRowValue(*this, i);
        }
}

void TPropGrid::CollectVisibleSubtree(const TPropObject* row, std::vector<void*>& rows) {
    for (int i = 0; i < row->SubRows.Count(); ++i) {
        TPropObject* sub = row->SubRows.Items(i);
        rows.push_back(sub);
        if (sub->Expanded) CollectVisibleSubtree(sub, rows);
    }
}

int TPropGrid::VisibleSubtreeCount(const TPropObject* row) {
    int count = 0;
    for (int i = 0; i < row->SubRows.Count(); ++i) {
        const TPropObject* sub = row->SubRows.Items(i);
        count += 1 + (sub->Expanded ? VisibleSubtreeCount(sub) : 0);
    }
    return count;
}

void TPropGrid::ExpandRow(TPropObject* row) {
    FJustToggled = true;
    TPropObject* current = CurrentRowObject();
    const int top = GetTopRow();
    const int p = FVisibleRows.IndexOf(row);
    // Gathered first, so that the rows below move once, not once per new row.
    std::vector<void*> shown;
    shown.reserve(std::size_t(row->SubRows.Count()));
    CollectVisibleSubtree(row, shown);
    FVisibleRows.InsertRange(p + 1, shown);
    const int position = p + 1 + static_cast<int>(shown.size());
    // Hidden rows were not refreshed while the values changed.
    for (void* sub : shown) static_cast<TPropObject*>(sub)->UpdateValueText();
    AnnounceRowsShown(*this, p + 1, position - p - 1);
    RowsChanged(current, row);
    AnnounceExpanded(*this, FVisibleRows.IndexOf(row));
    // Only so far that the last new row is the bottom fully visible one; following the
    // current row scrolls nothing.
    const int k = position - top;
    const int fullyVisible = VisibleRowCount();
    SetTopRow(k >= fullyVisible ? top + k - fullyVisible : top);
    InvalidateGrid();
}

void TPropGrid::CollapseRow(TPropObject* row) {
    FJustToggled = true;
    TPropObject* current = CurrentRowObject();
    const int p = FVisibleRows.IndexOf(row);
    const int hiding = VisibleSubtreeCount(row);
    AnnounceRowsHiding(*this, p + 1, hiding);
    FVisibleRows.DeleteRange(p + 1, hiding);
    RowsChanged(current, row);
    AnnounceExpanded(*this, p);
    InvalidateGrid();
}

// Run when the current row is left, and before a row opens or closes, as rows above the
// current one then come and go.
void TPropGrid::CommitEditedText() {
    TPropInplaceEditor* editor = PropEditor();
    if (editor != nullptr) editor->FinishComposition();
    if (FEditedRow == nullptr || editor == nullptr || !editor->GetModified()) return;
    CommitRow(editor->GetText(), false);
    editor->SetModified(false);
}

void TPropGrid::CommitRow(const std::string& text, bool autoOnly) {
    if (FHoldCommits || FEditedRow == nullptr) return;
    if (autoOnly && !FEditedRow->Editor->GetAttributes().Contains(paAutoUpdate)) return;
    // The property's change comes back as a refresh of the editor's text.
    TRestoreOnExit committing(FHoldCommits, true);
    FEditedRow->SetValueText(text);
}

TPropObject* TPropGrid::LoadEditedRow() { return FEditedRow = CurrentRowObject(); }

void TPropGrid::ForgetEditedRow() {
    FEditedRow = nullptr;
    // The row number may stay the same for the next rows, so no row change would restore it.
    if (PropEditor() != nullptr) PropEditor()->RestoreList();
}

TPropObject* TPropGrid::CurrentRowObject() const { return RowIfShown(GetRow()); }

// Sets the row count after rows came or went and makes `current` the current row again, or
// `toggled` when `current` went out of sight. The editor's text is already committed: it
// hands nothing on when it moves.
void TPropGrid::RowsChanged(TPropObject* current, TPropObject* toggled) {
    TRestoreOnExit moving(FHoldCommits, true);
    SetRowCount(FVisibleRows.Count());
    if (current == nullptr) return;
    int index = FVisibleRows.IndexOf(current);
    if (index < 0) index = FVisibleRows.IndexOf(toggled);
    if (index >= 0 && index != GetRow()) SetRow(index);
}

void TPropGrid::EditCurrentRow() {
    if (TPropObject* row = CurrentRowObject()) row->Editor->Edit();
}

bool TPropGrid::RowKey(WORD key, TShiftState shift) {
    TPropObject* row = CurrentRowObject();
    if (row == nullptr) return false;
    const bool ctrl = shift.Contains(ssCtrl);
    if (ctrl && (key == VK_RIGHT || key == VK_LEFT) && row->SubRows.Count() > 0) {
        // The edited text goes first: rows above it may come and go.
        CommitEditedText();
        row->SetExpanded(key == VK_RIGHT);
        return true;
    }
    if (key == VK_SPACE && !ctrl && row->IsBoolean) {
        EditCurrentRow();
        InvalidateCell(1, GetRow());
        return true;
    }
    return false;
}

void TPropGrid::KeyDown(WORD& key, TShiftState shift) {
    if (RowKey(key, shift)) {
        key = 0;
        return;
    }
    TDrawGrid::KeyDown(key, shift);
}

void TPropGrid::PageShown() {
    if (FVisibleRows.Count() == 0) return;
    // The page's row is read once the focus has reached it, not while the editor loads it.
    AccessibleFocusHold arriving;
    if (!GetVisible()) ShowGrid(true);
    // Focused first, the grid hands the focus on to the editor it shows.
    if (CanFocus()) SetFocus();
    ShowEditor();
}

bool TPropGrid::SelectCell(int col, int row) {
    const bool result = col == 1;
    if (!result) return false;
    TPropInplaceEditor* editor = PropEditor();
    if (row != GetRow() && editor != nullptr) {
        CommitEditedText();
        editor->RestoreList();
        AnnounceEditorLeaving(*this);
    }
    if (const TPropObject* target = RowIfShown(row); target != nullptr && target->IsBoolean)
        HideEditor();
    else if (editor != nullptr && !(editor->HandleAllocated() && IsWindowVisible(editor->Handle())))
        ShowEditor();
    return result;
}

TInplaceEdit* TPropGrid::CreateEditor() { return new TPropInplaceEditor(this); }

std::string TPropGrid::GetEditText(int, int row) {
    TPropObject* shown = RowIfShown(row);
    return shown != nullptr ? shown->GetValueText() : std::string();
}

// The platform grid hands over every change of the editor's text and its text when it hides
// the editor, naming the row number it loaded the editor from; the edited row is the grid's
// own record, which rows opening or closing above it leave right.
void TPropGrid::SetEditText(int, int, const std::string& value) { CommitRow(value, true); }

void TPropGrid::ColWidthsChanged() {
    if (!FInColumnResize) TDrawGrid::ColWidthsChanged();
}

void TPropGrid::InvalidateBoolRect() { InvalidateRect(FBoolRect); }

void TPropGrid::SetCursorNow(TCursor cursor) {
    SetCursor(cursor);
    ::SetCursor(Screen->Cursors(cursor));
}

void TPropGrid::MouseDown(TMouseButton, TShiftState, int x, int y) {
    if (CanFocus()) SetFocus();
    if (FSizing) EndSizing();
    const TGridCoord cell = MouseCoord(x, y);
    if (cell.Y < 0) return;
    if (DividerAt(x) == 0) {
        FSizing = true;
        DrawSizingLine(x);
        FSizingX = x;
        return;
    }
    TPropObject* row = RowIfShown(cell.Y);
    if (row == nullptr) return;
    if (x < row->Indent + FImageWidth + 2) {
        row->SetExpanded(!row->Expanded);
    } else if (cell.X == 1 && row->IsBoolean) {
        const SIZE image = FInspector->BooleanImageSize();
        RECT r = CellRect(1, cell.Y);
        r.left += 2;
        r.top = (r.top + r.bottom - image.cy) / 2;
        r.right = r.left + image.cx;
        r.bottom = r.top + image.cy;
        FBoolRect = r;
        if (Contains(FBoolRect, x, y)) {
            FBoolPressed = true;
            FBoolHot = true;
            InvalidateBoolRect();
        }
    }
    if (cell.Y != GetRow()) SetRow(cell.Y);
}

void TPropGrid::MouseMove(TShiftState shift, int x, int y) {
    if (FBoolPressed) {
        const bool inside = Contains(FBoolRect, x, y);
        if (inside != FBoolHot) {
            FBoolHot = inside;
            InvalidateBoolRect();
        }
        return;
    }
    if (FSizing) {
        x = std::max(x, 32);
        x = std::min(x, GetWidth() - 32);
        if (x == FSizingX) return;
        DrawSizingLine(FSizingX);
        DrawSizingLine(x);
        FSizingX = x;
        return;
    }
    const bool leftDown = shift.Contains(ssLeft);
    if (leftDown && !FJustToggled) {
        const TGridCoord cell = MouseCoord(x, y);
        if (cell.Y >= 0 && cell.Y != GetRow()) SetRow(cell.Y);
    }
    const TCursor cursor = DividerAt(x) == 0 && !leftDown ? crHSplit : crDefault;
    if (cursor != GetCursor()) SetCursorNow(cursor);
}

void TPropGrid::MouseUp(TMouseButton, TShiftState, int x, int y) {
    FJustToggled = false;
    if (FBoolPressed) {
        FBoolPressed = false;
        FBoolHot = Contains(FBoolRect, x, y);
        if (FBoolHot) {
            FBoolHot = false;
            EditCurrentRow();
            InvalidateBoolRect();
        }
    } else if (FSizing) {
        EndSizing();
        const int width = FSizingX + 1;
        // The platform grid's reaction runs once, also when fitting the columns raises.
        TScopeExit changed([this] { TDrawGrid::ColWidthsChanged(); });
        TRestoreOnExit resizing(FInColumnResize, true);
        SetColWidths(0, width);
        FitValueColumn();
    }
}

void TPropGrid::WMLButtonDblClk(TMessage& message) {
    const int x = static_cast<short>(LOWORD(message.LParam));
    const int y = static_cast<short>(HIWORD(message.LParam));
    const TGridCoord cell = MouseCoord(x, y);
    if (RowIfShown(cell.Y) == nullptr) return;
    SetRow(cell.Y);
    if (TPropObject* row = RowIfShown(cell.Y); row != nullptr && cell.X == 0) row->SetExpanded(!row->Expanded);
}

void TPropGrid::WMWindowPosChanged(TMessage& message) {
    TDrawGrid::WMWindowPosChanged(message);
    FitValueColumn();
}

int TPropGrid::DividerAt(int x) const {
    int sum = 0;
    for (int i = 0; i < GetColCount(); ++i) {
        sum += GetColWidths(i);
        if (std::abs(x - sum) < 3) return i;
    }
    return -1;
}

void TPropGrid::DrawSizingLine(int x) {
    TCanvas& canvas = Canvas();
    TPen kept;
    kept.Assign(&canvas.Pen());
    TScopeExit restore([&] { canvas.Pen().Assign(&kept); });
    canvas.Pen().SetColor(clWhite);
    canvas.Pen().SetStyle(psSolid);
    canvas.Pen().SetMode(pmXor);
    canvas.Pen().SetWidth(1);
    canvas.MoveTo(x, 0);
    canvas.LineTo(x, GetHeight());
}

void TPropGrid::EndSizing() {
    FSizing = false;
    DrawSizingLine(FSizingX);
    SetCursorNow(crDefault);
}

void TPropGrid::FitValueColumn() {
    if (!GetVisible()) return;
    int minPos = 0;
    int maxPos = 0;
    GetScrollRange(Handle(), SB_VERT, &minPos, &maxPos);
    const int scrollBar = minPos != maxPos ? GetSystemMetrics(SM_CXVSCROLL) : 0;
    SetColWidths(1, GetWidth() - GetColWidths(0) - scrollBar - 2 * GetSystemMetrics(SM_CXBORDER) - 3);
}
