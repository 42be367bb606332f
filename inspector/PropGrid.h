#pragma once
// The two-column property list of one inspector page: names indented by level with a plus
// or minus image before rows that have sub-rows, values as text or check boxes, the divider
// dragged with the mouse, and the in-place editor over the current value cell.
#include <string>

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
    // Frees every row (and editor) and hides the in-place editor.
    void ClearRows();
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
    void FitValueColumn();
    // The column whose right edge lies within 2 pixels of `x`, or -1.
    int DividerAt(int x) const;
    // An XOR line: drawing it twice removes it.
    void DrawSizingLine(int x);
    void EndSizing();

    TObjectInspector* const Inspector;
    bool Sizing = false;
    int SizingX = 0;
    TPropList Rows;
    TList VisibleRows;
    bool InColumnResize = false;
    bool JustToggled = false;
    int ImageWidth = 0;
    RECT BoolRect{};
    bool BoolPressed = false;
    bool BoolHot = false;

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
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void WMLButtonDblClk(TMessage& message) override;
    void WMWindowPosChanged(TMessage& message) override;

private:
    void AppendVisibleSubtree(TPropObject* row, int& position);
    void RemoveVisibleSubtree(TPropObject* row, int position);
    void InvalidateBoolRect();
    TPropObject* CurrentRowObject() const;
    void RowsChanged(TPropObject* current, TPropObject* toggled);
    void SetCursorNow(TCursor cursor);
    // The rows are going: the editor reads and writes none of them until it loads a new one.
    void ForgetEditedRow();

    // The edited row is recorded here only: row numbers change when rows open or close above it.
    TPropObject* FEditedRow = nullptr;
    // Set while a commit runs, and while the grid itself replaces the editor's text or moves it
    // to another row, which is no edit to commit.
    bool FHoldCommits = false;
};

class TMethodGrid : public TPropGrid {
    OI_DECLARE_CLASS(TMethodGrid)
public:
    using TPropGrid::TPropGrid;
};
