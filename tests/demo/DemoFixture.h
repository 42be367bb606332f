#pragma once
// The fixture of the demo's tests: the inspector's start-up done, the main window shown with
// its inspector, message boxes answered and recorded, and helpers that click controls and
// read and click the inspector's rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiDriver.h"
#include "controls/MessageBox.h"
#include "demo/MainForm.h"

class DemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        ObjInspStartup();
        FPrevious = SetMessageBoxHandler([this](const std::string& text, const std::string&, UINT) {
            Messages.push_back(text);
            return 1;
        });
        Form = std::make_unique<TForm1>(nullptr);
        Form->Show();
        UiDriver::ProcessMessages();
    }
    void TearDown() override {
        Form.reset();
        UiDriver::ProcessMessages();
        SetMessageBoxHandler(FPrevious);
        ObjInspShutdown();
    }

    TObjectInspector& Inspector() { return *Form->Inspector; }

    // Clicks the middle of a control of the main window.
    void ClickOn(const TControl* control) {
        UiDriver::Click(Form->Handle(),
                        {control->GetLeft() + control->GetWidth() / 2, control->GetTop() + control->GetHeight() / 2});
        UiDriver::ProcessMessages();
    }
    // Clicks the value of a top-level row of the properties page.
    void ClickValueOf(const std::string& name) {
        TPropGrid& grid = *Inspector().PropGrid;
        for (int row = 0; row < grid.VisibleRows().Count(); ++row) {
            if (grid.RowAt(row)->Name != name) continue;
            if (row < grid.GetTopRow() || row >= grid.GetTopRow() + grid.VisibleRowCount()) grid.SetTopRow(row);
            const RECT r = grid.CellRect(1, row);
            UiDriver::Click(grid.Handle(), {r.left + 20, (r.top + r.bottom) / 2});
            UiDriver::ProcessMessages();
            return;
        }
        ADD_FAILURE() << "no row " << name;
    }
    int ListedCount() { return Inspector().Components->GetItems()->Count(); }
    TPersistent* Inspected() {
        return Inspector().Selection && Inspector().Selection->Count() > 0 ? Inspector().Selection->Items(0) : nullptr;
    }
    // The shown text of a top-level row of the properties page; empty when there is no such row.
    std::string Value(const std::string& name) {
        const TPropList& rows = Inspector().PropGrid->Rows();
        for (int i = 0; i < rows.Count(); ++i)
            if (rows.Items(i)->Name == name) return rows.Items(i)->ValueText;
        return "";
    }
    std::vector<std::string> Values() {
        std::vector<std::string> values;
        const TPropList& rows = Inspector().PropGrid->Rows();
        for (int i = 0; i < rows.Count(); ++i) values.push_back(rows.Items(i)->Name + "=" + rows.Items(i)->ValueText);
        return values;
    }

    std::unique_ptr<TForm1> Form;
    std::vector<std::string> Messages;

private:
    TMessageBoxHandler FPrevious;
};
