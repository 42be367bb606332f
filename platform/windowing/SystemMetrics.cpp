// System metrics at 96 dpi with the classic look, and the classic grey system colours.
#include "windowing/SystemMetrics.h"
#include <QGuiApplication>
#include <QScreen>
#include <QStyleHints>
#include <array>
#include "windowing/Input.h"
#include "windowing/internal/WindowSystem.h"

namespace {
// Without a primary screen this gives 1024 x 768 at the origin, so callers always have a size to
// work with. Sys() comes first, as in the other functions here that ask Qt.
QRect ScreenGeometry() {
    Sys();
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

// The position in the table is the COLOR_ index, so the order must match the constants in the
// header. A COLORREF keeps red in its low byte: 0x800000 is dark blue and 0xE1FFFF a pale yellow.
constexpr std::array<COLORREF, 25> SysColors = {
    0xC8C8C8,  // COLOR_SCROLLBAR
    0x808000,  // COLOR_BACKGROUND
    0x800000,  // COLOR_ACTIVECAPTION
    0x808080,  // COLOR_INACTIVECAPTION
    0xC0C0C0,  // COLOR_MENU
    0xFFFFFF,  // COLOR_WINDOW
    0x000000,  // COLOR_WINDOWFRAME
    0x000000,  // COLOR_MENUTEXT
    0x000000,  // COLOR_WINDOWTEXT
    0xFFFFFF,  // COLOR_CAPTIONTEXT
    0xC0C0C0,  // COLOR_ACTIVEBORDER
    0xC0C0C0,  // COLOR_INACTIVEBORDER
    0x808080,  // COLOR_APPWORKSPACE
    0x800000,  // COLOR_HIGHLIGHT
    0xFFFFFF,  // COLOR_HIGHLIGHTTEXT
    0xC0C0C0,  // COLOR_BTNFACE
    0x808080,  // COLOR_BTNSHADOW
    0x808080,  // COLOR_GRAYTEXT
    0x000000,  // COLOR_BTNTEXT
    0xC0C0C0,  // COLOR_INACTIVECAPTIONTEXT
    0xFFFFFF,  // COLOR_BTNHIGHLIGHT
    0x000000,  // COLOR_3DDKSHADOW
    0xC0C0C0,  // COLOR_3DLIGHT
    0x000000,  // COLOR_INFOTEXT
    0xE1FFFF,  // COLOR_INFOBK
};
}  // namespace

// The second and fourth arguments are ignored, and a FALSE result leaves `param` unwritten.
BOOL SystemParametersInfo(UINT action, UINT, void* param, UINT) {
    if (action != SPI_GETWORKAREA || !param) return FALSE;
    Sys();
    QScreen* screen = QGuiApplication::primaryScreen();
    // RECT edges are exclusive while QRect::right() is left + width - 1, so the far edges are
    // computed from the size.
    const QRect area = screen ? screen->availableGeometry() : ScreenGeometry();
    *static_cast<RECT*>(param) = RECT{area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
    return TRUE;
}

// Only the screen sizes ask Qt; the rest are constants. An index without a case, such as
// SM_SWAPBUTTON, gives 0.
int GetSystemMetrics(int index) {
    switch (index) {
        case SM_CXSCREEN:
        case SM_CXFULLSCREEN: return ScreenGeometry().width();
        case SM_CYSCREEN: return ScreenGeometry().height();
        // The 18 is the caption height that SM_CYCAPTION reports; change both together. A screen
        // 1080 high gives 1062.
        case SM_CYFULLSCREEN: return ScreenGeometry().height() - 18;
        case SM_CXVSCROLL:
        case SM_CYHSCROLL:
        case SM_CYVSCROLL:
        case SM_CXHSCROLL:
        case SM_CYVTHUMB:
        case SM_CXHTHUMB:
        case SM_CXSMICON:
        case SM_CYSMICON: return 16;
        case SM_CYCAPTION: return 18;
        case SM_CYMENU: return 19;
        case SM_CXBORDER:
        case SM_CYBORDER: return 1;
        case SM_CXEDGE:
        case SM_CYEDGE: return 2;
        case SM_CXDLGFRAME:
        case SM_CYDLGFRAME: return 3;
        case SM_CXFRAME:
        case SM_CYFRAME: return 4;
        case SM_CXICON:
        case SM_CYICON:
        case SM_CXCURSOR:
        case SM_CYCURSOR: return 32;
        case SM_CXDOUBLECLK:
        case SM_CYDOUBLECLK:
        case SM_CXDRAG:
        case SM_CYDRAG: return 4;
        case SM_CXMIN: return 112;
        case SM_CYMIN: return 27;
        case SM_DBCSENABLED:
        case SM_MOUSEWHEELPRESENT: return 1;
        default: return 0;
    }
}

COLORREF GetSysColor(int index) {
    return index >= 0 && index < int(SysColors.size()) ? SysColors[std::size_t(index)] : 0;
}

// The type is ignored, so every MB_ICON kind sounds the same.
BOOL MessageBeep(UINT) {
    Sys();
    QApplication::beep();
    return TRUE;
}

// In milliseconds, from the host's settings, unlike the fixed SM_CXDOUBLECLK distance.
UINT GetDoubleClickTime() {
    Sys();
    return UINT(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}
