#pragma once
// The message of the exception of class E that a call raises, or "no error".
#include <string>

#include "core/Exceptions.h"

template <class E, class F>
std::string MessageOf(F call) {
    try {
        call();
    } catch (const E& e) {
        return e.Message;
    }
    return "no error";
}
