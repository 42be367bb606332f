/*
 * Looks at the demo's form and its inspector through Qt's accessibility nodes and compares what
 * they report with the controls and grid rows behind them. A test usually clicks a control on the
 * form so that the inspector shows it, acts by mouse, key or a node's own action, and then looks
 * the nodes up again, since rows and editors come and go. The recorded events are cleared just
 * before a step whose announcements matter, so that older ones cannot satisfy the check.
 */
#include <QAccessibleInterface>

#include <set>
#include <utility>

#include "AccessibleFixture.h"
#include "controls/StdCtrls.h"

using RoleAndName = std::pair<QAccessible::Role, std::string>;

TEST_F(AccessibleTest, MainWindowShowsItsSixControlsWithRolesNamesAndActions) {
    QAccessibleInterface* form = TopLevel("Form1");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->role(), QAccessible::Window);
    // Collecting the children in a set leaves their order out of the comparison.
    std::set<RoleAndName> children;
    for (int i = 0; i < form->childCount(); ++i) children.insert({form->child(i)->role(), Name(form->child(i))});
    const std::set<RoleAndName> expected{
        {QAccessible::Button, "Button1"},    {QAccessible::Pane, "Panel1"},         {QAccessible::Button, "Move Image"},
        {QAccessible::StaticText, "Label1"}, {QAccessible::Button, "SpeedButton1"}, {QAccessible::Graphic, "Image1"},
    };
    EXPECT_EQ(children, expected);

    // Windowed and windowless controls sit where they show on the screen.
    for (TControl* control : std::vector<TControl*>{Form->Button1, Form->Image1}) {
        // Left and Top count from the parent's client area, while a node reports screen
        // coordinates, so the origin is converted first.
        const POINT origin = control->GetParent()->ClientToScreen({control->GetLeft(), control->GetTop()});
        QAccessibleInterface* node = Find(form, [&](QAccessibleInterface* n) { return Name(n) == control->GetName(); });
        ASSERT_NE(node, nullptr) << control->GetName();
        EXPECT_EQ(node->rect(), QRect(origin.x, origin.y, control->GetWidth(), control->GetHeight()))
            << control->GetName();
        EXPECT_TRUE(node->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
    EXPECT_TRUE(Find(form, QAccessible::Button, "Button1")->state().focusable);

    // Pressing a windowless button through its action clicks it: the inspector takes it,
    // and its new title and rows are announced.
    Events().clear();
    Find(form, QAccessible::Button, "SpeedButton1")
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    // Work queued by the click has to run before the inspector and the events are looked at.
    UiDriver::ProcessMessages();
    EXPECT_EQ(Inspected(), Form->SpeedButton1);
    // The title is read after the click, so the event must carry the new one.
    const std::string title = Inspector().GetText();
    EXPECT_TRUE(Announced(EVENT_OBJECT_NAMECHANGE,
                          [&](const AnnouncedEvent& e) { return e.role == QAccessible::Window && e.name == title; }));
    EXPECT_TRUE(Announced(EVENT_OBJECT_REORDER, [](const AnnouncedEvent& e) { return e.role == QAccessible::Tree; }));
}

TEST_F(AccessibleTest, InspectorShowsTheComponentListTheTabsAndButton1sRows) {
    ClickOn(Form->Button1);
    QAccessibleInterface* inspector = InspectorNode();
    ASSERT_NE(inspector, nullptr);

    QAccessibleInterface* combo =
        Find(inspector, [](QAccessibleInterface* n) { return n->role() == QAccessible::ComboBox; });
    ASSERT_NE(combo, nullptr);
    TComboBox& components = *Inspector().Components;
    EXPECT_EQ(Text(combo, QAccessible::Value), components.GetItems()->Strings(components.GetItemIndex()));
    // The counts must agree before the selected index is used to fetch a child.
    ASSERT_EQ(combo->childCount(), ListedCount());
    EXPECT_TRUE(combo->child(components.GetItemIndex())->state().selected);

    QAccessibleInterface* tabs =
        Find(inspector, [](QAccessibleInterface* n) { return n->role() == QAccessible::PageTabList; });
    ASSERT_NE(tabs, nullptr);
    std::vector<std::string> tabNames;
    // Children with other roles are passed over, so that the names are those of the tabs alone.
    for (int i = 0; i < tabs->childCount(); ++i)
        if (tabs->child(i)->role() == QAccessible::PageTab) tabNames.push_back(Name(tabs->child(i)));
    EXPECT_EQ(tabNames, (std::vector<std::string>{"属性", "事件"}));
    EXPECT_TRUE(tabs->child(0)->state().selected);
    EXPECT_FALSE(tabs->child(1)->state().selected);

    QAccessibleInterface* table = PropertyTable();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->tableInterface()->columnCount(), 2);
    // Stopping here on a mismatch keeps the loop below from asking for cells that do not exist.
    ASSERT_EQ(table->tableInterface()->rowCount(), Grid().VisibleRows().Count());
    for (int row = 0; row < Grid().VisibleRows().Count(); ++row) {
        QAccessibleInterface* name = table->tableInterface()->cellAt(row, 0);
        QAccessibleInterface* value = table->tableInterface()->cellAt(row, 1);
        // The name cell of a row is the tree item; focus, opening and closing are reported there,
        // while the value sits in column 1.
        EXPECT_EQ(name->role(), QAccessible::TreeItem);
        EXPECT_EQ(Name(name), Grid().RowAt(row)->Name);
        EXPECT_EQ(Name(value), Grid().RowAt(row)->ValueText) << Grid().RowAt(row)->Name;
        EXPECT_EQ(value->tableCellInterface()->rowIndex(), row);
        EXPECT_EQ(value->tableCellInterface()->columnIndex(), 1);
    }
    EXPECT_EQ(Name(Cell("Caption", 1)), "Button1");
    // A Boolean row shows its value as a check state as well; a text row such as Caption must not
    // offer one.
    EXPECT_TRUE(Cell("Enabled", 1)->state().checkable);
    EXPECT_TRUE(Cell("Enabled", 1)->state().checked);
    EXPECT_FALSE(Cell("Caption", 1)->state().checkable);
    // The nesting depth is given in the description of the name cell, counted from 0 for top rows.
    EXPECT_EQ(Text(Cell("Caption", 0), QAccessible::Description), "level 0");
}

TEST_F(AccessibleTest, FontOpensAndClosesThroughItsActionsWithSubRowsAtLevelOne) {
    ClickOn(Form->Button1);
    QAccessibleInterface* font = Cell("Font", 0);
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->state().expandable);
    EXPECT_TRUE(font->state().collapsed);
    // Taken while Font is closed, as the base for the row counts after opening and after closing.
    const int before = PropertyTable()->tableInterface()->rowCount();

    Events().clear();
    font->actionInterface()->doAction(QStringLiteral("expand"));
    UiDriver::ProcessMessages();
    // Rows appearing inside the table are announced as a reorder of the tree.
    EXPECT_TRUE(Announced(EVENT_OBJECT_REORDER, [](const AnnouncedEvent& e) { return e.role == QAccessible::Tree; }));
    const int count = Grid().RowAt(RowIndex("Font"))->SubRows.Count();
    // With no sub-rows the loop below would check nothing and the test would still pass.
    ASSERT_GT(count, 0);
    EXPECT_EQ(PropertyTable()->tableInterface()->rowCount(), before + count);
    EXPECT_TRUE(Cell("Font", 0)->state().expanded);
    // Sub-rows follow their parent directly, so sub-row i is at the index of Font plus i.
    for (int i = 1; i <= count; ++i) {
        QAccessibleInterface* sub = PropertyTable()->tableInterface()->cellAt(RowIndex("Font") + i, 0);
        EXPECT_EQ(Name(sub), Grid().RowAt(RowIndex("Font") + i)->Name);
        EXPECT_EQ(Text(sub, QAccessible::Description), "level 1");
    }
    // The parent is given because the button has a Name property of its own, apart from the
    // font's.
    EXPECT_EQ(Name(Cell("Name", 1, "Font")), "MS Sans Serif");

    Cell("Font", 0)->actionInterface()->doAction(QStringLiteral("collapse"));
    UiDriver::ProcessMessages();
    EXPECT_EQ(PropertyTable()->tableInterface()->rowCount(), before);
    EXPECT_TRUE(Cell("Font", 0)->state().collapsed);
}

TEST_F(AccessibleTest, TypingACaptionAnnouncesTheRowValueAndTheButtonName) {
    ClickOn(Form->Button1);
    ClickValueAt(RowIndex("Caption"));
    // The editor opened by the click is the first child of the value cell it covers, and its
    // parent must lead back to that same cell.
    QAccessibleInterface* editor = Cell("Caption", 1)->child(0);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->role(), QAccessible::EditableText);
    EXPECT_TRUE(editor->state().focused);
    EXPECT_EQ(editor->parent(), Cell("Caption", 1));

    Events().clear();
    // Selects the old caption so that typing replaces it; otherwise the result would not be just
    // "OK".
    Key('A', MOD_CONTROL);
    UiDriver::Type("OK");
    UiDriver::ProcessMessages();
    // No Enter is sent: the caption reaches the button while it is being typed.
    EXPECT_EQ(Form->Button1->GetText(), "OK");
    // One edit shows in three places, and each is announced: the button's name on the form, the
    // value of the grid cell, and the text of the open editor.
    EXPECT_TRUE(Announced(EVENT_OBJECT_NAMECHANGE,
                          [](const AnnouncedEvent& e) { return e.role == QAccessible::Button && e.name == "OK"; }));
    EXPECT_TRUE(Announced(EVENT_OBJECT_VALUECHANGE,
                          [](const AnnouncedEvent& e) { return e.role == QAccessible::Cell && e.value == "OK"; }));
    EXPECT_TRUE(Announced(EVENT_OBJECT_VALUECHANGE, [](const AnnouncedEvent& e) {
        return e.role == QAccessible::EditableText && e.value == "OK";
    }));
    QAccessibleTextInterface* text = Cell("Caption", 1)->child(0)->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), "OK");
    // The caret stands behind the two typed characters.
    EXPECT_EQ(text->cursorPosition(), 2);
    EXPECT_NE(Find(TopLevel("Form1"), QAccessible::Button, "OK"), nullptr);
    UiDriver::Screenshot(Inspector().Handle(), "accessible_caption_typed");
}

TEST_F(AccessibleTest, TheFocusedRowFollowsTheArrowKeys) {
    ClickOn(Form->Button1);
    const int start = RowIndex("Caption");
    ClickValueAt(start);
    EXPECT_TRUE(Cell("Caption", 0)->state().focused);

    // Tracks the row left by each key, which must lose the focus. Going down twice and up once
    // covers both directions and a return to a row visited before.
    int previous = start;
    for (auto [key, row] :
         {std::pair{VK_DOWN, start + 1}, std::pair{VK_DOWN, start + 2}, std::pair{VK_UP, start + 1}}) {
        Events().clear();
        Key(key);
        // Stops here if the grid did not move as expected, because the checks below all rest on
        // this row.
        ASSERT_EQ(Grid().GetRow(), row);
        const std::string name = Grid().RowAt(row)->Name;
        EXPECT_TRUE(Announced(EVENT_OBJECT_FOCUS, [&](const AnnouncedEvent& e) {
            return e.role == QAccessible::TreeItem && e.name == name;
        })) << name;
        QAccessibleTableInterface* table = PropertyTable()->tableInterface();
        EXPECT_TRUE(table->cellAt(row, 0)->state().focused) << name;
        EXPECT_FALSE(table->cellAt(previous, 0)->state().focused) << name;
        // Selection goes with the focus: the current row is the one row selected.
        EXPECT_EQ(table->selectedRows(), QList<int>{row});
        previous = row;
    }
}

TEST_F(AccessibleTest, TheColourListIsAnnouncedAsItOpensAndClosesWithItsNames) {
    ClickOn(Form->Panel1);
    ClickValueAt(RowIndex("Color"));
    Events().clear();
    ClickEditorButton();
    ASSERT_TRUE(List().GetDroppedDown());
    EXPECT_TRUE(Announced(EVENT_OBJECT_SHOW, [](const AnnouncedEvent& e) { return e.role == QAccessible::List; }));
    // The open list is looked for among the application's top-level nodes, not inside the
    // inspector. Invisible lists are skipped, as a closed one may still have a node.
    QAccessibleInterface* app = QAccessible::queryAccessibleInterface(qApp);
    QAccessibleInterface* list = nullptr;
    for (int i = 0; i < app->childCount() && list == nullptr; ++i)
        if (app->child(i)->role() == QAccessible::List && !app->child(i)->state().invisible) list = app->child(i);
    ASSERT_NE(list, nullptr);
    std::vector<std::string> items;
    for (int i = 0; i < list->childCount(); ++i)
        if (list->child(i)->role() == QAccessible::ListItem) items.push_back(Name(list->child(i)));
    EXPECT_EQ(items, ListItems());
    EXPECT_NE(std::find(items.begin(), items.end(), "clRed"), items.end());

    Key(VK_ESCAPE);
    EXPECT_FALSE(List().GetDroppedDown());
    // Closing with Escape must be announced too, or a listener would go on treating the list as
    // open.
    EXPECT_TRUE(Announced(EVENT_OBJECT_HIDE, [](const AnnouncedEvent& e) { return e.role == QAccessible::List; }));
}

TEST_F(AccessibleTest, NodesOfControlsThatGoAwayAreInvalidAtOnce) {
    // Both controls are made with the form as owner but deleted by hand below, while the form and
    // its node live on.
    auto* button = new TButton(Form.get());
    button->SetParent(Form.get());
    button->SetText("Extra");
    auto* label = new TLabel(Form.get());
    label->SetParent(Form.get());
    label->SetText("Extra label");
    UiDriver::ProcessMessages();
    QAccessibleInterface* form = TopLevel("Form1");
    // Ids are kept instead of node pointers, because a pointer would dangle once its control is
    // gone, while an id can still be looked up and then yields null.
    const QAccessible::Id buttonId = QAccessible::uniqueId(Find(form, QAccessible::Button, "Extra"));
    const QAccessible::Id labelId = QAccessible::uniqueId(Find(form, QAccessible::StaticText, "Extra label"));
    ASSERT_NE(QAccessible::accessibleInterface(buttonId), nullptr);
    ASSERT_NE(QAccessible::accessibleInterface(labelId), nullptr);

    delete button;
    delete label;
    // No messages are processed after the deletes: the nodes must be gone right away, not at the
    // next turn of the event loop. The searches then walk the form's remaining children and must
    // not meet either control.
    EXPECT_EQ(QAccessible::accessibleInterface(buttonId), nullptr);
    EXPECT_EQ(QAccessible::accessibleInterface(labelId), nullptr);
    EXPECT_EQ(Find(form, QAccessible::Button, "Extra"), nullptr);
    EXPECT_EQ(Find(form, QAccessible::StaticText, "Extra label"), nullptr);
}
