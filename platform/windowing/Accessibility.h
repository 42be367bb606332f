#pragma once
// Assistive technology's view of the windows. The window system asks a window for its
// accessible object with WM_GETOBJECT; the object describes the window and the children it
// draws itself (windowless controls, list items, tabs, grid cells), numbered from 1, with 0
// (CHILDID_SELF) for the window itself. NotifyWinEvent announces changes. All of it costs
// next to nothing while no assistive technology listens.
#include <functional>
#include <string>
#include "windowing/WinTypes.h"

// lParam 0; the answer is an AccessibleObject* (0: the window system's defaults).
inline constexpr UINT WM_GETOBJECT = 0x003D;
inline constexpr LONG CHILDID_SELF = 0;

enum class AccessibleRole {
    Client,
    Window,
    Dialog,
    Pane,
    Grouping,
    PushButton,
    CheckBox,
    RadioButton,
    Edit,
    List,
    ListItem,
    ComboBox,
    PageTabList,
    PageTab,
    ScrollBar,
    StaticText,
    Graphic,
    TreeTable,
    Cell,
};

inline constexpr DWORD STATE_SYSTEM_FOCUSED = 0x0001;
inline constexpr DWORD STATE_SYSTEM_FOCUSABLE = 0x0002;
inline constexpr DWORD STATE_SYSTEM_CHECKED = 0x0004;
inline constexpr DWORD STATE_SYSTEM_PRESSED = 0x0008;
inline constexpr DWORD STATE_SYSTEM_UNAVAILABLE = 0x0010;
inline constexpr DWORD STATE_SYSTEM_INVISIBLE = 0x0020;
inline constexpr DWORD STATE_SYSTEM_EXPANDABLE = 0x0040;
inline constexpr DWORD STATE_SYSTEM_EXPANDED = 0x0080;
inline constexpr DWORD STATE_SYSTEM_SELECTED = 0x0100;
inline constexpr DWORD STATE_SYSTEM_SELECTABLE = 0x0200;
inline constexpr DWORD STATE_SYSTEM_CHECKABLE = 0x0400;
inline constexpr DWORD STATE_SYSTEM_READONLY = 0x0800;

enum class AccessibleAction { Press, Toggle, Expand, Collapse, SetFocus };
constexpr unsigned ActionBit(AccessibleAction a) { return 1u << unsigned(a); }

struct AccessibleInfo {
    AccessibleRole role = AccessibleRole::Client;
    std::string name;
    std::string value;
    std::string description;
    // A child: in the client coordinates of the window that draws it. The window itself:
    // its window rectangle on the screen.
    RECT bounds;
    DWORD state = 0;
    // ActionBit flags.
    unsigned actions = 0;
    // A range (scroll bar): the position within minimum..maximum.
    bool hasRange = false;
    int minimum = 0;
    int maximum = 0;
    int position = 0;
    // A tree row's depth below the top rows.
    int level = 0;
    // A child window shown inside this child (an editor inside its cell).
    HWND window = nullptr;
};

// What a window answers WM_GETOBJECT with. Objects are shared by all windows of a kind and
// read the window's state through `hwnd`, so nothing outlives the window.
class AccessibleObject {
public:
    virtual ~AccessibleObject() = default;
    virtual int ChildCount(HWND hwnd) const;
    // `info` arrives holding the defaults: for the window, what the window system knows of it.
    virtual void Describe(HWND hwnd, LONG child, AccessibleInfo& info) const = 0;
    // False when the child has no such action.
    virtual bool DoAction(HWND hwnd, LONG child, AccessibleAction action) const;
    // Columns of a table whose cells are the children row by row; 0 when they are no table.
    virtual int TableColumns(HWND hwnd) const;
    // Where the keyboard focus is while the window has it: the window itself (CHILDID_SELF) or
    // the child that stands for it (a table's current cell, a tab list's selected tab); a
    // negative number while a child window is about to take it over (nothing is announced).
    virtual LONG FocusedChild(HWND hwnd) const;
};

// What WM_GETOBJECT answers for `object`.
inline LRESULT AccessibleObjectResult(const AccessibleObject& object) { return reinterpret_cast<LRESULT>(&object); }

// Events NotifyWinEvent announces; `child` is CHILDID_SELF or a child's number.
// A child window takes its place in the tree (after it moved there) or leaves it (before).
inline constexpr DWORD EVENT_OBJECT_CREATE = 0x8000;
inline constexpr DWORD EVENT_OBJECT_DESTROY = 0x8001;
inline constexpr DWORD EVENT_OBJECT_SHOW = 0x8002;
inline constexpr DWORD EVENT_OBJECT_HIDE = 0x8003;
// The children changed (added, removed, moved): announced as all gone and all new.
inline constexpr DWORD EVENT_OBJECT_REORDER = 0x8004;
inline constexpr DWORD EVENT_OBJECT_FOCUS = 0x8005;
// The selected child changed (a tab list's tab).
inline constexpr DWORD EVENT_OBJECT_SELECTION = 0x8006;
// Announced by NotifyStateChange, which names the states that changed.
inline constexpr DWORD EVENT_OBJECT_STATECHANGE = 0x800A;
// With OBJID_CARET for `child`: the caret of the window moved.
inline constexpr DWORD EVENT_OBJECT_LOCATIONCHANGE = 0x800B;
inline constexpr DWORD EVENT_OBJECT_NAMECHANGE = 0x800C;
inline constexpr DWORD EVENT_OBJECT_DESCRIPTIONCHANGE = 0x800D;
inline constexpr DWORD EVENT_OBJECT_VALUECHANGE = 0x800E;
inline constexpr LONG OBJID_CARET = -8;
void NotifyWinEvent(DWORD event, HWND hwnd, LONG child);
// `states`: the STATE_SYSTEM_ flags that changed, each announced on its own.
void NotifyStateChange(HWND hwnd, LONG child, DWORD states);
// Children numbered from `first` on came (`count` new ones there, the later ones numbered
// `count` higher) or go (announced while they are still there; the later ones then number
// `count` lower).
void NotifyChildrenInserted(HWND hwnd, LONG first, LONG count);
void NotifyChildrenRemoving(HWND hwnd, LONG first, LONG count);
// While one lives, the focus is not announced, nor what the edits it passes through load (no
// typing of the user's): when the last one goes, the focus is announced where it has ended up,
// if it moved or was announced meanwhile. Screen readers take text that changes before the
// focus arrives for the user moving the caret, and never read the new place.
class AccessibleFocusHold {
public:
    AccessibleFocusHold();
    ~AccessibleFocusHold();
    AccessibleFocusHold(const AccessibleFocusHold&) = delete;
    AccessibleFocusHold& operator=(const AccessibleFocusHold&) = delete;
};
// Sees every event announced while assistive technology listens, after it was announced
// (a test's recorder); returns the hook it replaces.
using WinEventProc = std::function<void(DWORD event, HWND hwnd, LONG child)>;
WinEventProc SetWinEventHook(WinEventProc hook);
// Whether assistive technology listens: callers may skip working out what changed when not.
bool AccessibilityActive();
