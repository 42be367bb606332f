#pragma once
// Actions that run when a scope ends: always (TScopeExit, TRestoreOnExit) or only when an
// exception leaves it (TOnFailure). An exception raised by the action on a normal exit passes
// on; one raised while another exception unwinds the scope is dropped, so that the first one
// goes on instead of ending the program.
#include <exception>
#include <utility>

namespace scope_guards {
// Runs a clean-up while an exception unwinds: the unwinding exception is the one to report.
template <class Action>
void RunUnwinding(Action& action) noexcept {
    try {
        action();
    } catch (...) {
    }
}
}  // namespace scope_guards

template <class Action>
class TScopeExit {
public:
    explicit TScopeExit(Action action) : FAction(std::move(action)) {}
    ~TScopeExit() noexcept(false) {
        if (std::uncaught_exceptions() > FUnwinding)
            scope_guards::RunUnwinding(FAction);
        else
            FAction();
    }
    TScopeExit(const TScopeExit&) = delete;
    TScopeExit& operator=(const TScopeExit&) = delete;

private:
    Action FAction;
    const int FUnwinding = std::uncaught_exceptions();
};

// Undoes what the scope began when the scope fails: the action runs only while an exception
// leaves it, and is then dropped if it raises as well.
template <class Action>
class TOnFailure {
public:
    explicit TOnFailure(Action action) : FAction(std::move(action)) {}
    ~TOnFailure() {
        if (std::uncaught_exceptions() > FUnwinding) scope_guards::RunUnwinding(FAction);
    }
    TOnFailure(const TOnFailure&) = delete;
    TOnFailure& operator=(const TOnFailure&) = delete;

private:
    Action FAction;
    const int FUnwinding = std::uncaught_exceptions();
};

// Gives a variable a value for the length of a scope and restores the value it had before
// when the scope ends, also when an exception passes: nested scopes over one flag leave it set
// until the outermost ends.
template <class T>
class TRestoreOnExit {
public:
    TRestoreOnExit(T& variable, T value) : FVariable(variable), FKept(std::exchange(variable, std::move(value))) {}
    ~TRestoreOnExit() { FVariable = std::move(FKept); }
    TRestoreOnExit(const TRestoreOnExit&) = delete;
    TRestoreOnExit& operator=(const TRestoreOnExit&) = delete;

private:
    T& FVariable;
    T FKept;
};
