#pragma once
// One node of the tree Qt publishes to assistive technology: a window of ours (child 0) or
// a child a window draws itself. The node keeps only the window's handle and the child's
// number and asks the window's accessible object every time, so it never shows stale state.
#include <QAccessibleInterface>
#include <QPointer>
#include <optional>
#include <vector>
#include "windowing/Accessibility.h"

class HostWidget;

class AccessibleNode : public QAccessibleInterface,
                       public QAccessibleActionInterface,
                       public QAccessibleTextInterface,
                       public QAccessibleValueInterface,
                       public QAccessibleTableInterface,
                       public QAccessibleTableCellInterface {
public:
    // `host`: the Qt widget that shows a top-level window, whose node this is.
    AccessibleNode(HWND hwnd, LONG childId, HostWidget* host = nullptr);

    const HWND hwnd;
    // Renumbered by the registry when children before it come or go.
    LONG childId;

    // What the window's object says of this node, screen bounds included.
    AccessibleInfo Info() const;
    // The node has left the tree: from now on it answers as it last was, in its last place,
    // without children, text or actions, for clients that still hold it.
    void Freeze();

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* node) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // Actions (AccessibleNodeActions.cpp).
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

    // A range's value (AccessibleNodeActions.cpp).
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    // An edit's text (AccessibleNodeText.cpp).
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // A table of child cells and its cells (AccessibleNodeTable.cpp).
    QAccessibleInterface* caption() const override;
    QAccessibleInterface* summary() const override;
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent* event) override;
    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override;
    int rowExtent() const override;
    QAccessibleInterface* table() const override;

private:
    // Child windows listed under this node: a window's own, less those shown inside one of
    // its children; a child's: the window shown inside it.
    std::vector<HWND> ChildWindows() const;
    // Columns of the table this node is (child 0) or is a cell of; 0 when none.
    int TableColumns() const;
    // The edit's text as Qt counts it.
    QString EditText() const;

    QPointer<HostWidget> FHost;
    std::optional<AccessibleInfo> FFrozen;
    QAccessible::Id FFrozenParent = 0;

public:
    // An edit's text and caret as last announced, from which its changes are worked out.
    struct AnnouncedText {
        bool known = false;
        QString text;
        int caret = 0;
    };
    AnnouncedText announced;
};
