// The inspector's side of the side-by-side benchmark: it inspects the set's object, writes
// the rows it shows for the other grids to show, and runs the same steps on its own grid.
#include <memory>
#include <string>

#include "BenchSupport.h"
#include "GeneratedClass.h"
#include "GridLook.h"
#include "PeerLoop.h"
#include "PropertySet.h"
#include "controls/ImgList.h"
#include "controls/StdCtrls.h"
#include "graphics/Bitmap.h"
#include "graphics/FontSubstitution.h"
#include "inspector/PropGrid.h"
#include "inspector/Startup.h"
#include "windowing/Windows.h"

namespace {

// The error text in Load spells this number out too.
constexpr int kRows = 40;

// The order of the tests decides: a set row can have sub-rows as well, so it is tested before
// Object, and the value list comes before the plain integer, which would otherwise claim colours.
TPeerKind KindOf(TPropObject& row) {
    const TTypeKind kind = row.Editor->GetPropType()->Kind;
    if (row.IsBoolean) return TPeerKind::Boolean;
    if (kind == tkSet) return TPeerKind::Set;
    if (row.SubRows.Count() > 0) return TPeerKind::Object;
    // Integers shown as names (colours, cursors) are picked from their value lists.
    if (row.Editor->GetAttributes().Contains(paValueList)) return TPeerKind::Enumeration;
    if (kind == tkInteger) return TPeerKind::Integer;
    if (kind == tkFloat) return TPeerKind::Float;
    return TPeerKind::String;
}

// Recurses through SubRows whether or not the row is expanded, so the file holds the children that
// a later Expand will show.
TPeerRow Described(TPropObject& row) {
    TPeerRow described;
    described.Kind = KindOf(row);
    described.Name = row.Name;
    described.Value = row.GetValueText();
    if (described.Kind == TPeerKind::Enumeration)
        row.Editor->GetValues([&](const std::string& value) { described.Choices.push_back(value); });
    for (int i = 0; i < row.SubRows.Count(); ++i) described.Children.push_back(Described(*row.SubRows.Items(i)));
    return described;
}

// The set is a kind with an optional count: "mixed:500" gives 500 generated properties, while
// "button" has no colon and leaves the count 0. The objects get no owner, so the returned pointer
// alone frees them.
std::unique_ptr<TPersistent> ObjectFor(const std::string& set) {
    const size_t colon = set.find(':');
    const std::string kind = set.substr(0, colon);
    const int count = colon == std::string::npos ? 0 : std::stoi(set.substr(colon + 1));
    if (kind == "button") return std::make_unique<TButton>(nullptr);
    if (kind == "mixed") return std::make_unique<TGeneratedObject>(GeneratedClass(count, TPropertyMix::Mixed), nullptr);
    if (kind == "holder") return std::make_unique<TGeneratedObject>(HolderClass(count), nullptr);
    throw std::runtime_error("unknown set " + set);
}

// ColorToRGB first resolves system colours. A COLORREF keeps red in its lowest byte, and the look
// file wants it highest: 0x332211 becomes 0x112233.
unsigned Rgb(TColor color) {
    const COLORREF c = ColorToRGB(color);
    return (unsigned{GetRValue(c)} << 16) | (unsigned{GetGValue(c)} << 8) | GetBValue(c);
}

// Every picture of the list side by side on magenta, the colour a picture leaves out.
void SaveStrip(const TImageList& images, const std::string& path) {
    // The drawing program finds a picture by dividing the strip's width by 2 for the signs and by
    // 4 for the check boxes, so the number and order of the pictures in the lists matter.
    TBitmap strip;
    strip.SetSize(images.GetWidth() * images.Count(), images.GetHeight());
    strip.Canvas().Brush().SetColor(clFuchsia);
    strip.Canvas().FillRect({0, 0, strip.GetWidth(), strip.GetHeight()});
    for (int i = 0; i < images.Count(); ++i) images.Draw(strip.Canvas(), i * images.GetWidth(), 0, i);
    strip.SaveToFile(path);
}

// Load has to come first: it makes the object and picks the rows that Change and Expand work on.
// The row to expand is kept by name and looked up at each step, so no row pointer is held while
// Show inspects anew.
class TOursPeer final : public TPeerGrid {
public:
    TOursPeer() : FInspector(nullptr), FGrid(*FInspector.PropGrid) {}

    void Load(const std::string& set, const std::string& path) override {
        FObject = ObjectFor(set);
        Show();
        // 40 whole rows high, as the other grids are, whether or not the set fills them.
        const int height = kRows * (FGrid.GetDefaultRowHeight() + FGrid.GetGridLineWidth());
        // Each try adds what the client area lacks to the inspector's height: 500 pixels where 720
        // are wanted adds 220. The result is measured again, as the grid need not grow by the same
        // amount.
        for (int tries = 0; tries < 8 && FGrid.GetClientHeight() != height; ++tries)
            FInspector.SetHeight(FInspector.GetHeight() + height - FGrid.GetClientHeight());
        if (FGrid.GetClientHeight() != height) throw std::runtime_error("the grid is not 40 rows high");
        // The first row current, its value under the line editor, as in the other grids.
        FGrid.SetRow(0);
        TPeerSet described;
        described.Width = FGrid.GetClientWidth();
        for (int i = 0; i < FGrid.VisibleRows().Count(); ++i) described.Rows.push_back(Described(*FGrid.RowAt(i)));
        WritePeerSet(described, path);
        WriteGridLook(LookOf(path), path + ".look");
        // ChangedRow and ExpandedRow point into the local description, so only a descriptor and a
        // name outlive this call. A set without a row to change leaves null, which Change refuses.
        FChanged = ChangedRow(described) == nullptr ? nullptr : PropNamed(ChangedRow(described)->Name);
        FExpandedName = ExpandedRow(described) == nullptr ? "" : ExpandedRow(described)->Name;
        Show();
    }

    void Show() override {
        if (FObject == nullptr) throw std::runtime_error("nothing loaded");
        Inspect(FInspector, FObject.get());
        Paint();
    }

    void Repaint() override {
        // Paint only updates what is already invalid, so without this call there would be nothing
        // to redraw.
        FGrid.InvalidateGrid();
        Paint();
    }

    void Change(int value) override {
        if (FChanged == nullptr) throw std::runtime_error("no row to change");
        // The value is set on the object directly, past the inspector; UpdateValues then has to
        // find the row that differs and invalidate it for Paint.
        SetOrdProp(FObject.get(), FChanged, value);
        FGrid.UpdateValues();
        Paint();
    }

    void Expand() override {
        RowNamed(FExpandedName)->SetExpanded(true);
        Paint();
    }

    // Does not paint, as the drawing program's Collapse does not; what this invalidates waits for
    // the next paint.
    void Collapse() override { RowNamed(FExpandedName)->SetExpanded(false); }

private:
    // For the program that draws the same rows straight onto an image; the pictures are saved
    // beside `path`.
    TGridLook LookOf(const std::string& path) const {
        TGridLook look;
        look.Height = FGrid.GetClientHeight();
        look.RowHeight = FGrid.GetDefaultRowHeight();
        look.LineWidth = FGrid.GetGridLineWidth();
        look.NameWidth = FGrid.GetColWidths(0);
        look.ValueWidth = FGrid.GetColWidths(1);
        look.IndentStep = TPropObject::IndentStep;
        const TFont& font = *FGrid.GetFont();
        // A negative font height is the character height in pixels, so -11 is written as 11; a
        // positive one would measure the whole cell.
        if (font.GetHeight() >= 0) throw std::runtime_error("the grid's font height is not in pixels");
        // The drawing program hands this name straight to QFont, so the substitution has to be
        // made here.
        look.FontFamily = SubstituteFontName(font.GetName());
        look.FontPixels = -font.GetHeight();
        look.FontWeight = font.GetStyle().Contains(fsBold) ? FW_BOLD : FW_NORMAL;
        look.Face = Rgb(FGrid.GetColor());
        look.Line = Rgb(clBtnShadow);
        look.Window = Rgb(clWindow);
        look.Text = Rgb(font.GetColor());
        look.Signs = path + ".signs.bmp";
        look.CheckBoxes = path + ".checks.bmp";
        SaveStrip(*FInspector.PropImages, look.Signs);
        SaveStrip(*FInspector.BooleanImages, look.CheckBoxes);
        return look;
    }

    // The grid with its line editor, as far as either needs painting.
    void Paint() { RedrawWindow(FGrid.Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); }

    // Throws instead of returning null, so callers use the result unchecked; of rows with equal
    // names the first is taken.
    TPropObject* RowNamed(const std::string& name) const {
        for (int i = 0; i < FGrid.Rows().Count(); ++i)
            if (FGrid.Rows().Items(i)->Name == name) return FGrid.Rows().Items(i);
        throw std::runtime_error("no row " + name);
    }
    PPropInfo PropNamed(const std::string& name) const { return RowNamed(name)->Editor->GetPropDescriptor(); }

    // Must stay declared before FGrid, which is bound to this inspector's grid during
    // construction.
    TObjectInspector FInspector;
    TPropGrid& FGrid;
    std::unique_ptr<TPersistent> FObject;
    PPropInfo FChanged = nullptr;
    std::string FExpandedName;
};

}  // namespace

int main() {
    ObjInspStartup();
    int status = 0;
    {
        // The block destroys the peer, and its inspector with it, before ObjInspShutdown runs.
        TOursPeer peer;
        status = RunPeerLoop(peer);
    }
    ObjInspShutdown();
    return status;
}
