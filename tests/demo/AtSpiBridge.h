#pragma once
// What Qt 6.4's AT-SPI bridge (as Debian 12 ships it) makes of an accessibility event: the
// AT-SPI signal a screen reader receives, or nothing where the bridge drops the event. Tests
// read the program's events through this, so that an event the bridge would drop counts as
// not sent.
#include <QAccessible>
#include <string>

inline std::string AtSpiSignal(QAccessibleEvent* event) {
    QAccessibleInterface* node = event->accessibleInterface();
    switch (event->type()) {
        case QAccessible::ObjectCreated: return "children-changed:add";
        // Sent with a signature that clients refuse.
        case QAccessible::ObjectReorder: return "";
        case QAccessible::ObjectDestroyed: return node != nullptr && node->isValid() ? "children-changed:remove" : "";
        case QAccessible::ObjectShow:
        case QAccessible::ObjectHide: return "state-changed:showing";
        case QAccessible::NameChanged: return "property-change:accessible-name";
        case QAccessible::DescriptionChanged: return "property-change:accessible-description";
        case QAccessible::Focus: return "focus";
        case QAccessible::TextInserted: return node != nullptr && node->textInterface() ? "text-changed:insert" : "";
        case QAccessible::TextRemoved: return node != nullptr && node->textInterface() ? "text-changed:delete" : "";
        case QAccessible::TextUpdated:
            return node != nullptr && node->textInterface() ? "text-changed:delete+insert" : "";
        case QAccessible::TextCaretMoved: return node != nullptr && node->textInterface() ? "text-caret-moved" : "";
        case QAccessible::ValueChanged:
            // Only ranges and combo boxes; for anything else the bridge logs a warning.
            if (node != nullptr && node->valueInterface()) return "property-change:accessible-value";
            if (node != nullptr && node->role() == QAccessible::ComboBox) return "property-change:accessible-name";
            return "";
        case QAccessible::SelectionAdd:
        case QAccessible::SelectionRemove:
        case QAccessible::Selection: return "state-changed:selected";
        case QAccessible::StateChanged: {
            // The first of these that is flagged, and no other.
            const QAccessible::State changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
            if (changed.checked) return "state-changed:checked";
            if (changed.active) return "state-changed:active";
            if (changed.disabled) return "state-changed:enabled";
            return "";
        }
        default: return "";  // table model changes among them
    }
}

// An event the program meant for screen readers that the bridge drops. A node dropped with its
// window is no loss: the window's own node says it is gone.
inline bool LostOnTheWay(QAccessibleEvent* event) {
    return event->type() != QAccessible::ObjectDestroyed && AtSpiSignal(event).empty();
}
