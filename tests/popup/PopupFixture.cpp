/*
 * Builds a shown form with two panels, an edit window and a popup list, and wraps the edit's text,
 * selection and the list's item positions in helpers. The panels and the list are created with the
 * form as owner, so TearDown only resets the form once the edit window is gone. The edit's window
 * procedure is noted before a list is opened, which lets tests see when the list has hooked the
 * edit and when it has let go.
 */
#include "PopupFixture.h"

#include "UiDriver.h"

void PopupFixture::SetUp() {
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(60, 60, 320, 240);
    anchor = new TPanel(form.get());
    anchor->SetParent(form.get());
    anchor->SetBounds(10, 10, 200, 40);
    other = new TPanel(form.get());
    other->SetParent(form.get());
    other->SetBounds(10, 150, 200, 40);
    list = new TPopupListbox(form.get());
    list->SetParent(anchor);
    // Tests address these items by position, from clBlack at 0 to 黑体 at 5, so adding or reordering
    // items changes their expectations.
    for (const char* item : {"clBlack", "clBlue", "clBtnFace", "clRed", "宋体", "黑体"}) list->GetItems()->Add(item);
    form->Show();
    edit = CreateWindowEx(0, WC_EDIT, "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 10, 10, 150, 20, anchor->Handle(),
                          nullptr, nullptr, nullptr);
    editProc = reinterpret_cast<WNDPROC>(GetWindowLongPtr(edit, GWL_WNDPROC));
    // The anchor is the form's focused control while its edit window has the focus.
    form->SetActiveControl(anchor);
    SetFocus(edit);
    UiDriver::ProcessMessages();
}

void PopupFixture::TearDown() {
    // A test may already have destroyed the edit window itself.
    if (IsWindow(edit)) DestroyWindow(edit);
    form.reset();
    UiDriver::ProcessMessages();
}

void PopupFixture::DropDown(int rows) {
    RECT r;
    GetWindowRect(edit, &r);
    // The position is the edit's top left corner in screen coordinates, with its height passed
    // along so the list can open below it. The 2 extra pixels leave room for the border: four rows
    // of 16 need 66.
    list->DropDownAt(anchor, edit, POINT{r.left, r.top}, r.bottom - r.top, r.right - r.left,
                     rows * list->GetItemHeight() + 2);
    UiDriver::ProcessMessages();
}

std::string PopupFixture::EditText() const { return GetWindowText(edit); }

void PopupFixture::SetEditText(const std::string& text) {
    SetWindowText(edit, text);
    // The caret to the end: positions count characters, not bytes.
    WPARAM end = 0;
    // UTF-8 continuation bytes have 10 as their top bits and are skipped. "x := 长" has 8 bytes but
    // gives 6.
    for (char c : text) end += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    SendMessage(edit, EM_SETSEL, end, static_cast<LPARAM>(end));
}

std::pair<int, int> PopupFixture::EditSel() const {
    DWORD start = 0;
    DWORD end = 0;
    SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {static_cast<int>(start), static_cast<int>(end)};
}

POINT PopupFixture::ItemCentre(int index) const {
    RECT r;
    // The rectangle is in the list's client coordinates, as clicks and pixel reads on ListWindow()
    // expect.
    SendMessage(list->Handle(), LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}
