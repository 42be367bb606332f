#pragma once
// A form class with published fields and handlers that layouts in the tests bind to.
#include <string>
#include <vector>

#include "controls/Buttons.h"
#include "controls/ExtCtrls.h"
#include "controls/StdCtrls.h"

class TTestForm : public TForm {
    OI_DECLARE_CLASS(TTestForm)
public:
    explicit TTestForm(TComponent* owner) : TForm(owner) {}
    TTestForm(TComponent* owner, const std::string& layout) : TForm(owner) { InitializeForm(layout); }
    ~TTestForm() override { DoDestroy(); }

    TButton* Button1 = nullptr;
    TPanel* Panel1 = nullptr;
    TLabel* Label1 = nullptr;
    std::vector<std::string> Calls;

    void FormCreate(TObject*) { Calls.push_back("FormCreate"); }
    void Button1Click(TObject* sender) { Calls.push_back("Click " + static_cast<TComponent*>(sender)->GetName()); }
    void RaisingClick(TObject*) { throw Exception("clicked"); }
    void FormClose(TObject*, TCloseAction& action) {
        Calls.push_back("FormClose");
        action = CloseAction;
    }
    void Boom(TObject*) { throw Exception("Boom"); }
    // Counted outside the object, which may be gone by the time a late call would come.
    static inline int DestroyCalls = 0;
    void CountDestroy(TObject*) { ++DestroyCalls; }

    TCloseAction CloseAction = caHide;
};

// Processes messages, then reads a pixel of the window's client area as painted.
COLORREF ClientPixel(HWND hwnd, int x, int y);
