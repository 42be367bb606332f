#pragma once
// The demo read as assistive technology reads it, through Qt's accessibility interfaces:
// accessibility switched on, every announced event recorded with the node it names as Qt
// publishes it, and helpers that find nodes by role and name.
#include <QAccessible>
#include <QGuiApplication>

#include <functional>
#include <string>
#include <vector>

#include "EndToEndFixture.h"
#include "windowing/internal/AccessibleRegistry.h"

struct AnnouncedEvent {
    DWORD type;
    QAccessible::Role role;
    std::string name;
    std::string value;
};

class AccessibleTest : public EndToEndTest {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        Events().clear();
        FPreviousHook = SetWinEventHook(&Record);
        QAccessible::setActive(true);
    }
    void TearDown() override {
        QAccessible::setActive(false);
        SetWinEventHook(FPreviousHook);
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
    // A top-level window's node among the application's children.
    static QAccessibleInterface* TopLevel(const std::string& name) {
        QAccessibleInterface* app = QAccessible::queryAccessibleInterface(qApp);
        for (int i = 0; i < app->childCount(); ++i)
            if (QAccessibleInterface* c = app->child(i); c != nullptr && Name(c) == name) return c;
        return nullptr;
    }
    QAccessibleInterface* InspectorNode() { return TopLevel(Inspector().GetText()); }
    QAccessibleInterface* PropertyTable() {
        return Find(InspectorNode(), [](QAccessibleInterface* n) { return n->tableInterface() != nullptr; });
    }
    // The cell of the shown row called `name` (a top-level row, or a sub-row of `parent`).
    QAccessibleInterface* Cell(const std::string& name, int column, const std::string& parent = "") {
        const int row = RowIndex(name, parent);
        return row < 0 ? nullptr : PropertyTable()->tableInterface()->cellAt(row, column);
    }
    bool Announced(DWORD type, const std::function<bool(const AnnouncedEvent&)>& match) {
        for (const AnnouncedEvent& e : Events())
            if (e.type == type && match(e)) return true;
        return false;
    }

private:
    static void Record(DWORD event, HWND hwnd, LONG child) {
        QAccessibleInterface* node = AccessibleNodeFor(hwnd, child);
        Events().push_back({event, node->role(), Name(node), Text(node, QAccessible::Value)});
    }

    WinEventProc FPreviousHook;
};
