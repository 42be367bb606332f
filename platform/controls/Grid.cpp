#include <algorithm>
#include <utility>

#include "controls/Forms.h"
#include "controls/Grids.h"
#include "core/FlagScope.h"
#include "windowing/StandardControls.h"
#include "windowing/Windows.h"

namespace {
constexpr int kWheelRows = 3;
}  // namespace

TCustomGrid::TCustomGrid(TComponent* owner) : TCustomControl(owner), FColWidths(5, 64) {
    InitSize(320, 120);
    SetTabStop(true);
}

TCustomGrid::~TCustomGrid() {
    // The editor goes first, while this grid can still take its last messages.
    TInplaceEdit* editor = std::exchange(FInplaceEdit, nullptr);
    delete editor;
    DestroyHandle();
}

void TCustomGrid::CreateParams(TCreateParams& params) const {
    TCustomControl::CreateParams(params);
    if (FScrollBars == ssVertical || FScrollBars == ssBoth) params.Style |= WS_VSCROLL;
}

void TCustomGrid::CreateWnd() {
    TCustomControl::CreateWnd();
    UpdateScrollRange();
}

// Geometry. Columns do not scroll; rows below the fixed ones start at TopRow.

int TCustomGrid::FixedHeight() const { return FFixedRows * (FDefaultRowHeight + FGridLineWidth); }

int TCustomGrid::FittingRows() const {
    const int room = GetClientHeight() - FixedHeight() + FGridLineWidth;
    return std::max(0, room / (FDefaultRowHeight + FGridLineWidth));
}

int TCustomGrid::VisibleRowCount() const { return std::min(FittingRows(), FRowCount - FTopRow); }

int TCustomGrid::MaxTopRow() const { return std::max(FFixedRows, FRowCount - std::max(1, FittingRows())); }

int TCustomGrid::ColLeft(int col) const {
    int x = 0;
    for (int c = 0; c < col; ++c) x += FColWidths[static_cast<size_t>(c)] + FGridLineWidth;
    return x;
}

int TCustomGrid::RowTop(int row) const {
    const int step = FDefaultRowHeight + FGridLineWidth;
    return row < FFixedRows ? row * step : FixedHeight() + (row - FTopRow) * step;
}

bool TCustomGrid::RowOnShow(int row) const {
    return row >= 0 && row < FRowCount && (row < FFixedRows || (row >= FTopRow && RowTop(row) < GetClientHeight()));
}

RECT TCustomGrid::CellRect(int col, int row) const {
    if (col < 0 || col >= GetColCount() || !RowOnShow(row)) return {0, 0, 0, 0};
    const int left = ColLeft(col);
    if (left >= GetClientWidth()) return {0, 0, 0, 0};
    const int top = RowTop(row);
    return {left, top, left + FColWidths[static_cast<size_t>(col)], top + FDefaultRowHeight};
}

TGridCoord TCustomGrid::MouseCoord(int x, int y) const {
    TGridCoord cell;
    for (int c = 0, left = 0; c < GetColCount() && x >= 0; ++c) {
        left += FColWidths[static_cast<size_t>(c)] + FGridLineWidth;
        if (x < left) {
            cell.X = c;
            break;
        }
    }
    if (y < 0) return cell;
    const int step = FDefaultRowHeight + FGridLineWidth;
    const int row = y < FixedHeight() ? y / step : FTopRow + (y - FixedHeight()) / step;
    if (row < FRowCount) cell.Y = row;
    return cell;
}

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
    value = std::max(1, value);
    if (value == GetColCount()) return;
    FColWidths.resize(static_cast<size_t>(value), FDefaultColWidth);
    FFixedCols = std::min(FFixedCols, value - 1);
    ColWidthsChanged();
    ClampCurrent();
}

void TCustomGrid::SetRowCount(int value) {
    value = std::max(1, value);
    if (value == FRowCount) return;
    FRowCount = value;
    FFixedRows = std::min(FFixedRows, value - 1);
    FTopRow = std::clamp(FTopRow, FFixedRows, MaxTopRow());
    UpdateScrollRange();
    InvalidateGrid();
    ClampCurrent();
}

void TCustomGrid::SetFixedCols(int value) {
    FFixedCols = std::clamp(value, 0, GetColCount() - 1);
    if (FCol < FFixedCols) FCol = FFixedCols;
    InvalidateGrid();
}

void TCustomGrid::SetFixedRows(int value) {
    FFixedRows = std::clamp(value, 0, FRowCount - 1);
    if (FRow < FFixedRows) FRow = FFixedRows;
    FTopRow = std::clamp(FTopRow, FFixedRows, MaxTopRow());
    UpdateScrollRange();
    InvalidateGrid();
}

void TCustomGrid::SetColWidths(int col, int width) {
    int& w = FColWidths.at(static_cast<size_t>(col));
    width = std::max(0, width);
    if (w == width) return;
    w = width;
    ColWidthsChanged();
}

void TCustomGrid::SetDefaultColWidth(int value) {
    FDefaultColWidth = std::max(0, value);
    std::fill(FColWidths.begin(), FColWidths.end(), FDefaultColWidth);
    ColWidthsChanged();
}

void TCustomGrid::SetDefaultRowHeight(int value) {
    FDefaultRowHeight = std::max(1, value);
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
    UpdateScrollRange();
    InvalidateGrid();
    MoveEditor();
}

void TCustomGrid::SetOptions(TGridOptions value) {
    FOptions = value;
    if (!FOptions.Contains(goEditing)) HideEditor();
    else if (FOptions.Contains(goAlwaysShowEditor)) ShowEditor();
    InvalidateGrid();
}

void TCustomGrid::SetScrollBars(TScrollStyle value) {
    if (value == FScrollBars) return;
    FScrollBars = value;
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
    if (col < 0 || col >= GetColCount() || row < 0 || row >= FRowCount)
        throw EInvalidGridOperation("Grid index out of range");
    if (!SelectCell(col, row)) return false;
    InvalidateCell(FCol, FRow);
    FCol = col;
    FRow = row;
    if (!FOptions.Contains(goAlwaysShowEditor)) HideEditor();
    ClampInView();
    InvalidateCell(FCol, FRow);
    return true;
}

bool TCustomGrid::FocusCell(int col, int row) {
    if (!MoveCurrent(col, row)) return false;
    UpdateEdit();
    Click();
    return true;
}

// After the grid shrank: a current cell beyond it moves to the last column or row. Whatever
// SelectCell answers, a cell that no longer exists cannot stay current.
void TCustomGrid::ClampCurrent() {
    const int col = std::min(FCol, GetColCount() - 1);
    const int row = std::min(FRow, FRowCount - 1);
    if (col == FCol && row == FRow) return;
    bool moved = false;
    try {
        moved = MoveCurrent(col, row);
    } catch (...) {
        FCol = col;
        FRow = row;
        throw;
    }
    if (!moved) {
        FCol = col;
        FRow = row;
    }
    UpdateEdit();
}

void TCustomGrid::ClampInView() {
    if (FRow < FFixedRows) return;
    const int fitting = std::max(1, FittingRows());
    if (FRow < FTopRow) SetTopRow(FRow);
    else if (FRow >= FTopRow + fitting) SetTopRow(FRow - fitting + 1);
}

// Scrolling.

void TCustomGrid::SetTopRow(int value) {
    value = std::clamp(value, FFixedRows, MaxTopRow());
    if (value == FTopRow) return;
    FTopRow = value;
    UpdateScrollRange();
    InvalidateGrid();
    MoveEditor();
}

// The range is empty (0..0) while every row fits, so that its owner can tell whether the
// bar shows; otherwise it spans the scrollable rows with a page of the rows that fit.
void TCustomGrid::UpdateScrollRange() {
    if (!HandleAllocated() || (FScrollBars != ssVertical && FScrollBars != ssBoth)) return;
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    const int scrollable = FRowCount - FFixedRows;
    const int fitting = std::max(1, FittingRows());
    if (scrollable > fitting) {
        info.nMax = scrollable - 1;
        info.nPage = static_cast<UINT>(fitting);
        info.nPos = FTopRow - FFixedRows;
    }
    SetScrollInfo(Handle(), SB_VERT, &info, TRUE);
}

void TCustomGrid::VerticalScroll(int code) {
    const int page = std::max(1, FittingRows());
    switch (code) {
        case SB_LINEUP: SetTopRow(FTopRow - 1); break;
        case SB_LINEDOWN: SetTopRow(FTopRow + 1); break;
        case SB_PAGEUP: SetTopRow(FTopRow - page); break;
        case SB_PAGEDOWN: SetTopRow(FTopRow + page); break;
        case SB_TOP: SetTopRow(FFixedRows); break;
        case SB_BOTTOM: SetTopRow(MaxTopRow()); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
            if (code == SB_THUMBTRACK && !FOptions.Contains(goThumbTracking)) break;
            SCROLLINFO info;
            info.fMask = SIF_TRACKPOS;
            GetScrollInfo(Handle(), SB_VERT, &info);
            SetTopRow(FFixedRows + info.nTrackPos);
            break;
        }
        default: break;
    }
}

void TCustomGrid::Wheel(int delta) {
    FWheelRest += delta;
    const int notches = FWheelRest / WHEEL_DELTA;
    FWheelRest -= notches * WHEEL_DELTA;
    if (notches != 0) SetTopRow(FTopRow - notches * kWheelRows);
}

// The in-place editor.

TInplaceEdit* TCustomGrid::CreateEditor() { return new TInplaceEdit(this); }

bool TCustomGrid::SelectCell(int, int) { return true; }
std::string TCustomGrid::GetEditText(int, int) { return {}; }
void TCustomGrid::SetEditText(int, int, const std::string&) {}
int TCustomGrid::GetEditLimit() { return 0; }

bool TCustomGrid::IsActiveControl() {
    if (Focused()) return true;
    TCustomForm* form = ParentForm();
    return form != nullptr && form->GetActiveControl() == this;
}

bool TCustomGrid::CanEditShow() {
    return FOptions.Contains(goEditing) && FEditorMode && HandleAllocated() &&
           (FOptions.Contains(goAlwaysShowEditor) || IsActiveControl());
}

void TCustomGrid::SetEditorMode(bool value) {
    if (value) ShowEditor();
    else HideEditor();
}

void TCustomGrid::ShowEditor() {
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
        HideEdit();
        LoadEditor();
    }
    if (CanEditShow()) FInplaceEdit->Move(CellRect(FCol, FRow));
}

void TCustomGrid::LoadEditor() {
    FInplaceCol = FCol;
    FInplaceRow = FRow;
    {
        TFlagScope loading(FInplaceEdit->FLoading);
        FInplaceEdit->UpdateContents();
    }
    FInplaceEdit->SelectAll();
}

// Hands the editor's text to SetEditText a last time, then hides it.
void TCustomGrid::HideEdit() {
    if (FInplaceEdit == nullptr) return;
    const int col = std::exchange(FInplaceCol, -1);
    const int row = std::exchange(FInplaceRow, -1);
    FInplaceEdit->Hide();
    if (col >= 0) SetEditText(col, row, FInplaceEdit->GetText());
}

void TCustomGrid::MoveEditor() {
    if (FInplaceEdit != nullptr && FEditorMode && FInplaceCol == FCol && FInplaceRow == FRow && CanEditShow())
        FInplaceEdit->Move(CellRect(FCol, FRow));
}

// Painting.

void TCustomGrid::Paint() {
    TCanvas& canvas = Canvas();
    const RECT client = ClientRect();
    canvas.Brush().SetColor(GetColor());
    canvas.FillRect(client);
    for (int row = 0; row < FRowCount; ++row) {
        if (row == FFixedRows) row = FTopRow;
        if (row >= FRowCount || RowTop(row) >= client.bottom) break;
        for (int col = 0; col < GetColCount() && ColLeft(col) < client.right; ++col) {
            const RECT r = CellRect(col, row);
            PaintCell(col, row, r);
            PaintLines(col, row, r);
        }
    }
}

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
        TColor back = GetColor();
        if (fixed) back = clBtnFace;
        else if (current && !state.Contains(gdFocused)) back = clHighlight;
        canvas.Brush().SetColor(back);
        canvas.FillRect(rect);
    }
    canvas.Font().Assign(GetFont());
    DrawCell(col, row, rect, state);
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
    TCanvas& canvas = Canvas();
    const TColor line = fixedCol || fixedRow ? clBlack : clBtnShadow;
    canvas.Brush().SetColor(vert ? line : GetColor());
    canvas.FillRect({rect.right, rect.top, rect.right + FGridLineWidth, rect.bottom + FGridLineWidth});
    canvas.Brush().SetColor(horz ? line : GetColor());
    canvas.FillRect({rect.left, rect.bottom, rect.right + FGridLineWidth, rect.bottom + FGridLineWidth});
}

// Mouse: a press makes the cell under it current (on the current cell it opens the editor);
// moving with the left button held drags the current cell along.

void TCustomGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (!Focused() && !(FInplaceEdit != nullptr && FInplaceEdit->Focused()) && CanFocus()) SetFocus();
    if (button == mbLeft && !shift.Contains(ssDouble)) {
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
    if (FSelecting && shift.Contains(ssLeft)) {
        const TGridCoord cell = MouseCoord(x, y);
        if (cell.X >= FFixedCols && cell.Y >= FFixedRows && !(cell.X == FCol && cell.Y == FRow))
            FocusCell(cell.X, cell.Y);
    }
    TCustomControl::MouseMove(shift, x, y);
}

void TCustomGrid::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    FSelecting = false;
    TCustomControl::MouseUp(button, shift, x, y);
}

// Messages.

void TCustomGrid::WMLButtonDblClk(TMessage& message) { TCustomControl::Dispatch(message); }

void TCustomGrid::WMWindowPosChanged(TMessage& message) {
    TCustomControl::Dispatch(message);
    FTopRow = std::clamp(FTopRow, FFixedRows, MaxTopRow());
    UpdateScrollRange();
    MoveEditor();
}

void TCustomGrid::Dispatch(TMessage& message) {
    switch (message.Msg) {
        case WM_LBUTTONDBLCLK: WMLButtonDblClk(message); return;
        case WM_WINDOWPOSCHANGED: WMWindowPosChanged(message); return;
        case WM_VSCROLL: VerticalScroll(LOWORD(message.WParam)); return;
        case WM_MOUSEWHEEL:
            Wheel(static_cast<short>(HIWORD(message.WParam)));
            message.Result = 1;
            return;
        case WM_COMMAND:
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
            InvalidateCell(FCol, FRow);
            return;
        case WM_CANCELMODE:
            FSelecting = false;
            TCustomControl::Dispatch(message);
            return;
        default: TCustomControl::Dispatch(message);
    }
}

void TDrawGrid::DrawCell(int col, int row, const RECT& rect, TGridDrawState state) {
    OnDrawCell(this, col, row, rect, state);
}

bool TDrawGrid::SelectCell(int col, int row) {
    bool can = true;
    OnSelectCell(this, col, row, can);
    return can;
}

std::string TDrawGrid::GetEditText(int col, int row) {
    std::string text;
    OnGetEditText(this, col, row, text);
    return text;
}

void TDrawGrid::SetEditText(int col, int row, const std::string& value) { OnSetEditText(this, col, row, value); }
