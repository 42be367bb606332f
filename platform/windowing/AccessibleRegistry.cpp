#include "windowing/internal/AccessibleRegistry.h"

#include <deque>
#include <map>
#include <optional>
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

// Removes a node from the tree, if it has one there.
std::optional<QAccessible::Id> Take(HWND hwnd, LONG child) {
    auto& nodes = Nodes();
    const auto it = nodes.find({hwnd, child});
    if (it == nodes.end()) return std::nullopt;
    const QAccessible::Id id = it->second;
    nodes.erase(it);
    return id;
}

void AnnounceGone(QAccessible::Id id) {
    if (!AccessibilityActive()) return;
    QAccessibleEvent gone(QAccessible::accessibleInterface(id), QAccessible::ObjectDestroyed);
    SendAccessibleEvent(&gone);
}

void Drop(QAccessible::Id id) {
    AnnounceGone(id);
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
    // Registering hands the node to Qt's cache, which owns it from then on; the map keeps just the
    // id.
    nodes.emplace(std::pair{hwnd, child}, QAccessible::registerAccessibleInterface(node));
    return node;
}

// Starts at child id 1, so the window's own node survives.
void ForgetAccessibleChildren(HWND hwnd) { Forget(hwnd, CHILDID_SELF + 1); }

void ForgetAccessibleChild(HWND hwnd, LONG child) {
    if (const auto id = Take(hwnd, child)) Drop(*id);
}

namespace {
// Nodes that left the tree while their window lives on, newest last. A screen reader still
// asks the node it last had the focus on (and the edit whose text it last read) about their
// place when the focus has moved on, so they answer a while, as they were; a few are kept.
std::deque<QAccessible::Id>& Retired() {
    static std::deque<QAccessible::Id> retired;
    return retired;
}
constexpr std::size_t kRetiredKept = 4;

HWND WindowOf(QAccessible::Id id) {
    auto* node = dynamic_cast<AccessibleNode*>(QAccessible::accessibleInterface(id));
    return node != nullptr ? node->hwnd : nullptr;
}
}  // namespace

void RetireAccessibleChild(HWND hwnd, LONG child) {
    const auto taken = Take(hwnd, child);
    if (!taken) return;
    const QAccessible::Id id = *taken;
    AnnounceGone(id);
    if (auto* node = dynamic_cast<AccessibleNode*>(QAccessible::accessibleInterface(id))) node->Freeze();
    auto& retired = Retired();
    retired.push_back(id);
    if (retired.size() > kRetiredKept) {
        QAccessible::deleteAccessibleInterface(retired.front());
        retired.pop_front();
    }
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
    std::erase_if(Retired(), [hwnd](QAccessible::Id id) {
        if (WindowOf(id) != hwnd) return false;
        QAccessible::deleteAccessibleInterface(id);
        return true;
    });
}

void InstallAccessibility() {
    QAccessible::installFactory(HostFactory);
    WatchAccessibilityActivation();
}
