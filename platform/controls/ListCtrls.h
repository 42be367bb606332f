#pragma once
// List boxes (plain or owner-drawn) and drop-down-list combo boxes over the standard
// "LISTBOX" and "COMBOBOX" window classes.
#include <memory>

#include "controls/ControlCanvas.h"
#include "controls/WindowClassControl.h"
#include "controls/WindowStrings.h"
#include "windowing/Messages.h"

// lbOwnerDrawVariable is drawn like lbOwnerDrawFixed: the window class knows one item height.
enum TListBoxStyle : uint8_t { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };
enum TOwnerDrawStateFlag : uint8_t { odSelected, odGrayed, odDisabled, odChecked, odFocused };
using TOwnerDrawState = TSet<TOwnerDrawStateFlag>;
// Control, item index, the item's rectangle, its state.
using TDrawItemEvent = TEvent<TWinControl*, int, RECT, TOwnerDrawState>;

enum TComboBoxStyle : uint8_t { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

PTypeInfo TypeInfo_TListBoxStyle();
PTypeInfo TypeInfo_TOwnerDrawState();
PTypeInfo TypeInfo_TDrawItemEvent();
PTypeInfo TypeInfo_TComboBoxStyle();

class TListBox : public TWindowClassControl {
    OI_DECLARE_CLASS(TListBox)
public:
    explicit TListBox(TComponent* owner);
    ~TListBox() override;

    TStrings* GetItems() const { return FItems.get(); }
    void SetItems(TStrings* items) { FItems->Assign(items); }
    // -1 when no item is selected.
    int GetItemIndex() const;
    void SetItemIndex(int index);
    int GetTopIndex() const;
    void SetTopIndex(int index);
    int GetItemHeight() const;
    void SetItemHeight(int height);
    // Cuts the height to whole items.
    bool GetIntegralHeight() const { return FIntegralHeight; }
    void SetIntegralHeight(bool value);
    TListBoxStyle GetStyle() const { return FStyle; }
    void SetStyle(TListBoxStyle style);

    // Prepared for the item (font, brush, highlight colours) while DrawItem runs; outside
    // it, a context of the window made on demand.
    TCanvas& Canvas() { return *FCanvas; }
    // The item at a point of the client area; below the last item, Count unless `existing`,
    // then -1. Outside the client area -1.
    int ItemAtPos(POINT pos, bool existing) const;
    // The item's rectangle in client coordinates (empty for an index that is not there).
    RECT ItemRect(int index) const;

    // Draws owner-drawn items instead of DrawItem's plain text.
    TDrawItemEvent OnDrawItem;

    void Dispatch(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) const override;
    void CreateWnd() override;
    // Draws an owner-drawn item on Canvas, whose background is already filled: OnDrawItem
    // when assigned, else the item's text.
    virtual void DrawItem(int index, RECT rect, TOwnerDrawState state);

private:
    void DrawItemMessage(const DRAWITEMSTRUCT& item);
    bool OwnerDrawn() const { return FStyle != lbStandard; }

    std::unique_ptr<TWindowStrings> FItems;
    std::unique_ptr<TControlCanvas> FCanvas;
    int FItemIndex = -1;
    int FItemHeight = 16;
    bool FIntegralHeight = true;
    TListBoxStyle FStyle = lbStandard;
};

// Picks one of its items from a list that drops down under its face; no typing.
class TComboBox : public TWindowClassControl {
    OI_DECLARE_CLASS(TComboBox)
public:
    explicit TComboBox(TComponent* owner);
    ~TComboBox() override;

    TStrings* GetItems() const { return FItems.get(); }
    void SetItems(TStrings* items) { FItems->Assign(items); }
    int GetItemIndex() const;
    void SetItemIndex(int index);
    // The height of the items of the list.
    int GetItemHeight() const { return FItemHeight; }
    void SetItemHeight(int height);
    // The most items the open list shows at once.
    int GetDropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(int count);
    // Only csDropDownList is made; other styles raise EInvalidOperation.
    TComboBoxStyle GetStyle() const { return csDropDownList; }
    void SetStyle(TComboBoxStyle style);
    bool GetDroppedDown() const;
    void SetDroppedDown(bool value);

    // The user picked another item.
    TNotifyEvent OnChange;

    void Dispatch(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) const override;
    void CreateWnd() override;
    // Enter and Escape close an open list rather than reach the form.
    bool WantsKey(WORD key) const override;

private:
    std::unique_ptr<TWindowStrings> FItems;
    int FItemIndex = -1;
    int FItemHeight = 16;
    int FDropDownCount = 8;
};
