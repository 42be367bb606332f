/*
 * Draws the items of a property editor's value list with a picture on the left, and keeps the
 * table that finds the drawer for an editor. A drawer's Prepare adapts the list box, DrawItem
 * paints one item, and Restore undoes Prepare. Both DrawItem overrides start with BeginItem, which
 * fills the background and fetches the text, then turn that text into a colour or cursor number,
 * paint the picture and finish with DrawItemText. The item height saved by the cursor drawer is a
 * single global, so one list box can be prepared at a time.
 */
#include "inspector/ValueListDrawers.h"

#include <algorithm>
#include <optional>
#include <string>

#include "controls/ColorIdents.h"
#include "controls/CursorIdents.h"
#include "core/ClassBuilder.h"
#include "core/Exceptions.h"
#include "core/NumberText.h"
#include "windowing/Drawing.h"
#include "windowing/TextDrawing.h"

std::unique_ptr<TStringList> ValueListDrawers;
std::unique_ptr<TBitmap> CursorBitmap;
int32_t SavedItemHeight = 0;

const TClass& TValueListDrawer::StaticClass() {
    static const TClass& cls = TClassBuilder<TValueListDrawer, TObject>("TValueListDrawer").Build();
    return cls;
}

const TClass& TColorDrawer::StaticClass() {
    static const TClass& cls = TClassBuilder<TColorDrawer, TValueListDrawer>("TColorDrawer").Build();
    return cls;
}

const TClass& TCursorDrawer::StaticClass() {
    static const TClass& cls = TClassBuilder<TCursorDrawer, TValueListDrawer>("TCursorDrawer").Build();
    return cls;
}

namespace {
constexpr int kPictureSize = 32;
constexpr int kPictureCount = 21;
// crSizeAll has no picture of its own; the four-headed arrow of crSize shows the same.
constexpr int kSizeAllIndex = 21;
constexpr int kSizeIndex = 4;

// An item of the list box being drawn, its background already filled.
struct TListItem {
    TCanvas& Canvas;
    std::string Text;
    int Height;
};

// Fills the item with the canvas brush; no item when the index names none. Only a list box
// has items to draw.
std::optional<TListItem> BeginItem(TWinControl* control, int index, const RECT& rect) {
    // A null control fails the cast as well and ends in the same exception.
    auto* listBox = dynamic_cast<TListBox*>(control);
    if (listBox == nullptr) throw EConvertError("Invalid class typecast");
    // Filled before the index is tested, so an index past the last item still leaves a clean
    // background.
    listBox->Canvas().FillRect(rect);
    if (index >= listBox->GetItems()->Count()) return std::nullopt;
    return TListItem{listBox->Canvas(), listBox->GetItems()->Strings(index), listBox->GetItemHeight()};
}

void DrawItemText(TCanvas& canvas, const std::string& text, RECT rect, int itemHeight) {
    // The picture area is as wide as the item is high, plus a gap of 2: with an item height of 16
    // the text starts 18 pixels from the left edge.
    rect.left += itemHeight + 2;
    DrawText(canvas.GetHandle(), text, &rect, DT_SINGLELINE | DT_VCENTER);
}

// The text may be a colour identifier or a number; the identifier is tried first.
int32_t ColorOf(const std::string& text) {
    int32_t color = 0;
    return IdentToColor(text, color) ? color : StrToInt(text);
}

int16_t CursorOf(const std::string& text) {
    int32_t cursor = 0;
    return static_cast<int16_t>(IdentToCursor(text, cursor) ? cursor : StrToInt(text));
}
}  // namespace

// The empty defaults let a drawer override just what it needs: TColorDrawer keeps the list's item
// height by leaving Prepare and Restore alone.
void TValueListDrawer::Prepare(TListBox*) {}
void TValueListDrawer::Restore(TListBox*) {}
void TValueListDrawer::DrawItem(TWinControl*, int, RECT, TOwnerDrawState) {}

TColorDrawer* TColorDrawer::Shared() {
    static TColorDrawer drawer;
    return &drawer;
}

void TColorDrawer::DrawItem(TWinControl* control, int index, RECT rect, TOwnerDrawState) {
    const std::optional<TListItem> item = BeginItem(control, index, rect);
    if (!item) return;
    TCanvas& canvas = item->Canvas;
    const TColor kept = canvas.Brush().GetColor();
    // ColorOf runs before the brush changes, so a text it cannot convert leaves the canvas as it
    // was.
    canvas.Brush().SetColor(ColorOf(item->Text));
    canvas.Rectangle(rect.left, rect.top + 1, rect.left + item->Height, rect.top + item->Height - 1);
    // BeginItem fills with the canvas brush, so the swatch colour must not stay behind in it.
    canvas.Brush().SetColor(kept);
    DrawItemText(canvas, item->Text, rect, item->Height);
}

TCursorDrawer* TCursorDrawer::Shared() {
    static TCursorDrawer drawer;
    return &drawer;
}

void TCursorDrawer::Prepare(TListBox* listBox) {
    // A second Prepare without a Restore between them would save 32 here and lose the list's own
    // height.
    SavedItemHeight = listBox->GetItemHeight();
    listBox->SetItemHeight(kPictureSize);
}

void TCursorDrawer::Restore(TListBox* listBox) { listBox->SetItemHeight(SavedItemHeight); }

// Maps a cursor number, 0 or negative, to its place in the strip, or to -1 when there is no
// picture. Cursors -1 and -2 share picture 1, so later ones move up by one: -5 gives 5, then 4.
// Cursor -22 gives 21, one past the last picture, and is sent to 4. Positive numbers and those
// below -22 give -1.
int TCursorDrawer::ImageIndex(int16_t cursor) {
    int index = -cursor;
    if (index > 1) --index;
    if (index == kSizeAllIndex) return kSizeIndex;
    return index >= 0 && index < kPictureCount ? index : -1;
}

void TCursorDrawer::DrawItem(TWinControl* control, int index, RECT rect, TOwnerDrawState) {
    const std::optional<TListItem> item = BeginItem(control, index, rect);
    if (!item) return;
    TCanvas& canvas = item->Canvas;
    const int image = ImageIndex(CursorOf(item->Text));
    // A strip that failed to load, or is shorter than it should be, shows no picture.
    if (image >= 0 && CursorBitmap != nullptr && CursorBitmap->GetHeight() >= (image + 1) * kPictureSize) {
        // A lower item crops the picture instead of scaling it. Picture 4 is read from row 128 of
        // the strip, which the test above lets through from a height of 160.
        const int side = std::min(item->Height, kPictureSize);
        BitBlt(canvas.GetHandle(), rect.left, rect.top, side, side, CursorBitmap->Canvas().GetHandle(), 0,
               image * kPictureSize, SRCCOPY);
    }
    // The text goes over the item's own background; the next item fills with a solid brush.
    const TBrushStyle kept = canvas.Brush().GetStyle();
    canvas.Brush().SetStyle(bsClear);
    DrawItemText(canvas, item->Text, rect, item->Height);
    canvas.Brush().SetStyle(kept);
}

TValueListDrawer* RegisterValueListDrawer(TPropertyEditorClass editorClass, TValueListDrawer* drawer) {
    // Looking the name up first keeps one entry per class name, so a later registration replaces
    // the drawer in place. The list stores a bare pointer, so the drawer has to outlive its entry.
    const int index = ValueListDrawers->IndexOf(editorClass->ClassName());
    if (index < 0) {
        ValueListDrawers->AddObject(editorClass->ClassName(), drawer);
        return drawer;
    }
    auto* replaced = static_cast<TValueListDrawer*>(ValueListDrawers->Objects(index));
    ValueListDrawers->SetObjects(index, drawer);
    return replaced;
}

// Before start-up (or after shut-down) no drawer is registered.
TValueListDrawer* FindValueListDrawer(const TPropertyEditor* editor) {
    if (ValueListDrawers == nullptr) return nullptr;
    const int index = ValueListDrawers->IndexOf(editor->ClassName());
    return index < 0 ? nullptr : static_cast<TValueListDrawer*>(ValueListDrawers->Objects(index));
}
