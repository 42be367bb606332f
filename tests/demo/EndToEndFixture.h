#pragma once
// The demo walked as a user walks it: rows picked in the inspector, text typed into the
// in-place editor, its button and popup list clicked, dialogs answered through the seam and
// the picture editor worked from inside its modal loop.
#include <string>
#include <vector>

#include "DemoFixture.h"
#include "controls/DialogSeam.h"
#include "inspector/PropGrid.h"
#include "inspector/PropInplaceEditor.h"

class EndToEndTest : public DemoTest {
protected:
    void SetUp() override {
        DemoTest::SetUp();
        ResetDialogSeam();
    }
    void TearDown() override {
        ResetDialogSeam();
        DemoTest::TearDown();
    }

    TPropGrid& Grid() { return *Inspector().PropGrid; }
    TPropInplaceEditor& Editor() { return *Grid().PropEditor(); }
    TPopupListbox& List() { return *Editor().PopupList; }

    // The index among the shown rows of the top-level row called `name`, or of the row called
    // `name` among the sub-rows of the first row called `parent`; -1 when there is none.
    int RowIndex(const std::string& name, const std::string& parent = "") {
        const int count = Grid().VisibleRows().Count();
        int p = -1;
        if (!parent.empty()) {
            for (int i = 0; i < count && p < 0; ++i)
                if (Grid().RowAt(i)->Name == parent) p = i;
            if (p < 0) return -1;
        }
        const int indent = p < 0 ? -1 : Grid().RowAt(p)->Indent;
        for (int i = p + 1; i < count; ++i) {
            const TPropObject* row = Grid().RowAt(i);
            if (p >= 0 && row->Indent <= indent) break;
            if (row->Name == name && (p >= 0 || row->Indent == 0)) return i;
        }
        return -1;
    }
    // Clicks a shown row's value, which makes the in-place editor edit it.
    void ClickValueAt(int row) {
        ASSERT_GE(row, 0);
        if (row < Grid().GetTopRow() || row >= Grid().GetTopRow() + Grid().VisibleRowCount()) Grid().SetTopRow(row);
        const RECT r = Grid().CellRect(1, row);
        UiDriver::Click(Grid().Handle(), {r.left + 20, (r.top + r.bottom) / 2});
        UiDriver::ProcessMessages();
    }
    // Opens or closes a row's sub-rows by a click on its plus or minus.
    void ToggleRow(const std::string& name, const std::string& parent = "") {
        const int row = RowIndex(name, parent);
        ASSERT_GE(row, 0) << name;
        const RECT r = Grid().CellRect(0, row);
        UiDriver::Click(Grid().Handle(), {r.left + 3, (r.top + r.bottom) / 2});
        UiDriver::ProcessMessages();
    }
    void Key(int vk, UINT modifiers = 0) {
        UiDriver::PressKey(vk, modifiers);
        UiDriver::ProcessMessages();
    }
    // Replaces the edited text as typed and presses Enter.
    void Enter(const std::string& text) {
        Key('A', MOD_CONTROL);
        UiDriver::Type(text);
        Key(VK_RETURN);
    }
    void ClickEditorButton() {
        const RECT b = Editor().ButtonRect();
        UiDriver::Click(Editor().Handle(), {(b.left + b.right) / 2, (b.top + b.bottom) / 2});
        UiDriver::ProcessMessages();
    }
    void ClickListItem(int index) {
        const RECT r = List().ItemRect(index);
        UiDriver::Click(List().Handle(), {r.left + 40, (r.top + r.bottom) / 2});
        UiDriver::ProcessMessages();
    }
    std::vector<std::string> ListItems() {
        std::vector<std::string> items;
        for (int i = 0; i < List().GetItems()->Count(); ++i) items.push_back(List().GetItems()->Strings(i));
        return items;
    }
    // What the main window shows at a point of a control's client area.
    static COLORREF PixelOf(TWinControl& control, POINT p) {
        UiDriver::ProcessMessages();
        HDC dc = GetDC(control.Handle());
        const COLORREF colour = GetPixel(dc, p.x, p.y);
        ReleaseDC(control.Handle(), dc);
        return colour;
    }

    static void ClickButton(TButton* button) {
        UiDriver::Click(button->Handle(), {button->GetWidth() / 2, button->GetHeight() / 2});
        UiDriver::ProcessMessages();
    }
};
