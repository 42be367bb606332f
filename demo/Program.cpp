#include "demo/Program.h"

#include "core/ScopeGuards.h"
#include "demo/MainForm.h"

int RunProgram() {
    try {
        // The inspector's registrations and pictures outlive every window that uses them.
        ObjInspStartup();
        TScopeExit shutdown([] { ObjInspShutdown(); });
        Application->Initialize();
        // Message boxes carry the program's name, as the desktop shows it.
        Application->Title = "Object Inspector Demo";
        // The forms go when the loop ends, or when an error leaves it, while the window
        // system they live in is still whole.
        TScopeExit forms([] { Application->DestroyComponents(); });
        TForm1* form1 = nullptr;
        Application->CreateForm(form1);
        Application->Run();
    } catch (Exception& error) {
        Application->ShowException(error);
    }
    return 0;
}
