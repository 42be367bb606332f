/*
 * Gives windowless and windowed controls the canvas their Paint draws on. In both, a TCanvasLoan
 * lends the canvas the context of the current paint for just as long as Paint runs.
 */
#include "controls/ControlCanvas.h"
#include "windowing/Windows.h"

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner), FCanvas(std::make_unique<TCanvas>()) {}
TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::Dispatch(TMessage& message) {
    if (message.Msg == WM_PAINT && message.WParam != 0) {
        TCanvasLoan loan(*FCanvas, reinterpret_cast<HDC>(message.WParam));
        Paint();
        return;
    }
    TControl::Dispatch(message);
}

TCustomControl::TCustomControl(TComponent* owner)
    : TWinControl(owner), FCanvas(std::make_unique<TControlCanvas>(*this)) {}

// The window has to go while FCanvas still exists, because Dispatch uses the canvas on WM_DESTROY.
TCustomControl::~TCustomControl() { DestroyHandle(); }

TCanvas& TCustomControl::Canvas() { return *FCanvas; }

void TCustomControl::PaintWindow(HDC dc) {
    // A context the canvas made on demand is released before it borrows dc.
    static_cast<TControlCanvas&>(*FCanvas).FreeContext();
    TCanvasLoan loan(*FCanvas, dc);
    Paint();
}

void TCustomControl::Dispatch(TMessage& message) {
    if (message.Msg == WM_DESTROY) static_cast<TControlCanvas&>(*FCanvas).FreeContext();
    TWinControl::Dispatch(message);
}
