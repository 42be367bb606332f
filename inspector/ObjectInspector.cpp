#include "inspector/ObjectInspector.h"

#include "controls/ComCtrls.h"
#include "controls/ExtCtrls.h"
#include "controls/ImgList.h"
#include "controls/ListCtrls.h"
#include "core/ClassBuilder.h"
#include "framework/Enumeration.h"
#include "inspector/InspectorImages.h"
#include "inspector/PropGrid.h"
#include "windowing/Windows.h"

namespace {
// Single line, vertically centred, left aligned, clipped; ampersands mark prefixes.
void DrawCellText(TCanvas& canvas, const std::string& text, RECT rect) {
    DrawText(canvas.GetHandle(), text, &rect, DT_SINGLELINE | DT_VCENTER);
}
}  // namespace

const TClass& TObjectInspector::StaticClass() {
    using C = TObjectInspector;
    // These names are the link between the layout and the members, so renaming a part or handler
    // here needs the same change in the layout.
    static const TClass& cls = TClassBuilder<C, TForm>("TObjectInspector")
                                   .Field<&C::Panel1>("Panel1")
                                   .Field<&C::Components>("Components")
                                   .Field<&C::PropBook>("PropBook")
                                   .Field<&C::PropSheet>("PropSheet")
                                   .Field<&C::MethodSheet>("MethodSheet")
                                   .Field<&C::PropImages>("PropImages")
                                   .Field<&C::BooleanImages>("BooleanImages")
                                   .Method<&C::FormClose>("FormClose")
                                   .Method<&C::FormResize>("FormResize")
                                   .Method<&C::ComponentsChange>("ComponentsChange")
                                   .Build();
    return cls;
}

TObjectInspector::TObjectInspector(TComponent* owner) : TForm(owner) {
    InitializeForm(":/ObjectInspector.layout");
    FillPropImages(*PropImages);
    FillBooleanImages(*BooleanImages);
    RuntimeDesigner = std::make_unique<TCustomDesigner>();
    RuntimeDesigner->Inspector = this;
    Designer = RuntimeDesigner.get();
    PropGrid = new TPropGrid(this, PropSheet);
    MethodGrid = new TMethodGrid(this, MethodSheet);
    PropBook->OnChange = TNotifyEvent::Bind<&TObjectInspector::PropBookChange>(this);
    // No label names them on the window; assistive technology reads these names.
    Components->AccessibleName = "组件";
    PropBook->AccessibleName = "页面";
    // The screen's corner that no panel of the desktop covers.
    RECT work;
    SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    SetBounds(work.right - GetWidth(), work.bottom - GetHeight(), GetWidth(), GetHeight());
    ShowMode = smMakeVisible;
}

// The rows and editors go first, while the designer they refer to is still there.
TObjectInspector::~TObjectInspector() {
    // Sets csDestroying early, so that Notification returns at once during the teardown below.
    Destroying();
    ClearSelection();
    RuntimeDesigner.reset();
}

void TObjectInspector::InspectComponent(TComponent* component) {
    if (component != nullptr) {
        // Listed components are watched too, so that a destroyed one loses its entries.
        component->FreeNotification(this);
        // The entry keeps the object beside its name, which is how ComponentsChange and Unlist
        // find the component again.
        const int index = Components->GetItems()->AddObject(component->GetName(), component);
        Components->SetItemIndex(index);
    }
    InspectPersistent(component);
}

void TObjectInspector::InspectPersistent(TPersistent* object) {
    auto list = std::make_unique<TComponentList>();
    list->Add(object);
    SetSelections(std::move(list));
}

void TObjectInspector::SetSelections(std::unique_ptr<TComponentList> list) {
    // The rows are read once the focus has reached the editor, not while the grids fill.
    AccessibleFocusHold building;
    const TPropGrid::TEditorHold propEditor(*PropGrid);
    const TPropGrid::TEditorHold methodEditor(*MethodGrid);
    ClearSelection();
    Selection = std::move(list);
    for (int i = 0; i < Selection->Count(); ++i)
        if (auto* component = dynamic_cast<TComponent*>(Selection->Items(i))) component->FreeNotification(this);
    BuildGrid(PropSheet, PropGrid, tkProperties, &MakeRow<TPropObject>);
    BuildGrid(MethodSheet, MethodGrid, tkMethods, &MakeRow<TMethodObject>);
    bool accept = true;
    if (Selection->Count() > 0) {
        TPersistent* first = Selection->Items(0);
        std::string text = first->ClassName();
        OnFilterProperty(first, nullptr, text, accept);
        SetText(text);
    }
    if (accept) {
        ShowInspector();
        PropGrid->ShowEditor();
        MethodGrid->ShowEditor();
    } else {
        Hide();
    }
}

void TObjectInspector::BuildGrid(TTabSheet* sheet, TPropGrid* grid, TypeKindSet filter, TPropObjectClass rowClass) {
    const TRowBuild build{grid, rowClass, nullptr};
    // The callback holds `build` by reference, so it may only be called before this function
    // returns.
    EnumerateCommonProperties(
        Selection.get(), filter, Designer,
        [this, &build](std::unique_ptr<TPropertyEditor> editor) { AddEditorRow(build, std::move(editor)); });
    // Sorting and filling wait until the enumeration has delivered the whole set of rows, sub-rows
    // included.
    grid->SortAndFill();
    grid->ShowGrid(PropBook->GetActivePage() == sheet);
}

// Adds a row for the editor, then calls itself for its sub-properties. A property with two
// sub-properties gives one row whose SubRows holds two more, and each of these may nest further.
void TObjectInspector::AddEditorRow(const TRowBuild& build, std::unique_ptr<TPropertyEditor> editor) {
    TPersistent* component = editor->GetComponent(0);
    std::string text = editor->GetName();
    bool accept = true;
    OnFilterProperty(component, editor.get(), text, accept);
    // Leaving here destroys the editor, and its sub-properties are never asked for.
    if (!accept) return;
    // Taken before the move empties `editor`; the pointer relies on the new row keeping the editor
    // alive.
    TPropertyEditor* kept = editor.get();
    TPropObject* row = CreateRow(build, text, std::move(editor));
    if (!kept->GetAttributes().Contains(paSubProperties)) return;
    const TRowBuild below{build.Grid, build.RowClass, row};
    kept->GetProperties([this, &below](std::unique_ptr<TPropertyEditor> sub) { AddEditorRow(below, std::move(sub)); });
}

TPropObject* TObjectInspector::CreateRow(const TRowBuild& build, const std::string& name,
                                         std::unique_ptr<TPropertyEditor> editor) {
    std::unique_ptr<TPropObject> row = build.RowClass(build.Parent, name, std::move(editor));
    // Ownership passes to the parent row or the grid below, so the returned pointer is only
    // borrowed.
    TPropObject* result = row.get();
    result->Grid = build.Grid;
    if (build.Parent != nullptr)
        build.Parent->SubRows.Add(std::move(row));
    else
        build.Grid->AddRow(std::move(row));
    return result;
}

void TObjectInspector::ClearSelection() {
    PropGrid->ClearRows();
    MethodGrid->ClearRows();
    Selection.reset();
}

bool TObjectInspector::IsSelected(TComponent* component) const {
    if (!Selection) return false;
    for (int i = 0; i < Selection->Count(); ++i)
        if (Selection->Items(i) == component) return true;
    return false;
}

// Used when a selected component goes: besides the rows, the whole component list is emptied and
// both grids are hidden.
void TObjectInspector::ClearAll() {
    ClearSelection();
    Components->GetItems()->Clear();
    PropGrid->Hide();
    MethodGrid->Hide();
}

void TObjectInspector::ShowInspector() {
    switch (ShowMode) {
        case smModal: ShowModal(); break;
        case smShowOnTop: Show(); break;
        case smMakeVisible:
            if (!GetVisible()) SetVisible(true);
            break;
        case smNone: break;
    }
}

void TObjectInspector::DesignerModified() {
    // Only the property page is re-read here, and listeners are told afterwards, when the rows are
    // up to date. RefreshValues covers both pages but raises no event.
    PropGrid->UpdateValues();
    OnModified(this);
}

void TObjectInspector::RefreshValues() {
    PropGrid->UpdateValues();
    MethodGrid->UpdateValues();
}

void TObjectInspector::ComponentsChange(TObject*) {
    const int index = Components->GetItemIndex();
    // The index is negative when no entry is chosen.
    if (index < 0) return;
    // Goes past InspectComponent, which would add the component to the list a second time.
    InspectPersistent(dynamic_cast<TPersistent*>(Components->GetItems()->Objects(index)));
}

// A grid filled while its page was hidden would otherwise stay empty until the next
// inspection made with its page showing.
void TObjectInspector::PropBookChange(TObject*) {
    TPropGrid* grid = PropBook->GetActivePage() == MethodSheet ? MethodGrid : PropGrid;
    grid->PageShown();
}

// Closing only hides the window, so its rows and selection survive until it is shown again.
void TObjectInspector::FormClose(TObject*, TCloseAction& action) { action = caHide; }

void TObjectInspector::FormResize(TObject*) {
    // The layout resizes the window before it binds the parts.
    if (Components == nullptr || Panel1 == nullptr) return;
    // Leaves the same margin on the right as on the left: a panel 200 wide and a left edge of 4
    // give a width of 192.
    Components->SetWidth(Panel1->GetWidth() - 2 * Components->GetLeft());
}

void TObjectInspector::Unlist(TComponent* component) {
    TStrings* items = Components->GetItems();
    // Runs backwards because a deletion shifts the later entries down; going on after a match also
    // removes repeated entries.
    for (int i = items->Count() - 1; i >= 0; --i)
        if (items->Objects(i) == component) items->Delete(i);
}

void TObjectInspector::Notification(TComponent* component, TOperation operation) {
    TForm::Notification(component, operation);
    // Notices can arrive while the layout is still loading, before the grids exist, or during
    // shutdown; clearing rows would then touch missing or dying parts.
    if (ComponentState().Contains(csDestroying) || Application->Terminated() || PropGrid == nullptr) return;
    if (IsSelected(component))
        ClearAll();
    else if (operation == opRemove)
        Unlist(component);
}

// Drawing

SIZE TObjectInspector::PropImageSize() const { return {PropImages->GetWidth(), PropImages->GetHeight()}; }
SIZE TObjectInspector::BooleanImageSize() const { return {BooleanImages->GetWidth(), BooleanImages->GetHeight()}; }

void TObjectInspector::DrawGridCell(TObject* sender, int col, int row, const RECT& rect, TGridDrawState) {
    // The cast is unchecked, so the sender must be one of the inspector's grids; BuildGrid shows
    // that the method grid is a TPropGrid too.
    auto* grid = static_cast<TPropGrid*>(sender);
    TCanvas& canvas = grid->Canvas();
    canvas.Font().Assign(grid->GetFont());
    canvas.Brush().SetColor(grid->GetColor());
    TPropObject* item = grid->RowIfShown(row);
    // A grid row without a row object behind it is painted as plain background.
    if (item == nullptr) {
        canvas.FillRect(rect);
        return;
    }
    // The current row's check box cell takes the window colour in place of the grid's own.
    if (item->IsBoolean && row == grid->GetRow() && col == 1) canvas.Brush().SetColor(clWindow);
    canvas.FillRect(rect);
    RECT r = rect;
    if (col == 0) {
        r.left += item->Indent + 2;
        r.right -= 2;
        const SIZE image = PropImageSize();
        // The sum halves to a centred top edge: in a cell from 0 to 17, a sign 9 high starts at 4.
        if (item->SubRows.Count() > 0)
            PropImages->Draw(canvas, r.left, (r.top + r.bottom - image.cy) / 2, item->Expanded ? 1 : 0);
        r.left += image.cx + 2;
        DrawCellText(canvas, item->Name, r);
    } else {
        r.left += 2;
        if (item->IsBoolean) {
            int index = item->IsTrue() ? 1 : 0;
            // Images 2 and 3 are the sunken pair, so a true value in the hot current row gives 1 +
            // 2 = 3, sunken and ticked.
            if (grid->BoolHot() && row == grid->GetRow()) index += 2;
            BooleanImages->Draw(canvas, r.left, (r.top + r.bottom - BooleanImageSize().cy) / 2, index);
        } else {
            DrawCellText(canvas, item->GetValueText(), r);
        }
    }
}
