/*
 * Answers Qt's accessibility queries for one window or one drawn child, identified by hwnd and
 * childId. Descriptions are not cached: Info() asks DescribeAccessible each time, until Freeze()
 * puts a fixed copy in its place for a node that has left the tree. The methods parent(), child(),
 * childCount() and indexOfChild() must agree on one layout: drawn children first, by number, then
 * the child windows that no drawn child holds. A held window hangs beneath the drawn child that
 * holds it. Neighbouring nodes come from AccessibleNodeFor, which hands out the registered node of
 * a place again.
 */
#include "windowing/internal/AccessibleNode.h"

#include <QApplication>
#include "windowing/internal/AccessibleInfo.h"
#include "windowing/internal/AccessibleRegistry.h"
#include "windowing/internal/HostWidget.h"
#include "windowing/internal/WindowSystem.h"

namespace {
QAccessible::Role RoleOf(AccessibleRole role, LONG childId, int tableColumns) {
    switch (role) {
        case AccessibleRole::Client: return QAccessible::Client;
        case AccessibleRole::Window: return QAccessible::Window;
        case AccessibleRole::Dialog: return QAccessible::Dialog;
        case AccessibleRole::Pane: return QAccessible::Pane;
        case AccessibleRole::Grouping: return QAccessible::Grouping;
        case AccessibleRole::PushButton: return QAccessible::Button;
        case AccessibleRole::CheckBox: return QAccessible::CheckBox;
        case AccessibleRole::RadioButton: return QAccessible::RadioButton;
        case AccessibleRole::Edit: return QAccessible::EditableText;
        case AccessibleRole::List: return QAccessible::List;
        case AccessibleRole::ListItem: return QAccessible::ListItem;
        case AccessibleRole::ComboBox: return QAccessible::ComboBox;
        case AccessibleRole::PageTabList: return QAccessible::PageTabList;
        case AccessibleRole::PageTab: return QAccessible::PageTab;
        case AccessibleRole::ScrollBar: return QAccessible::ScrollBar;
        case AccessibleRole::StaticText: return QAccessible::StaticText;
        case AccessibleRole::Graphic: return QAccessible::Graphic;
        case AccessibleRole::TreeTable: return QAccessible::Tree;
        // With 3 columns, children 1, 4 and 7 start a row and become tree items, while 2 and 3
        // stay cells. Zero columns is tested first, which also keeps the remainder from dividing
        // by zero.
        case AccessibleRole::Cell:
            // A tree table's first column holds the tree's items.
            return tableColumns > 0 && (childId - 1) % tableColumns == 0 ? QAccessible::TreeItem : QAccessible::Cell;
    }
    return QAccessible::Client;
}

bool IsEdit(const AccessibleInfo& info) { return info.role == AccessibleRole::Edit; }
// A combo box shows its current item's text: screen readers read that as its value, and its
// name as its label.
bool HasText(const AccessibleInfo& info) { return IsEdit(info) || info.role == AccessibleRole::ComboBox; }
}  // namespace

AccessibleNode::AccessibleNode(HWND h, LONG c, HostWidget* host) : hwnd(h), childId(c), FHost(host) {}

AccessibleInfo AccessibleNode::Info() const { return FFrozen ? *FFrozen : DescribeAccessible(hwnd, childId); }

void AccessibleNode::Freeze() {
    // A second call keeps the first copy, and a node that is no longer valid has nothing worth
    // copying.
    if (FFrozen || !isValid()) return;
    // Found before FFrozen is set, because parent() answers from FFrozenParent afterwards. The id
    // is kept rather than the pointer, so a parent deleted later is looked up as null instead of
    // being left dangling.
    QAccessibleInterface* place = parent();
    FFrozenParent = place != nullptr ? QAccessible::uniqueId(place) : 0;
    AccessibleInfo info = Info();
    // The copy no longer changes, so a focus flag left in it would claim the focus for as long as
    // the node is kept.
    info.state &= ~STATE_SYSTEM_FOCUSED;
    // Nowhere on the screen: a client that compares places does not take the node for its
    // successor.
    info.bounds = {};
    FFrozen = info;
}

bool AccessibleNode::isValid() const {
    // A frozen node stays valid while its window exists, even if its number now lies beyond the
    // drawn children.
    if (FFrozen) return Lookup(hwnd) != nullptr;
    if (FHost) return FHost->window == hwnd;
    return Lookup(hwnd) && (childId == CHILDID_SELF || childId <= DrawnChildCount(hwnd));
}

QObject* AccessibleNode::object() const { return FHost; }

QWindow* AccessibleNode::window() const {
    WindowData* w = Lookup(hwnd);
    WindowData* top = w ? TopLevelOf(w) : nullptr;
    return top && top->host ? top->host->windowHandle() : nullptr;
}

std::vector<HWND> AccessibleNode::ChildWindows() const {
    std::vector<HWND> windows;
    if (!isValid()) return windows;
    if (childId != CHILDID_SELF) {
        const AccessibleInfo info = Info();
        // A drawn child has at most one child window: the one its description names, and only
        // while that is still a direct child of this window.
        if (WindowData* inner = Lookup(info.window); inner && inner->parent == hwnd) windows.push_back(inner);
        return windows;
    }
    WindowData* w = Lookup(hwnd);
    // Spares describing each drawn child when there is no window to sort out.
    if (w->children.empty()) return windows;
    std::vector<HWND> held;
    // Only the object's own children are asked, as scroll bars hold no windows. Windows found here
    // are left out below, or they would appear twice in the tree.
    const int count = AccessibleObjectOf(hwnd).ChildCount(hwnd);
    for (LONG i = 1; i <= count; ++i)
        if (HWND inner = DescribeAccessible(hwnd, i).window) held.push_back(inner);
    // Bottom of the z-order first: the order the windows were made in.
    for (auto it = w->children.rbegin(); it != w->children.rend(); ++it)
        if (std::find(held.begin(), held.end(), *it) == held.end()) windows.push_back(*it);
    return windows;
}

QAccessibleInterface* AccessibleNode::parent() const {
    WindowData* w = Lookup(hwnd);
    if (!w || !isValid()) return nullptr;
    if (FFrozen) {
        // The saved parent may have been deleted since, and the application then takes its place.
        QAccessibleInterface* place = FFrozenParent ? QAccessible::accessibleInterface(FFrozenParent) : nullptr;
        return place != nullptr ? place : QAccessible::queryAccessibleInterface(qApp);
    }
    if (childId != CHILDID_SELF) return AccessibleNodeFor(hwnd, CHILDID_SELF);
    if (!w->parent) return QAccessible::queryAccessibleInterface(qApp);
    // The reverse of ChildWindows(): if the parent's drawn child 2 names this window, that child
    // is the parent, otherwise the parent window itself is.
    const int count = AccessibleObjectOf(w->parent).ChildCount(w->parent);
    for (LONG i = 1; i <= count; ++i)
        if (DescribeAccessible(w->parent, i).window == hwnd) return AccessibleNodeFor(w->parent, i);
    return AccessibleNodeFor(w->parent, CHILDID_SELF);
}

int AccessibleNode::childCount() const {
    if (!isValid() || FFrozen) return 0;
    const int drawn = childId == CHILDID_SELF ? DrawnChildCount(hwnd) : 0;
    return drawn + int(ChildWindows().size());
}

QAccessibleInterface* AccessibleNode::child(int index) const {
    if (index < 0 || !isValid() || FFrozen) return nullptr;
    const int drawn = childId == CHILDID_SELF ? DrawnChildCount(hwnd) : 0;
    // Indexes start at 0 and child numbers at 1: with 3 drawn children, index 2 is child 3 and
    // index 3 is the first child window.
    if (index < drawn) return AccessibleNodeFor(hwnd, index + 1);
    const std::vector<HWND> windows = ChildWindows();
    const auto i = std::size_t(index - drawn);
    return i < windows.size() ? AccessibleNodeFor(windows[i], CHILDID_SELF) : nullptr;
}

int AccessibleNode::indexOfChild(const QAccessibleInterface* node) const {
    const auto* other = dynamic_cast<const AccessibleNode*>(node);
    if (!other || !isValid() || FFrozen) return -1;
    const int drawn = childId == CHILDID_SELF ? DrawnChildCount(hwnd) : 0;
    // The inverse of child(): drawn child 3 has index 2. A number beyond the drawn children gives
    // -1.
    if (other->hwnd == hwnd && childId == CHILDID_SELF && other->childId != CHILDID_SELF)
        return other->childId <= drawn ? other->childId - 1 : -1;
    // What remains is a drawn child of another window, or a question put to a drawn child, whose
    // children can only be windows.
    if (other->childId != CHILDID_SELF) return -1;
    const std::vector<HWND> windows = ChildWindows();
    const auto it = std::find(windows.begin(), windows.end(), other->hwnd);
    return it == windows.end() ? -1 : drawn + int(it - windows.begin());
}

QAccessibleInterface* AccessibleNode::childAt(int x, int y) const {
    // Goes backwards so that what lies on top wins: child windows come after drawn children, and
    // the topmost window comes last. Only direct children are tried, so the result may itself have
    // a child at that point.
    for (int i = childCount() - 1; i >= 0; --i) {
        QAccessibleInterface* c = child(i);
        if (c && !c->state().invisible && c->rect().contains(x, y)) return c;
    }
    return nullptr;
}

QString AccessibleNode::text(QAccessible::Text t) const {
    if (!isValid()) return {};
    const AccessibleInfo info = Info();
    switch (t) {
        case QAccessible::Name: return QString::fromStdString(info.name);
        case QAccessible::Value: return QString::fromStdString(info.value);
        case QAccessible::Description:
            // Qt publishes no level attribute of its own: a tree item says its level here.
            if (info.description.empty() && role() == QAccessible::TreeItem)
                return QStringLiteral("level %1").arg(info.level);
            return QString::fromStdString(info.description);
        default: return {};
    }
}

void AccessibleNode::setText(QAccessible::Text t, const QString& text) {
    // Only an edit's value can be set; a combo box offers its text for reading, and other requests
    // are ignored.
    if (t == QAccessible::Value && childId == CHILDID_SELF && isValid() && IsEdit(Info()))
        SetWindowText(hwnd, text.toStdString());
}

QRect AccessibleNode::rect() const {
    if (!isValid()) return {};
    const RECT r = Info().bounds;
    // Turns the outer edges of RECT back into QRect's last pixels. The zeroed bounds of a frozen
    // node give corners (0, 0) and (-1, -1), which is an empty rectangle.
    return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

QAccessible::Role AccessibleNode::role() const {
    if (!isValid()) return QAccessible::NoRole;
    // A window passes 0 columns, so the window itself is never taken for a tree item.
    return RoleOf(Info().role, childId, childId == CHILDID_SELF ? 0 : TableColumns());
}

QAccessible::State AccessibleNode::state() const {
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    const AccessibleInfo info = Info();
    const DWORD f = info.state;
    s.focused = (f & STATE_SYSTEM_FOCUSED) != 0;
    s.focusable = (f & STATE_SYSTEM_FOCUSABLE) != 0;
    s.checked = (f & STATE_SYSTEM_CHECKED) != 0;
    s.checkable = (f & STATE_SYSTEM_CHECKABLE) != 0 || info.role == AccessibleRole::CheckBox;
    s.pressed = (f & STATE_SYSTEM_PRESSED) != 0;
    s.disabled = (f & STATE_SYSTEM_UNAVAILABLE) != 0;
    s.invisible = (f & STATE_SYSTEM_INVISIBLE) != 0;
    s.expandable = (f & STATE_SYSTEM_EXPANDABLE) != 0;
    // Both this and collapsed stay off for a node that cannot expand, so clients do not take a
    // plain item for a closed one.
    s.expanded = s.expandable && (f & STATE_SYSTEM_EXPANDED) != 0;
    s.collapsed = s.expandable && (f & STATE_SYSTEM_EXPANDED) == 0;
    s.selected = (f & STATE_SYSTEM_SELECTED) != 0;
    s.selectable = (f & STATE_SYSTEM_SELECTABLE) != 0;
    s.readOnly = (f & STATE_SYSTEM_READONLY) != 0;
    s.editable = IsEdit(info) && !s.readOnly;
    if (childId == CHILDID_SELF) s.active = Sys().active == hwnd;
    return s;
}

void* AccessibleNode::interface_cast(QAccessible::InterfaceType type) {
    // A frozen node offers no interfaces, since actions, text and tables would reach the live
    // window rather than the copy.
    if (!isValid() || FFrozen) return nullptr;
    switch (type) {
        // Qt reads the returned void pointer back as the requested interface. Each cast therefore
        // moves to that base first, as the bases of this object lie at different addresses.
        case QAccessible::ActionInterface: return static_cast<QAccessibleActionInterface*>(this);
        case QAccessible::TextInterface:
            return childId == CHILDID_SELF && HasText(Info()) ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
        case QAccessible::ValueInterface:
            return Info().hasRange ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
        case QAccessible::TableInterface:
            return childId == CHILDID_SELF && TableColumns() > 0 ? static_cast<QAccessibleTableInterface*>(this)
                                                                 : nullptr;
        case QAccessible::TableCellInterface:
            // Numbers beyond the cells are excluded: with 3 columns and 4 rows, 1 to 12 are cells,
            // and a scroll bar numbered 13 is not.
            return childId != CHILDID_SELF && TableColumns() > 0 && childId <= TableColumns() * rowCount()
                       ? static_cast<QAccessibleTableCellInterface*>(this)
                       : nullptr;
        default: return nullptr;
    }
}
