// One of each standard control on a form, in the classic look with Chinese and Latin text;
// the screenshot is written for a person to look at, and a few pixels are probed.
#include <utility>
#include "ControlHarness.h"
#include "UiDriver.h"

namespace {
// Builds a form with the standard controls, saves a picture of it and compares a few pixels with
// system colours. Items, selections and the disabled button are set first, and pending messages
// are run before the screenshot so that the controls have settled. The combo box's list is opened
// only after the form has been checked, and gets a picture of its own.
class StandardControlsScreenshotTest : public ControlTest {};

TEST_F(StandardControlsScreenshotTest, OneOfEach) {
    SetWindowText(form, "标准控件 Standard controls");
    HWND tabs = Add(WC_TABCONTROL, 0, {8, 8, 464, 300}, 1);
    for (const char* caption : {"属性 Properties", "事件 Events"}) {
        TCITEM item;
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>(caption);
        // An index past the end appends the tab, so the captions keep the order of the loop.
        SendMessage(tabs, TCM_INSERTITEM, 9, reinterpret_cast<LPARAM>(&item));
    }
    HWND group = Add(WC_BUTTON, BS_GROUPBOX, {20, 160, 250, 290}, 2, "选项 Options");
    HWND edit = Add(WC_EDIT, ES_AUTOHSCROLL, {20, 42, 250, 64}, 3, "对象查看器 Inspector", WS_EX_CLIENTEDGE);
    HWND combo = Add(WC_COMBOBOX, CBS_DROPDOWNLIST, {20, 72, 250, 94}, 4);
    for (const char* text : {"clWindow", "中文 Chinese", "clBtnFace"})
        SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    SendMessage(combo, CB_SETCURSEL, 1, 0);
    HWND list = Add(WC_LISTBOX, WS_VSCROLL, {264, 42, 452, 150}, 5, "", WS_EX_CLIENTEDGE);
    for (const char* text : {"宋体 SimSun", "Arial", "Courier New", "黑体 SimHei", "Tahoma", "Verdana", "楷体 KaiTi",
                             "Times New Roman", "微软雅黑"})
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    SendMessage(list, LB_SETCURSEL, 3, 0);
    HWND swatches = Add(WC_LISTBOX, LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, {264, 160, 452, 236}, 6, "", WS_EX_CLIENTEDGE);
    const std::pair<const char*, COLORREF> colours[] = {
        {"红色 clRed", RGB(192, 0, 0)}, {"绿色 clGreen", RGB(0, 128, 0)}, {"蓝色 clBlue", RGB(0, 0, 192)}};
    for (const auto& [name, colour] : colours) {
        // The colour is attached to the index the list returns, and so stays with its own text
        // wherever that was placed.
        const LRESULT index = SendMessage(swatches, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
        SendMessage(swatches, LB_SETITEMDATA, WPARAM(index), LPARAM(colour));
    }
    SendMessage(swatches, LB_SETCURSEL, 1, 0);
    HWND ok = Add(WC_BUTTON, BS_DEFPUSHBUTTON, {32, 184, 122, 210}, IDOK, "确定 OK");
    Add(WC_BUTTON, BS_PUSHBUTTON, {132, 184, 222, 210}, IDCANCEL, "取消 Cancel");
    HWND disabled = Add(WC_BUTTON, BS_PUSHBUTTON, {32, 218, 122, 244}, 7, "禁用 Off");
    EnableWindow(disabled, FALSE);
    HWND check = Add(WC_BUTTON, BS_AUTOCHECKBOX, {32, 254, 222, 276}, 8, "自动保存 Auto save");
    SendMessage(check, BM_SETCHECK, BST_CHECKED, 0);
    ASSERT_NE(group, nullptr);

    // The click comes before EM_SETSEL because it sets the caret and would undo a selection made
    // earlier. It also gives the edit the focus, without which the selection would not be shown by
    // default.
    UiDriver::Click(edit, {4, 4});
    SendMessage(edit, EM_SETSEL, 6, 15);
    UiDriver::ProcessMessages();
    const std::string path = UiDriver::Screenshot(form, "standard_controls");
    EXPECT_FALSE(path.empty());

    HDC dc = GetDC(ok);
    RECT r;
    GetClientRect(ok, &r);
    // The default button has a dark frame in its outermost column, which pushes the raised
    // highlight one pixel inwards.
    EXPECT_EQ(GetPixel(dc, 0, r.bottom / 2), GetSysColor(COLOR_WINDOWFRAME));  // the default frame
    EXPECT_EQ(GetPixel(dc, 1, r.bottom / 2), GetSysColor(COLOR_BTNHIGHLIGHT));
    ReleaseDC(ok, dc);
    dc = GetDC(edit);
    const LRESULT selStart = SendMessage(edit, EM_POSFROMCHAR, 6, 0);
    // The message packs x and y into one result. The pixel at the top of the first selected
    // character, one to the right, should show the selection's background and not a stroke of the
    // glyph.
    EXPECT_EQ(GetPixel(dc, GET_X_LPARAM(selStart) + 1, GET_Y_LPARAM(selStart)), GetSysColor(COLOR_HIGHLIGHT));
    ReleaseDC(edit, dc);
    dc = GetDC(combo);
    GetClientRect(combo, &r);
    EXPECT_EQ(GetPixel(dc, 0, 0), GetSysColor(COLOR_BTNSHADOW));  // the sunken edge
    ReleaseDC(combo, dc);
    // Nine fonts do not fit into the box, so the bar must have stayed.
    EXPECT_TRUE(GetWindowLong(list, GWL_STYLE) & WS_VSCROLL);

    // The combo box's list floats in a window of its own.
    SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0);
    UiDriver::ProcessMessages();
    RECT face;
    GetWindowRect(combo, &face);
    // Five pixels below the combo's face lies the open list. Looking the window up by screen point
    // finds it without knowing its handle, and its top ancestor must not be the form.
    HWND open = WindowFromPoint(POINT{face.left + 5, face.bottom + 5});
    ASSERT_NE(open, nullptr);
    EXPECT_NE(GetAncestor(open), form);
    EXPECT_FALSE(UiDriver::Screenshot(open, "standard_controls_combo_list").empty());
    SendMessage(combo, CB_SHOWDROPDOWN, FALSE, 0);
}
}  // namespace
