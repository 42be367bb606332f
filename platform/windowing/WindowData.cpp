// Per-window data: the procedure, styles, identifier, user data, text and named properties.
#include <cstring>

#include "windowing/internal/HostWidget.h"
#include "windowing/internal/WindowSystem.h"

// Reads and writes the data kept in a window's WindowData, which every call looks up afresh from
// the handle; an unknown handle gives 0, FALSE, null or an empty string. Numeric values go through
// the two LongPtr functions, which the narrower variants wrap. Text is not touched here but set
// and fetched by messages, so the window's procedure decides what it is. Named properties sit in a
// plain list searched from the front.
LONG_PTR GetWindowLongPtr(HWND hwnd, int index) {
    WindowData* w = Lookup(hwnd);
    if (!w) return 0;
    switch (index) {
        case GWL_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
        case GWL_HINSTANCE: return reinterpret_cast<LONG_PTR>(w->instance);
        case GWL_HWNDPARENT: return reinterpret_cast<LONG_PTR>(w->parent);
        case GWL_ID: return w->id;
        case GWL_STYLE: return LONG_PTR(w->style);
        case GWL_EXSTYLE: return LONG_PTR(w->exStyle);
        case GWL_USERDATA: return w->userData;
        default: return 0;
    }
}

// Style changes take effect on the next SetWindowPos with SWP_FRAMECHANGED, as usual.
LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value) {
    WindowData* w = Lookup(hwnd);
    if (!w) return 0;
    // Read before the switch overwrites it. A result of 0 can therefore be a former value as well
    // as a failure.
    const LONG_PTR old = GetWindowLongPtr(hwnd, index);
    switch (index) {
        case GWL_WNDPROC: w->proc = reinterpret_cast<WNDPROC>(value); break;
        case GWL_ID: w->id = value; break;
        case GWL_STYLE:
            w->style = DWORD(value);
            LayoutChanged();
            break;
        case GWL_EXSTYLE:
            w->exStyle = DWORD(value);
            LayoutChanged();
            break;
        case GWL_USERDATA: w->userData = value; break;
        // The instance and the parent can be read but not set here: such a call changes nothing
        // and returns 0.
        default: return 0;
    }
    return old;
}

LONG GetWindowLong(HWND hwnd, int index) { return LONG(GetWindowLongPtr(hwnd, index)); }

LONG SetWindowLong(HWND hwnd, int index, LONG value) {
    // Styles are unsigned bit sets: keep the upper bits clear when widening.
    const LONG_PTR wide = (index == GWL_STYLE || index == GWL_EXSTYLE) ? LONG_PTR(DWORD(value)) : LONG_PTR(value);
    return LONG(SetWindowLongPtr(hwnd, index, wide));
}

int GetDlgCtrlID(HWND hwnd) { return int(GetWindowLongPtr(hwnd, GWL_ID)); }

BOOL SetWindowText(HWND hwnd, const std::string& text) {
    if (!Lookup(hwnd)) return FALSE;
    // The pointer is borrowed from `text`, so a handler that keeps the text must copy it.
    return BOOL(SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str())));
}

int GetWindowTextLength(HWND hwnd) { return Lookup(hwnd) ? int(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0)) : 0; }

std::string GetWindowText(HWND hwnd) {
    if (!Lookup(hwnd)) return {};
    // One more than the length, for the terminating null that WM_GETTEXT writes.
    std::string buffer(std::size_t(GetWindowTextLength(hwnd)) + 1, '\0');
    const LRESULT copied = SendMessage(hwnd, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
    // The procedure's answer is kept within the buffer: for a length of 5 the buffer has 6 bytes,
    // and a reply of 9 is cut to 5, one of -1 to 0.
    buffer.resize(std::size_t(std::max<LRESULT>(0, std::min<LRESULT>(copied, LRESULT(buffer.size()) - 1))));
    return buffer;
}

namespace {
// Asked for at every message a control's window gets (the control's own property).
std::vector<std::pair<std::string, void*>>::iterator FindProp(WindowData* w, const std::string& name) {
    auto it = w->props.begin();
    while (it != w->props.end() &&
           (it->first.size() != name.size() || std::memcmp(it->first.data(), name.data(), name.size()) != 0))
        ++it;
    return it;
}
}  // namespace

BOOL SetProp(HWND hwnd, const std::string& name, void* data) {
    WindowData* w = Lookup(hwnd);
    if (!w) return FALSE;
    // Overwriting keeps names unique, so RemoveProp need erase only one entry.
    if (auto it = FindProp(w, name); it != w->props.end())
        it->second = data;
    else
        w->props.emplace_back(name, data);
    return TRUE;
}

// Null means either no such property or one stored with null data.
void* GetProp(HWND hwnd, const std::string& name) {
    WindowData* w = Lookup(hwnd);
    if (!w) return nullptr;
    auto it = FindProp(w, name);
    return it == w->props.end() ? nullptr : it->second;
}

void* RemoveProp(HWND hwnd, const std::string& name) {
    WindowData* w = Lookup(hwnd);
    if (!w) return nullptr;
    auto it = FindProp(w, name);
    if (it == w->props.end()) return nullptr;
    // Taken out first, as erasing invalidates the iterator. The data itself is not freed; that
    // stays with the caller.
    void* data = it->second;
    w->props.erase(it);
    return data;
}
