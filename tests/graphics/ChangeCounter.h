#pragma once
// Counts the change notifications it is bound to.
#include "core/Events.h"
#include "core/Object.h"

struct TChangeCounter : TObject {
    int Count = 0;
    void Changed(TObject*) { ++Count; }
    TNotifyEvent Event() { return TNotifyEvent::Bind<&TChangeCounter::Changed>(this); }
};
