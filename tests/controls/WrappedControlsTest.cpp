// Edits, combo boxes and list boxes driven through the host as a person would.
#include <gtest/gtest.h>

#include "WrappedControlsForm.h"
#include "core/TypInfo.h"

namespace {

// Fits any notification event; the tests bind it to OnChange and also to a list box's OnClick.
struct ChangeCounter : TObject {
    void Changed(TObject*) { ++Count; }
    int Count = 0;
};

struct DrawCall {
    int Index;
    RECT Rect;
    TOwnerDrawState State;
};

// Keeps the arguments of each draw call for later checks and, for one item, paints something whose
// colour can be read back from the screen.
struct DrawRecorder : TObject {
    void Draw(TWinControl* control, int index, RECT rect, TOwnerDrawState state) {
        Calls.push_back({index, rect, state});
        auto* list = static_cast<TListBox*>(control);
        // A red bar at the start of item 1 shows that the canvas reaches the screen.
        if (index == 1) {
            list->Canvas().Brush().SetColor(clRed);
            list->Canvas().FillRect({rect.left, rect.top, rect.left + 10, rect.bottom});
        }
    }
    std::vector<DrawCall> Calls;
};

POINT Middle(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

}  // namespace

using WrappedControls = WrappedControlsFixture;

TEST_F(WrappedControls, TypingIntoTheEditChangesTextWithinMaxLength) {
    TEdit* edit = Edit();
    ChangeCounter counter;
    edit->OnChange = TNotifyEvent::Bind<&ChangeCounter::Changed>(&counter);
    EXPECT_EQ(edit->GetText(), "名字");
    // The edit is 150 wide and its text short, so a click at 140 puts the caret behind the text
    // and typing appends to it.
    UiDriver::Click(edit->Handle(), {140, 10});
    EXPECT_TRUE(edit->Focused());
    EXPECT_FALSE(edit->GetModified());
    UiDriver::Type("ab中");
    EXPECT_EQ(edit->GetText(), "名字ab中");
    // One report for each typed character: a, b and 中.
    EXPECT_EQ(counter.Count, 3);
    EXPECT_TRUE(edit->GetModified());
    // Positions count characters, not bytes: two from the layout and three typed put the caret at
    // 5.
    EXPECT_EQ(edit->GetSelStart(), 5);

    // The limit counts characters; what is typed past it is dropped.
    SetOrdProp(edit, GetPropInfo(edit, "MaxLength"), 6);
    // Five characters are in place and the limit is 6, so x fits while y and z are dropped without
    // a change report.
    UiDriver::Type("xyz");
    EXPECT_EQ(edit->GetText(), "名字ab中x");

    // Text set by the program reaches the window and is reported too.
    SetStrProp(edit, GetPropInfo(edit, "Text"), "新");
    EXPECT_EQ(GetWindowText(edit->Handle()), "新");
    // Three typed characters, then x, then the text set by the program: 3 + 1 + 1.
    EXPECT_EQ(counter.Count, 5);
    edit->SelectAll();
    EXPECT_EQ(edit->GetSelLength(), 1);
}

TEST_F(WrappedControls, ReadOnlyEditTakesNoTyping) {
    TEdit* edit = Edit();
    SetOrdProp(edit, GetPropInfo(edit, "ReadOnly"), 1);
    UiDriver::Click(edit->Handle(), {140, 10});
    UiDriver::Type("q");
    EXPECT_EQ(edit->GetText(), "名字");
    EXPECT_EQ(GetStrProp(edit, GetPropInfo(edit, "ImeName")), "中文 (简体) - 微软拼音");
    // The property holds a string but carries a type of its own, which tells it apart from plain
    // string properties.
    EXPECT_EQ(GetPropInfo(edit, "ImeName")->PropType, TypeInfo_TImeName());
}

TEST_F(WrappedControls, ComboBoxPicksWithMouseAndKeys) {
    TComboBox* combo = Combo();
    ChangeCounter counter;
    combo->OnChange = TNotifyEvent::Bind<&ChangeCounter::Changed>(&counter);
    // The layout gives items but no selection, so the combo box starts at -1.
    EXPECT_EQ(combo->GetItemIndex(), -1);
    EXPECT_EQ(combo->GetItems()->Strings(0), "红色");

    UiDriver::Click(combo->Handle(), {10, 10});
    ASSERT_TRUE(combo->GetDroppedDown());
    // The open list shows DropDownCount items under the face; pick the third.
    RECT face;
    GetWindowRect(combo->Handle(), &face);
    // Two rows of 16 skip the first two items and 8 more reach the middle of the third, 40 below
    // the face.
    POINT item{face.left + 20, face.bottom + 2 * 16 + 8};
    HWND list = WindowFromPoint(item);
    // The open list is a window of its own, found by screen position; the point is then converted,
    // since clicks are given in client coordinates.
    ASSERT_NE(list, combo->Handle());
    RECT listRect;
    GetWindowRect(list, &listRect);
    // Four of the six items show: 64 pixels of rows plus 2 for the border.
    EXPECT_EQ(listRect.bottom - listRect.top, 4 * 16 + 2);
    ScreenToClient(list, &item);
    UiDriver::Click(list, item);
    EXPECT_FALSE(combo->GetDroppedDown());
    EXPECT_EQ(combo->GetItemIndex(), 2);
    EXPECT_EQ(counter.Count, 1);

    // With the list closed, the arrow key moves the selection itself, from 2 to 3, and counts as a
    // change by the user.
    UiDriver::PressKey(VK_DOWN);
    EXPECT_EQ(combo->GetItemIndex(), 3);
    EXPECT_EQ(counter.Count, 2);
    // Set by the program: no OnChange.
    combo->SetItemIndex(0);
    EXPECT_EQ(counter.Count, 2);
}

TEST_F(WrappedControls, ItemsAndSelectionSurviveANewWindow) {
    TListBox* list = List();
    TComboBox* combo = Combo();
    // An object attached to an item has to survive along with the text, so one is set before the
    // window is replaced.
    list->GetItems()->SetObjects(2, form.get());
    list->SetItemIndex(2);
    combo->SetItemIndex(1);
    const HWND before = list->Handle();
    // Changing the style makes the window again.
    list->SetStyle(lbStandard);
    EXPECT_NE(list->Handle(), before);
    EXPECT_EQ(list->GetItems()->Count(), 4);
    EXPECT_EQ(list->GetItems()->Strings(0), "一");
    EXPECT_EQ(list->GetItems()->Objects(2), form.get());
    EXPECT_EQ(list->GetItemIndex(), 2);

    // A parent whose window is made again takes the lists' windows with it; they keep
    // their items.
    TPanel panel(nullptr);
    panel.SetParent(form.get());
    combo->SetParent(&panel);
    list->SetParent(&panel);
    // Taken after the move to the panel, so a different handle later can only come from the border
    // change.
    const HWND comboBefore = combo->Handle();
    panel.SetBorderStyle(bsSingle);
    EXPECT_NE(combo->Handle(), comboBefore);
    EXPECT_EQ(combo->GetItems()->Count(), 6);
    EXPECT_EQ(combo->GetItems()->Strings(5), "white");
    EXPECT_EQ(combo->GetItemIndex(), 1);
    EXPECT_EQ(list->GetItems()->Objects(2), form.get());
    // Four items have indexes 0 to 3, so 4 is the first one out of range.
    EXPECT_THROW(list->GetItems()->Strings(4), EListError);
    // The panel is a local destroyed at the end of the test, before the form, so both controls
    // return to the form first.
    combo->SetParent(form.get());
    list->SetParent(form.get());
}

TEST_F(WrappedControls, OwnerDrawnListBoxDrawsEachItemOnItsCanvas) {
    TListBox* list = List();
    DrawRecorder recorder;
    list->OnDrawItem = TDrawItemEvent::Bind<&DrawRecorder::Draw>(&recorder);
    ChangeCounter clicks;
    list->OnClick = TNotifyEvent::Bind<&ChangeCounter::Changed>(&clicks);
    EXPECT_EQ(list->GetItemHeight(), 20);

    // This click selects item 1 and focuses the list, which is why that item alone is expected to
    // be drawn as selected and focused.
    UiDriver::Click(list->Handle(), Middle(list->ItemRect(1)));
    EXPECT_EQ(list->GetItemIndex(), 1);
    EXPECT_EQ(clicks.Count, 1);
    // Drops the draws caused by the click, so that the four calls counted below belong to the one
    // full repaint requested next.
    recorder.Calls.clear();
    InvalidateRect(list->Handle(), nullptr, TRUE);
    UiDriver::ProcessMessages();

    ASSERT_EQ(recorder.Calls.size(), 4u);
    for (const DrawCall& call : recorder.Calls) {
        const RECT expected = list->ItemRect(call.Index);
        EXPECT_EQ(call.Rect.top, expected.top);
        EXPECT_EQ(call.Rect.bottom - call.Rect.top, 20);
        EXPECT_EQ(call.Rect.right, expected.right);
        const bool current = call.Index == 1;
        EXPECT_EQ(call.State.Contains(odSelected), current) << call.Index;
        EXPECT_EQ(call.State.Contains(odFocused), current) << call.Index;
    }
    const RECT second = list->ItemRect(1);
    // The handler's bar, then the highlight the list filled in before the call.
    EXPECT_EQ(ClientPixel(list->Handle(), second.left + 4, second.top + 10), RGB(255, 0, 0));
    // 40 pixels in is well past the 10 pixel bar, so the highlight shows; the same column in
    // unselected item 0 shows the plain window colour.
    EXPECT_EQ(ClientPixel(list->Handle(), second.left + 40, second.top + 10), ColorToRGB(clHighlight));
    EXPECT_EQ(ClientPixel(list->Handle(), second.left + 40, list->ItemRect(0).top + 10), ColorToRGB(clWindow));
}

TEST_F(WrappedControls, ListBoxFindsItemsByPosition) {
    TListBox* list = List();
    const RECT third = list->ItemRect(2);
    EXPECT_EQ(list->ItemAtPos(Middle(third), true), 2);
    // Removing the last item does not move the third, so the rectangle fetched earlier still holds
    // and now marks the end of the list.
    list->GetItems()->Delete(3);
    const POINT below{10, third.bottom + 5};
    EXPECT_EQ(list->ItemAtPos(below, true), -1);
    // Without the demand for an existing item, a point below the last one gives the item count, 3.
    // A point left of the list still gives -1.
    EXPECT_EQ(list->ItemAtPos(below, false), 3);
    EXPECT_EQ(list->ItemAtPos({-1, 5}, false), -1);
    list->GetItems()->Clear();
    EXPECT_EQ(list->ItemAtPos({10, 5}, true), -1);
}

TEST_F(WrappedControls, DefaultItemDrawingShowsTheText) {
    TListBox* list = List();
    // No OnDrawItem is bound, so this owner-drawn list falls back to its own drawing.
    list->GetItems()->Clear();
    list->GetItems()->Add("WWWWWWWW");
    list->SetItemIndex(0);
    // Text over the highlight: the item holds the highlight and other pixels (the glyphs).
    const RECT r = list->ItemRect(0);
    HDC dc = GetDC(list->Handle());
    UiDriver::ProcessMessages();
    int text = 0, back = 0;
    for (int x = r.left; x < r.left + 60; ++x)
        for (int y = r.top; y < r.bottom; ++y) {
            const COLORREF c = GetPixel(dc, x, y);
            // Each pixel adds to exactly one counter. The area is 60 columns by 20 rows, 1200
            // pixels, and the limits only ask for a fair share of both kinds, not exact glyph
            // shapes.
            text += c != ColorToRGB(clHighlight);
            back += c == ColorToRGB(clHighlight);
        }
    ReleaseDC(list->Handle(), dc);
    EXPECT_GT(text, 20);
    EXPECT_GT(back, 200);
}

TEST_F(WrappedControls, LayoutBuildsEveryControlWithItsValues) {
    EXPECT_EQ(Combo()->GetDropDownCount(), 4);
    EXPECT_EQ(GetOrdProp(Combo(), GetPropInfo(Combo(), "Style")), csDropDownList);
    // The style from the layout cannot be changed to csDropDown afterwards; the attempt raises an
    // exception.
    EXPECT_THROW(Combo()->SetStyle(csDropDown), EInvalidOperation);
    EXPECT_EQ(List()->GetStyle(), lbOwnerDrawFixed);
    auto* player = Find<TMediaPlayer>("MediaPlayer1");
    EXPECT_EQ(GetStrProp(player, GetPropInfo(player, "FileName")), "声音.wav");
    EXPECT_EQ(GetPropInfo(player, "FileName")->PropType, TypeInfo_String());
    Combo()->SetItemIndex(0);
    List()->SetItemIndex(0);
    UiDriver::ProcessMessages();
    const std::string path = UiDriver::Screenshot(form->Handle(), "wrapped-controls");
    EXPECT_FALSE(path.empty());
    // The edit's white field and the page control's face.
    EXPECT_EQ(ClientPixel(form->Handle(), 140, 12), ColorToRGB(clWindow));
    // The page control covers x from 170 to 410 and y from 8 to 208, so this point lies near its
    // lower right corner, away from the label.
    EXPECT_EQ(ClientPixel(form->Handle(), 400, 190), ColorToRGB(clBtnFace));
}
