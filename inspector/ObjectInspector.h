#pragma once
// The floating inspector window: a list of inspected components, a properties page and an
// events page, each a grid of rows built from the property editors of the selection.
#include <memory>
#include <string>

#include "controls/Forms.h"
#include "controls/Grids.h"
#include "framework/ComponentList.h"
#include "framework/FormDesigner.h"
#include "framework/PropertyEditor.h"
#include "inspector/CustomDesigner.h"
#include "inspector/PropObject.h"

class TComboBox;
class TImageList;
class TPageControl;
class TPanel;
class TPropGrid;
class TMethodGrid;
class TTabSheet;

// Asked for every property (Editor set) and for the window caption (Editor null); Text is
// the row's name or the caption, Accept false drops the property or hides the window.
using TPropertyFilterEvent = TEvent<TPersistent*, TPropertyEditor*, std::string&, bool&>;

// How the window presents itself after a new selection; any other value leaves it alone.
enum TShowMode : uint8_t { smNone = 0, smModal = 1, smShowOnTop = 2, smMakeVisible = 3 };

class TObjectInspector : public TForm {
    OI_DECLARE_CLASS(TObjectInspector)
public:
    explicit TObjectInspector(TComponent* owner);
    ~TObjectInspector() override;

    // Lists a component in Components and inspects it.
    void InspectComponent(TComponent* component);
    void InspectPersistent(TPersistent* object);
    // Inspects the objects of `list`, which the inspector keeps.
    void SetSelections(std::unique_ptr<TComponentList> list);
    // Re-reads the values of both pages, after changes made elsewhere.
    void RefreshValues();
    // The designer's report of a change.
    void DesignerModified();

    // Draws one cell of either grid.
    void DrawGridCell(TObject* sender, int col, int row, const RECT& rect, TGridDrawState state);
    SIZE PropImageSize() const;
    SIZE BooleanImageSize() const;

    // The form's parts, bound by the layout.
    TPanel* Panel1 = nullptr;
    TComboBox* Components = nullptr;
    TPageControl* PropBook = nullptr;
    TTabSheet* PropSheet = nullptr;
    TTabSheet* MethodSheet = nullptr;
    TImageList* PropImages = nullptr;
    TImageList* BooleanImages = nullptr;

    bool KeepEnumerationOrder = false;
    TPropertyFilterEvent OnFilterProperty;
    std::unique_ptr<TComponentList> Selection;
    TFormDesigner* Designer = nullptr;
    std::unique_ptr<TCustomDesigner> RuntimeDesigner;
    TPropGrid* PropGrid = nullptr;
    TMethodGrid* MethodGrid = nullptr;
    TNotifyEvent OnModified;
    TShowMode ShowMode = smMakeVisible;

    void FormClose(TObject* sender, TCloseAction& action);
    void FormResize(TObject* sender);
    void ComponentsChange(TObject* sender);
    // The user switched pages: the grid of the page now showing shows its rows.
    void PropBookChange(TObject* sender);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    // Where the rows being built go: their grid, their class and their parent row (null for
    // top-level rows).
    struct TRowBuild {
        TPropGrid* Grid;
        TPropObjectClass RowClass;
        TPropObject* Parent;
    };
    TPropObject* CreateRow(const TRowBuild& build, const std::string& name, std::unique_ptr<TPropertyEditor> editor);
    void AddEditorRow(const TRowBuild& build, std::unique_ptr<TPropertyEditor> editor);
    void BuildGrid(TTabSheet* sheet, TPropGrid* grid, TypeKindSet filter, TPropObjectClass rowClass);
    void ClearSelection();
    bool IsSelected(TComponent* component) const;
    void ClearAll();
    void ShowInspector();
    // Removes the entries of Components that list `component`.
    void Unlist(TComponent* component);
};
