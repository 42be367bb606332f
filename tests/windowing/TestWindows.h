#pragma once
// Windows for tests: each records the messages it gets and may answer some itself.
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include "windowing/Windows.h"

struct TestWindow {
    HWND hwnd = nullptr;
    std::vector<MSG> messages;
    // Answers a message instead of DefWindowProc when it returns a value.
    std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)> handler;

    int Count(UINT msg) const;
    const MSG* Last(UINT msg) const;
    void Clear() { messages.clear(); }
};

inline constexpr const char* PlainClass = "TestPlain";
inline constexpr const char* DoubleClickClass = "TestDoubleClicks";

// Creates windows of the two test classes and destroys what is left after each test.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    TestWindow& Create(DWORD style, RECT r, HWND parent = nullptr, DWORD exStyle = 0,
                       const char* className = PlainClass, const std::string& text = "");

    std::vector<std::unique_ptr<TestWindow>> windows;
};

// The position of a client point in a message's lParam.
POINT PointOf(const MSG& m);
