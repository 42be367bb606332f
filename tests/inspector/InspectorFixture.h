#pragma once
// The fixture of the inspector's window tests: a fresh inspector with the editors' default
// registrations, message boxes answered and recorded, and helpers that find rows and
// their cells.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestClasses.h"
#include "UiDriver.h"
#include "controls/MessageBox.h"
#include "framework/DsgnIntf.h"
#include "inspector/ObjInsp.h"

class InspectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearEditorRegistries();
        FPrevious = SetMessageBoxHandler([this](const std::string& text, const std::string&, UINT) {
            Messages.push_back(text);
            return 1;
        });
        Inspector = std::make_unique<TObjectInspector>(nullptr);
    }
    void TearDown() override {
        Inspector.reset();
        SetMessageBoxHandler(FPrevious);
        ClearEditorRegistries();
    }

    TPropGrid& Grid() { return *Inspector->PropGrid; }
    HWND GridWindow() { return Grid().Handle(); }

    // The names on show, top to bottom.
    static std::vector<std::string> Names(TPropGrid& grid) {
        std::vector<std::string> names;
        for (int i = 0; i < grid.VisibleRows().Count(); ++i) names.push_back(grid.RowAt(i)->Name);
        return names;
    }
    static int IndexOf(TPropGrid& grid, const std::string& name) {
        for (int i = 0; i < grid.VisibleRows().Count(); ++i)
            if (grid.RowAt(i)->Name == name) return i;
        return -1;
    }
    // A point inside the cell, `dx` pixels from its left edge, made visible first.
    POINT CellPoint(int col, int row, int dx = 20) {
        if (row < Grid().GetTopRow() || row >= Grid().GetTopRow() + Grid().VisibleRowCount()) Grid().SetTopRow(row);
        const RECT r = Grid().CellRect(col, row);
        return {r.left + dx, (r.top + r.bottom) / 2};
    }
    void ClickRow(const std::string& name, int col = 1, int dx = 20) {
        UiDriver::Click(GridWindow(), CellPoint(col, IndexOf(Grid(), name), dx));
        UiDriver::ProcessMessages();
    }

    std::unique_ptr<TObjectInspector> Inspector;
    std::vector<std::string> Messages;

private:
    TMessageBoxHandler FPrevious;
};
