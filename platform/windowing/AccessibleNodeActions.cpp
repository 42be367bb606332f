// A node's actions, done by the window's object (focus by the window system), and the value
// of a range.
#include "windowing/Input.h"
#include "windowing/ScrollBars.h"
#include "windowing/WindowApi.h"
#include "windowing/internal/AccessibleInfo.h"
#include "windowing/internal/AccessibleNode.h"

namespace {
struct ActionName {
    AccessibleAction action;
    QString name;
};

const std::vector<ActionName>& ActionNames() {
    static const std::vector<ActionName> names{
        {AccessibleAction::Press, QAccessibleActionInterface::pressAction()},
        // Screen readers look for a check box's action by this name; Qt's own is "Toggle".
        {AccessibleAction::Toggle, QStringLiteral("toggle")},
        {AccessibleAction::Expand, QStringLiteral("expand")},
        {AccessibleAction::Collapse, QStringLiteral("collapse")},
        {AccessibleAction::SetFocus, QAccessibleActionInterface::setFocusAction()},
    };
    return names;
}

// A window that can take the focus offers to take it, whatever its object offers.
unsigned ActionsOf(const AccessibleInfo& info, LONG childId) {
    unsigned actions = info.actions;
    if (childId == CHILDID_SELF && (info.state & STATE_SYSTEM_FOCUSABLE))
        actions |= ActionBit(AccessibleAction::SetFocus);
    return actions;
}
}  // namespace

QStringList AccessibleNode::actionNames() const {
    QStringList names;
    if (!isValid()) return names;
    const unsigned actions = ActionsOf(Info(), childId);
    for (const ActionName& a : ActionNames())
        if (actions & ActionBit(a.action)) names << a.name;
    return names;
}

void AccessibleNode::doAction(const QString& actionName) {
    if (!isValid()) return;
    const unsigned actions = ActionsOf(Info(), childId);
    for (const ActionName& a : ActionNames()) {
        if (a.name != actionName || !(actions & ActionBit(a.action))) continue;
        if (!AccessibleObjectOf(hwnd).DoAction(hwnd, childId, a.action) && a.action == AccessibleAction::SetFocus)
            ::SetFocus(hwnd);
        return;
    }
}

QStringList AccessibleNode::keyBindingsForAction(const QString&) const { return {}; }

QVariant AccessibleNode::currentValue() const { return isValid() ? QVariant(Info().position) : QVariant(); }

// Assistive technology reads ranges; moving a scroll bar stays the user's.
void AccessibleNode::setCurrentValue(const QVariant&) {}

QVariant AccessibleNode::maximumValue() const { return isValid() ? QVariant(Info().maximum) : QVariant(); }

QVariant AccessibleNode::minimumValue() const { return isValid() ? QVariant(Info().minimum) : QVariant(); }

QVariant AccessibleNode::minimumStepSize() const { return 1; }
