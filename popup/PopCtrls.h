#pragma once
// A list box that floats above everything as a drop-down under an edit window. While it is
// shown it takes over the edit window's keys, lets the user pick an item with the keyboard
// or the mouse and delivers the picked text back; the edit window keeps the focus and the
// caret throughout.
#include <memory>
#include <string>

#include "controls/StdCtrls.h"
#include "windowing/Windows.h"

// Lets the owner take over delivering accepted text: it may change the text, the caret
// offset from the end of the inserted text, and whether the list inserts it itself.
using TSendValueEvent = TEvent<TObject*, int, std::string&, int&, bool&>;
// Lets the owner move a caret-anchored list: the caret's height and its screen position.
using TPopupEvent = TEvent<TObject*, int&, POINT&>;
// Fills the list's own items for a kind of values.
using TGetItemsEvent = TEvent<TObject*, int, TStrings*>;
// Lets the owner keep the list open when another control is clicked.
using TCancelModeEvent = TEvent<TObject*, TCMCancelMode&, bool&>;

PTypeInfo TypeInfo_TSendValueEvent();
PTypeInfo TypeInfo_TPopupEvent();
PTypeInfo TypeInfo_TGetItemsEvent();
PTypeInfo TypeInfo_TCancelModeEvent();

class TPopupListbox : public TListBox {
    OI_DECLARE_CLASS(TPopupListbox)
public:
    // How long the caret-anchored list waits after DelayPopup before it opens.
    static constexpr UINT DefaultPopupDelay = 300;
    static constexpr UINT_PTR PopupTimer = 1;
    // CloseResult values.
    static constexpr int32_t crAccepted = 1;
    static constexpr int32_t crCancelled = 2;

    explicit TPopupListbox(TComponent* owner);
    ~TPopupListbox() override;

    // Shows the list below the anchor whose top-left corner is the screen point `pos`,
    // `anchorHeight` high, for the edit window `wnd` of `control`. Refused when already
    // shown, without items, or when `wnd` is not visible.
    void DropDownAt(TWinControl* control, HWND wnd, POINT pos, int anchorHeight, int width, int listHeight);
    // Shows the list under the caret of `wnd`, as wide as its widest item.
    void PopupAtCaret(TWinControl* control, HWND wnd);
    // Hides the list, accepting the selected item when `accept` and one is selected.
    void CloseUp(bool accept);
    // Delivers accepted text to the edit window `wnd`.
    virtual void SendValue(HWND wnd, std::string s, int offset);

    // Installs (or with 0 / null removes) the hooks on the edit window and the anchor control.
    void SetEditWindow(HWND wnd);
    void SetAnchorControl(TWinControl* control);
    // Moves `pos` from the anchor's top-left corner to where a list of the given size goes:
    // below the anchor, above it when the screen's bottom is in the way, and shifted left by
    // its width when the screen's right edge is.
    void FitToScreen(POINT& pos, int anchorHeight, int width, int height) const;
    // Selects the first item beginning with `s` (ignoring case); false when none does.
    bool SelectPrefix(const std::string& s);
    // Strictly inside the list on all four sides.
    bool PointInside(int x, int y) const;

    // The caret-anchored list: DelayPopup arms it for `control` and its edit window `wnd`
    // with the values of `kind`; when the timer fires, DelayedPopup fetches the items through
    // OnGetItems and opens the list at the caret.
    void DelayPopup(TWinControl* control, HWND wnd, int32_t kind, UINT delay = DefaultPopupDelay);
    void StopTimer();
    void DelayedPopup();

    const std::string& GetSelectedValue() const { return FSelectedValue; }
    bool GetDroppedDown() const { return FDroppedDown; }
    int32_t GetCloseResult() const { return FCloseResult; }
    const std::string& GetSearchText() const { return FSearchText; }
    TWinControl* GetAnchorControl() const { return FAnchorControl; }
    HWND GetEditWindow() const { return FEditWindow; }

    // Kind of the values offered; handed to OnSendValue and OnGetItems.
    int32_t Kind = 0;
    // DelayedPopup fetches the items every time, not only when the kind changed.
    bool AlwaysRefresh = true;

    TNotifyEvent OnCloseUp;
    // Published for owners; the list itself never raises it.
    TNotifyEvent OnControlChanged;
    TSendValueEvent OnSendValue;
    TGetItemsEvent OnGetItems;
    TPopupEvent OnPopup;
    TCancelModeEvent OnCancelMode;

    void Dispatch(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) const override;
    void CreateWnd() override;
    void DrawItem(int index, RECT rect, TOwnerDrawState state) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    // Enter and Escape close the list rather than reach the form as dialog keys.
    bool WantsKey(WORD key) const override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    LRESULT EditWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    void ControlWindowProc(TMessage& message);
    void WMChar(TMessage& message);
    // Shows the window at `pos` without activating it.
    void ShowAt(POINT pos, int width, int height);
    bool CanDropDown(HWND wnd);
    // The greatest width of the items' text in the list's font.
    int WidestItem();
    // Stops watching for the component's destruction unless a field still refers to it.
    void Unwatch(TComponent* component);

    std::string FSearchText;
    TWinControl* FAnchorControl = nullptr;
    HWND FEditWindow = nullptr;
    std::string FSelectedValue;
    WNDPROC FOldEditProc = nullptr;
    std::unique_ptr<WindowProcEntry> FEditProcStub;
    TWndMethod FOldControlProc;
    // Where the timer-driven list opens.
    TWinControl* FDelayedControl = nullptr;
    HWND FDelayedWindow = nullptr;
    int32_t FCloseResult = 0;
    int32_t FLastKind = 0;
    bool FDroppedDown = false;
};
