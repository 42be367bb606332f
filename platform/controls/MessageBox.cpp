#include "controls/MessageBox.h"

#include <iostream>

namespace {
TMessageBoxHandler& Handler() {
    static TMessageBoxHandler handler;
    return handler;
}
}  // namespace

int ShowMessageBox(const std::string& text, const std::string& caption, UINT flags) {
    if (Handler()) return Handler()(text, caption, flags);
    std::cerr << caption << ": " << text << '\n';
    return 1;
}

TMessageBoxHandler SetMessageBoxHandler(TMessageBoxHandler handler) {
    TMessageBoxHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}
