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
    // Commits the in-place editor's changed text to the current row; raises when the row's
    // editor refuses it.
    void CommitEditedText();
    // Writes `text` into the property of grid row `index`; with `autoOnly`, only when its
    // editor asks to be updated at every change.
    void CommitRow(int index, const std::string& text, bool autoOnly);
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

    // Set while the grid itself replaces the editor's text, which is no edit to commit.
    bool FSettingEditorText = false;
};

class TMethodGrid : public TPropGrid {
    OI_DECLARE_CLASS(TMethodGrid)
public:
    using TPropGrid::TPropGrid;
};
