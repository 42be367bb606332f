// Page controls: pages from the layout, switching by a click on a tab and by ActivePage.
#include <gtest/gtest.h>

#include "WrappedControlsForm.h"

namespace {

// Stands in for a form's handlers. Changing writes its verdict into the reference the control
// passes, so setting Allow beforehand decides whether the next switch goes ahead.
struct PageEvents : TObject {
    void Changing(TObject*, bool& allow) {
        ++Asked;
        allow = Allow;
    }
    void Changed(TObject*) { ++Changes; }
    bool Allow = true;
    int Asked = 0;
    int Changes = 0;
};

RECT TabRect(TPageControl* book, int index) {
    RECT r{};
    SendMessage(book->Handle(), TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
    return r;
}

// Asks the control where the tab lies and clicks its middle, in the control's client coordinates,
// so the tests hold no tab positions of their own.
void ClickTab(TPageControl* book, int index) {
    const RECT r = TabRect(book, index);
    UiDriver::Click(book->Handle(), {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

}  // namespace

using PageControls = WrappedControlsFixture;

// The layout names MethodSheet as the active page before that sheet's own object appears, so the
// reference can only be settled once the nested sheets exist.
TEST_F(PageControls, NestedSheetsBecomePagesWithTheLayoutsActivePage) {
    TPageControl* book = Book();
    auto* props = Find<TTabSheet>("PropSheet");
    auto* methods = Find<TTabSheet>("MethodSheet");
    ASSERT_EQ(book->PageCount(), 2);
    EXPECT_EQ(book->Pages(0), props);
    EXPECT_EQ(methods->GetPageIndex(), 1);
    EXPECT_EQ(props->GetPageControl(), book);
    EXPECT_EQ(book->GetActivePage(), methods);
    EXPECT_TRUE(IsWindowVisible(methods->Handle()));
    EXPECT_FALSE(IsWindowVisible(props->Handle()));
    // The native tab control keeps its own selection, which must agree with the active page:
    // MethodSheet is second, hence 1.
    EXPECT_EQ(SendMessage(book->Handle(), TCM_GETCURSEL, 0, 0), 1);

    // Fixed-width tabs with the captions as their text.
    EXPECT_EQ(TabRect(book, 0).right - TabRect(book, 0).left, 58);
    char text[32] = {};
    TCITEM item;
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessage(book->Handle(), TCM_GETITEM, 0, reinterpret_cast<LPARAM>(&item));
    EXPECT_STREQ(text, "属性");

    // The sheets fill the display area.
    const RECT display = book->DisplayRect();
    EXPECT_EQ(methods->BoundsRect().top, display.top);
    EXPECT_EQ(methods->GetWidth(), display.right - display.left);
}

TEST_F(PageControls, ClickingATabSwitchesUnlessRefused) {
    TPageControl* book = Book();
    auto* props = Find<TTabSheet>("PropSheet");
    PageEvents events;
    book->OnChanging = TTabChangingEvent::Bind<&PageEvents::Changing>(&events);
    book->OnChange = TNotifyEvent::Bind<&PageEvents::Changed>(&events);

    // The layout starts on page 1. A refused click on tab 0 still asks once, but leaves the page
    // where it was and raises no OnChange.
    events.Allow = false;
    ClickTab(book, 0);
    EXPECT_EQ(events.Asked, 1);
    EXPECT_EQ(events.Changes, 0);
    EXPECT_EQ(book->GetActivePageIndex(), 1);

    events.Allow = true;
    ClickTab(book, 0);
    EXPECT_EQ(events.Changes, 1);
    EXPECT_EQ(book->GetActivePage(), props);
    EXPECT_TRUE(IsWindowVisible(props->Handle()));
    // The first page's label shows; the second page's area is hidden.
    EXPECT_FALSE(IsWindowVisible(Find<TTabSheet>("MethodSheet")->Handle()));
}

TEST_F(PageControls, ActivePageThroughTypeInformationRaisesNoEvents) {
    TPageControl* book = Book();
    auto* props = Find<TTabSheet>("PropSheet");
    PageEvents events;
    book->OnChanging = TTabChangingEvent::Bind<&PageEvents::Changing>(&events);
    book->OnChange = TNotifyEvent::Bind<&PageEvents::Changed>(&events);
    // Sets the page by property name, with no click involved. Both the page and the native
    // selection must follow, while neither handler is called.
    SetObjectProp(book, GetPropInfo(book, "ActivePage"), props);
    EXPECT_EQ(book->GetActivePage(), props);
    EXPECT_EQ(SendMessage(book->Handle(), TCM_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(events.Asked + events.Changes, 0);

    // A page leaving the control hands the active page on; a new one comes last.
    TTabSheet extra(nullptr);
    extra.SetText("更多");
    extra.SetPageControl(book);
    // Indexes 0 and 1 are taken, so the new sheet gets 2. It stays hidden because joining the
    // control does not make it the active page.
    EXPECT_EQ(extra.GetPageIndex(), 2);
    EXPECT_FALSE(extra.GetVisible());
    extra.SetPageIndex(0);
    EXPECT_EQ(book->Pages(0), &extra);
    // The order is now extra, props, methods, with props active. Deleting props leaves two pages
    // and makes extra the active one.
    delete props;
    EXPECT_EQ(book->PageCount(), 2);
    EXPECT_EQ(book->GetActivePage(), &extra);
    // The sheet is a local of this test, so it leaves the control before it is destroyed; only the
    // tab of MethodSheet remains.
    extra.SetPageControl(nullptr);
    EXPECT_EQ(SendMessage(book->Handle(), TCM_GETITEMCOUNT, 0, 0), 1);
}
