// The caret-anchored list that opens after a pause, with items fetched for a kind of values.
#include "popup/PopCtrls.h"

#include "core/ScopeGuards.h"

void TPopupListbox::DelayPopup(TWinControl* control, HWND wnd, int32_t kind, UINT delay) {
    TWinControl* old = FDelayedControl;
    FDelayedControl = control;
    // The field already holds the new control, so Unwatch keeps the notification if both are the
    // same or the old one is still the anchor.
    if (old != nullptr) Unwatch(old);
    if (control != nullptr) control->FreeNotification(this);
    FDelayedWindow = wnd;
    Kind = kind;
    // Setting a timer with the same id restarts it, so each call begins the pause anew.
    SetTimer(Handle(), PopupTimer, delay, nullptr);
}

void TPopupListbox::StopTimer() { KillTimer(Handle(), PopupTimer); }

void TPopupListbox::DelayedPopup() {
    if (FDelayedControl == nullptr) return;
    TStrings* items = GetItems();
    // Otherwise the items fetched last time for this kind are shown again.
    if (AlwaysRefresh || Kind != FLastKind || items->Count() == 0) {
        FLastKind = Kind;
        items->BeginUpdate();
        // Ends the update even if the handler throws.
        TScopeExit endUpdate([items] { items->EndUpdate(); });
        items->Clear();
        OnGetItems(this, Kind, items);
    }
    if (items->Count() > 0) PopupAtCaret(FDelayedControl, FDelayedWindow);
}
