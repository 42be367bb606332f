/*
 * Builds an AccessibleInfo afresh on each request, for a window or for one numbered part of it.
 * Number CHILDID_SELF is the window itself, the object's own children follow from 1, and the shown
 * scroll bars take the numbers after them. The window names its object by answering WM_GETOBJECT,
 * and an object that adds nothing stands in when the answer is 0. DrawnChildCount and
 * DescribeAccessible must order the bars alike, so both take them from ScrollBarsOf.
 */
#include "windowing/internal/AccessibleInfo.h"

#include "windowing/internal/ScrollBarParts.h"
#include "windowing/internal/WindowSystem.h"

namespace {
class DefaultObject final : public AccessibleObject {
public:
    void Describe(HWND, LONG, AccessibleInfo&) const override {}
};

// QRect's right() and bottom() are the last pixels inside, RECT's the first outside: left 10 with
// width 5 has right() 14 and gives 15.
RECT ToRect(const QRect& r) { return {r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }

// The scroll bars that are shown, vertical first.
std::vector<int> ScrollBarsOf(const WindowData* w) {
    std::vector<int> bars;
    if (w->style & WS_VSCROLL) bars.push_back(SB_VERT);
    if (w->style & WS_HSCROLL) bars.push_back(SB_HORZ);
    return bars;
}

void DescribeWindow(WindowData* w, AccessibleInfo& info) {
    if (IsTopLevel(w)) info.role = (w->exStyle & WS_EX_DLGMODALFRAME) ? AccessibleRole::Dialog : AccessibleRole::Window;
    info.name = w->text;
    info.bounds = ToRect(QRect(ScreenOrigin(w), w->rect.size()));
    if (!IsVisible(w)) info.state |= STATE_SYSTEM_INVISIBLE;
    if (!IsEnabledChain(w)) info.state |= STATE_SYSTEM_UNAVAILABLE;
    if (w->style & WS_TABSTOP) info.state |= STATE_SYSTEM_FOCUSABLE;
    // The focused window counts as focusable even without WS_TABSTOP, so the two states never
    // contradict each other.
    if (Sys().focus == w) info.state |= STATE_SYSTEM_FOCUSED | STATE_SYSTEM_FOCUSABLE;
}

void DescribeScrollBar(WindowData* w, int bar, AccessibleInfo& info) {
    const ScrollBarState& s = bar == SB_VERT ? w->vscroll : w->hscroll;
    info.role = AccessibleRole::ScrollBar;
    info.name = bar == SB_VERT ? "Vertical" : "Horizontal";
    info.hasRange = true;
    info.minimum = s.min;
    info.maximum = ScrollMaxPos(s);
    info.position = s.pos;
    // Taken relative to the client area, as DescribeAccessible adds the client area's screen
    // origin to the bounds of each child.
    info.bounds = ToRect(ScrollBarRect(w, bar).translated(-ClientRectInWindow(w).topLeft()));
    if (!IsVisible(w)) info.state |= STATE_SYSTEM_INVISIBLE;
}
}  // namespace

const AccessibleObject& AccessibleObjectOf(HWND hwnd) {
    static const DefaultObject defaults;
    const LRESULT answer = Lookup(hwnd) ? SendMessage(hwnd, WM_GETOBJECT, 0, 0) : 0;
    return answer ? *reinterpret_cast<const AccessibleObject*>(answer) : defaults;
}

int DrawnChildCount(HWND hwnd) {
    WindowData* w = Lookup(hwnd);
    return w ? AccessibleObjectOf(hwnd).ChildCount(hwnd) + int(ScrollBarsOf(w).size()) : 0;
}

AccessibleInfo DescribeAccessible(HWND hwnd, LONG child) {
    AccessibleInfo info;
    WindowData* w = Lookup(hwnd);
    if (!w) return info;
    const AccessibleObject& object = AccessibleObjectOf(hwnd);
    const int own = object.ChildCount(hwnd);
    if (child == CHILDID_SELF) {
        DescribeWindow(w, info);
        // Runs after DescribeWindow, so the object can override the window's defaults; its bounds
        // are already on the screen here.
        object.Describe(hwnd, child, info);
        return info;
    }
    if (child > own) {
        const std::vector<int> bars = ScrollBarsOf(w);
        // With 3 own children and both bars shown, 4 is the vertical bar and 5 the horizontal; 6
        // matches nothing and keeps the default description.
        if (child - own <= int(bars.size())) DescribeScrollBar(w, bars[std::size_t(child - own - 1)], info);
    } else {
        object.Describe(hwnd, child, info);
        if (!IsVisible(w)) info.state |= STATE_SYSTEM_INVISIBLE;
    }
    const QPoint origin = ClientScreenOrigin(w);
    info.bounds = {info.bounds.left + origin.x(), info.bounds.top + origin.y(), info.bounds.right + origin.x(),
                   info.bounds.bottom + origin.y()};
    return info;
}

int AccessibleObject::ChildCount(HWND) const { return 0; }

bool AccessibleObject::DoAction(HWND, LONG, AccessibleAction) const { return false; }

int AccessibleObject::TableColumns(HWND) const { return 0; }

LONG AccessibleObject::FocusedChild(HWND) const { return CHILDID_SELF; }
