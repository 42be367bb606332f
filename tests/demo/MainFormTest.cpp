/*
 * Checks the main form and its object inspector from the outside: first the starting layout, then
 * what simulated clicks, typing and closing do to both windows. A click on Button1, Panel1,
 * SpeedButton1 or Image1 inspects that control and appends its name to the component list, while
 * Move Image shifts the picture by 10 pixels each way. A control must be clicked before its rows
 * are read, because the inspector starts without a selection.
 */
#include "DemoFixture.h"

#include "windowing/Windows.h"

TEST_F(DemoTest, StartsFromItsLayoutWithAnEmptyInspectorInTheBottomRightCorner) {
    TForm1& f = *Form;
    EXPECT_EQ(f.GetText(), "Form1");
    // RECT serves here as left, top, width and height, not as right and bottom, so the form is 447
    // wide and 283 high.
    EXPECT_EQ((RECT{f.GetLeft(), f.GetTop(), f.GetWidth(), f.GetHeight()}), (RECT{192, 108, 447, 283}));
    EXPECT_EQ(f.GetFont()->GetName(), "MS Sans Serif");
    EXPECT_EQ(f.GetFont()->GetHeight(), -11);
    EXPECT_EQ(f.GetFont()->GetCharset(), DEFAULT_CHARSET);
    EXPECT_EQ(f.GetFont()->GetColor(), clWindowText);
    struct Expected {
        const TControl* control;
        RECT bounds;  // left, top, width, height; width 0: sized to the caption
        const char* caption;
    };
    for (const Expected& e :
         {Expected{f.Label1, {208, 96, 0, 13}, "Label1"}, Expected{f.SpeedButton1, {224, 8, 89, 25}, ""},
          Expected{f.Image1, {16, 40, 30, 32}, ""}, Expected{f.Button1, {8, 8, 75, 25}, "Button1"},
          Expected{f.Panel1, {96, 8, 121, 65}, "Panel1"}, Expected{f.BitBtn1, {272, 56, 75, 25}, "Move Image"}}) {
        ASSERT_NE(e.control, nullptr) << e.caption;
        EXPECT_EQ(e.control->GetParent(), &f) << e.control->GetName();
        // A zero width is replaced by the actual one, so that comparison passes by itself. Only
        // Label1 uses it, and the lower bound of 30 further down checks its width instead.
        const int width = e.bounds.right == 0 ? e.control->GetWidth() : e.bounds.right;
        EXPECT_EQ((RECT{e.control->GetLeft(), e.control->GetTop(), e.control->GetWidth(), e.control->GetHeight()}),
                  (RECT{e.bounds.left, e.bounds.top, width, e.bounds.bottom}))
            << e.control->GetName();
        EXPECT_EQ(e.control->GetText(), e.caption) << e.control->GetName();
    }
    EXPECT_EQ(f.Button1->GetTabOrder(), 0);
    EXPECT_EQ(f.Panel1->GetTabOrder(), 1);
    EXPECT_EQ(f.BitBtn1->GetTabOrder(), 2);
    EXPECT_TRUE(f.SpeedButton1->GetGlyph()->GetEmpty());
    // The label keeps to its caption in whatever font stands in for the layout's.
    EXPECT_TRUE(f.Label1->GetAutoSize());
    EXPECT_GE(f.Label1->GetWidth(), 30);

    // The picture: 16 colours at most, the sun top right, a red wall, grass at the bottom.
    EXPECT_TRUE(f.Image1->GetAutoSize());
    TBitmap& picture = f.Image1->GetPicture()->Bitmap();
    EXPECT_EQ(picture.GetWidth(), 30);
    EXPECT_EQ(picture.GetHeight(), 32);
    EXPECT_EQ(picture.GetPixelFormat(), pf4bit);
    EXPECT_EQ(picture.Canvas().GetPixel(24, 4), clYellow);
    EXPECT_EQ(picture.Canvas().GetPixel(5, 17), clRed);
    EXPECT_EQ(picture.Canvas().GetPixel(0, 31), clGreen);

    TObjectInspector& inspector = Inspector();
    EXPECT_EQ(inspector.Owner(), &f);
    EXPECT_TRUE(inspector.GetVisible());
    EXPECT_TRUE(IsWindowVisible(inspector.Handle()));
    EXPECT_EQ(inspector.GetText(), "对象查看器");
    EXPECT_TRUE(inspector.KeepEnumerationOrder);
    // Left plus width is the right edge, so the window must end exactly at the screen's edge
    // whatever the screen size. The next check does the same for the bottom.
    EXPECT_EQ(inspector.GetLeft() + inspector.GetWidth(), GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(inspector.GetTop() + inspector.GetHeight(), GetSystemMetrics(SM_CYSCREEN));
    EXPECT_EQ(inspector.Selection, nullptr);
    EXPECT_EQ(ListedCount(), 0);
    EXPECT_EQ(inspector.PropGrid->Rows().Count(), 0);
    EXPECT_EQ(inspector.MethodGrid->Rows().Count(), 0);
    // The picture is on the window.
    HDC dc = GetDC(f.Handle());
    // The image stands at 16, 40 in the client area, so picture pixel 24, 4, part of the sun, must
    // appear at 40, 44. This reads the window, not the bitmap.
    EXPECT_EQ(GetPixel(dc, 16 + 24, 40 + 4), clYellow);
    ReleaseDC(f.Handle(), dc);
    UiDriver::Screenshot(f.Handle(), "demo_main_window");
}

TEST_F(DemoTest, ClickingAControlInspectsItAndListsItOnceMoreEachTime) {
    // Runs on across all four controls, since repeated clicks add duplicates and nothing is
    // removed. After the second click on Panel1 it is 4, and the newest entry is at index 3.
    int listed = 0;
    for (TControl* control :
         std::initializer_list<TControl*>{Form->Button1, Form->Panel1, Form->SpeedButton1, Form->Image1}) {
        for (int click = 0; click < 2; ++click) {
            ClickOn(control);
            ++listed;
            EXPECT_EQ(Inspected(), control) << control->GetName();
            EXPECT_EQ(Inspector().GetText(), control->ClassName());
            EXPECT_EQ(ListedCount(), listed) << control->GetName();
            EXPECT_EQ(Inspector().Components->GetItems()->Strings(listed - 1), control->GetName());
            EXPECT_EQ(Value("Name"), control->GetName());
            EXPECT_EQ(Value("Left"), std::to_string(control->GetLeft()));
            EXPECT_GT(Inspector().MethodGrid->Rows().Count(), 0) << control->GetName();
        }
        if (control == Form->Button1) {
            UiDriver::Screenshot(Form->Handle(), "demo_button1_main_window");
            UiDriver::Screenshot(Inspector().Handle(), "demo_button1_inspector");
        }
    }
    EXPECT_TRUE(Messages.empty());
}

TEST_F(DemoTest, ClickingTheLabelDoesNothing) {
    ClickOn(Form->Label1);
    EXPECT_EQ(Inspected(), nullptr);
    EXPECT_EQ(ListedCount(), 0);
    ClickOn(Form->Button1);
    ClickOn(Form->Label1);
    EXPECT_EQ(Inspected(), Form->Button1);
    EXPECT_EQ(ListedCount(), 1);
}

TEST_F(DemoTest, MoveImageMovesThePictureAndOnlyTheImagesRowsFollow) {
    TImage& image = *Form->Image1;
    ClickOn(Form->Button1);
    // Taken while Button1 is inspected, so that moving the image can be shown to leave every one
    // of these rows unchanged.
    const auto buttonRows = Values();
    ClickOn(Form->BitBtn1);
    EXPECT_EQ(image.GetLeft(), 26);
    EXPECT_EQ(image.GetTop(), 50);
    EXPECT_EQ(Values(), buttonRows);
    EXPECT_EQ(Inspected(), Form->Button1);

    ClickOn(&image);
    EXPECT_EQ(Value("Left"), "26");
    ClickOn(Form->BitBtn1);
    EXPECT_EQ(Value("Left"), "36");
    EXPECT_EQ(Value("Top"), "60");
    EXPECT_EQ(Value("Width"), "30");
    EXPECT_EQ(Inspected(), &image);
    // Nothing stops it: the picture leaves the visible part of the window.
    for (int i = 0; i < 25; ++i) ClickOn(Form->BitBtn1);
    // 25 more moves of 10 pixels take the left from 36 to 286 and the top from 60 to 310, beyond
    // the form's whole height of 283.
    EXPECT_EQ(image.GetLeft(), 286);
    EXPECT_EQ(image.GetTop(), 310);
    EXPECT_GT(image.GetTop(), Form->GetClientHeight());
    EXPECT_EQ(Value("Top"), "310");
    EXPECT_TRUE(Messages.empty());
}

TEST_F(DemoTest, AQuickSecondClickOnAButtonIsASecondClick) {
    const auto doubleClickOn = [&](const TControl* control) {
        UiDriver::DoubleClick(Form->Handle(), {control->GetLeft() + control->GetWidth() / 2,
                                               control->GetTop() + control->GetHeight() / 2});
        UiDriver::ProcessMessages();
    };
    doubleClickOn(Form->Button1);
    EXPECT_EQ(ListedCount(), 2);
    const int left = Form->Image1->GetLeft(), top = Form->Image1->GetTop();
    doubleClickOn(Form->BitBtn1);
    // Two clicks of 10 pixels each; if the second press counted only as a double click, the
    // picture would have moved by 10.
    EXPECT_EQ(Form->Image1->GetLeft(), left + 20);
    EXPECT_EQ(Form->Image1->GetTop(), top + 20);
    EXPECT_TRUE(Messages.empty());
}

TEST_F(DemoTest, ClosingTheInspectorHidesItUntilTheNextClick) {
    ClickOn(Form->Panel1);
    UiDriver::Close(Inspector().Handle());
    EXPECT_FALSE(Inspector().GetVisible());
    EXPECT_TRUE(Form->GetVisible());
    ClickOn(Form->Label1);
    EXPECT_FALSE(Inspector().GetVisible());
    ClickOn(Form->SpeedButton1);
    EXPECT_TRUE(Inspector().GetVisible());
    EXPECT_TRUE(IsWindowVisible(Inspector().Handle()));
    EXPECT_EQ(Inspected(), Form->SpeedButton1);
    // Closing the inspector keeps its list: Panel1 from before and SpeedButton1 from after make
    // two, and the label adds none.
    EXPECT_EQ(ListedCount(), 2);
}

TEST_F(DemoTest, EditingTheCaptionOfButton1ChangesTheButtonAsYouType) {
    ClickOn(Form->Button1);
    // The first key replaces the whole old caption, so the result is "Go" and not "Button1Go".
    // Enter is not pressed, so the checks see the button change while the edit is still open.
    ClickValueOf("Caption");
    UiDriver::Type("Go");
    EXPECT_EQ(Form->Button1->GetText(), "Go");
    UiDriver::Type(" on");
    EXPECT_EQ(Form->Button1->GetText(), "Go on");
    EXPECT_EQ(Value("Caption"), "Go on");
    EXPECT_TRUE(Messages.empty());
    UiDriver::Screenshot(Form->Handle(), "demo_caption_edited");
}
