#include "controls/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

#include "windowing/Input.h"
#include "windowing/WindowApi.h"

namespace {
// A local static is built on first use, so a handler can be installed even during the start-up of
// other static objects.
TMessageBoxHandler& Handler() {
    static TMessageBoxHandler handler;
    return handler;
}

QMessageBox::StandardButtons ButtonsOf(UINT flags) {
    // The mask strips the icon bits: 0x13 leaves 0x03, the Yes, No and Cancel buttons. A type not
    // listed gets a lone OK.
    switch (flags & MB_TYPEMASK) {
        case MB_OKCANCEL: return QMessageBox::Ok | QMessageBox::Cancel;
        case MB_ABORTRETRYIGNORE: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
        case MB_YESNOCANCEL: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MB_YESNO: return QMessageBox::Yes | QMessageBox::No;
        case MB_RETRYCANCEL: return QMessageBox::Retry | QMessageBox::Cancel;
        default: return QMessageBox::Ok;
    }
}

QMessageBox::Icon IconOf(UINT flags) {
    switch (flags & MB_ICONMASK) {
        case MB_ICONHAND: return QMessageBox::Critical;
        case MB_ICONQUESTION: return QMessageBox::Question;
        case MB_ICONEXCLAMATION: return QMessageBox::Warning;
        case MB_ICONASTERISK: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}

// A box closed without a button (Escape on a box without Cancel, the window's close
// button) answers as its cancelling button would.
int ResultOf(int clicked, UINT flags) {
    switch (clicked) {
        case QMessageBox::Ok: return 1;
        case QMessageBox::Cancel: return 2;
        case QMessageBox::Abort: return 3;
        case QMessageBox::Retry: return 4;
        case QMessageBox::Ignore: return 5;
        case QMessageBox::Yes: return 6;
        case QMessageBox::No: return 7;
        default: return (flags & MB_TYPEMASK) == MB_OK ? 1 : 2;
    }
}

int ShowRealMessageBox(const std::string& text, const std::string& caption, UINT flags) {
    InitializeWindowSystem();
    const HWND owner = GetActiveWindow();
    const HWND focus = GetFocus();
    QMessageBox box(IconOf(flags), QString::fromStdString(caption), QString::fromStdString(text), ButtonsOf(flags),
                    QApplication::activeWindow());
    const int clicked = box.exec();
    ReturnActivation(owner, focus);
    return ResultOf(clicked, flags);
}
}  // namespace

int ShowMessageBox(const std::string& text, const std::string& caption, UINT flags) {
    if (Handler()) return Handler()(text, caption, flags);
    return ShowRealMessageBox(text, caption, flags);
}

TMessageBoxHandler SetMessageBoxHandler(TMessageBoxHandler handler) {
    // The old handler is moved out before the new one overwrites it, so a caller can put it back
    // later.
    TMessageBoxHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}
