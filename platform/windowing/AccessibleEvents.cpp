// Announcements: the window system's events turned into Qt's accessibility events, sent only
// while assistive technology listens. Each is sent as an event that Qt's AT-SPI bridge passes
// on: it drops value changes of objects without a range (so a cell's new value goes out as
// its new name), table resets and reorders (so children go out as added and removed), state changes
// other than the first it knows among those flagged (so each state goes alone) and changes
// of the expanded state (which the owner then tells another way).
#include <QAccessible>
#include <utility>
#include "windowing/Input.h"
#include "windowing/WindowApi.h"
#include "windowing/internal/AccessibleInfo.h"
#include "windowing/internal/AccessibleNode.h"
#include "windowing/internal/AccessibleRegistry.h"

namespace {
AccessibleEventTap& Tap() {
    static AccessibleEventTap tap;
    return tap;
}
}  // namespace

void SendAccessibleEvent(QAccessibleEvent* event) {
    if (Tap()) Tap()(event);
    QAccessible::updateAccessibility(event);
}

AccessibleEventTap SetAccessibleEventTap(AccessibleEventTap tap) { return std::exchange(Tap(), std::move(tap)); }

namespace {
void Announce(QAccessibleInterface* node, QAccessible::Event type) {
    QAccessibleEvent event(node, type);
    SendAccessibleEvent(&event);
}

bool IsEdit(QAccessibleInterface* node) { return node->role() == QAccessible::EditableText; }

// Takes the edit's text and caret as the ones clients know, announcing nothing.
void Remember(AccessibleNode& node) {
    QAccessibleTextInterface* text = node.textInterface();
    node.announced = {true, text->text(0, text->characterCount()), text->cursorPosition()};
}

// The edit's text changed: what was taken out and put in, between the common start and end.
void AnnounceTextChange(AccessibleNode& node) {
    if (!node.announced.known) {
        Remember(node);
        return;
    }
    const QString before = node.announced.text;
    Remember(node);
    const QString& after = node.announced.text;
    // Told of a change while the text stayed: the value was taken anew, and is told whole.
    if (before == after) {
        if (after.isEmpty()) return;
        QAccessibleTextUpdateEvent event(&node, 0, before, after);
        SendAccessibleEvent(&event);
        return;
    }
    qsizetype start = 0;
    while (start < before.size() && start < after.size() && before[start] == after[start]) ++start;
    qsizetype end = 0;
    while (end < before.size() - start && end < after.size() - start &&
           before[before.size() - 1 - end] == after[after.size() - 1 - end])
        ++end;
    const QString removed = before.mid(start, before.size() - start - end);
    const QString inserted = after.mid(start, after.size() - start - end);
    const int at = int(start);
    if (removed.isEmpty()) {
        QAccessibleTextInsertEvent event(&node, at, inserted);
        SendAccessibleEvent(&event);
    } else if (inserted.isEmpty()) {
        QAccessibleTextRemoveEvent event(&node, at, removed);
        SendAccessibleEvent(&event);
    } else {
        QAccessibleTextUpdateEvent event(&node, at, removed, inserted);
        SendAccessibleEvent(&event);
    }
}

void AnnounceCaret(AccessibleNode& node) {
    const int caret = node.textInterface()->cursorPosition();
    if (node.announced.known && caret == node.announced.caret) return;
    node.announced.caret = caret;
    QAccessibleTextCursorEvent event(&node, caret);
    SendAccessibleEvent(&event);
}

void AnnounceValueChange(QAccessibleInterface* node) {
    if (auto* edit = dynamic_cast<AccessibleNode*>(node); edit != nullptr && IsEdit(node)) {
        AnnounceTextChange(*edit);
        return;
    }
    if (const QAccessibleValueInterface* range = node->valueInterface()) {
        QAccessibleValueChangeEvent event(node, range->currentValue());
        SendAccessibleEvent(&event);
    } else if (node->role() == QAccessible::ComboBox) {
        QAccessibleValueChangeEvent event(node, node->text(QAccessible::Value));
        SendAccessibleEvent(&event);
    } else {
        Announce(node, QAccessible::NameChanged);
    }
}

void AnnounceState(QAccessibleInterface* node, void (*flag)(QAccessible::State&)) {
    QAccessible::State changed;
    flag(changed);
    QAccessibleStateChangeEvent event(node, changed);
    SendAccessibleEvent(&event);
}

void AnnounceStates(QAccessibleInterface* node, DWORD states) {
    if (states & STATE_SYSTEM_UNAVAILABLE) AnnounceState(node, [](QAccessible::State& s) { s.disabled = true; });
    if (states & STATE_SYSTEM_CHECKED) AnnounceState(node, [](QAccessible::State& s) { s.checked = true; });
    if (states & STATE_SYSTEM_FOCUSED) AnnounceState(node, [](QAccessible::State& s) { s.focused = true; });
    if (states & STATE_SYSTEM_SELECTED)
        Announce(node, node->state().selected ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
    if (states & STATE_SYSTEM_INVISIBLE)
        Announce(node, node->state().invisible ? QAccessible::ObjectHide : QAccessible::ObjectShow);
}

// Qt's bridge sends its children-changed signals for a reorder with a signature clients
// refuse; each child is announced as added instead (the old ones went when they were dropped).
void AnnounceChildren(HWND hwnd) {
    const int count = DrawnChildCount(hwnd);
    for (LONG child = 1; child <= count; ++child)
        if (QAccessibleInterface* node = AccessibleNodeFor(hwnd, child)) Announce(node, QAccessible::ObjectCreated);
}

void AnnounceFocus(QAccessibleInterface* node) {
    if (auto* edit = dynamic_cast<AccessibleNode*>(node); edit != nullptr && IsEdit(node)) Remember(*edit);
    Announce(node, QAccessible::Focus);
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

struct FocusHoldState {
    int holds = 0;
    // A focus change came while held.
    bool moved = false;
};

FocusHoldState& Held() {
    static FocusHoldState held;
    return held;
}

// The node an event names, or null when no one listens or it names nothing there.
QAccessibleInterface* Listened(HWND hwnd, LONG child) {
    if (!AccessibilityActive()) return nullptr;
    QAccessibleInterface* node = AccessibleNodeFor(hwnd, child);
    return node != nullptr && node->isValid() ? node : nullptr;
}

void Tell(DWORD event, HWND hwnd, LONG child) {
    if (Hook()) Hook()(event, hwnd, child);
}
}  // namespace

void WatchAccessibilityActivation() { QAccessible::installActivationObserver(&Watch()); }

// The observer's flag alone would miss an activation from before it was installed.
bool AccessibilityActive() { return Watch().active || QAccessible::isActive(); }

void NotifyWinEvent(DWORD event, HWND hwnd, LONG child) {
    // Nodes made earlier must not keep numbers that now mean other children.
    if (event == EVENT_OBJECT_REORDER) ForgetAccessibleChildren(hwnd);
    // A window that leaves its place is a new node where it arrives.
    if (event == EVENT_OBJECT_DESTROY) {
        if (AccessibilityActive()) Tell(event, hwnd, child);
        RetireAccessibleChild(hwnd, child);
        return;
    }
    if (event == EVENT_OBJECT_FOCUS && Held().holds > 0) {
        Held().moved = true;
        return;
    }
    // The focus of a window that stands for one of its children goes to that child.
    if (event == EVENT_OBJECT_FOCUS && child == CHILDID_SELF && AccessibilityActive()) {
        child = AccessibleObjectOf(hwnd).FocusedChild(hwnd);
        if (child < 0) return;
    }
    const bool caret = event == EVENT_OBJECT_LOCATIONCHANGE && child == OBJID_CARET;
    QAccessibleInterface* node = Listened(hwnd, caret ? CHILDID_SELF : child);
    if (node == nullptr) return;
    // An edit's window text is its value, not its name.
    if (event == EVENT_OBJECT_NAMECHANGE && IsEdit(node)) event = EVENT_OBJECT_VALUECHANGE;
    if (Held().holds > 0 && IsEdit(node) && (event == EVENT_OBJECT_VALUECHANGE || caret)) {
        if (auto* edit = dynamic_cast<AccessibleNode*>(node)) Remember(*edit);
        return;
    }
    if (caret) child = CHILDID_SELF;
    switch (event) {
        case EVENT_OBJECT_CREATE: Announce(node, QAccessible::ObjectCreated); break;
        case EVENT_OBJECT_SHOW: Announce(node, QAccessible::ObjectShow); break;
        case EVENT_OBJECT_HIDE: Announce(node, QAccessible::ObjectHide); break;
        case EVENT_OBJECT_REORDER: AnnounceChildren(hwnd); break;
        case EVENT_OBJECT_FOCUS: AnnounceFocus(node); break;
        case EVENT_OBJECT_SELECTION: Announce(node, QAccessible::SelectionAdd); break;
        case EVENT_OBJECT_LOCATIONCHANGE:
            if (auto* edit = dynamic_cast<AccessibleNode*>(node); edit != nullptr && caret && IsEdit(node))
                AnnounceCaret(*edit);
            break;
        case EVENT_OBJECT_NAMECHANGE: Announce(node, QAccessible::NameChanged); break;
        case EVENT_OBJECT_DESCRIPTIONCHANGE: Announce(node, QAccessible::DescriptionChanged); break;
        case EVENT_OBJECT_VALUECHANGE: AnnounceValueChange(node); break;
        default: break;
    }
    Tell(event, hwnd, child);
}

void NotifyStateChange(HWND hwnd, LONG child, DWORD states) {
    QAccessibleInterface* node = Listened(hwnd, child);
    if (node == nullptr) return;
    AnnounceStates(node, states);
    Tell(EVENT_OBJECT_STATECHANGE, hwnd, child);
}

void NotifyChildrenInserted(HWND hwnd, LONG first, LONG count) {
    if (count <= 0) return;
    RenumberAccessibleChildren(hwnd, first, count);
    if (!AccessibilityActive()) return;
    for (LONG child = first; child < first + count; ++child)
        if (QAccessibleInterface* node = Listened(hwnd, child)) {
            Announce(node, QAccessible::ObjectCreated);
            Tell(EVENT_OBJECT_CREATE, hwnd, child);
        }
}

void NotifyChildrenRemoving(HWND hwnd, LONG first, LONG count) {
    if (count <= 0) return;
    for (LONG child = first; child < first + count; ++child) {
        // Made now if need be, so that clients hear of every child that goes.
        if (Listened(hwnd, child) != nullptr) Tell(EVENT_OBJECT_DESTROY, hwnd, child);
        ForgetAccessibleChild(hwnd, child);
    }
    RenumberAccessibleChildren(hwnd, first + count, -count);
}

AccessibleFocusHold::AccessibleFocusHold() { ++Held().holds; }

AccessibleFocusHold::~AccessibleFocusHold() {
    FocusHoldState& held = Held();
    if (--held.holds > 0 || !std::exchange(held.moved, false)) return;
    if (HWND focus = GetFocus()) NotifyWinEvent(EVENT_OBJECT_FOCUS, focus, CHILDID_SELF);
}

void AnnounceFocusWithin(HWND top) {
    HWND focus = GetFocus();
    if (focus != nullptr && GetAncestor(focus) == top) NotifyWinEvent(EVENT_OBJECT_FOCUS, focus, CHILDID_SELF);
}

// Returning the previous hook lets a caller put it back; an empty function switches the hook off.
WinEventProc SetWinEventHook(WinEventProc hook) { return std::exchange(Hook(), std::move(hook)); }
