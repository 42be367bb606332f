// The demo program as it starts, with the start-up probe: its first window on show, then its
// memory once Button1 is inspected as a click on it does.
#include <cstdio>
#include <cstdlib>

#include "StartupProbe.h"
#include "controls/Forms.h"
#include "demo/MainForm.h"
#include "demo/Program.h"
#include "inspector/PropGrid.h"
#include "windowing/ProgramIdentity.h"

namespace {

void InspectButton1() {
    auto* form = static_cast<TForm1*>(Application->MainForm());
    form->Button1->Click();
    // A memory figure of an inspector that shows nothing would say nothing.
    if (form->Inspector->PropGrid->Rows().Count() == 0) {
        std::fputs("demo_startup: the inspector shows no rows after Button1 was clicked\n", stderr);
        std::exit(1);
    }
}

}  // namespace

int main() {
    SetProgramIdentity({OI_EXECUTABLE, OI_VERSION, "Object Inspector Demo", "example.org", OI_APP_ID});
    ProbeStartup(InspectButton1, [] { Application->Terminate(); });
    return RunProgram();
}
