#pragma once
// The demo read as assistive technology reads it, through Qt's accessibility interfaces:
// accessibility switched on, every event handed to Qt recorded with the node it names and the
// AT-SPI signal Qt's bridge makes of it, and helpers that find nodes by role and name.
#include <QAccessible>
#include <QGuiApplication>

#include <functional>
#include <string>
#include <vector>

#include "AtSpiBridge.h"
#include "EndToEndFixture.h"
#include "windowing/internal/AccessibleRegistry.h"

struct AnnouncedEvent {
    QAccessible::Event type;
    // What a screen reader receives; empty where the bridge drops the event.
    std::string signal;
    bool lost;
    QAccessible::Id id;
    QAccessible::Role role;
    std::string name;
    std::string value;
    std::string description;
    // Text events: what was taken out and put in.
    std::string removed;
    std::string inserted;
};

class AccessibleTest : public EndToEndTest {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        Events().clear();
        FPreviousTap = SetAccessibleEventTap(&Record);
        QAccessible::setActive(true);
    }
    void TearDown() override {
        QAccessible::setActive(false);
        SetAccessibleEventTap(FPreviousTap);
        EndToEndTest::TearDown();
    }

    static std::vector<AnnouncedEvent>& Events() {
        static std::vector<AnnouncedEvent> events;
        return events;
    }
    static std::string Text(QAccessibleInterface* node, QAccessible::Text t) { return node->text(t).toStdString(); }
    static std::string Name(QAccessibleInterface* node) { return Text(node, QAccessible::Name); }

    // The first node below `root` (depth first) that matches.
    static QAccessibleInterface* Find(QAccessibleInterface* root,
                                      const std::function<bool(QAccessibleInterface*)>& match) {
        for (int i = 0; root != nullptr && i < root->childCount(); ++i) {
            QAccessibleInterface* c = root->child(i);
            if (c == nullptr) continue;
            if (match(c)) return c;
            if (QAccessibleInterface* found = Find(c, match)) return found;
        }
        return nullptr;
    }
    static QAccessibleInterface* Find(QAccessibleInterface* root, QAccessible::Role role, const std::string& name) {
        return Find(root, [&](QAccessibleInterface* n) { return n->role() == role && Name(n) == name; });
    }
    // Every node below `root` that says it has the focus.
    static std::vector<QAccessibleInterface*> Focused(QAccessibleInterface* root) {
        std::vector<QAccessibleInterface*> focused;
        Find(root, [&](QAccessibleInterface* n) {
            if (n->state().focused) focused.push_back(n);
            return false;
        });
        return focused;
    }
    // A top-level window's node among the application's children.
    static QAccessibleInterface* TopLevel(const std::string& name) {
        QAccessibleInterface* app = QAccessible::queryAccessibleInterface(qApp);
        for (int i = 0; i < app->childCount(); ++i)
            if (QAccessibleInterface* c = app->child(i); c != nullptr && Name(c) == name) return c;
        return nullptr;
    }
    QAccessibleInterface* InspectorNode() { return TopLevel(Inspector().GetText()); }
    QAccessibleInterface* PropertyTable() {
        return Find(InspectorNode(),
                    [](QAccessibleInterface* n) { return n->tableInterface() != nullptr && !n->state().invisible; });
    }
    // The cell of the shown row called `name` (a top-level row, or a sub-row of `parent`).
    QAccessibleInterface* Cell(const std::string& name, int column, const std::string& parent = "") {
        const int row = RowIndex(name, parent);
        return row < 0 ? nullptr : PropertyTable()->tableInterface()->cellAt(row, column);
    }
    // The node of a window of ours.
    static QAccessibleInterface* NodeOf(TWinControl& control) {
        return AccessibleNodeFor(control.Handle(), CHILDID_SELF);
    }
    // Whether a screen reader received this signal for an event that matches.
    bool Received(const std::string& signal, const std::function<bool(const AnnouncedEvent&)>& match = {}) {
        return Count(signal, match) > 0;
    }
    int Count(const std::string& signal, const std::function<bool(const AnnouncedEvent&)>& match = {}) {
        int count = 0;
        for (const AnnouncedEvent& e : Events())
            if (e.signal == signal && (!match || match(e))) ++count;
        return count;
    }
    // Events handed to Qt that its bridge drops: none should be.
    std::vector<std::string> Dropped() {
        std::vector<std::string> dropped;
        for (const AnnouncedEvent& e : Events())
            if (e.lost) dropped.push_back(std::to_string(int(e.type)) + " " + e.name);
        return dropped;
    }

private:
    static void Record(QAccessibleEvent* event) {
        QAccessibleInterface* node = event->accessibleInterface();
        AnnouncedEvent e{event->type(),
                         AtSpiSignal(event),
                         LostOnTheWay(event),
                         node != nullptr ? QAccessible::uniqueId(node) : 0,
                         QAccessible::NoRole,
                         {},
                         {},
                         {},
                         {},
                         {}};
        if (node != nullptr && node->isValid()) {
            e.role = node->role();
            e.name = Name(node);
            e.value = Text(node, QAccessible::Value);
            e.description = Text(node, QAccessible::Description);
        }
        if (event->type() == QAccessible::TextInserted)
            e.inserted = static_cast<QAccessibleTextInsertEvent*>(event)->textInserted().toStdString();
        if (event->type() == QAccessible::TextRemoved)
            e.removed = static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved().toStdString();
        if (event->type() == QAccessible::TextUpdated) {
            e.inserted = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted().toStdString();
            e.removed = static_cast<QAccessibleTextUpdateEvent*>(event)->textRemoved().toStdString();
        }
        Events().push_back(std::move(e));
    }

    AccessibleEventTap FPreviousTap;
};
