/*
 * Wraps the LISTBOX window class as a control whose state outlives its window. While a window
 * exists, it holds the selection, and FItemIndex is a stored copy that CreateWnd pushes into a new
 * window and WM_DESTROY reads back. Changes that need other window styles therefore go through
 * RecreateWnd and keep the selection. Owner-drawn items arrive as CN_DRAWITEM in Dispatch, pass
 * through DrawItemMessage, which prepares the canvas, and end in DrawItem.
 */
#include "controls/ListCtrls.h"

#include "windowing/Windows.h"

TListBox::TListBox(TComponent* owner)
    : TWindowClassControl(owner),
      FItems(std::make_unique<TWindowStrings>(*this, ListBoxMessages)),
      FCanvas(std::make_unique<TControlCanvas>(*this)) {
    InitSize(121, 97);
    SetTabStop(true);
}

// The window must go while this is still a TListBox: WM_DESTROY then reaches this class's
// Dispatch, which uses FItems and FCanvas.
TListBox::~TListBox() { DestroyHandle(); }

void TListBox::CreateParams(TCreateParams& params) const {
    TWindowClassControl::CreateParams(params);
    CreateSubClass(params, WC_LISTBOX);
    params.Style |= WS_VSCROLL | LBS_NOTIFY | LBS_HASSTRINGS;
    if (OwnerDrawn()) params.Style |= LBS_OWNERDRAWFIXED;
    if (!FIntegralHeight) params.Style |= LBS_NOINTEGRALHEIGHT;
    params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TListBox::CreateWnd() {
    TWindowClassControl::CreateWnd();
    if (OwnerDrawn()) SendWindow(LB_SETITEMHEIGHT, 0, FItemHeight);
    // The items go in before the selection, since LB_SETCURSEL can't select an item the list does
    // not have yet. An FItemIndex of -1 clears the selection.
    FItems->WindowMade();
    SendWindow(LB_SETCURSEL, static_cast<WPARAM>(FItemIndex), 0);
}

int TListBox::GetItemIndex() const {
    return HandleAllocated() ? static_cast<int>(SendWindow(LB_GETCURSEL)) : FItemIndex;
}

void TListBox::SetItemIndex(int index) {
    if (HandleAllocated())
        SendWindow(LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    else
        FItemIndex = index;
}

int TListBox::GetTopIndex() const { return HandleAllocated() ? static_cast<int>(SendWindow(LB_GETTOPINDEX)) : 0; }

void TListBox::SetTopIndex(int index) {
    // Without a window the value is dropped, not stored for later.
    if (HandleAllocated()) SendWindow(LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
}

int TListBox::GetItemHeight() const {
    return HandleAllocated() ? static_cast<int>(SendWindow(LB_GETITEMHEIGHT)) : FItemHeight;
}

void TListBox::SetItemHeight(int height) {
    if (height <= 0) return;
    FItemHeight = height;
    // A standard list takes its height from the window, so there the value just waits in
    // FItemHeight for an owner-drawn style.
    if (HandleAllocated() && OwnerDrawn()) SendWindow(LB_SETITEMHEIGHT, 0, height);
}

void TListBox::SetIntegralHeight(bool value) {
    if (value == FIntegralHeight) return;
    FIntegralHeight = value;
    RecreateWnd();
}

void TListBox::SetStyle(TListBoxStyle style) {
    if (style == FStyle) return;
    FStyle = style;
    RecreateWnd();
}

int TListBox::ItemAtPos(POINT pos, bool existing) const {
    if (!HandleAllocated()) return -1;
    const RECT client = ClientRect();
    if (!PtInRect(&client, pos)) return -1;
    const LRESULT found = SendWindow(LB_ITEMFROMPOINT, 0, MAKELPARAM(pos.x, pos.y));
    // The high word is nonzero when the point lies on no item. In a list of 3 items, a point below
    // the last gives 3, or -1 with `existing`.
    if (HIWORD(found) != 0) return existing ? -1 : FItems->Count();
    return LOWORD(found);
}

RECT TListBox::ItemRect(int index) const {
    RECT r{0, 0, 0, 0};
    if (HandleAllocated()) SendWindow(LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
    return r;
}

void TListBox::Dispatch(TMessage& message) {
    switch (message.Msg) {
        case CN_COMMAND:
            if (HIWORD(message.WParam) == LBN_SELCHANGE) Click();
            return;
        case CN_DRAWITEM:
            DrawItemMessage(*reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam));
            message.Result = TRUE;
            return;
        // The selection is read first, while the window can still answer; afterwards GetItemIndex
        // falls back on FItemIndex.
        case WM_DESTROY:
            // Also when the parent's window takes this one with it.
            FItemIndex = GetItemIndex();
            FItems->WindowGoing();
            FCanvas->FreeContext();
            break;
        default: break;
    }
    TWindowClassControl::Dispatch(message);
}

void TListBox::DrawItemMessage(const DRAWITEMSTRUCT& item) {
    TOwnerDrawState state;
    if (item.itemState & ODS_SELECTED) state.Include(odSelected);
    if (item.itemState & ODS_GRAYED) state.Include(odGrayed);
    if (item.itemState & ODS_DISABLED) state.Include(odDisabled);
    if (item.itemState & ODS_CHECKED) state.Include(odChecked);
    if (item.itemState & ODS_FOCUS) state.Include(odFocused);
    // The canvas gives up its own context before it borrows the item's. Font and colours are set
    // under the loan, so they apply to item.hDC, which is given back when `loan` goes out of
    // scope.
    FCanvas->FreeContext();
    TCanvasLoan loan(*FCanvas, item.hDC);
    FCanvas->Font().Assign(GetFont());
    FCanvas->Brush().SetColor(GetColor());
    if (state.Contains(odSelected)) {
        FCanvas->Brush().SetColor(clHighlight);
        FCanvas->Font().SetColor(clHighlightText);
    }
    FCanvas->FillRect(item.rcItem);
    DrawItem(static_cast<int>(item.itemID), item.rcItem, state);
}

void TListBox::DrawItem(int index, RECT rect, TOwnerDrawState state) {
    if (OnDrawItem) {
        OnDrawItem(this, index, rect, state);
        return;
    }
    if (index < FItems->Count()) FCanvas->TextOut(rect.left + 2, rect.top, FItems->Strings(index));
}
