// Window classes: registered by name, compared without regard to case.
#include <QString>
#include "windowing/ControlSupport.h"
#include "windowing/internal/WindowSystem.h"

namespace {
bool SameName(const std::string& a, const std::string& b) {
    // Compared as QString so that case folding works on Unicode characters rather than on single
    // UTF-8 bytes.
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}
}  // namespace

WindowClass* FindWindowClass(const std::string& name) {
    // Runs before each search, so RegisterClass also checks a new name against the standard
    // classes.
    EnsureStandardClasses();
    for (auto& cls : Sys().classes) {
        if (SameName(cls->info.lpszClassName, name)) return cls.get();
    }
    return nullptr;
}

ATOM RegisterClass(const WNDCLASS& wc) {
    if (wc.lpszClassName.empty() || !wc.lpfnWndProc || FindWindowClass(wc.lpszClassName)) return 0;
    auto& sys = Sys();
    auto cls = std::make_unique<WindowClass>();
    cls->info = wc;
    cls->atom = sys.nextAtom++;
    const ATOM atom = cls->atom;
    sys.classes.push_back(std::move(cls));
    return atom;
}

BOOL UnregisterClass(const std::string& className, HINSTANCE) {
    auto& sys = Sys();
    WindowClass* cls = FindWindowClass(className);
    if (!cls) return FALSE;
    // Windows keep a raw pointer to their class, which GetClassLong follows unchecked, so a class
    // in use must stay registered.
    for (auto& entry : sys.windows) {
        if (entry.second->cls == cls) return FALSE;
    }
    std::erase_if(sys.classes, [cls](const auto& c) { return c.get() == cls; });
    return TRUE;
}

BOOL GetClassInfo(HINSTANCE, const std::string& className, WNDCLASS* out) {
    WindowClass* cls = FindWindowClass(className);
    if (!cls) return FALSE;
    // With a null out the call only tells whether the class exists.
    if (out) *out = cls->info;
    return TRUE;
}

DWORD GetClassLong(HWND hwnd, int index) {
    WindowData* w = Lookup(hwnd);
    // A result of 0 can mean an unknown window, another index or a class without style bits.
    if (!w || index != GCL_STYLE) return 0;
    return w->cls->info.style;
}
