#pragma once
// Watches a control's messages through a replaced WindowProc: each goes to `watch`, then on
// to the procedure it replaced.
#include <functional>
#include <utility>

#include "controls/Controls.h"

class TMessageSpy : public TObject {
public:
    TMessageSpy(TControl& control, std::function<void(const TMessage&)> watch)
        : FControl(control), FOld(control.WindowProc), FWatch(std::move(watch)) {
        control.WindowProc = TWndMethod::Bind<&TMessageSpy::Watch>(this);
    }
    ~TMessageSpy() override { FControl.WindowProc = FOld; }
    TMessageSpy(const TMessageSpy&) = delete;
    TMessageSpy& operator=(const TMessageSpy&) = delete;

private:
    void Watch(TMessage& message) {
        FWatch(message);
        FOld(message);
    }

    TControl& FControl;
    TWndMethod FOld;
    std::function<void(const TMessage&)> FWatch;
};
