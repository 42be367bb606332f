// The inspector's side of the side-by-side benchmark: it inspects the set's object, writes
// the rows it shows for the other grids to show, and runs the same steps on its own grid.
#include <memory>
#include <string>

#include "BenchSupport.h"
#include "GeneratedClass.h"
#include "PeerLoop.h"
#include "PropertySet.h"
#include "controls/StdCtrls.h"
#include "inspector/PropGrid.h"
#include "inspector/Startup.h"
#include "windowing/Windows.h"

namespace {

constexpr int kRows = 40;

// The order of the tests decides the kind, as a row can pass several of them. A set is caught
// before the sub-row test because its elements are sub-rows too, and would make it an Object.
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

// Copies a row and, by recursion, its sub-rows into plain data. It does not ask whether the row is
// expanded. Only enumerations get their choices, so a value list on a row of another kind is left
// out.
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

// Splits the set's name at the colon: "mixed:1000" gives kind "mixed" and count 1000. Without a
// colon, substr takes the whole text and the count is 0. An unknown kind or a count that is no
// number throws, which RunPeerLoop answers as an error line.
std::unique_ptr<TPersistent> ObjectFor(const std::string& set) {
    const size_t colon = set.find(':');
    const std::string kind = set.substr(0, colon);
    const int count = colon == std::string::npos ? 0 : std::stoi(set.substr(colon + 1));
    if (kind == "button") return std::make_unique<TButton>(nullptr);
    if (kind == "mixed") return std::make_unique<TGeneratedObject>(GeneratedClass(count, TPropertyMix::Mixed), nullptr);
    if (kind == "holder") return std::make_unique<TGeneratedObject>(HolderClass(count), nullptr);
    throw std::runtime_error("unknown set " + set);
}

class TOursPeer final : public TPeerGrid {
public:
    // FGrid refers to a grid reached through FInspector, so FInspector has to stay declared before
    // it.
    TOursPeer() : FInspector(nullptr), FGrid(*FInspector.PropGrid) {}

    void Load(const std::string& set, const std::string& path) override {
        FObject = ObjectFor(set);
        Show();
        // 40 whole rows, as the other grids show.
        const int step = FGrid.GetDefaultRowHeight() + FGrid.GetGridLineWidth();
        // Adds or removes the height of the missing or surplus rows, then measures again, at most
        // eight times. With 25 rows visible and a step of 20 pixels, the window grows by 15 * 20 =
        // 300. A set of 40 rows or fewer leaves the height alone.
        for (int tries = 0; tries < 8 && FGrid.VisibleRowCount() != kRows && FGrid.VisibleRows().Count() > kRows;
             ++tries)
            FInspector.SetHeight(FInspector.GetHeight() + (kRows - FGrid.VisibleRowCount()) * step);
        TPeerSet described;
        described.Width = FGrid.GetClientWidth();
        for (int i = 0; i < FGrid.VisibleRows().Count(); ++i) described.Rows.push_back(Described(*FGrid.RowAt(i)));
        WritePeerSet(described, path);
        FChanged = ChangedRow(described) == nullptr ? nullptr : PropNamed(ChangedRow(described)->Name);
        FExpandedName = ExpandedRow(described) == nullptr ? "" : ExpandedRow(described)->Name;
        Show();
    }

    void Show() override {
        Inspect(FInspector, FObject.get());
        Paint();
    }

    void Repaint() override {
        FGrid.InvalidateGrid();
        Paint();
    }

    void Change(int value) override {
        // Writes to the object itself and not through the row's editor, so the grid has to be told
        // to fetch its values again before it paints.
        SetOrdProp(FObject.get(), FChanged, value);
        FGrid.UpdateValues();
        Paint();
    }

    void Expand() override {
        // Looks the row up by name on each call, because no row pointer is kept from one Show to
        // the next. The search is part of the timed step.
        RowNamed(FExpandedName)->SetExpanded(true);
        Paint();
    }

    void Collapse() override { RowNamed(FExpandedName)->SetExpanded(false); }

private:
    // The grid with its line editor, as far as either needs painting.
    void Paint() { RedrawWindow(FGrid.Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); }

    // Searches from the top and returns the first match, so of two rows with the same name the
    // upper one wins.
    TPropObject* RowNamed(const std::string& name) const {
        for (int i = 0; i < FGrid.Rows().Count(); ++i)
            if (FGrid.Rows().Items(i)->Name == name) return FGrid.Rows().Items(i);
        throw std::runtime_error("no row " + name);
    }
    PPropInfo PropNamed(const std::string& name) const { return RowNamed(name)->Editor->GetPropDescriptor(); }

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
        // The inner block destroys the peer, and the inspector window with it, before
        // ObjInspShutdown runs.
        TOursPeer peer;
        status = RunPeerLoop(peer);
    }
    ObjInspShutdown();
    return status;
}
