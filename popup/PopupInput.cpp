// The popup list's keyboard (prefix search on the characters typed into the edit window)
// and mouse (a release inside accepts).
#include "popup/PopCtrls.h"
#include "windowing/ControlSupport.h"

void TPopupListbox::Dispatch(TMessage& message) {
    switch (message.Msg) {
        case WM_CHAR: WMChar(message); break;
        case WM_TIMER:
            StopTimer();
            DelayedPopup();
            return;
        default: break;
    }
    TListBox::Dispatch(message);
}

void TPopupListbox::WMChar(TMessage& message) {
    const auto code = static_cast<char32_t>(message.WParam);
    switch (code) {
        case 8:
            FSearchText.clear();
            SetItemIndex(-1);
            break;
        case 13: CloseUp(true); break;
        case 27: CloseUp(false); break;
        default: {
            if (code < 32) return;
            // Characters arrive whole (a code point), so a multi-byte character is tried
            // with all its bytes at once.
            const std::string typed =
                code < 128 ? std::string(1, static_cast<char>(code)) : ToUtf8(std::u32string(1, code));
            if (SelectPrefix(FSearchText + typed)) FSearchText += typed;
        }
    }
    message.WParam = 0;
}

bool TPopupListbox::SelectPrefix(const std::string& s) {
    return Perform(LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(s.c_str())) != LB_ERR;
}

bool TPopupListbox::PointInside(int x, int y) const { return x > 0 && x < GetWidth() && y > 0 && y < GetHeight(); }

void TPopupListbox::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TListBox::MouseUp(button, shift, x, y);
    if (PointInside(x, y)) CloseUp(true);
}

bool TPopupListbox::WantsKey(WORD key) const { return key == VK_RETURN || key == VK_ESCAPE || TListBox::WantsKey(key); }
