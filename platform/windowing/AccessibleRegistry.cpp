/*
 * Keeps one node for each window handle and child id, made on first request and handed out again
 * afterwards. Windows with a host stay out of the map, since Qt makes their nodes through the
 * factory that InstallAccessibility sets up. The other nodes last until one of the forget
 * functions announces their end and deletes them.
 */
#include "windowing/internal/AccessibleRegistry.h"

#include <map>
#include <utility>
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

// The map sorts by window and then by child id, so one window's nodes lie together and the walk
// stops at the next handle.
void Forget(HWND hwnd, LONG from) {
    auto& nodes = Nodes();
    auto it = nodes.lower_bound({hwnd, from});
    while (it != nodes.end() && it->first.first == hwnd) {
        const QAccessible::Id id = it->second;
        // The entry leaves the map before the announcement, so a lookup made meanwhile cannot find
        // the dying node. The event needs the interface alive, so deletion comes last.
        it = nodes.erase(it);
        if (AccessibilityActive()) {
            QAccessibleEvent gone(QAccessible::accessibleInterface(id), QAccessible::ObjectDestroyed);
            QAccessible::updateAccessibility(&gone);
        }
        QAccessible::deleteAccessibleInterface(id);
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

void ForgetAccessibleWindow(HWND hwnd) {
    if (!Nodes().empty()) Forget(hwnd, CHILDID_SELF);
}

void InstallAccessibility() {
    QAccessible::installFactory(HostFactory);
    WatchAccessibilityActivation();
}
