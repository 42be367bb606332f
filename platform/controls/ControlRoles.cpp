// What the library's control classes tell assistive technology beyond their window class.
#include "controls/Buttons.h"
#include "controls/ComCtrls.h"
#include "controls/ExtCtrls.h"
#include "controls/StdCtrls.h"

namespace {
// Adds to the actions and state bits instead of assigning them, so what the base description set
// is kept; the role is replaced.
void AsPushButton(AccessibleInfo& info, bool pressed) {
    info.role = AccessibleRole::PushButton;
    info.actions |= ActionBit(AccessibleAction::Press);
    if (pressed) info.state |= STATE_SYSTEM_PRESSED;
}
}  // namespace

void TLabel::DescribeAccessible(AccessibleInfo& info) const {
    TGraphicControl::DescribeAccessible(info);
    // Overwrites the Graphic role and the component-name fallback set by the base, so a label
    // without text has an empty name.
    info.role = AccessibleRole::StaticText;
    info.name = GetText();
}

void TSpeedButton::DescribeAccessible(AccessibleInfo& info) const {
    TGraphicControl::DescribeAccessible(info);
    // A button that is held down reads as pressed.
    AsPushButton(info, FDown);
}

void TButton::DescribeAccessible(AccessibleInfo& info) const {
    TCustomControl::DescribeAccessible(info);
    AsPushButton(info, FPressed);
}

void TPanel::DescribeAccessible(AccessibleInfo& info) const {
    TCustomControl::DescribeAccessible(info);
    // Set after the base call, so that the role stands whatever the base wrote.
    info.role = AccessibleRole::Pane;
}

void TTabSheet::DescribeAccessible(AccessibleInfo& info) const {
    TWinControl::DescribeAccessible(info);
    info.role = AccessibleRole::Pane;
}
