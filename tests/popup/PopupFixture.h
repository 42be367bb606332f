#pragma once
// A shown form with an anchor panel holding a real edit window, another panel to click, and
// a popup list whose parent is the anchor, as an in-place editor sets one up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/ExtCtrls.h"
#include "popup/PopCtrls.h"

// Handlers for the list's events that record what they were given.
struct PopupEvents : TObject {
    int closeUps = 0;
    void CloseUp(TObject*) { ++closeUps; }

    bool allowClose = true;
    std::vector<TControl*> cancelSenders;
    void CancelMode(TObject*, TCMCancelMode& message, bool& canClose) {
        cancelSenders.push_back(message.Sender);
        canClose = allowClose;
    }

    std::vector<int> kindsFetched;
    void GetItems(TObject*, int kind, TStrings* items) {
        kindsFetched.push_back(kind);
        for (const char* item : {"Length", "LowerCase", "a much longer routine name"}) items->Add(item);
    }

    POINT popupShift{0, 0};
    int caretHeight = 0;
    void Popup(TObject*, int& height, POINT& pos) {
        caretHeight = height;
        pos.x += popupShift.x;
        pos.y += popupShift.y;
    }
};

class PopupFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the list below the edit, as wide as the edit, `rows` items high.
    void DropDown(int rows = 4);
    std::string EditText() const;
    void SetEditText(const std::string& text);
    // Selection start and end of the edit (characters).
    std::pair<int, int> EditSel() const;
    POINT ItemCentre(int index) const;
    HWND ListWindow() { return list->Handle(); }

    std::unique_ptr<TForm> form;
    TPanel* anchor = nullptr;
    TPanel* other = nullptr;
    TPopupListbox* list = nullptr;
    HWND edit = nullptr;
    WNDPROC editProc = nullptr;
    PopupEvents events;
};
