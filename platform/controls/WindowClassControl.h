#pragma once
// A control that wraps a standard window class (edit, list box, combo box, tab control):
// its window is registered under the control's class name with the standard class's
// procedure behind it, so the standard class paints and handles input while the control
// sees every message first. The control's font and colours reach the window.
#include <memory>

#include "controls/Controls.h"
#include "graphics/Brush.h"

class TWindowClassControl : public TWinControl {
    OI_DECLARE_CLASS(TWindowClassControl)
public:
    explicit TWindowClassControl(TComponent* owner);
    ~TWindowClassControl() override;
    void Dispatch(TMessage& message) override;

protected:
    // Takes `className`'s procedure (what the control passes messages on to) and class style.
    static void CreateSubClass(TCreateParams& params, const char* className);
    // Sends a message to the window, which must exist (HandleAllocated).
    LRESULT SendWindow(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void CreateWnd() override;
    void FontChanged() override;
    void ColorChanged() override;
    // Clicks come from the window's notifications, not from mouse releases.
    bool ClicksOnRelease() const override { return false; }

private:
    std::unique_ptr<TBrush> FBrush;
};
