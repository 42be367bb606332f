/*
 * Wraps the Windows combo box as a drop-down list whose settings can be made with or without a
 * window. Fields hold the item height, drop-down count and selection, and CreateWnd replays them.
 * While the window exists it holds the selection, and WM_DESTROY copies that back so that a
 * recreated window can show the same item.
 */
#include "controls/Forms.h"
#include "controls/ListCtrls.h"
#include "windowing/Windows.h"

TComboBox::TComboBox(TComponent* owner)
    : TWindowClassControl(owner), FItems(std::make_unique<TWindowStrings>(*this, ComboBoxMessages)) {
    InitSize(145, 21);
    SetTabStop(true);
}

// Destroyed here, while this class's Dispatch and FItems still exist to handle WM_DESTROY.
TComboBox::~TComboBox() { DestroyHandle(); }

void TComboBox::CreateParams(TCreateParams& params) const {
    TWindowClassControl::CreateParams(params);
    CreateSubClass(params, WC_COMBOBOX);
    params.Style |= CBS_DROPDOWNLIST;
}

void TComboBox::CreateWnd() {
    TWindowClassControl::CreateWnd();
    // Item 0 stands for the rows of the list; the selection field would be -1.
    SendWindow(CB_SETITEMHEIGHT, 0, FItemHeight);
    SendWindow(CB_SETMINVISIBLE, static_cast<WPARAM>(FDropDownCount), 0);
    FItems->WindowMade();
    // Comes last, because CB_SETCURSEL fails for an index the list does not hold yet.
    SendWindow(CB_SETCURSEL, static_cast<WPARAM>(FItemIndex), 0);
}

int TComboBox::GetItemIndex() const {
    return HandleAllocated() ? static_cast<int>(SendWindow(CB_GETCURSEL)) : FItemIndex;
}

void TComboBox::SetItemIndex(int index) {
    if (HandleAllocated())
        SendWindow(CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    else
        FItemIndex = index;
}

void TComboBox::SetItemHeight(int height) {
    // Zero and negative heights are ignored and the old one stays.
    if (height <= 0) return;
    FItemHeight = height;
    if (HandleAllocated()) SendWindow(CB_SETITEMHEIGHT, 0, height);
}

void TComboBox::SetDropDownCount(int count) {
    if (count <= 0) return;
    FDropDownCount = count;
    if (HandleAllocated()) SendWindow(CB_SETMINVISIBLE, static_cast<WPARAM>(count), 0);
}

void TComboBox::SetStyle(TComboBoxStyle style) {
    if (style != csDropDownList) throw EInvalidOperation("Combo boxes are drop-down lists only (csDropDownList)");
}

bool TComboBox::GetDroppedDown() const { return HandleAllocated() && SendWindow(CB_GETDROPPEDSTATE) != 0; }

void TComboBox::SetDroppedDown(bool value) { SendWindow(CB_SHOWDROPDOWN, value, 0); }

// Claims Enter and Escape only while the list is open.
bool TComboBox::WantsKey(WORD key) const { return (key == VK_RETURN || key == VK_ESCAPE) && GetDroppedDown(); }

void TComboBox::Dispatch(TMessage& message) {
    switch (message.Msg) {
        case CN_COMMAND:
            // Windows does not send CBN_SELCHANGE for CB_SETCURSEL, so SetItemIndex raises no
            // OnChange.
            if (HIWORD(message.WParam) == CBN_SELCHANGE) OnChange(this);
            return;
        case WM_DESTROY:
            // Also when the parent's window takes this one with it.
            FItemIndex = GetItemIndex();
            FItems->WindowGoing();
            break;
        default: break;
    }
    TWindowClassControl::Dispatch(message);
}
