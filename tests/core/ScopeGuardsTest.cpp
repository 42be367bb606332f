#include "core/ScopeGuards.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {
// What ran on the way out of a scope, and which exception left it.
struct Outcome {
    std::string ran;
    std::string escaped;
};

template <class Body>
Outcome Leave(Body body) {
    Outcome outcome;
    try {
        body(outcome.ran);
    } catch (const std::exception& error) {
        outcome.escaped = error.what();
    }
    return outcome;
}
}  // namespace

TEST(ScopeGuards, ExitAndFailureActionsRunAsTheScopeIsLeft) {
    struct Case {
        const char* name;
        bool bodyRaises;
        bool exitActionRaises;
        Outcome expected;
    };
    const Case cases[] = {
        {"normal exit", false, false, {"exit;", ""}},
        {"body raises", true, false, {"failure;exit;", "body"}},
        {"exit action raises on a normal exit", false, true, {"exit;", "exit"}},
        // The first exception goes on; the clean-up's own one is dropped.
        {"both raise", true, true, {"failure;exit;", "body"}},
    };
    for (const Case& c : cases) {
        const Outcome outcome = Leave([&](std::string& ran) {
            TScopeExit exit([&] {
                ran += "exit;";
                if (c.exitActionRaises) throw std::runtime_error("exit");
            });
            TScopeExit failure(OnFailureOnly, [&] {
                ran += "failure;";
                throw std::runtime_error("failure");
            });
            if (c.bodyRaises) throw std::runtime_error("body");
        });
        EXPECT_EQ(outcome.ran, c.expected.ran) << c.name;
        EXPECT_EQ(outcome.escaped, c.expected.escaped) << c.name;
    }
}

// A guard in a destructor that runs while an exception unwinds ends its own scope normally.
TEST(ScopeGuards, AGuardInsideAnUnwindingDestructorSeesItsOwnScopeEndNormally) {
    struct CleansUp {
        std::string& ran;
        ~CleansUp() {
            TScopeExit failure(OnFailureOnly, [this] { ran += "failure;"; });
            TScopeExit exit([this] { ran += "exit;"; });
        }
    };
    std::string ran;
    try {
        CleansUp cleanUp{ran};
        throw std::runtime_error("outer");
    } catch (const std::exception&) {
    }
    EXPECT_EQ(ran, "exit;");
}

TEST(ScopeGuards, RestoreOnExitGivesBackTheValueHeldBefore) {
    bool flag = false;
    int* pointer = nullptr;
    int target = 0;
    const Outcome outcome = Leave([&](std::string&) {
        TRestoreOnExit outer(flag, true);
        { TRestoreOnExit inner(flag, true); }
        // A nested scope over the same flag leaves it set for the outer one.
        EXPECT_TRUE(flag);
        TRestoreOnExit aimed(pointer, &target);
        EXPECT_EQ(pointer, &target);
        throw std::runtime_error("body");
    });
    EXPECT_EQ(outcome.escaped, "body");
    EXPECT_FALSE(flag);
    EXPECT_EQ(pointer, nullptr);
}
