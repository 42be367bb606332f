#pragma once
// The edit field over the value cell of the property grid's current row: the row's value
// text for typing, and a button from the row's property editor at its right edge, a
// drop-down button for a value list (opening a popup list, owner-drawn by the editor's
// value-list drawer) or an ellipsis button for a dialog.
#include <string>

#include "controls/Grids.h"
#include "popup/PopCtrls.h"

class TPropGrid;
class TPropObject;
class TValueListDrawer;

enum TButtonKind : uint8_t { bkNone, bkEllipsis, bkDropDown };

class TPropInplaceEditor : public TInplaceEdit {
    OI_DECLARE_CLASS(TPropInplaceEditor)
public:
    // Named after the row it edits (PropGridAccessible.cpp).
    void DescribeAccessible(AccessibleInfo& info) const override;
    // Made by `grid`'s create-editor hook, owned by the grid.
    explicit TPropInplaceEditor(TPropGrid* grid);

    // Loads the row the grid makes the edited one: its value list, drawer, button and value
    // text.
    void LoadRow();
    // Takes the row's value text when it differs from the edited text; nothing while no row
    // is loaded.
    void RefreshText();
    // Lets the drawer undo what it did to the popup list; run when the current row changes.
    void RestoreList();
    // Commits the input method's open composition into the edited text, so that it stays with
    // the row it was typed for.
    void FinishComposition();
    // The row being edited, as the grid records it; null while none is loaded.
    TPropObject* RowObject() const;
    // The button's rectangle in the editor's client coordinates.
    RECT ButtonRect() const;

    const int ButtonWidth;
    TPopupListbox* const PopupList;  // owned as a component
    TButtonKind ButtonKind() const { return FButtonKind; }
    // The left button went down on the button and is being tracked.
    bool Tracking() const { return FTracking; }
    // The button is drawn pressed: the pointer is over it while tracking.
    bool Pressed() const { return FPressed; }
    // The drawer attached to the list for the last row loaded with a value list.
    TValueListDrawer* Drawer() const { return FDrawer; }

protected:
    void PaintWindow(HDC dc) override;
    void KeyDown(WORD& key, TShiftState shift) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void WMSetCursor(TMessage& message) override;
    void WMCancelMode(TMessage& message) override;
    void WMLButtonDblClk(TMessage& message) override;
    void UpdateEditRect() override;
    void UpdateContents() override;

private:
    TPropGrid& PropGrid() const { return *FPropGrid; }
    void SetButtonKind(TButtonKind kind);
    void TrackButton(int x, int y);
    void StopTracking();
    void DropDown();
    void CloseDropDown();
    void AddValue(const std::string& value);
    void ListCancelMode(TObject* sender, TCMCancelMode& message, bool& canClose);
    void ListSendValue(TObject* sender, int kind, std::string& text, int& offset, bool& autoSend);
    // The list closed: the focus it stood for is the editor's again.
    void ListCloseUp(TObject* sender);
    void DrawEllipsis(HDC dc, const RECT& r) const;

    TPropGrid* const FPropGrid;
    TButtonKind FButtonKind = bkNone;
    bool FTracking = false;
    bool FPressed = false;
    TValueListDrawer* FDrawer = nullptr;
};
