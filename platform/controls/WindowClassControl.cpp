#include "controls/WindowClassControl.h"

#include "controls/Forms.h"
#include "core/Exceptions.h"
#include "windowing/Windows.h"

TWindowClassControl::TWindowClassControl(TComponent* owner) : TWinControl(owner), FBrush(std::make_unique<TBrush>()) {
    FBrush->SetColor(GetColor());
}

TWindowClassControl::~TWindowClassControl() { DestroyHandle(); }

void TWindowClassControl::CreateSubClass(TCreateParams& params, const char* className) {
    WNDCLASS standard;
    if (!GetClassInfo(nullptr, className, &standard))
        throw EComponentError(std::string("No window class ") + className);
    params.DefWndProc = standard.lpfnWndProc;
    params.ClassStyle = standard.style;
}

LRESULT TWindowClassControl::SendWindow(UINT msg, WPARAM wParam, LPARAM lParam) const {
    return SendMessage(const_cast<TWindowClassControl*>(this)->Handle(), msg, wParam, lParam);
}

void TWindowClassControl::CreateWnd() {
    TWinControl::CreateWnd();
    SendMessage(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(GetFont()->Handle()), FALSE);
}

void TWindowClassControl::FontChanged() {
    if (HandleAllocated()) SendMessage(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(GetFont()->Handle()), TRUE);
    TWinControl::FontChanged();
}

void TWindowClassControl::ColorChanged() {
    FBrush->SetColor(GetColor());
    TWinControl::ColorChanged();
}

void TWindowClassControl::Dispatch(TMessage& message) {
    switch (message.Msg) {
        // The standard class paints the whole window.
        case WM_PAINT:
        case WM_ERASEBKGND: DefaultHandler(message); return;
        case CN_CTLCOLOREDIT:
        case CN_CTLCOLORLISTBOX:
        case CN_CTLCOLORBTN:
        case CN_CTLCOLORSTATIC: {
            HDC dc = reinterpret_cast<HDC>(message.WParam);
            SetTextColor(dc, ColorToRGB(GetFont()->GetColor()));
            SetBkColor(dc, ColorToRGB(GetColor()));
            message.Result = reinterpret_cast<LRESULT>(FBrush->Handle());
            return;
        }
        default: break;
    }
    // Moves, presses, releases and double clicks of the three buttons: the window acts
    // first (selects, captures, opens), then the control's events run.
    if (message.Msg >= WM_MOUSEMOVE && message.Msg <= WM_MBUTTONDBLCLK) {
        DefaultHandler(message);
        if (HandleAllocated()) MouseMessage(message);
        return;
    }
    TWinControl::Dispatch(message);
}
