#pragma once
// The demo's main window: a few ordinary controls that hand themselves to the object
// inspector when clicked, and a button that moves the picture behind the inspector's back.
#include "controls/Buttons.h"
#include "controls/ExtCtrls.h"
#include "controls/Forms.h"
#include "controls/StdCtrls.h"
#include "inspector/ObjInsp.h"

class TForm1 : public TForm {
    OI_DECLARE_CLASS(TForm1)
public:
    // Builds the window from its layout resource, which runs FormCreate.
    explicit TForm1(TComponent* owner);
    ~TForm1() override;

    // The controls of the layout, owned by the form.
    TLabel* Label1 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;
    TImage* Image1 = nullptr;
    TButton* Button1 = nullptr;
    TPanel* Panel1 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    // Made by FormCreate with this form as its owner; freed by FormDestroy.
    TObjectInspector* Inspector = nullptr;

    void FormCreate(TObject* sender);
    void FormDestroy(TObject* sender);
    void Button1Click(TObject* sender);
    void Image1Click(TObject* sender);
    void Panel1Click(TObject* sender);
    void SpeedButton1Click(TObject* sender);
    void BitBtn1Click(TObject* sender);

private:
    void Inspect(TObject* sender);
};
