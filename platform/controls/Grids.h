#pragma once
// The draw grid: rows and columns of cells drawn by their owner, a current cell moved by mouse
// and keyboard through a hook that may refuse a cell, scrolling through the window's scroll
// bars and the wheel, column and row borders dragged when the options allow, and an
// in-place edit laid over the current cell.
#include <string>
#include <vector>

#include "controls/Controls.h"
#include "controls/GridAxis.h"

enum TGridOption : uint8_t {
    goFixedVertLine,
    goFixedHorzLine,
    goVertLine,
    goHorzLine,
    goRangeSelect,
    goRowSizing,
    goColSizing,
    goEditing,
    goTabs,
    goAlwaysShowEditor,
    goThumbTracking
};
using TGridOptions = TSet<TGridOption>;
enum TGridDrawStateFlag : uint8_t { gdSelected, gdFocused, gdFixed };
using TGridDrawState = TSet<TGridDrawStateFlag>;
enum TScrollStyle : uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };

// A cell; -1 in a coordinate means "no such column or row".
struct TGridCoord {
    int X = -1;
    int Y = -1;
    bool operator==(const TGridCoord&) const = default;
};

using TDrawCellEvent = TEvent<TObject*, int, int, const RECT&, TGridDrawState>;
using TSelectCellEvent = TEvent<TObject*, int, int, bool&>;
using TGetEditEvent = TEvent<TObject*, int, int, std::string&>;
using TSetEditEvent = TEvent<TObject*, int, int, const std::string&>;

PTypeInfo TypeInfo_TGridOptions();
PTypeInfo TypeInfo_TScrollStyle();
PTypeInfo TypeInfo_TDrawCellEvent();
PTypeInfo TypeInfo_TSelectCellEvent();
PTypeInfo TypeInfo_TGetEditEvent();
PTypeInfo TypeInfo_TSetEditEvent();

class EInvalidGridOperation : public Exception {
public:
    using Exception::Exception;
};

class TInplaceEdit;

class TCustomGrid : public TCustomControl {
    OI_DECLARE_CLASS(TCustomGrid)
public:
    explicit TCustomGrid(TComponent* owner);
    ~TCustomGrid() override;

    int GetColCount() const { return static_cast<int>(FColWidths.size()); }
    void SetColCount(int value);
    // Below the current row, the current row moves to the last row through SelectCell.
    int GetRowCount() const { return static_cast<int>(FRowHeights.size()); }
    void SetRowCount(int value);
    int GetFixedCols() const { return FFixedCols; }
    void SetFixedCols(int value);
    int GetFixedRows() const { return FFixedRows; }
    void SetFixedRows(int value);
    int GetColWidths(int col) const { return FColWidths.at(static_cast<size_t>(col)); }
    void SetColWidths(int col, int width);
    // Setting it gives every column that width.
    int GetDefaultColWidth() const { return FDefaultColWidth; }
    void SetDefaultColWidth(int value);
    int GetRowHeights(int row) const { return FRowHeights.at(static_cast<size_t>(row)); }
    void SetRowHeights(int row, int height);
    // Setting it gives every row that height.
    int GetDefaultRowHeight() const { return FDefaultRowHeight; }
    void SetDefaultRowHeight(int value);
    int GetGridLineWidth() const { return FGridLineWidth; }
    void SetGridLineWidth(int value);
    // The current cell; setting either goes through SelectCell and shows the cell.
    int GetCol() const { return FCol; }
    void SetCol(int value);
    int GetRow() const { return FRow; }
    void SetRow(int value);
    // The first scrollable row and column on show.
    int GetTopRow() const { return FTopRow; }
    void SetTopRow(int value);
    int GetLeftCol() const { return FLeftCol; }
    void SetLeftCol(int value);
    // Rows below the fixed ones that show whole, from TopRow on.
    int VisibleRowCount() const;
    TGridOptions GetOptions() const { return FOptions; }
    void SetOptions(TGridOptions value);
    TScrollStyle GetScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle value);
    // Fills each cell and marks the current one before DrawCell; off, DrawCell draws alone.
    bool GetDefaultDrawing() const { return FDefaultDrawing; }
    void SetDefaultDrawing(bool value);
    bool GetEditorMode() const { return FEditorMode; }
    void SetEditorMode(bool value);

    // The cell's rectangle in client coordinates; empty when the cell is not on show.
    RECT CellRect(int col, int row) const;
    // The cell under a client point; a point beyond the last column or row gives -1 there.
    TGridCoord MouseCoord(int x, int y) const;
    void MouseToCell(int x, int y, int& col, int& row) const;
    // Ask for repainting without erasing first.
    void InvalidateCell(int col, int row);
    void InvalidateGrid();
    void InvalidateRect(const RECT& rect);
    // Cells that InvalidateCell marked for repainting so far: shows that a refresh repaints
    // only the cells that changed.
    int InvalidatedCells() const { return FInvalidatedCells; }
    // Cells painted so far: a paint draws only the cells its update region touches.
    int PaintedCells() const { return FPaintedCells; }

    void ShowEditor();
    void HideEditor();
    // The in-place edit, once CreateEditor made it.
    TInplaceEdit* InplaceEditor() const { return FInplaceEdit; }

    void Dispatch(TMessage& message) override;

protected:
    virtual void DrawCell(int col, int row, const RECT& rect, TGridDrawState state) = 0;
    // Makes the in-place edit, owned by this grid, the first time it is needed.
    virtual TInplaceEdit* CreateEditor();
    // Whether the cell may become current; an exception leaves the current cell as it is.
    virtual bool SelectCell(int col, int row);
    virtual std::string GetEditText(int col, int row);
    // Every change of the editor's text, and its text when it is hidden.
    virtual void SetEditText(int col, int row, const std::string& value);
    // The most characters the editor takes; 0 for no limit.
    virtual int GetEditLimit();
    // After column widths changed: the scroll range and the editor follow.
    virtual void ColWidthsChanged();
    virtual bool CanEditShow();
    virtual void WMLButtonDblClk(TMessage& message);
    virtual void WMWindowPosChanged(TMessage& message);

    void Paint() override;
    // Nothing: Paint fills the whole client area before it draws the cells.
    void EraseBackground(HDC dc) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void KeyDown(WORD& key, TShiftState shift) override;
    bool WantsKey(WORD key) const override;
    void CreateParams(TCreateParams& params) const override;
    void CreateWnd() override;

    // Makes the cell current through SelectCell, shows it and moves the editor there;
    // false when SelectCell refused it.
    bool FocusCell(int col, int row);
    // Forgets the editor's cell without hiding its window, for rows about to be replaced: the
    // next UpdateEdit loads it where it stands, and HideUnloadedEditor hides it if none does.
    void DetachEditor();
    void HideUnloadedEditor();

private:
    friend class TInplaceEdit;
    bool MoveCurrent(int col, int row);
    void ClampCurrent();
    void ClampInView();
    TGridAxis Cols() const { return {FColWidths, FFixedCols, FLeftCol, FGridLineWidth}; }
    TGridAxis Rows() const { return {FRowHeights, FFixedRows, FTopRow, FGridLineWidth}; }
    int FittingRows() const;
    int MaxTopRow() const;
    int MaxLeftCol() const;
    // Makes `value` the first scrollable row or column (`first`) on show.
    void ScrollTo(int& first, int value);
    void UpdateScrollRange();
    void UpdateScrollBar(int bar, const TGridAxis& axis, int max);
    // The new first row or column for a scroll bar's request.
    int ScrollTarget(int bar, int code, const TGridAxis& axis, int max, int page);
    // Column or row borders that the mouse may drag (goColSizing, goRowSizing).
    bool StartSizing(int x, int y);
    void TrackSizing(int x, int y);
    void Wheel(int delta);
    void UpdateEdit();
    void LoadEditor();
    void HideEdit();
    void MoveEditor();
    bool IsActiveControl();
    void PaintCell(int col, int row, const RECT& rect);
    void PaintLines(int col, int row, const RECT& rect);
    // Keyboard moves.
    void MoveToRow(int row);
    void FocusFirstColumn(int from, int to);
    void TabToCell(bool forward);

    int FFixedCols = 1;
    int FFixedRows = 1;
    std::vector<int> FColWidths;
    int FDefaultColWidth = 64;
    int FDefaultRowHeight = 24;
    std::vector<int> FRowHeights;
    int FGridLineWidth = 1;
    // The lines have a brush of their own: switching the canvas's brush between the cells'
    // colour and the lines' made and freed a brush handle twice for every cell.
    TBrush FLineBrush;
    int FCol = 1;
    int FRow = 1;
    int FTopRow = 1;
    int FLeftCol = 1;
    // The border being dragged: after this column or row (-1: none).
    int FSizingCol = -1;
    int FSizingRow = -1;
    TGridOptions FOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect};
    TScrollStyle FScrollBars = ssBoth;
    bool FDefaultDrawing = true;
    bool FEditorMode = false;
    bool FSelecting = false;
    int FWheelRest = 0;
    int FInvalidatedCells = 0;
    int FPaintedCells = 0;
    TInplaceEdit* FInplaceEdit = nullptr;  // owned as a component
    int FInplaceCol = -1;
    int FInplaceRow = -1;
};

// A grid whose cells are drawn by OnDrawCell and whose hooks are events.
class TDrawGrid : public TCustomGrid {
    OI_DECLARE_CLASS(TDrawGrid)
public:
    explicit TDrawGrid(TComponent* owner) : TCustomGrid(owner) {}

    TDrawCellEvent OnDrawCell;
    TSelectCellEvent OnSelectCell;
    TGetEditEvent OnGetEditText;
    TSetEditEvent OnSetEditText;

protected:
    void DrawCell(int col, int row, const RECT& rect, TGridDrawState state) override;
    bool SelectCell(int col, int row) override;
    std::string GetEditText(int col, int row) override;
    void SetEditText(int col, int row, const std::string& value) override;
};

// The borderless single-line edit that a grid lays over its current cell. While it has the
// focus, its grid is the form's active control, so the form's notices (CM_CANCELMODE) reach
// the grid.
class TInplaceEdit : public TWinControl {
    OI_DECLARE_CLASS(TInplaceEdit)
public:
    explicit TInplaceEdit(TComponent* owner);

    TCustomGrid* Grid() const { return FGrid; }
    // Over `rect` of the grid, shown (and focused when the grid has the focus); an empty
    // rectangle hides it.
    void Move(const RECT& rect);
    void SelectAll();
    // Removes the selection, leaving the caret at the end.
    void Deselect();
    bool GetModified();
    void SetModified(bool value);
    int GetMaxLength() const { return FMaxLength; }
    void SetMaxLength(int value);

    void Dispatch(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) const override;
    void CreateWnd() override;
    void TextChanged() override;
    void FontChanged() override;
    // Lets the edit paint its text into `dc`.
    void PaintWindow(HDC dc) override;
    bool WantsKey(WORD key) const override;
    void KeyDown(WORD& key, TShiftState shift) override;
    // Each hands the mouse message to the edit, which places the caret and selects.
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    virtual void WMPaint(TMessage& message);
    virtual void WMSetCursor(TMessage& message);
    virtual void WMCancelMode(TMessage& message);
    virtual void WMLButtonDblClk(TMessage& message);
    // After the bounds changed: the text's formatting rectangle.
    virtual void UpdateEditRect();
    // Loads the current cell: empties the text, then takes the cell's text and the limit.
    virtual void UpdateContents();

private:
    friend class TCustomGrid;
    // The edit's text changed (EN_CHANGE, reported to the grid).
    void Change();
    void FocusGained(TMessage& message);
    void HandleMouse(TMessage& message);
    void PassMouseToEdit();
    bool ForwardsToGrid(WORD key, TShiftState shift);

    TCustomGrid* FGrid = nullptr;
    int FMaxLength = 0;
    bool FLoading = false;
    TMessage* FMouseMessage = nullptr;
};
