#pragma once
// Page controls over the standard "SysTabControl32" window class: each tab shows one tab
// sheet, a child control of the page control that holds the page's controls.
#include <vector>

#include "controls/WindowClassControl.h"

class TPageControl;

// Whether the page may change: set AllowChange to false to keep the current page.
using TTabChangingEvent = TEvent<TObject*, bool&>;
PTypeInfo TypeInfo_TTabChangingEvent();

class TTabSheet : public TWinControl {
    OI_DECLARE_CLASS(TTabSheet)
public:
    explicit TTabSheet(TComponent* owner);
    ~TTabSheet() override;
    void DescribeAccessible(AccessibleInfo& info) const override;

    // The page control this sheet is a page of (its parent), or null.
    TPageControl* GetPageControl() const { return FPageControl; }
    void SetPageControl(TPageControl* control);
    // The place of the sheet's tab; -1 without a page control.
    int GetPageIndex() const;
    void SetPageIndex(int index);
    void SetParent(TWinControl* parent) override;

protected:
    // The caption is the tab's text.
    void TextChanged() override;

private:
    friend class TPageControl;
    TPageControl* FPageControl = nullptr;
};

class TPageControl : public TWindowClassControl {
    OI_DECLARE_CLASS(TPageControl)
public:
    explicit TPageControl(TComponent* owner);
    ~TPageControl() override;

    int PageCount() const { return static_cast<int>(FPages.size()); }
    TTabSheet* Pages(int index) const;
    // The page shown; the others are hidden. Setting it raises no OnChanging or OnChange.
    TTabSheet* GetActivePage() const { return FActivePage; }
    void SetActivePage(TTabSheet* page);
    int GetActivePageIndex() const;
    // Every tab this wide (0: as wide as its text).
    int GetTabWidth() const { return FTabWidth; }
    void SetTabWidth(int width);
    // Where the pages go, in client coordinates.
    RECT DisplayRect() const;

    // Switches to the next page (or the previous one), round the end, as the user does with
    // Ctrl+Tab and Ctrl+Shift+Tab or Ctrl+Page Down and Ctrl+Page Up from any control of the form.
    void SelectNextPage(bool goForward);

    // Asked before the user switches pages; raised after.
    TTabChangingEvent OnChanging;
    TNotifyEvent OnChange;

    void Dispatch(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) const override;
    void CreateWnd() override;
    void Resize() override;

private:
    friend class TTabSheet;
    void InsertPage(TTabSheet* page);
    void RemovePage(TTabSheet* page);
    void MovePage(TTabSheet* page, int index);
    // The user's switch: the focus leaves the page that goes for the page control, and
    // OnChange follows.
    void ChangeActivePage(TTabSheet* page);
    // Makes the window's tabs those of the pages, with the active page's tab selected.
    void UpdateTabs();
    void PlacePages();

    std::vector<TTabSheet*> FPages;
    TTabSheet* FActivePage = nullptr;
    int FTabWidth = 0;
};
