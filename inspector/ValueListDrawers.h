#pragma once
// Value-list drawers: a picture beside each value of an editor's drop-down list (a colour
// swatch, a cursor picture), looked up by the exact class name of the property editor.
#include <cstdint>
#include <memory>

#include "controls/ListCtrls.h"
#include "core/Strings.h"
#include "framework/PropertyEditor.h"
#include "graphics/Bitmap.h"

// Adapts a list box before its values show, draws one item, undoes the adaptation. Drawers
// hold no state: each class is used through its one shared object.
class TValueListDrawer : public TObject {
    OI_DECLARE_CLASS(TValueListDrawer)
public:
    virtual void Prepare(TListBox* listBox);
    virtual void Restore(TListBox* listBox);
    // The list box's owner-draw event; `control` must be a list box.
    virtual void DrawItem(TWinControl* control, int index, RECT rect, TOwnerDrawState state);
};

// A swatch of the named colour, item height wide, left of the text.
class TColorDrawer : public TValueListDrawer {
    OI_DECLARE_CLASS(TColorDrawer)
public:
    static TColorDrawer* Shared();
    void DrawItem(TWinControl* control, int index, RECT rect, TOwnerDrawState state) override;
};

// The cursor's picture from CursorBitmap in 32-pixel rows, left of the text.
class TCursorDrawer : public TValueListDrawer {
    OI_DECLARE_CLASS(TCursorDrawer)
public:
    static TCursorDrawer* Shared();
    void Prepare(TListBox* listBox) override;
    void Restore(TListBox* listBox) override;
    void DrawItem(TWinControl* control, int index, RECT rect, TOwnerDrawState state) override;
    // The picture of CursorBitmap that shows `cursor`; always one the strip holds.
    static int ImageIndex(int16_t cursor);
};

// Property-editor class names with their drawers (not owned), unsorted, names compared
// without regard to case. Made by the inspector's start-up and freed by its shut-down.
extern std::unique_ptr<TStringList> ValueListDrawers;
// The cursor pictures: 21 monochrome 32 x 32 pictures stacked from the top.
extern std::unique_ptr<TBitmap> CursorBitmap;
// The list's item height before the last TCursorDrawer::Prepare.
extern int32_t SavedItemHeight;

// Registers `drawer` for editors of exactly `editorClass`; answers the drawer it replaced,
// or `drawer` itself for a name not registered before.
TValueListDrawer* RegisterValueListDrawer(TPropertyEditorClass editorClass, TValueListDrawer* drawer);
// The drawer registered for the editor's own class (no base class is tried); null when
// there is none, also before start-up.
TValueListDrawer* FindValueListDrawer(const TPropertyEditor* editor);
