#pragma once
// Acting inside a modal form: the test arms the action, then makes the call that shows the
// form, and the action runs from the form's modal loop.
#include <functional>

#include "UiDriver.h"
#include "controls/Forms.h"

namespace UiDriver {

// Runs `action` on the form of class `Form` once it is the active form, up and painted;
// the action ends by closing it. A form the action leaves open (a failed assertion cut it
// short) is cancelled, so the test does not wait forever.
template <class Form>
void InModalForm(std::function<void(Form&)> action) {
    WhenReady([] { return dynamic_cast<Form*>(Screen->ActiveForm()) != nullptr; },
              [action = std::move(action)] {
                  Form& form = dynamic_cast<Form&>(*Screen->ActiveForm());
                  ProcessMessages();
                  action(form);
                  if (form.GetModalResult() == mrNone) form.SetModalResult(mrCancel);
              });
}

}  // namespace UiDriver
