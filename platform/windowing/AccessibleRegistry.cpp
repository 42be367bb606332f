#include "windowing/internal/AccessibleRegistry.h"

#include <map>
#include <utility>
#include <vector>
#include "windowing/internal/AccessibleNode.h"
#include "windowing/internal/HostWidget.h"
#include "windowing/internal/WindowSystem.h"

namespace {
// Nodes of child windows and of drawn children; a top-level window's node belongs to its
// host widget, and Qt drops it with the widget.
std::map<std::pair<HWND, LONG>, QAccessible::Id>& Nodes() {
    static std::map<std::pair<HWND, LONG>, QAccessible::Id> nodes;
    return nodes;
}

void Drop(QAccessible::Id id) {
    if (AccessibilityActive()) {
        QAccessibleEvent gone(QAccessible::accessibleInterface(id), QAccessible::ObjectDestroyed);
        SendAccessibleEvent(&gone);
    }
    QAccessible::deleteAccessibleInterface(id);
}

void Forget(HWND hwnd, LONG from) {
    auto& nodes = Nodes();
    auto it = nodes.lower_bound({hwnd, from});
    while (it != nodes.end() && it->first.first == hwnd) {
        const QAccessible::Id id = it->second;
        it = nodes.erase(it);
        Drop(id);
    }
}

QAccessibleInterface* HostFactory(const QString&, QObject* object) {
    auto* host = dynamic_cast<HostWidget*>(object);
    return host && host->window ? new AccessibleNode(host->window, CHILDID_SELF, host) : nullptr;
}
}  // namespace

QAccessibleInterface* AccessibleNodeFor(HWND hwnd, LONG child) {
    WindowData* w = Lookup(hwnd);
    if (!w) return nullptr;
    if (child == CHILDID_SELF && w->host) return QAccessible::queryAccessibleInterface(w->host.get());
    auto& nodes = Nodes();
    if (auto it = nodes.find({hwnd, child}); it != nodes.end()) return QAccessible::accessibleInterface(it->second);
    auto* node = new AccessibleNode(hwnd, child);
    nodes.emplace(std::pair{hwnd, child}, QAccessible::registerAccessibleInterface(node));
    return node;
}

void ForgetAccessibleChildren(HWND hwnd) { Forget(hwnd, CHILDID_SELF + 1); }

void ForgetAccessibleChild(HWND hwnd, LONG child) {
    auto& nodes = Nodes();
    const auto it = nodes.find({hwnd, child});
    if (it == nodes.end()) return;
    const QAccessible::Id id = it->second;
    nodes.erase(it);
    Drop(id);
}

void RenumberAccessibleChildren(HWND hwnd, LONG first, LONG by) {
    auto& nodes = Nodes();
    std::vector<std::pair<LONG, QAccessible::Id>> moved;
    for (auto it = nodes.lower_bound({hwnd, first}); it != nodes.end() && it->first.first == hwnd;) {
        moved.emplace_back(it->first.second + by, it->second);
        it = nodes.erase(it);
    }
    for (const auto& [child, id] : moved) {
        if (auto* node = dynamic_cast<AccessibleNode*>(QAccessible::accessibleInterface(id))) node->childId = child;
        nodes.emplace(std::pair{hwnd, child}, id);
    }
}

void ForgetAccessibleWindow(HWND hwnd) {
    if (!Nodes().empty()) Forget(hwnd, CHILDID_SELF);
}

void InstallAccessibility() {
    QAccessible::installFactory(HostFactory);
    WatchAccessibilityActivation();
}
