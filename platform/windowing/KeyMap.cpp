// Virtual-key codes for Qt's key codes and back; letters and digits share their codes.
#include <array>
#include <utility>
#include "windowing/Input.h"
#include "windowing/internal/InputTranslation.h"

namespace {
// Translates key codes between Qt and the virtual-key set. Both directions try the shared letter
// and digit codes first, then F1 to F12 by offset, and last scan this table from the top, so the
// first matching row wins. VK_RETURN has two rows: Return and Enter both become VK_RETURN, which
// goes back to Key_Return because that row comes first.
constexpr std::array<std::pair<int, int>, 39> Keys = {{
    {VK_BACK, Qt::Key_Backspace},
    {VK_TAB, Qt::Key_Tab},
    {VK_RETURN, Qt::Key_Return},
    {VK_SHIFT, Qt::Key_Shift},
    {VK_CONTROL, Qt::Key_Control},
    {VK_MENU, Qt::Key_Alt},
    {VK_PAUSE, Qt::Key_Pause},
    {VK_CAPITAL, Qt::Key_CapsLock},
    {VK_ESCAPE, Qt::Key_Escape},
    {VK_SPACE, Qt::Key_Space},
    {VK_PRIOR, Qt::Key_PageUp},
    {VK_NEXT, Qt::Key_PageDown},
    {VK_END, Qt::Key_End},
    {VK_HOME, Qt::Key_Home},
    {VK_LEFT, Qt::Key_Left},
    {VK_UP, Qt::Key_Up},
    {VK_RIGHT, Qt::Key_Right},
    {VK_DOWN, Qt::Key_Down},
    {VK_INSERT, Qt::Key_Insert},
    {VK_DELETE, Qt::Key_Delete},
    {VK_HELP, Qt::Key_Help},
    {VK_CLEAR, Qt::Key_Clear},
    {VK_MULTIPLY, Qt::Key_Asterisk},
    {VK_ADD, Qt::Key_Plus},
    {VK_SUBTRACT, Qt::Key_Minus},
    {VK_DIVIDE, Qt::Key_Slash},
    {VK_NUMLOCK, Qt::Key_NumLock},
    {VK_SCROLL, Qt::Key_ScrollLock},
    {VK_OEM_1, Qt::Key_Semicolon},
    {VK_OEM_PLUS, Qt::Key_Equal},
    {VK_OEM_COMMA, Qt::Key_Comma},
    {VK_OEM_PERIOD, Qt::Key_Period},
    {VK_OEM_2, Qt::Key_Question},
    {VK_OEM_3, Qt::Key_QuoteLeft},
    {VK_OEM_4, Qt::Key_BracketLeft},
    {VK_OEM_5, Qt::Key_Backslash},
    {VK_OEM_6, Qt::Key_BracketRight},
    {VK_OEM_7, Qt::Key_Apostrophe},
    {VK_RETURN, Qt::Key_Enter},
}};

bool SharedCode(int code) { return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z'); }
}  // namespace

int VirtualKeyFromQt(int qtKey) {
    if (SharedCode(qtKey)) return qtKey;
    // Works by offset: Key_F5 lies 4 past Key_F1 and becomes VK_F1 + 4.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return VK_F1 + (qtKey - Qt::Key_F1);
    // Qt reports Shift+Tab as Backtab. It has no table row, so VK_TAB always goes back to Key_Tab.
    if (qtKey == Qt::Key_Backtab) return VK_TAB;
    for (const auto& [vk, qt] : Keys) {
        if (qt == qtKey) return vk;
    }
    // Zero tells the caller that the key has no counterpart.
    return 0;
}

int QtKeyFromVirtualKey(int vk) {
    if (SharedCode(vk)) return vk;
    if (vk >= VK_F1 && vk <= VK_F12) return Qt::Key_F1 + (vk - VK_F1);
    for (const auto& [v, qt] : Keys) {
        if (v == vk) return qt;
    }
    return 0;
}
