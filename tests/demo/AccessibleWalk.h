#pragma once
// Reads every node of the program's accessibility tree as assistive technology does and
// checks that the tree holds together: each child names its parent and knows its own place,
// and a table has a cell at each row and column that knows where it stands.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QGuiApplication>

// The number of nodes read below `node` (itself included).
inline int WalkAccessibleNode(QAccessibleInterface* node) {
    int count = 1;
    node->text(QAccessible::Name);
    node->text(QAccessible::Value);
    node->text(QAccessible::Description);
    node->state();
    node->rect();
    if (QAccessibleActionInterface* actions = node->actionInterface()) actions->actionNames();
    if (QAccessibleTextInterface* text = node->textInterface()) {
        const int length = text->characterCount();
        EXPECT_EQ(text->text(0, length).size(), length);
        EXPECT_LE(text->cursorPosition(), length);
    }
    if (QAccessibleValueInterface* value = node->valueInterface()) {
        EXPECT_LE(value->minimumValue().toInt(), value->currentValue().toInt());
        EXPECT_LE(value->currentValue().toInt(),
                  std::max(value->maximumValue().toInt(), value->minimumValue().toInt()));
    }
    if (QAccessibleTableInterface* table = node->tableInterface()) {
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column) {
                QAccessibleInterface* cell = table->cellAt(row, column);
                if (cell == nullptr || cell->tableCellInterface() == nullptr) {
                    ADD_FAILURE() << "no cell at " << row << ", " << column;
                    return count;
                }
                EXPECT_EQ(cell->tableCellInterface()->rowIndex(), row);
                EXPECT_EQ(cell->tableCellInterface()->columnIndex(), column);
            }
    }
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child == nullptr) {
            ADD_FAILURE() << "child " << i << " of " << node->text(QAccessible::Name).toStdString() << " is missing";
            continue;
        }
        EXPECT_EQ(child->parent(), node) << child->text(QAccessible::Name).toStdString();
        EXPECT_EQ(node->indexOfChild(child), i) << child->text(QAccessible::Name).toStdString();
        count += WalkAccessibleNode(child);
    }
    return count;
}

// Walks every top-level window's tree; returns the nodes read.
inline int WalkAccessibleTree() {
    QAccessibleInterface* app = QAccessible::queryAccessibleInterface(qApp);
    int count = 0;
    for (int i = 0; i < app->childCount(); ++i)
        if (QAccessibleInterface* window = app->child(i)) count += WalkAccessibleNode(window);
    return count;
}
