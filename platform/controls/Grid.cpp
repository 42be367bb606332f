/*
 * Runs a scrolling grid of cells with fixed columns and rows, one current cell and a single
 * in-place editor that travels between cells. Rows() and Cols() describe the two axes, and the
 * geometry is computed from them, so FTopRow and FLeftCol are clamped again whenever counts, sizes
 * or the window change. FocusCell moves the current cell: MoveCurrent asks SelectCell and scrolls,
 * then UpdateEdit brings the editor along. FInplaceCol and FInplaceRow name the cell whose text
 * the editor holds, -1 for none, and decide where that text is written back. TDrawGrid passes the
 * cell hooks on to events.
 */
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "controls/Forms.h"
#include "controls/Grids.h"
#include "core/ScopeGuards.h"
#include "windowing/StandardControls.h"
#include "windowing/Windows.h"

namespace {
constexpr int kWheelRows = 3;
}  // namespace

TCustomGrid::TCustomGrid(TComponent* owner)
    : TCustomControl(owner), FColWidths(5, 64), FRowHeights(5, FDefaultRowHeight) {
    InitSize(320, 120);
    SetTabStop(true);
}

TCustomGrid::~TCustomGrid() {
    // The editor goes first, while this grid can still take its last messages.
    TInplaceEdit* editor = std::exchange(FInplaceEdit, nullptr);
    // FInplaceEdit is already null here, so focus and command messages that arrive during the
    // deletion find no editor to work on.
    delete editor;
    DestroyHandle();
}

void TCustomGrid::CreateParams(TCreateParams& params) const {
    TCustomControl::CreateParams(params);
    if (FScrollBars == ssVertical || FScrollBars == ssBoth) params.Style |= WS_VSCROLL;
    if (FScrollBars == ssHorizontal || FScrollBars == ssBoth) params.Style |= WS_HSCROLL;
}

void TCustomGrid::CreateWnd() {
    TCustomControl::CreateWnd();
    // UpdateScrollRange does nothing without a window, so counts and sizes set earlier reach the
    // scroll bars only here.
    UpdateScrollRange();
}

// Geometry. Fixed columns and rows stay; the others start at LeftCol and TopRow.

int TCustomGrid::FittingRows() const { return Rows().Fitting(GetClientHeight()); }

// Limited by the rows left from FTopRow on: with 4 rows, 1 of them fixed, and room for 10, the
// answer is 3.
int TCustomGrid::VisibleRowCount() const { return std::min(FittingRows(), GetRowCount() - FTopRow); }

int TCustomGrid::MaxTopRow() const { return Rows().MaxFirst(GetClientHeight()); }

int TCustomGrid::MaxLeftCol() const { return Cols().MaxFirst(GetClientWidth()); }

RECT TCustomGrid::CellRect(int col, int row) const {
    if (col < 0 || col >= GetColCount() || row < 0 || row >= GetRowCount()) return {0, 0, 0, 0};
    const int left = Cols().Start(col), top = Rows().Start(row);
    // A negative start marks a cell that is not on show. A cell that is partly visible keeps its
    // full size, unclipped; callers recognise the others by the empty rectangle.
    if (left < 0 || top < 0 || left >= GetClientWidth() || top >= GetClientHeight()) return {0, 0, 0, 0};
    return {left, top, left + FColWidths[static_cast<size_t>(col)], top + FRowHeights[static_cast<size_t>(row)]};
}

TGridCoord TCustomGrid::MouseCoord(int x, int y) const { return {Cols().At(x), Rows().At(y)}; }

void TCustomGrid::MouseToCell(int x, int y, int& col, int& row) const {
    const TGridCoord cell = MouseCoord(x, y);
    col = cell.X;
    row = cell.Y;
}

void TCustomGrid::InvalidateRect(const RECT& rect) {
    if (HandleAllocated()) ::InvalidateRect(Handle(), &rect, FALSE);
}

void TCustomGrid::InvalidateCell(int col, int row) {
    const RECT r = CellRect(col, row);
    if (IsRectEmpty(&r) || !HandleAllocated()) return;
    ++FInvalidatedCells;
    InvalidateRect(r);
}

void TCustomGrid::InvalidateGrid() {
    if (HandleAllocated()) ::InvalidateRect(Handle(), nullptr, FALSE);
}

// Size and settings.

void TCustomGrid::SetColCount(int value) {
    // One column is the least, and at least one must stay unfixed: shrinking to 2 columns with 3
    // fixed leaves 1 fixed.
    value = std::max(1, value);
    if (value == GetColCount()) return;
    FColWidths.resize(static_cast<size_t>(value), FDefaultColWidth);
    FFixedCols = std::min(FFixedCols, value - 1);
    ColWidthsChanged();
    ClampCurrent();
}

void TCustomGrid::SetRowCount(int value) {
    value = std::max(1, value);
    if (value == GetRowCount()) return;
    FRowHeights.resize(static_cast<size_t>(value), FDefaultRowHeight);
    FFixedRows = std::min(FFixedRows, value - 1);
    // FFixedRows was reduced first because std::clamp needs a lower bound that is not above the
    // upper one. ClampCurrent comes last, since it may scroll and needs a valid FTopRow.
    FTopRow = std::clamp(FTopRow, FFixedRows, MaxTopRow());
    UpdateScrollRange();
    InvalidateGrid();
    ClampCurrent();
}

void TCustomGrid::SetFixedCols(int value) {
    FFixedCols = std::clamp(value, 0, GetColCount() - 1);
    // The current cell may not lie among the fixed ones, so it is pushed out without asking
    // SelectCell.
    if (FCol < FFixedCols) FCol = FFixedCols;
    FLeftCol = std::clamp(FLeftCol, FFixedCols, MaxLeftCol());
    UpdateScrollRange();
    InvalidateGrid();
}

void TCustomGrid::SetFixedRows(int value) {
    FFixedRows = std::clamp(value, 0, GetRowCount() - 1);
    if (FRow < FFixedRows) FRow = FFixedRows;
    FTopRow = std::clamp(FTopRow, FFixedRows, MaxTopRow());
    UpdateScrollRange();
    InvalidateGrid();
}

void TCustomGrid::SetColWidths(int col, int width) {
    // A column out of range throws std::out_of_range. Negative widths become 0, which leaves the
    // column in place but without any width.
    int& w = FColWidths.at(static_cast<size_t>(col));
    width = std::max(0, width);
    if (w == width) return;
    w = width;
    ColWidthsChanged();
}

void TCustomGrid::SetDefaultColWidth(int value) {
    FDefaultColWidth = std::max(0, value);
    // Replaces widths set one by one through SetColWidths too; columns added later by SetColCount
    // start with the same width.
    std::fill(FColWidths.begin(), FColWidths.end(), FDefaultColWidth);
    ColWidthsChanged();
}

void TCustomGrid::SetRowHeights(int row, int height) {
    int& h = FRowHeights.at(static_cast<size_t>(row));
    height = std::max(0, height);
    if (h == height) return;
    h = height;
    FTopRow = std::clamp(FTopRow, FFixedRows, MaxTopRow());
    UpdateScrollRange();
    InvalidateGrid();
    MoveEditor();
}

void TCustomGrid::SetDefaultRowHeight(int value) {
    FDefaultRowHeight = std::max(1, value);
    std::fill(FRowHeights.begin(), FRowHeights.end(), FDefaultRowHeight);
    FTopRow = std::clamp(FTopRow, FFixedRows, MaxTopRow());
    UpdateScrollRange();
    InvalidateGrid();
    MoveEditor();
}

void TCustomGrid::SetGridLineWidth(int value) {
    FGridLineWidth = std::max(0, value);
    ColWidthsChanged();
}

void TCustomGrid::ColWidthsChanged() {
    // Wider columns raise the last useful FLeftCol and narrower ones lower it. The editor is moved
    // last because its rectangle depends on the clamped value.
    FLeftCol = std::clamp(FLeftCol, FFixedCols, MaxLeftCol());
    UpdateScrollRange();
    InvalidateGrid();
    MoveEditor();
}

void TCustomGrid::SetOptions(TGridOptions value) {
    FOptions = value;
    // Without goEditing there is no editor, whatever goAlwaysShowEditor says. With goEditing
    // alone, an editor that is open stays as it is.
    if (!FOptions.Contains(goEditing))
        HideEditor();
    else if (FOptions.Contains(goAlwaysShowEditor))
        ShowEditor();
    InvalidateGrid();
}

void TCustomGrid::SetScrollBars(TScrollStyle value) {
    if (value == FScrollBars) return;
    FScrollBars = value;
    // The bars are window styles, read only in CreateParams, so the window has to be made again.
    RecreateWnd();
}

void TCustomGrid::SetDefaultDrawing(bool value) {
    FDefaultDrawing = value;
    InvalidateGrid();
}

// The current cell.

void TCustomGrid::SetCol(int value) {
    if (value != FCol) FocusCell(value, FRow);
}

void TCustomGrid::SetRow(int value) {
    if (value != FRow) FocusCell(FCol, value);
}

bool TCustomGrid::MoveCurrent(int col, int row) {
    if (col < 0 || col >= GetColCount() || row < 0 || row >= GetRowCount())
        throw EInvalidGridOperation("Grid index out of range");
    // SelectCell can refuse before anything has changed, so a refusal leaves the current cell, the
    // scroll position and the editor alone.
    if (!SelectCell(col, row)) return false;
    InvalidateCell(FCol, FRow);
    FCol = col;
    FRow = row;
    // FCol and FRow already name the new cell, but the editor's text still goes to the old one,
    // because HideEdit writes to FInplaceCol and FInplaceRow. The new cell is invalidated only
    // after ClampInView, when its rectangle is final.
    if (!FOptions.Contains(goAlwaysShowEditor)) HideEditor();
    ClampInView();
    InvalidateCell(FCol, FRow);
    return true;
}

bool TCustomGrid::FocusCell(int col, int row) {
    // The editor hands the focus back, loads the cell and takes the focus again as it moves:
    // the focus is announced once it has settled.
    AccessibleFocusHold moving;
    if (!MoveCurrent(col, row)) return false;
    UpdateEdit();
    Click();
    return true;
}

// After the grid shrank: a current cell beyond it moves to the last column or row. Whatever
// SelectCell answers, a cell that no longer exists cannot stay current.
void TCustomGrid::ClampCurrent() {
    const int col = std::min(FCol, GetColCount() - 1);
    const int row = std::min(FRow, GetRowCount() - 1);
    if (col == FCol && row == FRow) return;
    bool moved = false;
    {
        // Runs when SelectCell refuses and also when its handler throws, so FCol and FRow end up
        // inside the grid either way. Going from 8 columns to 4 with column 7 current gives column
        // 3.
        TScopeExit clamp([&] {
            if (moved) return;
            FCol = col;
            FRow = row;
        });
        moved = MoveCurrent(col, row);
    }
    UpdateEdit();
}

void TCustomGrid::ClampInView() {
    // Fixed cells are not affected by scrolling, so only a cell behind them can require it.
    if (FRow >= FFixedRows) SetTopRow(Rows().FirstShowing(FRow, GetClientHeight()));
    if (FCol >= FFixedCols) SetLeftCol(Cols().FirstShowing(FCol, GetClientWidth()));
}

// Scrolling.

void TCustomGrid::SetTopRow(int value) { ScrollTo(FTopRow, std::clamp(value, FFixedRows, MaxTopRow())); }

void TCustomGrid::SetLeftCol(int value) { ScrollTo(FLeftCol, std::clamp(value, FFixedCols, MaxLeftCol())); }

// What stays on show moves with the window's pixels: only the cells that scroll in are painted.
void TCustomGrid::ScrollTo(int& first, int value) {
    if (value == first) return;
    // `first` refers to FTopRow or FLeftCol itself, and its address tells which axis moves.
    const bool rows = &first == &FTopRow;
    TGridAxis axis = rows ? Rows() : Cols();
    // Measuring from the smaller position gives the extent of the cells between the two. With
    // 20-pixel rows, no grid lines and 1 fixed row, going from 1 to 4 gives Start(4) = 80, less 20
    // fixed, so 60; the picture moves by -60, upwards.
    axis.First = std::min(first, value);
    const int distance = axis.Start(std::max(first, value)) - axis.FixedExtent();
    const int shift = value > first ? -distance : distance;
    // Written before the calls below, which read FTopRow and FLeftCol again through Rows(), Cols()
    // and CellRect.
    first = value;
    UpdateScrollRange();
    if (HandleAllocated()) {
        // The moved area starts after the fixed cells, so these keep their place.
        RECT area = ClientRect();
        (rows ? area.top : area.left) = axis.FixedExtent();
        ::ScrollWindow(Handle(), rows ? 0 : shift, rows ? shift : 0, &area);
    }
    MoveEditor();
}

void TCustomGrid::UpdateScrollRange() {
    if (!HandleAllocated()) return;
    if (FScrollBars == ssVertical || FScrollBars == ssBoth) UpdateScrollBar(SB_VERT, Rows(), MaxTopRow());
    if (FScrollBars == ssHorizontal || FScrollBars == ssBoth) UpdateScrollBar(SB_HORZ, Cols(), MaxLeftCol());
}

// The range is empty (0..0) while everything fits, so that the bar hides and its owner can
// tell; otherwise it spans the scrollable cells with a page of those that fit at the end.
void TCustomGrid::UpdateScrollBar(int bar, const TGridAxis& axis, int max) {
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    if (max > axis.Fixed) {
        // Positions count from the first unfixed cell. With 101 rows, 1 fixed and a last top row
        // of 91, nMax is 99 and nPage 10, so the thumb stops at 90, which is row 91.
        info.nMax = axis.Count() - axis.Fixed - 1;
        info.nPage = static_cast<UINT>(axis.Count() - max);
        info.nPos = axis.First - axis.Fixed;
    }
    SetScrollInfo(Handle(), bar, &info, TRUE);
}

int TCustomGrid::ScrollTarget(int bar, int code, const TGridAxis& axis, int max, int page) {
    // The target may lie outside the range, such as one before the first cell; SetTopRow and
    // SetLeftCol clamp it.
    switch (code) {
        case SB_LINEUP: return axis.First - 1;
        case SB_LINEDOWN: return axis.First + 1;
        case SB_PAGEUP: return axis.First - page;
        case SB_PAGEDOWN: return axis.First + page;
        case SB_TOP: return axis.Fixed;
        case SB_BOTTOM: return max;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
            // Without goThumbTracking the grid stands still during the drag and jumps on
            // SB_THUMBPOSITION.
            if (code == SB_THUMBTRACK && !FOptions.Contains(goThumbTracking)) return axis.First;
            SCROLLINFO info;
            // The position is read from the bar because the message itself carries only 16 bits of
            // it.
            info.fMask = SIF_TRACKPOS;
            GetScrollInfo(Handle(), bar, &info);
            return axis.Fixed + info.nTrackPos;
        }
        default: return axis.First;
    }
}

void TCustomGrid::Wheel(int delta) {
    FWheelRest += delta;
    // Fine wheels send parts of a notch, and the rest is carried over: three deltas of 50 make
    // 150, so one notch and 30 left. Division rounds toward zero, so scrolling down works the same
    // way. A positive delta moves towards the first row.
    const int notches = FWheelRest / WHEEL_DELTA;
    FWheelRest -= notches * WHEEL_DELTA;
    if (notches != 0) SetTopRow(FTopRow - notches * kWheelRows);
}

// The in-place editor.

TInplaceEdit* TCustomGrid::CreateEditor() { return new TInplaceEdit(this); }

// These defaults let every cell be selected, show empty text and drop what is typed, until a
// derived grid overrides them.
bool TCustomGrid::SelectCell(int, int) { return true; }
std::string TCustomGrid::GetEditText(int, int) { return {}; }
void TCustomGrid::SetEditText(int, int, const std::string&) {}
int TCustomGrid::GetEditLimit() { return 0; }

bool TCustomGrid::IsActiveControl() {
    // While the editor has the focus, the form records the grid as its active control, so the grid
    // still counts as active.
    if (Focused()) return true;
    TCustomForm* form = ParentForm();
    return form != nullptr && form->GetActiveControl() == this;
}

bool TCustomGrid::CanEditShow() {
    // goAlwaysShowEditor lifts only the focus condition; the option goEditing, the editor mode and
    // a window are needed in any case.
    return FOptions.Contains(goEditing) && FEditorMode && HandleAllocated() &&
           (FOptions.Contains(goAlwaysShowEditor) || IsActiveControl());
}

void TCustomGrid::SetEditorMode(bool value) {
    if (value)
        ShowEditor();
    else
        HideEditor();
}

void TCustomGrid::ShowEditor() {
    // Set first because CanEditShow tests it. If the editor cannot show yet, the mode stays on and
    // WM_SETFOCUS brings the editor up later.
    FEditorMode = true;
    UpdateEdit();
}

void TCustomGrid::HideEditor() {
    FEditorMode = false;
    HideEdit();
}

void TCustomGrid::UpdateEdit() {
    if (!CanEditShow()) return;
    if (FInplaceEdit == nullptr) {
        FInplaceEdit = CreateEditor();
        FInplaceEdit->FGrid = this;
        FInplaceEdit->SetParent(this);
        LoadEditor();
    } else if (FCol != FInplaceCol || FRow != FInplaceRow) {
        // An editor holding another cell hands its text back and hides before it loads this
        // one; a detached one is loaded where it stands.
        if (FInplaceCol >= 0) HideEdit();
        LoadEditor();
    }
    // Asked again because handing the old text back runs SetEditText, whose handler may have ended
    // the editing.
    if (CanEditShow()) FInplaceEdit->Move(CellRect(FCol, FRow));
}

void TCustomGrid::LoadEditor() {
    FInplaceCol = FCol;
    FInplaceRow = FRow;
    {
        // FLoading is true only while the contents are being filled in, and it is restored even if
        // a handler throws.
        TRestoreOnExit loading(FInplaceEdit->FLoading, true);
        FInplaceEdit->UpdateContents();
    }
    FInplaceEdit->SelectAll();
}

// Hands the editor's text to SetEditText a last time, then hides it.
void TCustomGrid::HideEdit() {
    if (FInplaceEdit == nullptr) return;
    // The cell is forgotten before the editor hides and the text is handed over, since both can
    // lead back here. A nested call then finds -1 and does not write the text twice.
    const int col = std::exchange(FInplaceCol, -1);
    const int row = std::exchange(FInplaceRow, -1);
    FInplaceEdit->Hide();
    if (col >= 0) SetEditText(col, row, FInplaceEdit->GetText());
}

// Ends the editor mode but leaves the editor standing and writes nothing back. A later UpdateEdit
// loads it for the current cell without hiding it first.
void TCustomGrid::DetachEditor() {
    FEditorMode = false;
    FInplaceCol = -1;
    FInplaceRow = -1;
}

// Only an editor that no cell has claimed since it was detached is hidden; with no cell noted,
// HideEdit writes no text.
void TCustomGrid::HideUnloadedEditor() {
    if (FInplaceCol < 0) HideEdit();
}

void TCustomGrid::MoveEditor() {
    // Only follows scrolling and size changes. An editor that holds another cell is left to
    // UpdateEdit, which has to exchange the text as well.
    if (FInplaceEdit != nullptr && FEditorMode && FInplaceCol == FCol && FInplaceRow == FRow && CanEditShow())
        FInplaceEdit->Move(CellRect(FCol, FRow));
}

// Painting.

// Only the cells that the update region touches are drawn: a changed value repaints its own
// cell, and the rows and columns outside the region's box are not even visited.
void TCustomGrid::Paint() {
    TCanvas& canvas = Canvas();
    const RECT client = ClientRect();
    canvas.Brush().SetColor(GetColor());
    canvas.FillRect(client);
    HDC dc = canvas.GetHandle();
    RECT box{};
    if (GetClipBox(dc, &box) == NULLREGION) return;
    for (int row = 0; row < GetRowCount(); ++row) {
        // Jumps from the fixed rows to the first scrolled one: with 1 fixed row and FTopRow 40 the
        // loop visits 0, 40, 41 and so on. The columns do the same.
        if (row == FFixedRows) row = FTopRow;
        if (row >= GetRowCount() || Rows().Start(row) >= std::min(client.bottom, box.bottom)) break;
        for (int col = 0; col < GetColCount(); ++col) {
            if (col == FFixedCols) col = FLeftCol;
            if (col >= GetColCount() || Cols().Start(col) >= std::min(client.right, box.right)) break;
            const RECT r = CellRect(col, row);
            // The cell with the grid lines after it, which it paints too.
            const RECT painted{r.left, r.top, r.right + FGridLineWidth, r.bottom + FGridLineWidth};
            // The update region can have gaps inside its box, so each cell is tested against the
            // region itself.
            if (!RectVisible(dc, &painted)) continue;
            ++FPaintedCells;
            PaintCell(col, row, r);
            PaintLines(col, row, r);
        }
    }
}

// Paint fills the background itself; erasing it beforehand as well would make the grid flicker.
void TCustomGrid::EraseBackground(HDC) {}

void TCustomGrid::PaintCell(int col, int row, const RECT& rect) {
    TGridDrawState state;
    const bool fixed = col < FFixedCols || row < FFixedRows;
    if (fixed) state.Include(gdFixed);
    const bool current = !fixed && col == FCol && row == FRow;
    const bool editorFocused = FInplaceEdit != nullptr && FInplaceEdit->Focused();
    if (current) state.Include(gdSelected);
    if (current && (Focused() || editorFocused)) state.Include(gdFocused);
    TCanvas& canvas = Canvas();
    if (FDefaultDrawing) {
        // The current cell is highlighted only while the focus is elsewhere. With the focus it
        // keeps the grid's colour and gets a focus rectangle instead.
        TColor back = GetColor();
        if (fixed)
            back = clBtnFace;
        else if (current && !state.Contains(gdFocused))
            back = clHighlight;
        canvas.Brush().SetColor(back);
        canvas.FillRect(rect);
    }
    // Assigned anew for each cell, so a font changed by DrawCell does not carry over to the next
    // one.
    canvas.Font().Assign(GetFont());
    DrawCell(col, row, rect, state);
    // Drawn after DrawCell so that the cell's content does not cover it, and left out while the
    // editor has the focus in this cell.
    if (FDefaultDrawing && state.Contains(gdFocused) && !editorFocused) {
        RECT focus = rect;
        DrawFocusRect(canvas.GetHandle(), &focus);
    }
}

void TCustomGrid::PaintLines(int col, int row, const RECT& rect) {
    if (FGridLineWidth <= 0) return;
    const bool fixedCol = col < FFixedCols;
    const bool fixedRow = row < FFixedRows;
    const bool vert = FOptions.Contains(fixedCol || fixedRow ? goFixedVertLine : goVertLine);
    const bool horz = FOptions.Contains(fixedCol || fixedRow ? goFixedHorzLine : goHorzLine);
    HDC dc = Canvas().GetHandle();
    const TColor line = fixedCol || fixedRow ? clBlack : clBtnShadow;
    // A line that is switched off is painted in the grid's colour, so its strip is covered either
    // way.
    FLineBrush.SetColor(vert ? line : GetColor());
    const RECT after{rect.right, rect.top, rect.right + FGridLineWidth, rect.bottom + FGridLineWidth};
    ::FillRect(dc, &after, FLineBrush.Handle());
    // Both strips include the corner at the lower right. This one is painted second, so the
    // horizontal line's setting decides the corner's colour.
    FLineBrush.SetColor(horz ? line : GetColor());
    const RECT below{rect.left, rect.bottom, rect.right + FGridLineWidth, rect.bottom + FGridLineWidth};
    ::FillRect(dc, &below, FLineBrush.Handle());
}

// Mouse: a press makes the cell under it current (on the current cell it opens the editor);
// moving with the left button held drags the current cell along.

void TCustomGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (!Focused() && !(FInplaceEdit != nullptr && FInplaceEdit->Focused()) && CanFocus()) SetFocus();
    // StartSizing is asked last because it begins a drag as a side effect. When it finds a border,
    // the press selects no cell.
    if (button == mbLeft && !shift.Contains(ssDouble) && !StartSizing(x, y)) {
        const TGridCoord cell = MouseCoord(x, y);
        if (cell.X >= FFixedCols && cell.Y >= FFixedRows) {
            FSelecting = true;
            if (cell.X == FCol && cell.Y == FRow) {
                if (FOptions.Contains(goEditing)) ShowEditor();
            } else {
                FocusCell(cell.X, cell.Y);
            }
        }
    }
    TCustomControl::MouseDown(button, shift, x, y);
}

void TCustomGrid::MouseMove(TShiftState shift, int x, int y) {
    TrackSizing(x, y);
    if (FSelecting && shift.Contains(ssLeft)) {
        const TGridCoord cell = MouseCoord(x, y);
        // Only a pointer that has entered another cell moves the current one; otherwise SelectCell
        // and Click would run on every mouse move.
        if (cell.X >= FFixedCols && cell.Y >= FFixedRows && !(cell.X == FCol && cell.Y == FRow))
            FocusCell(cell.X, cell.Y);
    }
    TCustomControl::MouseMove(shift, x, y);
}

void TCustomGrid::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    FSelecting = false;
    // The release position is applied once more before the drag is forgotten.
    TrackSizing(x, y);
    FSizingCol = FSizingRow = -1;
    TCustomControl::MouseUp(button, shift, x, y);
}

// The border after a column may be dragged in the fixed rows (goColSizing), the border after
// a row in the fixed columns (goRowSizing); a press within 2 pixels of one starts dragging it.
bool TCustomGrid::StartSizing(int x, int y) {
    const auto borderNear = [](const TGridAxis& axis, int pos) {
        for (int i = 0; i < axis.Count(); ++i) {
            const int start = axis.Start(i);
            // For a column starting at 0 and 64 wide, presses from 62 to 66 count. Cells scrolled
            // off have a negative start and are passed over.
            if (start >= 0 && std::abs(pos - start - axis.Sizes[static_cast<size_t>(i)]) <= 2) return i;
        }
        return -1;
    };
    const TGridCoord cell = MouseCoord(x, y);
    if (FOptions.Contains(goColSizing) && cell.Y >= 0 && cell.Y < FFixedRows) FSizingCol = borderNear(Cols(), x);
    // In the corner, where a column border and a row border can both be near, the column wins.
    if (FOptions.Contains(goRowSizing) && cell.X >= 0 && cell.X < FFixedCols && FSizingCol < 0)
        FSizingRow = borderNear(Rows(), y);
    return FSizingCol >= 0 || FSizingRow >= 0;
}

void TCustomGrid::TrackSizing(int x, int y) {
    if (FSizingCol >= 0)
        SetColWidths(FSizingCol, x - Cols().Start(FSizingCol));
    else if (FSizingRow >= 0)
        SetRowHeights(FSizingRow, y - Rows().Start(FSizingRow));
}

// Messages.

void TCustomGrid::WMLButtonDblClk(TMessage& message) { TCustomControl::Dispatch(message); }

void TCustomGrid::WMWindowPosChanged(TMessage& message) {
    // The base class goes first so that the client size is the new one. A taller window lowers
    // MaxTopRow, and the clamp then scrolls back to fill the space.
    TCustomControl::Dispatch(message);
    FTopRow = std::clamp(FTopRow, FFixedRows, MaxTopRow());
    FLeftCol = std::clamp(FLeftCol, FFixedCols, MaxLeftCol());
    UpdateScrollRange();
    MoveEditor();
}

void TCustomGrid::Dispatch(TMessage& message) {
    switch (message.Msg) {
        case WM_LBUTTONDBLCLK: WMLButtonDblClk(message); return;
        case WM_GETDLGCODE:
            // Characters are the editor's when the grid edits, not shortcut letters.
            message.Result = DLGC_WANTARROWS | (FOptions.Contains(goTabs) ? DLGC_WANTTAB : 0) |
                             (FOptions.Contains(goEditing) ? DLGC_WANTCHARS : 0);
            return;
        case WM_WINDOWPOSCHANGED: WMWindowPosChanged(message); return;
        case WM_VSCROLL:
            // A page is at least one row, so paging still moves when not even one row fits.
            SetTopRow(ScrollTarget(SB_VERT, LOWORD(message.WParam), Rows(), MaxTopRow(), std::max(1, FittingRows())));
            return;
        case WM_HSCROLL:
            SetLeftCol(ScrollTarget(SB_HORZ, LOWORD(message.WParam), Cols(), MaxLeftCol(),
                                    std::max(1, Cols().Fitting(GetClientWidth()))));
            return;
        case WM_MOUSEWHEEL:
            // The delta is a signed 16-bit value; without the cast, -120 would arrive as 65416.
            Wheel(static_cast<short>(HIWORD(message.WParam)));
            message.Result = 1;
            return;
        case WM_COMMAND:
            // An edit window reports its changes to its parent, here the grid, which passes them
            // on to the editor object.
            if (FInplaceEdit != nullptr && FInplaceEdit->HandleAllocated() &&
                reinterpret_cast<HWND>(message.LParam) == FInplaceEdit->Handle() && HIWORD(message.WParam) == EN_CHANGE)
                FInplaceEdit->Change();
            return;
        case WM_SETFOCUS:
            TCustomControl::Dispatch(message);
            // Focus handed back by the editor (hidden or scrolled away) does not bring it back.
            if (FInplaceEdit == nullptr || !FInplaceEdit->HandleAllocated() ||
                reinterpret_cast<HWND>(message.WParam) != FInplaceEdit->Handle()) {
                InvalidateCell(FCol, FRow);
                UpdateEdit();
            }
            return;
        case WM_KILLFOCUS:
            TCustomControl::Dispatch(message);
            // The cell's colour and focus rectangle depend on the focus, so it has to be painted
            // again.
            InvalidateCell(FCol, FRow);
            return;
        case WM_CANCELMODE:
            // The button's release may never arrive after this, so a selection or sizing drag must
            // end here.
            FSelecting = false;
            FSizingCol = FSizingRow = -1;
            TCustomControl::Dispatch(message);
            return;
        default: TCustomControl::Dispatch(message);
    }
}

void TDrawGrid::DrawCell(int col, int row, const RECT& rect, TGridDrawState state) {
    OnDrawCell(this, col, row, rect, state);
}

bool TDrawGrid::SelectCell(int col, int row) {
    // Starts as true, so every cell can be selected unless a handler clears it.
    bool can = true;
    OnSelectCell(this, col, row, can);
    return can;
}

std::string TDrawGrid::GetEditText(int col, int row) {
    std::string text;
    OnGetEditText(this, col, row, text);
    return text;
}

// HideEdit calls this for every cell the editor leaves, even when the text was not altered.
void TDrawGrid::SetEditText(int col, int row, const std::string& value) { OnSetEditText(this, col, row, value); }
