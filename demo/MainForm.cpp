/*
 * Registers the form's controls and handlers by name, builds the window from its layout, and ties
 * clicks to an object inspector that lives as long as the form is in use. Four of the click
 * handlers pass the clicked control on to the inspector; the fifth changes a control directly and
 * then has the inspector catch up. All of them rely on FormCreate having made the inspector first.
 */
#include "demo/MainForm.h"

#include <utility>

#include "core/ClassBuilder.h"
#include "windowing/Windows.h"

const TClass& TForm1::StaticClass() {
    // Built on the first call and kept in a static, so later calls return the same class object.
    static const TClass& cls = TClassBuilder<TForm1, TForm>("TForm1")
                                   .Field<&TForm1::Label1>("Label1")
                                   .Field<&TForm1::SpeedButton1>("SpeedButton1")
                                   .Field<&TForm1::Image1>("Image1")
                                   .Field<&TForm1::Button1>("Button1")
                                   .Field<&TForm1::Panel1>("Panel1")
                                   .Field<&TForm1::BitBtn1>("BitBtn1")
                                   .Method<&TForm1::FormCreate>("FormCreate")
                                   .Method<&TForm1::FormDestroy>("FormDestroy")
                                   .Method<&TForm1::Button1Click>("Button1Click")
                                   .Method<&TForm1::Image1Click>("Image1Click")
                                   .Method<&TForm1::Panel1Click>("Panel1Click")
                                   .Method<&TForm1::SpeedButton1Click>("SpeedButton1Click")
                                   .Method<&TForm1::BitBtn1Click>("BitBtn1Click")
                                   .Build();
    return cls;
}

TForm1::TForm1(TComponent* owner) : TForm(owner) { InitializeForm(":/Form1.layout"); }

// FormDestroy is this class's own method, so it runs while the object is still whole.
TForm1::~TForm1() { DoDestroy(); }

void TForm1::FormCreate(TObject*) {
    Inspector = new TObjectInspector(this);
    // Set before the inspector is shown or given anything to inspect.
    Inspector->KeepEnumerationOrder = true;
    Inspector->Show();
    BringWindowToTop(Inspector->Handle());
}

// Runs before the form frees its controls, so the inspector lets go of an inspected
// control while that control is still whole.
void TForm1::FormDestroy(TObject*) { delete std::exchange(Inspector, nullptr); }

// A sender that is not a TComponent becomes null in the cast and is passed on as null. Valid only
// between FormCreate and FormDestroy, while Inspector is set.
void TForm1::Inspect(TObject* sender) { Inspector->InspectComponent(dynamic_cast<TComponent*>(sender)); }

void TForm1::Button1Click(TObject* sender) { Inspect(sender); }
void TForm1::Image1Click(TObject* sender) { Inspect(sender); }
void TForm1::Panel1Click(TObject* sender) { Inspect(sender); }
void TForm1::SpeedButton1Click(TObject* sender) { Inspect(sender); }

void TForm1::BitBtn1Click(TObject*) {
    // Moves the picture through its own setters, for example from 20, 30 to 30, 40. RefreshValues
    // comes last, so that it reads both new coordinates.
    Image1->SetLeft(Image1->GetLeft() + 10);
    Image1->SetTop(Image1->GetTop() + 10);
    Inspector->RefreshValues();
}
