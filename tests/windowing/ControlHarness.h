#pragma once
// A form for testing the standard controls: a shown top-level window that records what its
// controls send it (commands, notifications, owner-draw requests) and owner-draws items.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "windowing/Windows.h"

struct Command {
    int id = 0;
    WORD code = 0;
    HWND control = nullptr;
};

class ControlTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A visible child control of the form in the form's font.
    HWND Add(const char* className, DWORD style, RECT r, int id, const std::string& text = "", DWORD exStyle = 0);
    int Count(int id, WORD code) const;
    void ClearRecords();

    HWND form = nullptr;
    HFONT font = nullptr;
    std::vector<Command> commands;
    std::vector<NMHDR> notifications;
    std::vector<DRAWITEMSTRUCT> drawn;
    // Answer to TCN_SELCHANGING: true keeps the current tab.
    bool refuseTabChange = false;
    // Item height that WM_MEASUREITEM answers (0 leaves the control's).
    UINT measuredHeight = 0;
    // Escape and Enter go through IsDialogMessage for the form.
    bool dialogKeys = false;

private:
    static LRESULT FormProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
};
