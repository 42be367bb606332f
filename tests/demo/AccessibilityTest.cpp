#include <QAccessibleInterface>

#include <filesystem>
#include <set>
#include <utility>

#include "AccessibleFixture.h"
#include "controls/Buttons.h"
#include "controls/ComCtrls.h"
#include "controls/ListCtrls.h"
#include "controls/StdCtrls.h"
#include "core/RegIniFile.h"

using RoleAndName = std::pair<QAccessible::Role, std::string>;

namespace {
bool IsCell(const AnnouncedEvent& e) {
    return e.role == QAccessible::TreeItem || e.role == QAccessible::Cell || e.role == QAccessible::CheckBox;
}
}  // namespace

TEST_F(AccessibleTest, MainWindowShowsItsSixControlsWithRolesNamesAndActions) {
    QAccessibleInterface* form = TopLevel("Form1");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->role(), QAccessible::Window);
    std::set<RoleAndName> children;
    for (int i = 0; i < form->childCount(); ++i) children.insert({form->child(i)->role(), Name(form->child(i))});
    const std::set<RoleAndName> expected{
        {QAccessible::Button, "Button1"},    {QAccessible::Pane, "Panel1"},         {QAccessible::Button, "Move Image"},
        {QAccessible::StaticText, "Label1"}, {QAccessible::Button, "SpeedButton1"}, {QAccessible::Graphic, "Image1"},
    };
    EXPECT_EQ(children, expected);

    // Windowed and windowless controls sit where they show on the screen.
    for (TControl* control : std::vector<TControl*>{Form->Button1, Form->Image1}) {
        const POINT origin = control->GetParent()->ClientToScreen({control->GetLeft(), control->GetTop()});
        QAccessibleInterface* node = Find(form, [&](QAccessibleInterface* n) { return Name(n) == control->GetName(); });
        ASSERT_NE(node, nullptr) << control->GetName();
        EXPECT_EQ(node->rect(), QRect(origin.x, origin.y, control->GetWidth(), control->GetHeight()))
            << control->GetName();
        EXPECT_TRUE(node->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
    EXPECT_TRUE(Find(form, QAccessible::Button, "Button1")->state().focusable);

    // Pressing a windowless button through its action clicks it: the inspector takes it,
    // and its new title and rows are announced, each row as a child added (before: as a table
    // reset, which the bridge drops).
    Events().clear();
    Find(form, QAccessible::Button, "SpeedButton1")
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    UiDriver::ProcessMessages();
    EXPECT_EQ(Inspected(), Form->SpeedButton1);
    const std::string title = Inspector().GetText();
    EXPECT_TRUE(Received("property-change:accessible-name",
                         [&](const AnnouncedEvent& e) { return e.role == QAccessible::Window && e.name == title; }));
    EXPECT_GE(Count("children-changed:add", [](const AnnouncedEvent& e) { return e.role == QAccessible::TreeItem; }),
              Grid().VisibleRows().Count());
    EXPECT_EQ(Dropped(), std::vector<std::string>{});
}

// Before: every state was flagged at once and the bridge passed on only "checked", so
// disabling the speed button reached screen readers as "checked (0)".
TEST_F(AccessibleTest, AStateChangeNamesOnlyTheStateThatChanged) {
    ClickOn(Form->SpeedButton1);
    ClickValueAt(RowIndex("Caption"));
    const QAccessible::Id speedButton =
        QAccessible::uniqueId(Find(TopLevel("Form1"), QAccessible::Button, "SpeedButton1"));
    Events().clear();
    for (int guard = 0; Grid().GetRow() != RowIndex("Enabled") && guard < 50; ++guard) Key(VK_DOWN);
    Key(VK_SPACE);
    ASSERT_FALSE(Form->SpeedButton1->GetEnabled());
    EXPECT_EQ(Count("state-changed:enabled", [&](const AnnouncedEvent& e) { return e.id == speedButton; }), 1);
    EXPECT_FALSE(Received("state-changed:checked", [&](const AnnouncedEvent& e) { return e.id == speedButton; }));
    // The row's check box says its own change.
    EXPECT_TRUE(Received("state-changed:checked", [](const AnnouncedEvent& e) {
        return e.role == QAccessible::CheckBox && e.name == "Enabled";
    }));

    // A windowed control too.
    ClickOn(Form->Button1);
    ClickValueAt(RowIndex("Caption"));
    Events().clear();
    for (int guard = 0; Grid().GetRow() != RowIndex("Enabled") && guard < 50; ++guard) Key(VK_DOWN);
    Key(VK_SPACE);
    ASSERT_FALSE(Form->Button1->GetEnabled());
    const QAccessible::Id button = QAccessible::uniqueId(NodeOf(*Form->Button1));
    EXPECT_EQ(Count("state-changed:enabled", [&](const AnnouncedEvent& e) { return e.id == button; }), 1);
    EXPECT_EQ(Dropped(), std::vector<std::string>{});
}

// Before: the component list and the tab list had no name, Boolean values were cells with an
// action named "Toggle", levels started at 0 and an empty value had no name at all.
TEST_F(AccessibleTest, InspectorShowsTheNamedComponentListTabsAndButton1sRows) {
    ClickOn(Form->Button1);
    QAccessibleInterface* inspector = InspectorNode();
    ASSERT_NE(inspector, nullptr);

    QAccessibleInterface* combo =
        Find(inspector, [](QAccessibleInterface* n) { return n->role() == QAccessible::ComboBox; });
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(Name(combo), "组件");
    TComboBox& components = *Inspector().Components;
    const std::string current = components.GetItems()->Strings(components.GetItemIndex());
    EXPECT_EQ(Text(combo, QAccessible::Value), current);
    // Screen readers read a combo box's value from its text.
    QAccessibleTextInterface* shown = combo->textInterface();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(0, shown->characterCount()).toStdString(), current);
    ASSERT_EQ(combo->childCount(), ListedCount());
    EXPECT_TRUE(combo->child(components.GetItemIndex())->state().selected);

    QAccessibleInterface* tabs =
        Find(inspector, [](QAccessibleInterface* n) { return n->role() == QAccessible::PageTabList; });
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(Name(tabs), "页面");
    std::vector<std::string> tabNames;
    for (int i = 0; i < tabs->childCount(); ++i)
        if (tabs->child(i)->role() == QAccessible::PageTab) tabNames.push_back(Name(tabs->child(i)));
    EXPECT_EQ(tabNames, (std::vector<std::string>{"属性", "事件"}));
    EXPECT_TRUE(tabs->child(0)->state().selected);
    EXPECT_FALSE(tabs->child(1)->state().selected);

    QAccessibleInterface* table = PropertyTable();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->tableInterface()->columnCount(), 2);
    ASSERT_EQ(table->tableInterface()->rowCount(), Grid().VisibleRows().Count());
    for (int row = 0; row < Grid().VisibleRows().Count(); ++row) {
        TPropObject& item = *Grid().RowAt(row);
        QAccessibleInterface* name = table->tableInterface()->cellAt(row, 0);
        QAccessibleInterface* value = table->tableInterface()->cellAt(row, 1);
        EXPECT_EQ(name->role(), QAccessible::TreeItem);
        EXPECT_EQ(Name(name), item.Name);
        EXPECT_EQ(Text(name, QAccessible::Description), "level 1") << item.Name;
        EXPECT_EQ(value->tableCellInterface()->rowIndex(), row);
        EXPECT_EQ(value->tableCellInterface()->columnIndex(), 1);
        EXPECT_EQ(Text(value, QAccessible::Value), item.ValueText);
        if (item.IsBoolean) {
            // A check box named after its row, with the action screen readers look for.
            EXPECT_EQ(value->role(), QAccessible::CheckBox) << item.Name;
            EXPECT_EQ(Name(value), item.Name);
            EXPECT_TRUE(value->state().checkable);
            EXPECT_EQ(value->state().checked, item.IsTrue()) << item.Name;
            EXPECT_EQ(value->actionInterface()->actionNames(), QStringList{"toggle"} << "SetFocus");
        } else {
            EXPECT_EQ(value->role(), QAccessible::Cell) << item.Name;
            EXPECT_FALSE(value->state().checkable);
            EXPECT_EQ(Name(value), item.ValueText.empty() ? "empty" : item.ValueText) << item.Name;
        }
    }
    EXPECT_EQ(Name(Cell("Caption", 1)), "Button1");
    EXPECT_EQ(Name(Cell("Hint", 1)), "empty");
    EXPECT_TRUE(Cell("Enabled", 1)->state().checked);
}

// Before: rows went out as a table reset, which the bridge drops, after a removal for every
// row; nothing said the row had opened.
TEST_F(AccessibleTest, FontOpensAndClosesAnnouncingEachRowAddedAndRemoved) {
    ClickOn(Form->Button1);
    ClickValueAt(RowIndex("Font"));
    QAccessibleInterface* font = Cell("Font", 0);
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->state().expandable);
    EXPECT_TRUE(font->state().collapsed);
    QAccessibleInterface* editor = NodeOf(Editor());
    EXPECT_EQ(Name(editor), "Font");
    EXPECT_EQ(Text(editor, QAccessible::Description), "collapsed");
    const int before = PropertyTable()->tableInterface()->rowCount();
    // A row below Font keeps its node, which now stands further down.
    QAccessibleInterface* below = Cell("Height", 0);
    ASSERT_NE(below, nullptr);
    const int belowRow = below->tableCellInterface()->rowIndex();

    Events().clear();
    Key(VK_RIGHT, MOD_CONTROL);
    const int count = Grid().RowAt(RowIndex("Font"))->SubRows.Count();
    ASSERT_GT(count, 0);
    EXPECT_EQ(PropertyTable()->tableInterface()->rowCount(), before + count);
    EXPECT_TRUE(Cell("Font", 0)->state().expanded);
    EXPECT_EQ(Count("children-changed:add", IsCell), 2 * count);
    EXPECT_EQ(Count("children-changed:remove", IsCell), 0);
    // The bridge passes on no expanded state: the row's editor is read anew, saying it.
    EXPECT_TRUE(Received("focus", [](const AnnouncedEvent& e) {
        return e.role == QAccessible::EditableText && e.name == "Font" && e.description == "expanded";
    }));
    EXPECT_EQ(Dropped(), std::vector<std::string>{});
    EXPECT_TRUE(below->isValid());
    EXPECT_EQ(below->tableCellInterface()->rowIndex(), belowRow + count);
    EXPECT_EQ(Name(below), "Height");
    for (int i = 1; i <= count; ++i) {
        QAccessibleInterface* sub = PropertyTable()->tableInterface()->cellAt(RowIndex("Font") + i, 0);
        EXPECT_EQ(Name(sub), Grid().RowAt(RowIndex("Font") + i)->Name);
        EXPECT_EQ(Text(sub, QAccessible::Description), "level 2");
    }
    EXPECT_EQ(Name(Cell("Name", 1, "Font")), "MS Sans Serif");

    Events().clear();
    Key(VK_LEFT, MOD_CONTROL);
    EXPECT_EQ(PropertyTable()->tableInterface()->rowCount(), before);
    EXPECT_TRUE(Cell("Font", 0)->state().collapsed);
    EXPECT_EQ(Count("children-changed:remove", IsCell), 2 * count);
    EXPECT_EQ(Count("children-changed:add", IsCell), 0);
    EXPECT_TRUE(Received("focus", [](const AnnouncedEvent& e) {
        return e.role == QAccessible::EditableText && e.name == "Font" && e.description == "collapsed";
    }));
    EXPECT_EQ(below->tableCellInterface()->rowIndex(), belowRow);
    EXPECT_EQ(Name(below), "Height");
    EXPECT_EQ(Dropped(), std::vector<std::string>{});

    // Through the row's actions as well.
    Cell("Font", 0)->actionInterface()->doAction(QStringLiteral("expand"));
    UiDriver::ProcessMessages();
    EXPECT_EQ(PropertyTable()->tableInterface()->rowCount(), before + count);
    Cell("Font", 0)->actionInterface()->doAction(QStringLiteral("collapse"));
    UiDriver::ProcessMessages();
    EXPECT_EQ(PropertyTable()->tableInterface()->rowCount(), before);
}

// Before: the focus sat on the name cell while keys went to an unnamed editor, three nodes
// said they had the focus, and typing sent only value changes, which the bridge drops.
TEST_F(AccessibleTest, TypingACaptionIsReadFromTheOneFocusedEditorNamedAfterItsRow) {
    ClickOn(Form->Button1);
    ClickValueAt(RowIndex("Caption"));
    QAccessibleInterface* editor = Cell("Caption", 1)->child(0);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->role(), QAccessible::EditableText);
    EXPECT_EQ(Name(editor), "Caption");
    EXPECT_EQ(Text(editor, QAccessible::Value), "Button1");
    EXPECT_EQ(editor->parent(), Cell("Caption", 1));
    EXPECT_EQ(Focused(InspectorNode()), std::vector<QAccessibleInterface*>{editor});

    Events().clear();
    Key('A', MOD_CONTROL);
    UiDriver::Type("OK");
    UiDriver::ProcessMessages();
    EXPECT_EQ(Form->Button1->GetText(), "OK");
    // The typed text, as the editor's own change.
    std::string typed;
    for (const AnnouncedEvent& e : Events())
        if (e.name == "Caption" && e.signal.rfind("text-changed", 0) == 0) typed += e.inserted;
    EXPECT_EQ(typed, "OK");
    EXPECT_TRUE(Received("text-changed:delete+insert",
                         [](const AnnouncedEvent& e) { return e.removed == "Button1" && e.inserted == "O"; }));
    // The button's new name.
    EXPECT_TRUE(Received("property-change:accessible-name",
                         [](const AnnouncedEvent& e) { return e.role == QAccessible::Button && e.name == "OK"; }));
    QAccessibleTextInterface* text = Cell("Caption", 1)->child(0)->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), "OK");
    EXPECT_EQ(text->cursorPosition(), 2);

    // Enter commits: the value shows selected and is told whole, which screen readers read.
    Events().clear();
    Key(VK_RETURN);
    EXPECT_TRUE(Received("text-changed:delete+insert", [](const AnnouncedEvent& e) {
        return e.name == "Caption" && e.removed == "OK" && e.inserted == "OK";
    }));
    int start = 0;
    int end = 0;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(0, 2));
    Key(VK_END);

    // A caret move is read.
    Events().clear();
    Key(VK_LEFT);
    EXPECT_EQ(Count("text-caret-moved", [](const AnnouncedEvent& e) { return e.name == "Caption"; }), 1);
    EXPECT_EQ(text->cursorPosition(), 1);
    Key(VK_RIGHT, MOD_SHIFT);
    Key(VK_DELETE);
    EXPECT_TRUE(Received("text-changed:delete", [](const AnnouncedEvent& e) { return e.removed == "K"; }));

    // Emptied, the value reads as empty.
    Key('A', MOD_CONTROL);
    Key(VK_DELETE);
    EXPECT_EQ(Text(Cell("Caption", 1)->child(0), QAccessible::Description), "empty");
    EXPECT_EQ(Dropped(), std::vector<std::string>{});
    UiDriver::Screenshot(Inspector().Handle(), "accessible_caption_typed");
}

// Before: the name cell got the focus, and the editor moved between cells without a word to
// clients, whose cached tree then gave wrong row numbers.
TEST_F(AccessibleTest, TheEditorMovesWithTheCurrentRowAndClientsAreTold) {
    ClickOn(Form->Button1);
    const int start = RowIndex("Caption");
    ClickValueAt(start);
    for (int key : {VK_DOWN, VK_DOWN, VK_UP}) {
        const QAccessible::Id old = QAccessible::uniqueId(NodeOf(Editor()));
        Events().clear();
        Key(key);
        const int row = Grid().GetRow();
        const std::string name = Grid().RowAt(row)->Name;
        QAccessibleInterface* editor = NodeOf(Editor());
        // The editor left its old place and took the new one as a new node, which has the focus.
        EXPECT_TRUE(Received("children-changed:remove", [&](const AnnouncedEvent& e) { return e.id == old; }));
        EXPECT_NE(QAccessible::uniqueId(editor), old);
        // The node left behind still answers: a screen reader walks from the node it last had
        // the focus on to the new one (before: it was gone, and that walk failed).
        QAccessibleInterface* left = QAccessible::accessibleInterface(old);
        ASSERT_NE(left, nullptr);
        EXPECT_NE(left->parent(), nullptr);
        // ... as it was, so that it is not taken for the editor in its new place.
        EXPECT_NE(Name(left), name);
        EXPECT_FALSE(left->state().focused);
        EXPECT_TRUE(Received("children-changed:add",
                             [&](const AnnouncedEvent& e) { return e.id == QAccessible::uniqueId(editor); }));
        EXPECT_EQ(Count("focus"), 1);
        EXPECT_TRUE(Received("focus", [&](const AnnouncedEvent& e) {
            return e.role == QAccessible::EditableText && e.name == name;
        })) << name;
        // Loading the row is no typing: a text or caret change before the focus arrives would
        // be read as the user moving the caret in the row left behind (before: it was sent).
        for (const AnnouncedEvent& e : Events())
            EXPECT_TRUE(e.signal.rfind("text-", 0) != 0) << e.signal << " " << e.name;
        ASSERT_NE(editor->parent(), nullptr);
        EXPECT_EQ(editor->parent()->tableCellInterface()->rowIndex(), row);
        EXPECT_EQ(editor->parent()->tableCellInterface()->columnIndex(), 1);
        EXPECT_EQ(editor->parent()->parent(), PropertyTable());
        EXPECT_EQ(Focused(InspectorNode()), std::vector<QAccessibleInterface*>{editor});
        EXPECT_EQ(PropertyTable()->tableInterface()->selectedRows(), QList<int>{row});
        EXPECT_EQ(Dropped(), std::vector<std::string>{});
    }
}

// Before: Space did nothing, and a toggled value went out as a value change, which the
// bridge drops for cells.
TEST_F(AccessibleTest, SpaceOnABooleanRowIsReadAsTheFocusedCheckBoxChanging) {
    ClickOn(Form->Button1);
    ClickValueAt(RowIndex("Caption"));
    const int cancel = RowIndex("Cancel");
    Events().clear();
    for (int guard = 0; Grid().GetRow() != cancel && guard < 50; ++guard) Key(VK_UP);
    ASSERT_EQ(Grid().GetRow(), cancel);
    QAccessibleInterface* box = Cell("Cancel", 1);
    EXPECT_TRUE(Received("focus", [&](const AnnouncedEvent& e) { return e.id == QAccessible::uniqueId(box); }));
    EXPECT_EQ(Focused(InspectorNode()), std::vector<QAccessibleInterface*>{box});
    EXPECT_FALSE(box->state().checked);

    Events().clear();
    Key(VK_SPACE);
    EXPECT_TRUE(Form->Button1->GetCancel());
    EXPECT_TRUE(box->state().checked);
    EXPECT_EQ(
        Count("state-changed:checked", [&](const AnnouncedEvent& e) { return e.id == QAccessible::uniqueId(box); }), 1);
    EXPECT_EQ(Dropped(), std::vector<std::string>{});

    // Its action toggles it back.
    box->actionInterface()->doAction(QStringLiteral("toggle"));
    UiDriver::ProcessMessages();
    EXPECT_FALSE(Form->Button1->GetCancel());
    EXPECT_FALSE(box->state().checked);
}

// Before: a new value went out as a value change of its cell, which the bridge drops.
TEST_F(AccessibleTest, ValuesChangedFromTheListAndFromOutsideAreAnnounced) {
    ClickOn(Form->Panel1);
    ClickValueAt(RowIndex("Color"));
    Events().clear();
    ClickEditorButton();
    ASSERT_TRUE(List().GetDroppedDown());
    EXPECT_TRUE(Received("state-changed:showing", [](const AnnouncedEvent& e) { return e.role == QAccessible::List; }));
    QAccessibleInterface* app = QAccessible::queryAccessibleInterface(qApp);
    QAccessibleInterface* list = nullptr;
    for (int i = 0; i < app->childCount() && list == nullptr; ++i)
        if (app->child(i)->role() == QAccessible::List && !app->child(i)->state().invisible) list = app->child(i);
    ASSERT_NE(list, nullptr);
    std::vector<std::string> items;
    for (int i = 0; i < list->childCount(); ++i)
        if (list->child(i)->role() == QAccessible::ListItem) items.push_back(Name(list->child(i)));
    EXPECT_EQ(items, ListItems());
    // One of the items on show, not the current one.
    const int pick = List().GetTopIndex() + (List().GetItemIndex() == List().GetTopIndex() ? 1 : 0);
    const std::string picked = items.at(std::size_t(pick));

    // A pick puts its name into the editor, which says so.
    Events().clear();
    ClickListItem(pick);
    EXPECT_FALSE(List().GetDroppedDown());
    EXPECT_TRUE(Received("state-changed:showing", [](const AnnouncedEvent& e) { return e.role == QAccessible::List; }));
    EXPECT_TRUE(Received("text-changed:delete+insert", [&](const AnnouncedEvent& e) {
        return e.name == "Color" && picked.find(e.inserted) != std::string::npos && !e.inserted.empty();
    }));
    Key(VK_RETURN);
    EXPECT_EQ(Value("Color"), picked);

    // From the keyboard: the list's current item has the focus while the list is open, and
    // the editor has it again once the pick is in.
    Events().clear();
    Key(VK_DOWN, MOD_ALT);
    ASSERT_TRUE(List().GetDroppedDown());
    Key(VK_DOWN);
    const std::string next = List().GetItems()->Strings(List().GetItemIndex());
    EXPECT_TRUE(
        Received("focus", [&](const AnnouncedEvent& e) { return e.role == QAccessible::ListItem && e.name == next; }));
    Events().clear();
    Key(VK_RETURN);
    EXPECT_TRUE(Received(
        "focus", [](const AnnouncedEvent& e) { return e.role == QAccessible::EditableText && e.name == "Color"; }));
    Key(VK_RETURN);
    EXPECT_EQ(Value("Color"), next);

    // A colour from the dialog (settings kept apart from the user's).
    SetSettingsRoot(std::filesystem::temp_directory_path() / "accessible_settings");
    PushDialogAnswer(TDialogAnswer::AcceptColor(0x123456));
    Events().clear();
    UiDriver::DoubleClick(Editor().Handle(), {10, Editor().GetHeight() / 2});
    UiDriver::ProcessMessages();
    ASSERT_EQ(Value("Color"), "0x00123456");
    EXPECT_TRUE(Received("text-changed:delete+insert", [](const AnnouncedEvent& e) {
        return e.name == "Color" && e.inserted.find("123456") != std::string::npos;
    }));

    // Move Image changes the picture's place from the main window: the rows say their values.
    ClickOn(Form->Image1);
    const std::string left = Value("Left");
    Events().clear();
    ClickOn(Form->BitBtn1);
    ASSERT_NE(Value("Left"), left);
    EXPECT_TRUE(Received("property-change:accessible-name", [&](const AnnouncedEvent& e) {
        return e.role == QAccessible::Cell && e.name == Value("Left");
    }));
    EXPECT_EQ(Dropped(), std::vector<std::string>{});
}

// Before: the tabs could not be reached from the keyboard and a switch said nothing.
TEST_F(AccessibleTest, CtrlTabAndCtrlShiftTabSwitchPagesAndTellTheSelectedTab) {
    ClickOn(Form->Button1);
    ClickValueAt(RowIndex("Caption"));
    Grid().SetRow(0);
    Events().clear();
    Key(VK_TAB, MOD_CONTROL);
    ASSERT_EQ(Inspector().PropBook->GetActivePage(), Inspector().MethodSheet);
    EXPECT_TRUE(Received("state-changed:selected",
                         [](const AnnouncedEvent& e) { return e.role == QAccessible::PageTab && e.name == "事件"; }));
    // On its way to the page the focus passes the tab list, which stands for its selected tab.
    EXPECT_TRUE(
        Received("focus", [](const AnnouncedEvent& e) { return e.role == QAccessible::PageTab && e.name == "事件"; }));
    TMethodGrid& events = *Inspector().MethodGrid;
    const std::string first = events.RowAt(events.GetRow())->Name;
    EXPECT_TRUE(Received("focus", [&](const AnnouncedEvent& e) {
        return e.role == QAccessible::EditableText && e.name == first && e.value == "还没做";
    }));
    for (const AnnouncedEvent& e : Events()) EXPECT_TRUE(e.signal.rfind("text-", 0) != 0) << e.signal << " " << e.name;
    QAccessibleInterface* editor = NodeOf(*events.PropEditor());
    EXPECT_EQ(Focused(InspectorNode()), std::vector<QAccessibleInterface*>{editor});
    // The editor's page is the events page.
    QAccessibleInterface* page = editor;
    while (page != nullptr && page->role() != QAccessible::Pane) page = page->parent();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Name(page), "事件");

    // Back with Ctrl+Shift+Tab: the properties tab is told the same way.
    Events().clear();
    Key(VK_TAB, MOD_CONTROL | MOD_SHIFT);
    ASSERT_EQ(Inspector().PropBook->GetActivePage(), Inspector().PropSheet);
    EXPECT_TRUE(Received("state-changed:selected",
                         [](const AnnouncedEvent& e) { return e.role == QAccessible::PageTab && e.name == "属性"; }));
    EXPECT_TRUE(
        Received("focus", [](const AnnouncedEvent& e) { return e.role == QAccessible::PageTab && e.name == "属性"; }));
    EXPECT_EQ(Focused(InspectorNode()), std::vector<QAccessibleInterface*>{NodeOf(*Grid().PropEditor())});
    EXPECT_EQ(Dropped(), std::vector<std::string>{});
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
