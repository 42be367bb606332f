#pragma once
// Canvases of windowed controls: one lent a painting context for the length of a drawing
// call, and one that takes a context of the control's window on demand.
#include "controls/Controls.h"

// Lends a painting context to a canvas for the length of one drawing call, also when it throws.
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
    void FreeContext();

protected:
    void CreateHandle() override;

private:
    TWinControl& FControl;
    HWND FWindow = nullptr;
};
