/*
 * Creates the one application object on first use and runs it: Run shows the main form and pumps
 * messages until Terminate posts the quit message. Exceptions that reach the installed handler go
 * to OnException when it is set, otherwise to a message box. FTerminated links Run and Terminate,
 * so a Terminate before Run keeps the loop from starting.
 */
#include "controls/ControlClasses.h"
#include "controls/Forms.h"
#include "controls/MessageBox.h"
#include "windowing/Windows.h"

TApplication& TheApplication() {
    // The screen (and through it the window system) is made first, so that it outlives
    // the application and the forms it owns.
    static std::unique_ptr<TApplication> application = [] {
        TheScreen();
        return std::make_unique<TApplication>();
    }();
    return *application;
}

TApplication::TApplication() : TComponent(nullptr) {
    RegisterControlClasses();
    SetExceptionHandler([this](std::exception& error) { HandleException(error); });
}

TApplication::~TApplication() {
    // The handler captures this, so it is removed before anything is torn down.
    SetExceptionHandler(nullptr);
    DestroyComponents();
}

void TApplication::Initialize() { RegisterControlClasses(); }

void TApplication::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    // Keeps Run from showing a main form that has already been removed.
    if (operation == opRemove && component == FMainForm) FMainForm = nullptr;
}

void TApplication::Run() {
    if (FMainForm != nullptr) FMainForm->Show();
    if (!FTerminated) RunMessageLoop();
    FTerminated = true;
}

void TApplication::Terminate() {
    if (FTerminated) return;
    FTerminated = true;
    PostQuitMessage(0);
}

void TApplication::ProcessMessages() { ::ProcessMessages(); }

void TApplication::HandleException(std::exception& error) {
    if (OnException) {
        if (auto* platformError = dynamic_cast<Exception*>(&error)) {
            OnException(this, *platformError);
        } else {
            // OnException takes an Exception, so another std::exception is wrapped in one that
            // carries its text.
            Exception wrapped(error.what());
            OnException(this, wrapped);
        }
        return;
    }
    ShowException(error);
}

void TApplication::ShowException(const std::exception& error) {
    std::string message = error.what();
    if (!message.empty() && message.back() != '.') message += '.';
    ShowMessageBox(message, Title, MB_OK | MB_ICONERROR);
}
