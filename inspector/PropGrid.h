#pragma once
// The two-column property list of one inspector page: names indented by level with a plus
// or minus image before rows that have sub-rows, values as text or check boxes, the divider
// dragged with the mouse, and the in-place editor over the current value cell.
#include <memory>
#include <string>
#include <vector>

#include "controls/Grids.h"
#include "core/Lists.h"
#include "inspector/PropInplaceEditor.h"
#include "inspector/PropObject.h"

class TObjectInspector;

class TPropGrid : public TDrawGrid {
    OI_DECLARE_CLASS(TPropGrid)
public:
    // A hidden grid on `page`, owned by `inspector`, whose cells the inspector draws.
    TPropGrid(TObjectInspector* inspector, TWinControl* page);
    ~TPropGrid() override;

    // The row shown at grid row `index`; the platform list's index error outside.
    TPropObject* RowAt(int index) const;
    // The row shown at grid row `index`, or null where there is none.
    TPropObject* RowIfShown(int index) const;
    // Puts the top-level rows on show, in declaration order unless the inspector keeps the
    // enumeration's order.
    void SortAndFill();
    void ShowGrid(bool makeVisible);
    // Frees every row (and editor) and hides the in-place editor, which an editor hold keeps
    // on show while it is idle.
    void ClearRows();
    // Held by an inspection while it replaces the rows: an in-place editor without the focus,
    // the mouse or its list stays on show while the rows go and come back, and is loaded again
    // where it stands rather than hidden and shown; one that no row took is hidden at the end.
    class TEditorHold {
    public:
        explicit TEditorHold(TPropGrid& grid);
        ~TEditorHold();
        TEditorHold(const TEditorHold&) = delete;
        TEditorHold& operator=(const TEditorHold&) = delete;

    private:
        TPropGrid& FGrid;
    };
    // Re-reads every value and repaints the value cells that changed.
    void UpdateValues();
    void ExpandRow(TPropObject* row);
    void CollapseRow(TPropObject* row);
    // Commits the in-place editor's text when it was modified since it was loaded or last
    // committed, and clears the modified flag; raises, with the flag left set, when the row's
    // editor refuses the text.
    void CommitEditedText();
    // The one way edited text reaches a property: writes `text` into the edited row; with
    // `autoOnly`, only when the row's editor asks to be updated at every change. Writes nothing
    // while no row is edited, while a commit runs, or while the grid sets the editor's text.
    void CommitRow(const std::string& text, bool autoOnly);
    // The row whose value the in-place editor holds; null until the editor has loaded one of the
    // current rows.
    TPropObject* EditedRow() const { return FEditedRow; }
    // Makes the current row the edited one, for the in-place editor that loads it; null where
    // no row is shown.
    TPropObject* LoadEditedRow();
    void EditCurrentRow();
    // Keys the mouse's work has beside typing: Ctrl+Right opens and Ctrl+Left closes the
    // current row when it has sub-rows, Space steps a Boolean row as a click on its check box
    // does. True when the key did its work.
    bool RowKey(WORD key, TShiftState shift);
    // The grid's page came to the front: with rows, the grid shows them with its current row
    // and in-place editor as after an inspection, and takes the focus.
    void PageShown();
    void FitValueColumn();
    // The column whose right edge lies within 2 pixels of `x`, or -1.
    int DividerAt(int x) const;
    // An XOR line: drawing it twice removes it.
    void DrawSizingLine(int x);
    void EndSizing();

    // The top-level rows, which the grid owns; the inspector adds them while it builds rows.
    const TPropList& Rows() const { return FRows; }
    void AddRow(std::unique_ptr<TPropObject> row);
    // The rows on show, in display order: grid row i shows item i.
    const TList& VisibleRows() const { return FVisibleRows; }
    // The divider is being dragged.
    bool Sizing() const { return FSizing; }
    // The end of a divider drag is being applied.
    bool InColumnResize() const { return FInColumnResize; }
    // The width of the plus and minus images before the names.
    int ImageWidth() const { return FImageWidth; }
    // A mouse button went down on a check box and has not come up yet.
    bool BoolPressed() const { return FBoolPressed; }
    // While BoolPressed: the pointer is over the check box, drawn pressed.
    bool BoolHot() const { return FBoolHot; }

    // The in-place editor, once the grid made it.
    TPropInplaceEditor* PropEditor() const { return static_cast<TPropInplaceEditor*>(InplaceEditor()); }

    // Published as a tree table of rows (PropGridAccessible.cpp).
    const AccessibleObject& GetAccessibleObject() const override;
    // The current row moved: assistive technology follows it.
    void Click() override;

protected:
    TInplaceEdit* CreateEditor() override;
    bool SelectCell(int col, int row) override;
    std::string GetEditText(int col, int row) override;
    void SetEditText(int col, int row, const std::string& value) override;
    void ColWidthsChanged() override;
    void KeyDown(WORD& key, TShiftState shift) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void WMLButtonDblClk(TMessage& message) override;
    void WMWindowPosChanged(TMessage& message) override;

private:
    // Appends the rows that opening `row` shows below it, in display order.
    static void CollectVisibleSubtree(const TPropObject* row, std::vector<void*>& rows);
    // The rows that opening `row` shows below it.
    static int VisibleSubtreeCount(const TPropObject* row);
    void InvalidateBoolRect();
    TPropObject* CurrentRowObject() const;
    void RowsChanged(TPropObject* current, TPropObject* toggled);
    void SetCursorNow(TCursor cursor);
    // The rows are going: the editor reads and writes none of them until it loads a new one.
    void ForgetEditedRow();
    // The in-place editor's window is shown (on a page that may be hidden) with nothing of the
    // user's on it: no focus, capture or open list.
    bool EditorIdle() const;

    TObjectInspector* const FInspector;
    TPropList FRows;
    TList FVisibleRows;
    bool FSizing = false;
    // The x of the divider line while it is dragged.
    int FSizingX = 0;
    // Holds back the platform grid's reaction to changed column widths.
    bool FInColumnResize = false;
    // Set by every expand or collapse until the next button release: the held button then
    // moves the current row no more.
    bool FJustToggled = false;
    const int FImageWidth;
    // The check box of the boolean cell that was pressed.
    RECT FBoolRect{};
    bool FBoolPressed = false;
    bool FBoolHot = false;
    // The edited row is recorded here only: row numbers change when rows open or close above it.
    TPropObject* FEditedRow = nullptr;
    // Set while a commit runs, and while the grid itself replaces the editor's text or moves it
    // to another row, which is no edit to commit.
    bool FHoldCommits = false;
    // Set by an editor hold.
    bool FHoldEditor = false;
};

class TMethodGrid : public TPropGrid {
    OI_DECLARE_CLASS(TMethodGrid)
public:
    using TPropGrid::TPropGrid;
};
