// Type information of the grid and its in-place edit, so that an inspector can show a grid.
#include "controls/Grids.h"
#include "core/ClassBuilder.h"

// Defines a function TypeInfo_Name that builds its type information on the first call and returns
// the same address from then on. The initializer is taken as variadic arguments because it holds
// commas, in the braces of the name lists and between template arguments, which the preprocessor
// would otherwise split.
#define OI_GRID_TYPE(Name, ...)                    \
    PTypeInfo TypeInfo_##Name() {                  \
        static const TTypeInfo info = __VA_ARGS__; \
        return &info;                              \
    }

namespace {
// The names are given by position, without values, so their order has to follow the enumerators of
// TGridOption; a new option needs its name at the same place. The function stays local to this
// file, as only the set type below uses it.
OI_GRID_TYPE(TGridOption, MakeEnumType("TGridOption", {"goFixedVertLine", "goFixedHorzLine", "goVertLine", "goHorzLine",
                                                       "goRangeSelect", "goRowSizing", "goColSizing", "goEditing",
                                                       "goTabs", "goAlwaysShowEditor", "goThumbTracking"}))
}  // namespace

// Calls TypeInfo_TGridOption() while being built, so the element type is ready first, whatever the
// order in which the types are asked for.
OI_GRID_TYPE(TGridOptions, MakeSetType("TGridOptions", TypeInfo_TGridOption()))
OI_GRID_TYPE(TScrollStyle, MakeEnumType("TScrollStyle", {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"}))
OI_GRID_TYPE(TDrawCellEvent, MakeEventType<TObject*, int, int, const RECT&, TGridDrawState>("TDrawCellEvent"))
OI_GRID_TYPE(TSelectCellEvent, MakeEventType<TObject*, int, int, bool&>("TSelectCellEvent"))
OI_GRID_TYPE(TGetEditEvent, MakeEventType<TObject*, int, int, std::string&>("TGetEditEvent"))
OI_GRID_TYPE(TSetEditEvent, MakeEventType<TObject*, int, int, const std::string&>("TSetEditEvent"))

const TClass& TCustomGrid::StaticClass() {
    // Built once, on the first call. Properties are registered with their setters, so a value
    // written through them gets the same checks as in code: a ColCount of 0 becomes 1, and a new
    // ScrollBars value recreates the window. Events name the same member twice, since it serves
    // for reading and for writing. The current cell and the sizes of single columns and rows are
    // not registered.
    static const TClass& cls =
        TClassBuilder<TCustomGrid, TCustomControl>("TCustomGrid")
            .Property("Align", TypeInfo_TAlign(), &TControl::GetAlign, &TControl::SetAlign)
            .Property("Color", TypeInfo_TColor(), &TControl::GetColor, &TControl::SetColor)
            .Property("ColCount", TypeInfo_Integer(), &TCustomGrid::GetColCount, &TCustomGrid::SetColCount)
            .Property("DefaultColWidth", TypeInfo_Integer(), &TCustomGrid::GetDefaultColWidth,
                      &TCustomGrid::SetDefaultColWidth)
            .Property("DefaultDrawing", TypeInfo_Boolean(), &TCustomGrid::GetDefaultDrawing,
                      &TCustomGrid::SetDefaultDrawing)
            .Property("DefaultRowHeight", TypeInfo_Integer(), &TCustomGrid::GetDefaultRowHeight,
                      &TCustomGrid::SetDefaultRowHeight)
            .Property("Enabled", TypeInfo_Boolean(), &TControl::GetEnabled, &TControl::SetEnabled)
            .Property("FixedCols", TypeInfo_Integer(), &TCustomGrid::GetFixedCols, &TCustomGrid::SetFixedCols)
            .Property("FixedRows", TypeInfo_Integer(), &TCustomGrid::GetFixedRows, &TCustomGrid::SetFixedRows)
            .Property("Font", ClassInfoOf<TFont>(), &TControl::GetFont, &TControl::SetFont)
            .Property("GridLineWidth", TypeInfo_Integer(), &TCustomGrid::GetGridLineWidth,
                      &TCustomGrid::SetGridLineWidth)
            .Property("Options", TypeInfo_TGridOptions(), &TCustomGrid::GetOptions, &TCustomGrid::SetOptions)
            .Property("RowCount", TypeInfo_Integer(), &TCustomGrid::GetRowCount, &TCustomGrid::SetRowCount)
            .Property("ScrollBars", TypeInfo_TScrollStyle(), &TCustomGrid::GetScrollBars, &TCustomGrid::SetScrollBars)
            .Property("TabStop", TypeInfo_Boolean(), &TWinControl::GetTabStop, &TWinControl::SetTabStop)
            .Property("Visible", TypeInfo_Boolean(), &TControl::GetVisible, &TControl::SetVisible)
            .Property("OnClick", TypeInfo_TNotifyEvent(), &TControl::OnClick, &TControl::OnClick)
            .Property("OnDblClick", TypeInfo_TNotifyEvent(), &TControl::OnDblClick, &TControl::OnDblClick)
            .Property("OnKeyDown", TypeInfo_TKeyEvent(), &TWinControl::OnKeyDown, &TWinControl::OnKeyDown)
            .Property("OnMouseDown", TypeInfo_TMouseEvent(), &TControl::OnMouseDown, &TControl::OnMouseDown)
            .Build();
    return cls;
}

const TClass& TDrawGrid::StaticClass() {
    // Adds only the four events that the overrides of TDrawGrid raise; naming TCustomGrid as the
    // base links the class to the properties registered there. The event types must match the
    // arguments passed in those overrides.
    static const TClass& cls =
        TClassBuilder<TDrawGrid, TCustomGrid>("TDrawGrid")
            .Property("OnDrawCell", TypeInfo_TDrawCellEvent(), &TDrawGrid::OnDrawCell, &TDrawGrid::OnDrawCell)
            .Property("OnGetEditText", TypeInfo_TGetEditEvent(), &TDrawGrid::OnGetEditText, &TDrawGrid::OnGetEditText)
            .Property("OnSelectCell", TypeInfo_TSelectCellEvent(), &TDrawGrid::OnSelectCell, &TDrawGrid::OnSelectCell)
            .Property("OnSetEditText", TypeInfo_TSetEditEvent(), &TDrawGrid::OnSetEditText, &TDrawGrid::OnSetEditText)
            .Build();
    return cls;
}

const TClass& TInplaceEdit::StaticClass() {
    // Registers the class under TWinControl without properties of its own, as the grid creates and
    // drives the editor itself.
    static const TClass& cls = TClassBuilder<TInplaceEdit, TWinControl>("TInplaceEdit").Build();
    return cls;
}
