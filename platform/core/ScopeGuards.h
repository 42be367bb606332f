#pragma once
// Actions that run when a scope ends: always (TScopeExit, TRestoreOnExit) or only when an
// exception leaves it (TScopeExit with OnFailureOnly). An exception raised by the action on a normal exit passes
// on; one raised while another exception unwinds the scope is dropped, so that the first one
// goes on instead of ending the program.
#include <exception>
#include <utility>

// Makes a TScopeExit run only when an exception leaves the scope, to undo what it began.
struct TOnFailureOnly {};
inline constexpr TOnFailureOnly OnFailureOnly{};

template <class Action>
class TScopeExit {
public:
    explicit TScopeExit(Action action) : FAction(std::move(action)) {}
    TScopeExit(TOnFailureOnly, Action action) : FAction(std::move(action)), FOnFailureOnly(true) {}
    ~TScopeExit() noexcept(false) {
        if (std::uncaught_exceptions() <= FUnwinding) {
            if (!FOnFailureOnly) FAction();
            return;
        }
        try {
            FAction();
        } catch (...) {
            // The exception that unwinds the scope is the one to report.
        }
    }
    TScopeExit(const TScopeExit&) = delete;
    TScopeExit& operator=(const TScopeExit&) = delete;

private:
    Action FAction;
    const bool FOnFailureOnly = false;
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
