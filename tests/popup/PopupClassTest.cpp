// The list's published events and the owner's drawing of its items.
#include "PopupFixture.h"
#include "UiDriver.h"

namespace {
// Notes the index of each item it is asked to draw and fills that item's whole rectangle with red,
// which the test then looks for on screen. The cast to TPopupListbox holds only while the handler
// is bound to such a list.
struct RedItems : TObject {
    std::vector<int> drawn;
    TWinControl* control = nullptr;
    void Draw(TWinControl* sender, int index, RECT rect, TOwnerDrawState) {
        control = sender;
        drawn.push_back(index);
        TCanvas& canvas = static_cast<TPopupListbox*>(sender)->Canvas();
        canvas.Brush().SetColor(clRed);
        canvas.FillRect(rect);
    }
};
}  // namespace

using PopupClass = PopupFixture;

TEST_F(PopupClass, PublishesItsSixEventsInOrder) {
    const char* names[][2] = {{"OnCloseUp", "TNotifyEvent"},      {"OnControlChanged", "TNotifyEvent"},
                              {"OnSendValue", "TSendValueEvent"}, {"OnGetItems", "TGetItemsEvent"},
                              {"OnPopup", "TPopupEvent"},         {"OnCancelMode", "TCancelModeEvent"}};
    // Below any valid index, so a first event at index 0 passes. Each later event must have a
    // higher index than the one before, which is what ties the table's order to the published
    // order.
    int previous = -1;
    for (const auto& [name, type] : names) {
        SCOPED_TRACE(name);
        PPropInfo prop = GetPropInfo(list, name);
        ASSERT_NE(prop, nullptr);
        EXPECT_EQ(prop->PropType->Kind, tkMethod);
        EXPECT_EQ(prop->PropType->Name, type);
        EXPECT_GT(prop->NameIndex, previous);
        previous = prop->NameIndex;
    }
    // Set through the type information, the handler is the one called.
    SetMethodProp(list, GetPropInfo(list, "OnCancelMode"),
                  TCancelModeEvent::Bind<&PopupEvents::CancelMode>(&events).Method);
    DropDown();
    // The point lies on the fixture's second panel, outside the list and its anchor, so the list
    // asks through OnCancelMode.
    UiDriver::Click(form->Handle(), POINT{100, 170});
    EXPECT_EQ(events.cancelSenders.size(), 1u);
}

TEST_F(PopupClass, AnOwnerDrawHandlerDrawsWholeItems) {
    RedItems owner;
    list->OnDrawItem = TDrawItemEvent::Bind<&RedItems::Draw>(&owner);
    DropDown();
    UiDriver::ProcessMessages();
    EXPECT_EQ(owner.control, list);
    EXPECT_FALSE(owner.drawn.empty());
    HDC dc = GetDC(ListWindow());
    // Column 1 is at the item's very edge: red there shows that the handler received the full
    // width and that nothing was painted over it.
    EXPECT_EQ(GetPixel(dc, 1, ItemCentre(1).y), RGB(255, 0, 0));
    ReleaseDC(ListWindow(), dc);
}
