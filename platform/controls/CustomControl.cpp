#include "controls/Controls.h"
#include "windowing/Windows.h"

namespace {
// Lends a painting context to a canvas for the length of one Paint, also when it throws.
class TCanvasLoan {
public:
    TCanvasLoan(TCanvas& canvas, HDC dc) : FCanvas(canvas) { FCanvas.SetHandle(dc); }
    ~TCanvasLoan() { FCanvas.SetHandle(nullptr); }
    TCanvasLoan(const TCanvasLoan&) = delete;
    TCanvasLoan& operator=(const TCanvasLoan&) = delete;

private:
    TCanvas& FCanvas;
};

// A canvas on a control's window outside painting: takes a context of the window on demand
// and gives it back when the window goes or the control paints.
class TControlCanvas : public TCanvas {
public:
    explicit TControlCanvas(TWinControl& control) : FControl(control) {}
    ~TControlCanvas() override { FreeContext(); }
    void FreeContext() {
        if (FWindow == nullptr) return;
        HDC dc = GetHandle();
        SetHandle(nullptr);
        ReleaseDC(FWindow, dc);
        FWindow = nullptr;
    }

protected:
    void CreateHandle() override {
        FWindow = FControl.Handle();
        SetHandle(GetDC(FWindow));
    }

private:
    TWinControl& FControl;
    HWND FWindow = nullptr;
};
}  // namespace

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

TCustomControl::~TCustomControl() { DestroyHandle(); }

TCanvas& TCustomControl::Canvas() { return *FCanvas; }

void TCustomControl::PaintWindow(HDC dc) {
    static_cast<TControlCanvas&>(*FCanvas).FreeContext();
    TCanvasLoan loan(*FCanvas, dc);
    Paint();
}

void TCustomControl::Dispatch(TMessage& message) {
    if (message.Msg == WM_DESTROY) static_cast<TControlCanvas&>(*FCanvas).FreeContext();
    TWinControl::Dispatch(message);
}
