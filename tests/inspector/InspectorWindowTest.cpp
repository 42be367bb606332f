/*
 * Drives a real inspector window through inspection, filtering, closing and the destruction of
 * inspected objects, and checks its caption, component list and grids. The fixture supplies a new
 * inspector for each test, hidden until something is inspected. A test usually inspects an object,
 * lets pending messages run where the window has to catch up, and then reads the rows or the
 * window's state. Handlers bound to the inspector are local to the test body, so nothing may raise
 * them after it returns.
 */
#include "InspectorFixture.h"

#include "controls/ComCtrls.h"
#include "controls/ExtCtrls.h"
#include "controls/ListCtrls.h"
#include "controls/StdCtrls.h"
#include "core/TextCase.h"
#include "windowing/Windows.h"

TEST_F(InspectorTest, CreatedHiddenInTheBottomRightCornerFromItsLayout) {
    TObjectInspector& w = *Inspector;
    EXPECT_FALSE(w.GetVisible());
    EXPECT_EQ(w.GetText(), "对象查看器");
    EXPECT_EQ(w.GetWidth(), 220);
    EXPECT_EQ(w.GetHeight(), 314);
    // The window's right and bottom edges meet the screen's: on a screen of 1920 x 1080, Left is
    // 1700 and Top is 766.
    EXPECT_EQ(w.GetLeft(), GetSystemMetrics(SM_CXSCREEN) - 220);
    EXPECT_EQ(w.GetTop(), GetSystemMetrics(SM_CYSCREEN) - 314);
    EXPECT_EQ(w.GetFormStyle(), fsStayOnTop);
    EXPECT_EQ(w.GetFont()->GetHeight(), -12);
    EXPECT_EQ(w.ShowMode, smMakeVisible);
    EXPECT_FALSE(w.PropGrid->GetVisible());
    // The two refer to each other: the window asks the designer, and the designer needs the way
    // back to report changes.
    EXPECT_EQ(w.Designer, w.RuntimeDesigner.get());
    EXPECT_EQ(w.RuntimeDesigner->Inspector, &w);
    EXPECT_EQ(w.PropImageSize().cx, 9);
    EXPECT_EQ(w.BooleanImageSize().cx, 21);
    EXPECT_EQ(w.BooleanImageSize().cy, 15);
}

TEST_F(InspectorTest, InspectingAButtonShowsItsPropertiesAndEvents) {
    TButton button(nullptr);
    button.SetName("Button1");
    button.SetText("&OK");
    // The enumeration delivers names sorted without regard to case, so the sort check below holds
    // only while its order is kept.
    Inspector->KeepEnumerationOrder = true;
    Inspector->InspectComponent(&button);
    Inspector->InspectComponent(&button);
    UiDriver::ProcessMessages();
    EXPECT_TRUE(Inspector->GetVisible());
    EXPECT_EQ(Inspector->GetText(), "TButton");
    // Every inspection lists the component again.
    EXPECT_EQ(Inspector->Components->GetItems()->Count(), 2);
    // The newest entry is the selected one, hence index 1 of two.
    EXPECT_EQ(Inspector->Components->GetItemIndex(), 1);
    const auto names = Names(Grid());
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(),
                               [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; }));
    const int font = IndexOf(Grid(), "Font");
    ASSERT_GE(font, 0);
    // Three pixels into the name column falls on the 9-pixel expand picture, so the click opens
    // the row; the helper's default of 20 would miss the picture.
    ClickRow("Font", 0, 3);
    const auto expanded = Names(Grid());
    EXPECT_EQ(expanded.size(), names.size() + Grid().RowAt(font)->SubRows.Count());
    // Sub-rows directly follow their parent, indented by 8 pixels.
    EXPECT_EQ(Grid().RowAt(font + 1)->Indent, 8);
    UiDriver::ProcessMessages();
    UiDriver::Screenshot(Inspector->Handle(), "inspector_button_font");

    TMethodGrid& events = *Inspector->MethodGrid;
    // Pick the events page, then inspect again so that its grid shows.
    Inspector->PropBook->SetActivePage(Inspector->MethodSheet);
    Inspector->InspectComponent(&button);
    UiDriver::ProcessMessages();
    ASSERT_TRUE(events.GetVisible());
    ASSERT_GT(events.VisibleRows().Count(), 0);
    for (int i = 0; i < events.VisibleRows().Count(); ++i) EXPECT_EQ(events.RowAt(i)->GetValueText(), "还没做");
    UiDriver::Screenshot(Inspector->Handle(), "inspector_events");
}

TEST_F(InspectorTest, DeclarationOrderUnlessTheEnumerationsOrderIsKept) {
    TNames object;
    Inspector->InspectPersistent(&object);
    EXPECT_EQ(Names(Grid()), (std::vector<std::string>{"gamma", "alpha", "DELTA", "Beta"}));
    // Not a component: no entry in the list.
    EXPECT_EQ(Inspector->Components->GetItems()->Count(), 0);
    // Takes effect with the next inspection. Case is ignored in the sorted order: comparing plain
    // character codes would put "Beta" and "DELTA" before "alpha".
    Inspector->KeepEnumerationOrder = true;
    Inspector->InspectPersistent(&object);
    EXPECT_EQ(Names(Grid()), (std::vector<std::string>{"alpha", "Beta", "DELTA", "gamma"}));
}

TEST_F(InspectorTest, FilterRenamesDropsSubtreesAndMayHideTheWindow) {
    TSample sample(nullptr);
    TGadget gadget;
    sample.Gadget = &gadget;
    std::vector<std::string> asked;
    bool refuseCaption = false;
    // A local class cannot use the local variables of the function around it, so the filter
    // reaches them through pointers.
    struct TFilter : TObject {
        std::vector<std::string>* Asked;
        bool* RefuseCaption;
        void Filter(TPersistent*, TPropertyEditor* editor, std::string& text, bool& accept) {
            Asked->push_back(text);
            // A null editor marks the question about the window's caption. It is asked after all
            // the rows, which is why the class name is the last text recorded.
            if (editor == nullptr) {
                text = "Sample!";
                // Refusing the caption hides the window, yet the changed text is still taken over,
                // as the last check of this test shows.
                accept = !*RefuseCaption;
            } else if (text == "Gadget" || text == "FixedGadget") {
                accept = false;
            } else if (text == "Plain") {
                text = "Renamed";
            }
        }
    } filter;
    filter.Asked = &asked;
    filter.RefuseCaption = &refuseCaption;
    Inspector->OnFilterProperty = TPropertyFilterEvent::Bind<&TFilter::Filter>(&filter);
    Inspector->InspectComponent(&sample);
    const auto names = Names(Grid());
    EXPECT_NE(std::find(names.begin(), names.end(), "Renamed"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "Plain"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "Gadget"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "Size"), names.end());
    // The refused property's sub-properties were never asked for.
    EXPECT_EQ(std::find(asked.begin(), asked.end(), "Size"), asked.end());
    EXPECT_EQ(asked.back(), "TSample");
    EXPECT_EQ(Inspector->GetText(), "Sample!");
    EXPECT_TRUE(Inspector->GetVisible());

    // The filter reads this through its pointer, so the next inspection is refused without binding
    // the event again.
    refuseCaption = true;
    Inspector->InspectComponent(&sample);
    EXPECT_FALSE(Inspector->GetVisible());
    EXPECT_EQ(Inspector->GetText(), "Sample!");
}

// Owning the samples by pointer lets the test destroy each at a chosen moment. The second
// inspection leaves the first sample listed but no longer inspected, so its end must cost one
// entry and leave the grid alone, while the end of the inspected one must also clear the selection
// and both grids.
TEST_F(InspectorTest, DestroyedComponentsLeaveNothingBehind) {
    auto inspected = std::make_unique<TSample>(nullptr);
    auto listedOnly = std::make_unique<TSample>(nullptr);
    inspected->SetName("Inspected");
    listedOnly->SetName("Listed");
    Inspector->InspectComponent(listedOnly.get());
    Inspector->InspectComponent(inspected.get());
    ASSERT_EQ(Inspector->Components->GetItems()->Count(), 2);
    // A listed component that is not inspected any more loses its entry.
    listedOnly.reset();
    EXPECT_EQ(Inspector->Components->GetItems()->Count(), 1);
    EXPECT_TRUE(Grid().GetVisible());
    inspected.reset();
    UiDriver::ProcessMessages();
    EXPECT_EQ(Inspector->Components->GetItems()->Count(), 0);
    EXPECT_EQ(Inspector->Selection, nullptr);
    EXPECT_FALSE(Grid().GetVisible());
    EXPECT_FALSE(Inspector->MethodGrid->GetVisible());
    EXPECT_EQ(Grid().VisibleRows().Count(), 0);
    // The caption is not reset and still shows the class of the destroyed component.
    EXPECT_EQ(Inspector->GetText(), "TSample");
    // With no selection left, a refresh must find nothing to read; the test passes if this returns
    // normally.
    Inspector->RefreshValues();
}

TEST_F(InspectorTest, ClosingHidesAndTheNextInspectionShowsAgain) {
    TSample sample(nullptr);
    Inspector->InspectComponent(&sample);
    ASSERT_TRUE(Inspector->GetVisible());
    Inspector->Close();
    EXPECT_FALSE(Inspector->GetVisible());
    // Closing only hides the window, so the same inspector object can be used again.
    Inspector->InspectComponent(&sample);
    EXPECT_TRUE(Inspector->GetVisible());
    // The combo box keeps a 4-pixel margin on both sides.
    Inspector->SetWidth(300);
    UiDriver::ProcessMessages();
    EXPECT_EQ(Inspector->Components->GetWidth(), Inspector->Panel1->GetWidth() - 8);
}

TEST_F(InspectorTest, AnEmptySelectionShowsNoRows) {
    TSample sample(nullptr);
    Inspector->InspectComponent(&sample);
    // The inspector takes ownership of the list. An empty one hides the grid but leaves the
    // caption and the window's visibility as the last inspection set them.
    Inspector->SetSelections(std::make_unique<TComponentList>());
    EXPECT_FALSE(Grid().GetVisible());
    EXPECT_EQ(Inspector->GetText(), "TSample");
    EXPECT_TRUE(Inspector->GetVisible());
}

TEST_F(InspectorTest, ChangesReportedByTheDesignerRaiseOnModifiedAndRefreshValues) {
    TSample sample(nullptr);
    struct TCounter : TObject {
        int Count = 0;
        void Changed(TObject*) { ++Count; }
    } counter;
    // The handler counts calls, so a change reported twice would show up as 2.
    Inspector->OnModified = TNotifyEvent::Bind<&TCounter::Changed>(&counter);
    Inspector->InspectComponent(&sample);
    UiDriver::ProcessMessages();
    const int plain = IndexOf(Grid(), "Plain");
    // The text goes through the row's property editor, which turns "42" into the number 42, stores
    // it in the sample and reports the change to the designer.
    Grid().RowAt(plain)->SetValueText("42");
    EXPECT_EQ(sample.Plain, 42);
    EXPECT_EQ(counter.Count, 1);
    // The row found before the write is still at the same index, and its stored text has been
    // refreshed.
    EXPECT_EQ(Grid().RowAt(plain)->ValueText, "42");
}
