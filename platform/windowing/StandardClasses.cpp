// Registers the standard window classes the first time a class is looked up.
#include "windowing/ControlSupport.h"
#include "windowing/Input.h"
#include "windowing/StandardControls.h"
#include "windowing/SystemMetrics.h"
#include "windowing/WindowApi.h"

void EnsureStandardClasses() {
    static bool registered = false;
    if (registered) return;
    // Set first: registering looks classes up again.
    registered = true;
    // The cursor and background are kept as plain system numbers here; the loop turns them into
    // the handles that WNDCLASS takes.
    struct Entry {
        const char* name;
        WNDPROC proc;
        UINT style;
        int cursor;
        int background;
    };
    const Entry entries[] = {
        {WC_EDIT, EditProc, CS_DBLCLKS, IDC_IBEAM, COLOR_WINDOW},
        {WC_LISTBOX, ListBoxProc, CS_DBLCLKS, IDC_ARROW, COLOR_WINDOW},
        {WC_COMBOBOX, ComboBoxProc, CS_DBLCLKS, IDC_ARROW, COLOR_WINDOW},
        {WC_BUTTON, ButtonProc, CS_DBLCLKS, IDC_ARROW, COLOR_BTNFACE},
        {WC_TABCONTROL, TabControlProc, CS_DBLCLKS, IDC_ARROW, COLOR_BTNFACE},
    };
    for (const Entry& e : entries) {
        // A fresh structure for each entry keeps settings from carrying over to the next class.
        WNDCLASS wc;
        wc.style = e.style;
        wc.lpfnWndProc = e.proc;
        wc.hCursor = LoadCursor(nullptr, e.cursor);
        // A class background may be a system colour number plus one in place of a real brush. The
        // added one keeps colour 0 distinct from a null handle; colour 5 is stored as 6.
        wc.hbrBackground = reinterpret_cast<HBRUSH>(std::uintptr_t(e.background + 1));
        wc.lpszClassName = e.name;
        RegisterClass(wc);
    }
}
