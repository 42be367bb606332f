#pragma once
// Labels, push buttons and group boxes; with them come the edits, list boxes and combo boxes.
#include "controls/ControlDrawing.h"
#include "controls/EditCtrls.h"
#include "controls/Forms.h"
#include "controls/ListCtrls.h"

class TLabel : public TGraphicControl {
    OI_DECLARE_CLASS(TLabel)
public:
    explicit TLabel(TComponent* owner);
    void DescribeAccessible(AccessibleInfo& info) const override;

    TAlignment GetAlignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    // Sizes the label to its caption.
    bool GetAutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    bool GetTransparent() const { return FTransparent; }
    void SetTransparent(bool value);
    bool GetWordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);
    // The control that the caption's shortcut letter focuses.
    TWinControl* GetFocusControl() const { return FFocusControl; }
    void SetFocusControl(TWinControl* control);
    void Loaded() override;
    void Dispatch(TMessage& message) override;

protected:
    void Paint() override;
    void TextChanged() override;
    void FontChanged() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    void AdjustBounds();
    TWinControl* FFocusControl = nullptr;
    TAlignment FAlignment = taLeftJustify;
    bool FAutoSize = true;
    bool FTransparent = false;
    bool FWordWrap = false;
};

// A push button drawn in the classic bevelled look. Clicking it sets the form's
// ModalResult to its own when that is not mrNone; Enter clicks the default button and
// Escape the cancel button.
class TButton : public TCustomControl {
    OI_DECLARE_CLASS(TButton)
public:
    explicit TButton(TComponent* owner);

    bool GetDefault() const { return FDefault; }
    void SetDefault(bool value);
    bool GetCancel() const { return FCancel; }
    void SetCancel(bool value) { FCancel = value; }
    TModalResult GetModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult value) { FModalResult = value; }

    void Click() override;
    void Dispatch(TMessage& message) override;
    void DescribeAccessible(AccessibleInfo& info) const override;

protected:
    void CreateParams(TCreateParams& params) const override;
    void Paint() override;
    // The face inside the bevel: the caption, centred.
    virtual void PaintFace(RECT rect);
    bool Pressed() const { return FPressed; }
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void KeyPress(char& key) override;
    void DoEnter() override;
    void DoExit() override;

private:
    void SetPressed(bool value);
    bool FDefault = false;
    bool FCancel = false;
    TModalResult FModalResult = mrNone;
    bool FPressed = false;
    bool FTracking = false;
};

class TGroupBox : public TCustomControl {
    OI_DECLARE_CLASS(TGroupBox)
public:
    explicit TGroupBox(TComponent* owner);

protected:
    void Paint() override;
};
