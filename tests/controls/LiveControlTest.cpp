/*
 * Builds a form from a layout text, shows it as a real window and checks that changes to its
 * controls show while it is on screen: in painted pixels, window state, the cursor and mouse
 * events. The fixture makes a fresh form before each test. Tests mostly write properties through
 * type information, then read pixels back or drive the pointer. Many coordinates are worked out
 * from the layout's numbers, so the two have to change together.
 */
#include <gtest/gtest.h>

#include <memory>

#include "MessageSpy.h"
#include "TestForm.h"
#include "UiDriver.h"
#include "windowing/Windows.h"

namespace {
// Panel1 covers x 20 to 119 and y 20 to 79 of the client area, so (60, 50) lies on it and (5, 150)
// on the bare form. Label1 and Button1 have no size here, so tests aim just inside their top left
// corners.
const char* kForm = R"(object TestForm: TTestForm
  Left = 40
  Top = 40
  ClientWidth = 240
  ClientHeight = 160
  Color = clWhite
  object Panel1: TPanel
    Left = 20
    Top = 20
    Width = 100
    Height = 60
    Color = clBlue
    BevelOuter = bvNone
    Font.Color = clYellow
    Font.Height = -20
  end
  object Label1: TLabel
    Left = 150
    Top = 100
    Caption = 'W'
    Color = clLime
  end
  object Button1: TButton
    Left = 150
    Top = 20
  end
end
)";

struct Fixture : ::testing::Test {
    void SetUp() override {
        form = std::make_unique<TTestForm>(nullptr, kForm);
        form->Show();
        hwnd = form->Handle();
        // Lets the first painting happen before a test reads pixels.
        UiDriver::ProcessMessages();
    }
    // Colours, positions, booleans and enumerations such as Align all pass through here as
    // ordinals.
    void SetProp(TObject* target, const char* name, int32_t value) {
        SetOrdProp(target, GetPropInfo(target, name), value);
    }
    COLORREF At(int x, int y) { return ClientPixel(hwnd, x, y); }
    std::unique_ptr<TTestForm> form;
    HWND hwnd = nullptr;
};

// How many pixels of a rectangle have a colour.
int CountColor(HWND hwnd, RECT r, COLORREF color) {
    // Pending paint messages have to run first, or the count would be of the picture before the
    // change. Right and bottom are exclusive, and a pixel counts only on an exact match, so
    // blended glyph edges are left out.
    UiDriver::ProcessMessages();
    HDC dc = GetDC(hwnd);
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) n += GetPixel(dc, x, y) == color;
    ReleaseDC(hwnd, dc);
    return n;
}
}  // namespace

using LiveControl = Fixture;

TEST_F(LiveControl, ColourAndBoundsThroughTypeInformation) {
    EXPECT_EQ(At(60, 50), RGB(0, 0, 255));
    SetProp(form->Panel1, "Color", clRed);
    EXPECT_EQ(At(60, 50), RGB(255, 0, 0));
    // Moved: the old place shows the form, the new one the panel.
    SetProp(form->Panel1, "Left", 120);
    EXPECT_EQ(At(30, 50), RGB(255, 255, 255));
    EXPECT_EQ(At(130, 50), RGB(255, 0, 0));
    // The panel now spans x 120 to 129, so 135 shows the form again.
    SetProp(form->Panel1, "Width", 10);
    EXPECT_EQ(At(135, 50), RGB(255, 255, 255));
    // From Top 20 the panel now reaches down to y 119, which takes in 110.
    SetProp(form->Panel1, "Height", 100);
    EXPECT_EQ(At(125, 110), RGB(255, 0, 0));
    SetProp(form->Panel1, "Top", 0);
    EXPECT_EQ(At(125, 5), RGB(255, 0, 0));
    // A windowless control too.
    EXPECT_EQ(At(form->Label1->GetLeft() + 1, form->Label1->GetTop() + 1), RGB(0, 255, 0));
    SetProp(form->Label1, "Color", clAqua);
    EXPECT_EQ(At(form->Label1->GetLeft() + 1, form->Label1->GetTop() + 1), RGB(0, 255, 255));
    SetProp(form->Label1, "Top", 0);
    EXPECT_EQ(At(151, 101), RGB(255, 255, 255));
    EXPECT_EQ(At(151, 1), RGB(0, 255, 255));
}

TEST_F(LiveControl, CaptionAndFontChangeTheDrawnText) {
    const RECT panel{0, 0, 100, 60};
    // The panel's own window is read here, so the rectangle starts at 0, 0 and not at the panel's
    // place on the form.
    HWND ph = form->Panel1->Handle();
    const COLORREF yellow = RGB(255, 255, 0);
    // The layout gives no caption, so no pixel has the font's colour yet.
    EXPECT_EQ(CountColor(ph, panel, yellow), 0);
    SetStrProp(form->Panel1, GetPropInfo(form->Panel1, "Caption"), "MMM");
    const int drawn = CountColor(ph, panel, yellow);
    EXPECT_GT(drawn, 20);
    form->Panel1->GetFont()->SetColor(clRed);
    EXPECT_EQ(CountColor(ph, panel, yellow), 0);
    EXPECT_GT(CountColor(ph, panel, RGB(255, 0, 0)), 20);
    form->Panel1->GetFont()->SetHeight(-30);
    // The same text at height 30 must cover more pixels than the yellow text did at height 20.
    EXPECT_GT(CountColor(ph, panel, RGB(255, 0, 0)), drawn);
}

TEST_F(LiveControl, VisibleEnabledAndAlign) {
    SetProp(form->Panel1, "Visible", 0);
    EXPECT_FALSE(IsWindowVisible(form->Panel1->Handle()));
    EXPECT_EQ(At(60, 50), RGB(255, 255, 255));
    SetProp(form->Panel1, "Visible", 1);
    EXPECT_EQ(At(60, 50), RGB(0, 0, 255));
    SetProp(form->Button1, "Enabled", 0);
    EXPECT_FALSE(IsWindowEnabled(form->Button1->Handle()));
    SetProp(form->Label1, "Visible", 0);
    EXPECT_EQ(At(form->Label1->GetLeft() + 1, form->Label1->GetTop() + 1), RGB(255, 255, 255));
    SetProp(form->Panel1, "Align", alClient);
    EXPECT_EQ(form->Panel1->BoundsRect(), (RECT{0, 0, 240, 160}));
    // An aligned panel has to follow a later resize of the form as well, not just take the size at
    // the moment Align is set.
    form->SetClientWidth(300);
    UiDriver::ProcessMessages();
    EXPECT_EQ(form->Panel1->GetWidth(), 300);
}

TEST_F(LiveControl, CursorFollowsThePointer) {
    SetProp(form->Panel1, "Cursor", crHandPoint);
    SetProp(form->Label1, "Cursor", crIBeam);
    UiDriver::MoveTo(hwnd, {60, 50});
    EXPECT_EQ(GetCursor(), Screen->Cursors(crHandPoint));
    UiDriver::MoveTo(hwnd, {form->Label1->GetLeft() + 2, form->Label1->GetTop() + 2});
    EXPECT_EQ(GetCursor(), Screen->Cursors(crIBeam));
    UiDriver::MoveTo(hwnd, {5, 150});
    EXPECT_EQ(GetCursor(), Screen->Cursors(crArrow));
    // Changing the cursor under the pointer shows at once.
    SetProp(form.get(), "Cursor", crCross);
    // No pointer move comes in between: the pointer still rests on the bare form at (5, 150).
    EXPECT_EQ(GetCursor(), Screen->Cursors(crCross));
}

TEST_F(LiveControl, ButtonDownAnywhereTellsTheFocusedControl) {
    form->Button1->SetFocus();
    // Declared before the spy, whose callback holds a reference to it, so it outlives the spy.
    std::vector<TControl*> senders;
    const TMessageSpy spy(*form->Button1, [&senders](const TMessage& message) {
        if (message.Msg == CM_CANCELMODE) senders.push_back(TCMCancelMode::From(message).Sender);
    });
    UiDriver::Click(hwnd, {form->Label1->GetLeft() + 1, form->Label1->GetTop() + 1});
    UiDriver::Click(hwnd, {60, 50});
    UiDriver::Click(hwnd, {5, 150});
    form->SendCancelMode(nullptr);  // as a menu opening does
    // The order is that of the clicks: label, panel, bare form, then the direct call with no
    // sender.
    EXPECT_EQ(senders, (std::vector<TControl*>{form->Label1, form->Panel1, form.get(), nullptr}));
}

TEST_F(LiveControl, MouseEventsReachWindowlessControls) {
    form->Label1->OnClick = TNotifyEvent::Bind<&TTestForm::Button1Click>(form.get());
    form->Label1->SetName("Label1");
    UiDriver::Click(hwnd, {form->Label1->GetLeft() + 1, form->Label1->GetTop() + 1});
    EXPECT_EQ(form->Calls.back(), "Click Label1");
    // Pressed on the label, released elsewhere: no click.
    form->Calls.clear();
    UiDriver::Press(hwnd, {form->Label1->GetLeft() + 1, form->Label1->GetTop() + 1});
    UiDriver::Release(hwnd, {5, 5});
    EXPECT_TRUE(form->Calls.empty());
}

TEST_F(LiveControl, AClickHandlerThatRaisesLeavesTheMouseFree) {
    std::vector<std::string> reported;
    SetExceptionHandler([&](std::exception& e) { reported.push_back(e.what()); });
    form->Label1->OnClick = TNotifyEvent::Bind<&TTestForm::RaisingClick>(form.get());
    UiDriver::Click(hwnd, {form->Label1->GetLeft() + 1, form->Label1->GetTop() + 1});
    // The handler refers to a local vector, so it is taken out before the test goes on.
    SetExceptionHandler(nullptr);
    EXPECT_EQ(reported, (std::vector<std::string>{"clicked"}));
    EXPECT_EQ(GetCapture(), nullptr);
    // The next click goes where it is made, not to the label.
    form->Button1->OnClick = TNotifyEvent::Bind<&TTestForm::Button1Click>(form.get());
    form->Button1->SetName("Button1");
    UiDriver::Click(hwnd, {form->Button1->GetLeft() + 5, form->Button1->GetTop() + 5});
    EXPECT_EQ(form->Calls.back(), "Click Button1");
}
