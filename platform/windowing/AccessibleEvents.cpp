// Announcements: the window system's events turned into Qt's accessibility events, sent only
// while assistive technology listens.
#include <QAccessible>
#include <utility>
#include "windowing/internal/AccessibleNode.h"
#include "windowing/internal/AccessibleRegistry.h"

namespace {
void Announce(QAccessibleInterface* node, QAccessible::Event type) {
    QAccessibleEvent event(node, type);
    QAccessible::updateAccessibility(&event);
}

// A table's cells are addressed by row and column, so it reports a model reset; other nodes report
// reordered children.
void AnnounceChildrenChanged(QAccessibleInterface* node) {
    if (node->tableInterface()) {
        QAccessibleTableModelChangeEvent event(node, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&event);
    } else {
        Announce(node, QAccessible::ObjectReorder);
    }
}

void AnnounceStateChange(QAccessibleInterface* node) {
    QAccessible::State changed;
    // The flags name the states that may have changed, not their new values. The caller does not
    // say which one did, so all candidates are set and a listener reads the current state from the
    // node. Focus is left out, having its own event.
    changed.checked = changed.expanded = changed.collapsed = changed.pressed = changed.selected = true;
    changed.disabled = changed.invisible = true;
    QAccessibleStateChangeEvent event(node, changed);
    QAccessible::updateAccessibility(&event);
}

void AnnounceValueChange(QAccessibleInterface* node) {
    // A node with a range reports its number, any other its value text.
    const QAccessibleValueInterface* range = node->valueInterface();
    QAccessibleValueChangeEvent event(node, range ? range->currentValue() : QVariant(node->text(QAccessible::Value)));
    QAccessible::updateAccessibility(&event);
}
}  // namespace

namespace {
// Qt switches accessibility on when assistive technology connects (or a test asks for it).
class ActivationWatch final : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool value) override { active = value; }
    bool active = false;
};

// Built on first use, so that code running during static initialisation can already ask.
ActivationWatch& Watch() {
    static ActivationWatch watch;
    return watch;
}

WinEventProc& Hook() {
    static WinEventProc hook;
    return hook;
}
}  // namespace

void WatchAccessibilityActivation() { QAccessible::installActivationObserver(&Watch()); }

// The observer's flag alone would miss an activation from before it was installed.
bool AccessibilityActive() { return Watch().active || QAccessible::isActive(); }

void NotifyWinEvent(DWORD event, HWND hwnd, LONG child) {
    // Nodes made earlier must not keep numbers that now mean other children.
    if (event == EVENT_OBJECT_REORDER) ForgetAccessibleChildren(hwnd);
    // The children are forgotten before this test: otherwise a reorder while nobody listens would
    // leave stale nodes for a later listener.
    if (!AccessibilityActive()) return;
    QAccessibleInterface* node = AccessibleNodeFor(hwnd, child);
    if (!node || !node->isValid()) return;
    // An edit's window text is its value, not its name.
    if (event == EVENT_OBJECT_NAMECHANGE && node->role() == QAccessible::EditableText) event = EVENT_OBJECT_VALUECHANGE;
    switch (event) {
        case EVENT_OBJECT_SHOW: Announce(node, QAccessible::ObjectShow); break;
        case EVENT_OBJECT_HIDE: Announce(node, QAccessible::ObjectHide); break;
        case EVENT_OBJECT_REORDER: AnnounceChildrenChanged(node); break;
        case EVENT_OBJECT_FOCUS: Announce(node, QAccessible::Focus); break;
        case EVENT_OBJECT_STATECHANGE: AnnounceStateChange(node); break;
        case EVENT_OBJECT_NAMECHANGE: Announce(node, QAccessible::NameChanged); break;
        case EVENT_OBJECT_VALUECHANGE: AnnounceValueChange(node); break;
        default: break;
    }
    // The hook gets the event as changed above: a renamed edit arrives as
    // EVENT_OBJECT_VALUECHANGE. Without a valid node it is not called.
    if (Hook()) Hook()(event, hwnd, child);
}

// Returning the previous hook lets a caller put it back; an empty function switches the hook off.
WinEventProc SetWinEventHook(WinEventProc hook) { return std::exchange(Hook(), std::move(hook)); }
