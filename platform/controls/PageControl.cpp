#include <algorithm>

#include "controls/ComCtrls.h"
#include "core/Lists.h"
#include "windowing/Windows.h"

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner) {
    InitSize(100, 100);
    SetColor(clBtnFace);
}

// Takes the page out of FPages, so the page control keeps no pointer to a destroyed page.
TTabSheet::~TTabSheet() { SetPageControl(nullptr); }

void TTabSheet::SetParent(TWinControl* parent) {
    auto* pageControl = dynamic_cast<TPageControl*>(parent);
    // The old page control is left before the parent changes and the new one joined after it.
    // Setting the same parent again does neither, so a page is not listed twice.
    if (FPageControl != nullptr && FPageControl != pageControl) FPageControl->RemovePage(this);
    TWinControl::SetParent(parent);
    if (pageControl != nullptr && FPageControl != pageControl) pageControl->InsertPage(this);
}

void TTabSheet::SetPageControl(TPageControl* control) { SetParent(control); }

int TTabSheet::GetPageIndex() const {
    if (FPageControl == nullptr) return -1;
    const auto& pages = FPageControl->FPages;
    return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabSheet::SetPageIndex(int index) {
    if (FPageControl != nullptr) FPageControl->MovePage(this, index);
}

void TTabSheet::TextChanged() {
    TWinControl::TextChanged();
    if (FPageControl != nullptr) FPageControl->UpdateTabs();
}

TPageControl::TPageControl(TComponent* owner) : TWindowClassControl(owner) {
    InitSize(289, 193);
    SetTabStop(true);
    SetColor(clBtnFace);
}

TPageControl::~TPageControl() {
    DestroyHandle();
    // Cuts the links, so a page destroyed or moved later does not call RemovePage on a page
    // control that is gone.
    for (TTabSheet* page : FPages) page->FPageControl = nullptr;
}

TTabSheet* TPageControl::Pages(int index) const {
    CheckListIndex(index, PageCount());
    return FPages[static_cast<size_t>(index)];
}

int TPageControl::GetActivePageIndex() const { return FActivePage != nullptr ? FActivePage->GetPageIndex() : -1; }

void TPageControl::SetActivePage(TTabSheet* page) {
    if (page != nullptr && page->FPageControl != this) return;
    FActivePage = page;
    // The tab first: a focus that leaves with the old page is told as on the new tab.
    if (HandleAllocated()) SendWindow(TCM_SETCURSEL, static_cast<WPARAM>(GetActivePageIndex()), 0);
    for (TTabSheet* p : FPages) p->SetVisible(p == page);
}

void TPageControl::SetTabWidth(int width) {
    if (width < 0 || width == FTabWidth) return;
    FTabWidth = width;
    RecreateWnd();
}

void TPageControl::CreateParams(TCreateParams& params) const {
    TWindowClassControl::CreateParams(params);
    CreateSubClass(params, WC_TABCONTROL);
    if (FTabWidth > 0) params.Style |= TCS_FIXEDWIDTH;
}

void TPageControl::CreateWnd() {
    TWindowClassControl::CreateWnd();
    if (FTabWidth > 0) SendWindow(TCM_SETITEMSIZE, 0, MAKELPARAM(FTabWidth, 0));
    // The tabs come before the pages, because the display area depends on the room the tabs take.
    UpdateTabs();
    PlacePages();
}

void TPageControl::Resize() {
    TWindowClassControl::Resize();
    PlacePages();
}

RECT TPageControl::DisplayRect() const {
    RECT r = ClientRect();
    if (HandleAllocated()) SendWindow(TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&r));
    return r;
}

void TPageControl::PlacePages() {
    const RECT r = DisplayRect();
    for (TTabSheet* page : FPages) page->SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void TPageControl::UpdateTabs() {
    if (!HandleAllocated()) return;
    SendWindow(TCM_DELETEALLITEMS);
    for (size_t i = 0; i < FPages.size(); ++i) {
        // The tab item wants a writable pointer, so it gets a local copy of the text that lives
        // until the message has been handled.
        std::string text = FPages[i]->GetText();
        TCITEM item;
        item.mask = TCIF_TEXT;
        item.pszText = text.data();
        SendWindow(TCM_INSERTITEM, i, reinterpret_cast<LPARAM>(&item));
    }
    SendWindow(TCM_SETCURSEL, static_cast<WPARAM>(GetActivePageIndex()), 0);
}

void TPageControl::InsertPage(TTabSheet* page) {
    FPages.push_back(page);
    page->FPageControl = this;
    if (FActivePage == nullptr)
        SetActivePage(page);
    else
        page->SetVisible(false);
    // SetActivePage ran before the new tab existed in the window; UpdateTabs adds it and selects
    // again.
    UpdateTabs();
    PlacePages();
}

void TPageControl::RemovePage(TTabSheet* page) {
    std::erase(FPages, page);
    page->FPageControl = nullptr;
    // The page is already out of the list here, so the first remaining page takes over, or none.
    if (FActivePage == page) SetActivePage(FPages.empty() ? nullptr : FPages.front());
    UpdateTabs();
}

void TPageControl::MovePage(TTabSheet* page, int index) {
    std::erase(FPages, page);
    // The limit is the count after removal, so the page can still go last. With A, B, C, moving A
    // to 2 leaves B, C and gives B, C, A; an index of 9 does the same.
    index = std::clamp(index, 0, PageCount());
    FPages.insert(FPages.begin() + index, page);
    UpdateTabs();
}

void TPageControl::Dispatch(TMessage& message) {
    if (message.Msg == CN_NOTIFY) {
        const auto* header = reinterpret_cast<const NMHDR*>(message.LParam);
        if (header->code == TCN_SELCHANGING) {
            bool allow = true;
            OnChanging(this, allow);
            message.Result = allow ? 0 : 1;
        } else if (header->code == TCN_SELCHANGE) {
            const int index = static_cast<int>(SendWindow(TCM_GETCURSEL));
            ChangeActivePage(index >= 0 && index < PageCount() ? Pages(index) : nullptr);
        }
        return;
    }
    if (message.Msg == CM_DIALOGKEY && GetKeyState(VK_CONTROL) < 0 && PageCount() > 1) {
        const auto key = static_cast<WORD>(message.WParam);
        if (key == VK_TAB || key == VK_NEXT || key == VK_PRIOR) {
            SelectNextPage(key == VK_NEXT || (key == VK_TAB && GetKeyState(VK_SHIFT) >= 0));
            message.Result = 1;
            return;
        }
    }
    TWindowClassControl::Dispatch(message);
}

void TPageControl::SelectNextPage(bool goForward) {
    if (FPages.empty()) return;
    const int count = PageCount();
    const int current = GetActivePageIndex();
    const int next = current < 0 ? 0 : (current + (goForward ? 1 : count - 1)) % count;
    if (next == current) return;
    bool allow = true;
    OnChanging(this, allow);
    if (allow) ChangeActivePage(Pages(next));
}

void TPageControl::ChangeActivePage(TTabSheet* page) {
    const HWND focus = GetFocus();
    const bool focusGoes = FActivePage != nullptr && FActivePage->HandleAllocated() && focus != nullptr &&
                           (focus == FActivePage->Handle() || IsChild(FActivePage->Handle(), focus));
    SetActivePage(page);
    if (focusGoes && CanFocus()) SetFocus();
    OnChange(this);
}
