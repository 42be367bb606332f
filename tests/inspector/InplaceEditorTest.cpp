#include "InspectorFixture.h"
#include "InspectorProbes.h"
#include "MessageSpy.h"
#include "controls/ComCtrls.h"
#include "controls/DialogSeam.h"
#include "windowing/Windows.h"

namespace {
// An enumeration with a value list whose picks are written at once.
class TAutoToneProperty : public TEnumProperty {
    OI_PROPERTY_EDITOR(TAutoToneProperty, TEnumProperty)
public:
    TPropertyAttributes GetAttributes() override {
        TPropertyAttributes attributes = TEnumProperty::GetAttributes();
        attributes.Include(paAutoUpdate);
        return attributes;
    }
};

// An enumeration shown without a button; its Edit still steps the value.
class TButtonlessToneProperty : public TEnumProperty {
    OI_PROPERTY_EDITOR(TButtonlessToneProperty, TEnumProperty)
public:
    TPropertyAttributes GetAttributes() override { return {paMultiSelect}; }
};

class InplaceEditorTest : public InspectorTest {
protected:
    void SetUp() override {
        InspectorTest::SetUp();
        ObjInspStartup();
        ResetDialogSeam();
        Inspector->KeepEnumerationOrder = true;
        Probe = std::make_unique<TProbe>(nullptr);
    }
    void TearDown() override {
        Inspector.reset();
        Probe.reset();
        ResetDialogSeam();
        ObjInspShutdown();
        InspectorTest::TearDown();
    }
    void Inspect() {
        Inspector->InspectComponent(Probe.get());
        UiDriver::ProcessMessages();
    }

    TPropInplaceEditor& Editor() { return *Grid().PropEditor(); }
    HWND EditorWindow() { return Editor().Handle(); }
    TPopupListbox& List() { return *Editor().PopupList; }
    POINT ButtonCentre() {
        const RECT b = Editor().ButtonRect();
        return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    }
    void ClickButton() {
        UiDriver::Click(EditorWindow(), ButtonCentre());
        UiDriver::ProcessMessages();
    }
    void Key(int vk) {
        UiDriver::PressKey(vk);
        UiDriver::ProcessMessages();
    }
    void ClickItem(int index) {
        const RECT r = List().ItemRect(index);
        UiDriver::Click(List().Handle(), {r.left + 30, (r.top + r.bottom) / 2});
        UiDriver::ProcessMessages();
    }
    // The rightmost column of the editor's text area holding ink.
    int InkRight() {
        UiDriver::ProcessMessages();
        HDC dc = GetDC(EditorWindow());
        int right = -1;
        for (int y = 2; y < Editor().GetHeight(); ++y)
            for (int x = 2; x < Editor().GetWidth() - 2; ++x)
                if (GetPixel(dc, x, y) != GetSysColor(COLOR_WINDOW)) right = std::max(right, x);
        ReleaseDC(EditorWindow(), dc);
        return right;
    }
    // Some pixel row of the editor holds ink in every column from `left` to `right`.
    bool HasUnderline(int left, int right) {
        HDC dc = GetDC(EditorWindow());
        bool found = false;
        for (int y = 0; y < Editor().GetHeight() && !found; ++y) {
            found = true;
            for (int x = left; x <= right && found; ++x) found = GetPixel(dc, x, y) != GetSysColor(COLOR_WINDOW);
        }
        ReleaseDC(EditorWindow(), dc);
        return found;
    }
    static std::string Composition(HWND hwnd) { return ImmGetCompositionString(ImmGetContext(hwnd), GCS_COMPSTR); }
    // Pixels of item `item`'s picture that differ from picture `image` of the strip drawn in
    // the colours of an item that is not selected.
    int PictureMismatches(int item, int image) {
        const RECT r = List().ItemRect(item);
        HDC dc = GetDC(List().Handle());
        HDC strip = CursorBitmap->Canvas().GetHandle();
        int mismatches = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const bool black = GetPixel(strip, x, 32 * image + y) == RGB(0, 0, 0);
                const COLORREF expected = GetSysColor(black ? COLOR_WINDOWTEXT : COLOR_WINDOW);
                mismatches += GetPixel(dc, r.left + x, r.top + y) != expected;
            }
        ReleaseDC(List().Handle(), dc);
        return mismatches;
    }
    RECT ListBounds() {
        RECT r{};
        GetWindowRect(List().Handle(), &r);
        return r;
    }

    std::unique_ptr<TProbe> Probe;
};
}  // namespace

TEST_F(InplaceEditorTest, TheButtonFollowsTheEditorsAttributes) {
    Inspect();
    struct Case {
        const char* row;
        TButtonKind kind;
    };
    // The colour editor has a value list and a dialog: the drop-down button wins.
    for (const Case c : {Case{"Tint", bkDropDown}, Case{"Pointer", bkDropDown}, Case{"Tone", bkDropDown},
                         Case{"Title", bkNone}, Case{"Font", bkEllipsis}, Case{"FileName", bkNone}}) {
        ClickRow(c.row);
        EXPECT_EQ(Editor().ButtonKind(), c.kind) << c.row;
        RECT text{};
        SendMessage(EditorWindow(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text));
        const int button = c.kind == bkNone ? 0 : Editor().ButtonWidth;
        EXPECT_EQ(text.right, Editor().GetWidth() - 2 - button) << c.row;
    }
}

TEST_F(InplaceEditorTest, TheListOpensEightRowsHighUnderTheEditorWithTheTextSelected) {
    Inspect();
    ClickRow("Tint");
    ASSERT_EQ(Editor().GetText(), "clBtnFace");
    UiDriver::Screenshot(Inspector->Handle(), "inplace_dropdown_button");
    ClickButton();
    ASSERT_TRUE(List().GetDroppedDown());
    const RECT list = ListBounds();
    RECT editor{};
    GetWindowRect(EditorWindow(), &editor);
    EXPECT_EQ(list.bottom - list.top, 130);
    EXPECT_EQ(list.left, editor.left);
    // Below the editor, or above it where the screen ends.
    EXPECT_TRUE(list.top == editor.bottom || list.bottom == editor.top);
    EXPECT_EQ(list.right - list.left, editor.right - editor.left);
    EXPECT_EQ(List().GetItems()->Strings(List().GetItemIndex()), "clBtnFace");
    Key(VK_ESCAPE);
    EXPECT_FALSE(List().GetDroppedDown());

    // Cursor rows are 32 pixels high while a cursor row is current, 16 again afterwards.
    ClickRow("Pointer");
    EXPECT_EQ(List().GetItemHeight(), 32);
    ClickButton();
    EXPECT_EQ(ListBounds().bottom - ListBounds().top, 258);
    EXPECT_EQ(List().GetItemIndex(), 0);
    Key(VK_ESCAPE);
    ClickRow("Tint");
    EXPECT_EQ(List().GetItemHeight(), 16);
    // Inspected anew, the cursor row loads at the same row number with no row change between.
    ClickRow("Pointer");
    Inspect();
    ClickRow("Tint");
    EXPECT_EQ(List().GetItemHeight(), 16);

    // The match ignores case; without one nothing is selected and Enter changes nothing.
    UiDriver::Type("CLRED");
    ClickButton();
    EXPECT_EQ(List().GetItems()->Strings(List().GetItemIndex()), "clRed");
    Key(VK_ESCAPE);
    Key(VK_ESCAPE);
    UiDriver::Type("nothing");
    ClickButton();
    EXPECT_EQ(List().GetItemIndex(), -1);
    Key(VK_RETURN);
    EXPECT_FALSE(List().GetDroppedDown());
    EXPECT_EQ(Editor().GetText(), "nothing");
}

TEST_F(InplaceEditorTest, APickChangesTheTextUntilEnterOrARowChange) {
    Inspect();
    ClickRow("Tint");
    ClickButton();
    Key(VK_DOWN);
    const std::string picked = List().GetItems()->Strings(List().GetItemIndex());
    int32_t pickedColour = 0;
    ASSERT_TRUE(IdentToColor(picked, pickedColour));
    ASSERT_NE(picked, "clBtnFace");
    ClickItem(List().GetItemIndex());
    EXPECT_FALSE(List().GetDroppedDown());
    EXPECT_EQ(Editor().GetText(), picked);
    EXPECT_TRUE(Editor().GetModified());
    EXPECT_EQ(Probe->Tint, clBtnFace);
    // Escape reverts and selects everything.
    Key(VK_ESCAPE);
    EXPECT_EQ(Editor().GetText(), "clBtnFace");
    EXPECT_FALSE(Editor().GetModified());
    DWORD start = 1, end = 0;
    SendMessage(EditorWindow(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 9u);

    // Enter while the list is open only closes it; the second Enter commits.
    ClickButton();
    Key(VK_DOWN);
    Key(VK_RETURN);
    EXPECT_FALSE(List().GetDroppedDown());
    EXPECT_EQ(Editor().GetText(), picked);
    EXPECT_EQ(Probe->Tint, clBtnFace);
    Key(VK_RETURN);
    EXPECT_EQ(Probe->Tint, pickedColour);
    EXPECT_FALSE(Editor().GetModified());

    // A pick is also committed when another row becomes current.
    ClickButton();
    Key(VK_UP);
    Key(VK_RETURN);
    ClickRow("Title");
    EXPECT_EQ(Probe->Tint, clBtnFace);
}

TEST_F(InplaceEditorTest, AnAutoUpdateEditorTakesAPickAtOnce) {
    RegisterPropertyEditor(TypeInfo_TTone(), nullptr, "", TAutoToneProperty::StaticEditorClass());
    Inspect();
    ClickRow("Tone");
    ClickButton();
    ClickItem(2);
    EXPECT_EQ(Probe->Tone, toBlue);
}

TEST_F(InplaceEditorTest, TheSecondClickOnTheButtonAcceptsAndAClickIntoTheTextKeepsTheListOpen) {
    Inspect();
    ClickRow("Tone");
    ClickButton();
    Key(VK_DOWN);
    UiDriver::Click(EditorWindow(), {5, ButtonCentre().y});
    UiDriver::ProcessMessages();
    EXPECT_TRUE(List().GetDroppedDown());
    ClickButton();
    EXPECT_FALSE(List().GetDroppedDown());
    EXPECT_EQ(Editor().GetText(), "toGreen");
    EXPECT_EQ(Probe->Tone, toRed);
}

TEST_F(InplaceEditorTest, OnlyALeftClickElsewhereClosesAnOpenList) {
    Inspect();
    ClickRow("Tone");
    RECT tab{};
    SendMessage(Inspector->PropBook->Handle(), TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&tab));
    const POINT events{(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2};
    for (int button : {VK_RBUTTON, VK_MBUTTON}) {
        ClickButton();
        UiDriver::Click(Inspector->PropBook->Handle(), events, button);
        EXPECT_TRUE(List().GetDroppedDown()) << button;
        EXPECT_EQ(Inspector->PropBook->GetActivePage(), Inspector->PropSheet);
        Key(VK_ESCAPE);
    }
    ClickButton();
    UiDriver::Click(Inspector->PropBook->Handle(), events);
    EXPECT_FALSE(List().GetDroppedDown());
}

TEST_F(InplaceEditorTest, KeysCommitRevertAndClearTheModifiedFlag) {
    Inspect();
    ClickRow("FileName");
    UiDriver::Type("abc");
    EXPECT_TRUE(Editor().GetModified());
    // A key that only moves the caret leaves nothing to commit on a row change.
    Key(VK_LEFT);
    EXPECT_FALSE(Editor().GetModified());
    ClickRow("Tone");
    EXPECT_EQ(Probe->FileName, "");
    ClickRow("FileName");
    UiDriver::Type("x.wav");
    Key(VK_RETURN);
    EXPECT_EQ(Probe->FileName, "x.wav");

    // A colour typed in lower case is committed and shown in its canonical form.
    ClickRow("Tint");
    UiDriver::Type("clred");
    Key(VK_RETURN);
    EXPECT_EQ(Probe->Tint, clRed);
    EXPECT_EQ(Editor().GetText(), "clRed");

    // A rejected commit keeps the text and its modified flag.
    Editor().SelectAll();
    UiDriver::Type("no colour");
    Key(VK_RETURN);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Editor().GetText(), "no colour");
    EXPECT_TRUE(Editor().GetModified());
    EXPECT_EQ(Probe->Tint, clRed);
}

TEST_F(InplaceEditorTest, DoubleClickOnTheTextEditsTheRow) {
    Inspect();
    ClickRow("Tone");
    UiDriver::DoubleClick(EditorWindow(), {10, ButtonCentre().y});
    UiDriver::ProcessMessages();
    // The next value in the editor's sorted list, shown at once.
    EXPECT_EQ(Probe->Tone, toBlue);
    EXPECT_EQ(Editor().GetText(), "toBlue");
    // The colour editor's Edit opens the colour dialog.
    ClickRow("Tint");
    PushDialogAnswer(TDialogAnswer::AcceptColor(0x123456));
    UiDriver::DoubleClick(EditorWindow(), {10, ButtonCentre().y});
    UiDriver::ProcessMessages();
    ASSERT_EQ(DialogRequests().size(), 1u);
    EXPECT_EQ(DialogRequests()[0].Kind, TDialogKind::Color);
    EXPECT_EQ(Probe->Tint, 0x123456);
}

TEST_F(InplaceEditorTest, TheEllipsisButtonTracksThePointerAndEditsOnRelease) {
    Inspect();
    ClickRow("Font");
    ASSERT_EQ(Editor().ButtonKind(), bkEllipsis);
    UiDriver::Screenshot(Inspector->Handle(), "inplace_ellipsis_button");
    const RECT b = Editor().ButtonRect();
    const int d = std::max(1, Editor().GetHeight() / 8);
    const int offset = (b.right - b.left) / 2 - 1;
    auto pixel = [&](int x, int y) {
        UiDriver::ProcessMessages();
        HDC dc = GetDC(EditorWindow());
        const COLORREF colour = GetPixel(dc, b.left + x, b.top + y);
        ReleaseDC(EditorWindow(), dc);
        return colour;
    };
    const COLORREF black = RGB(0, 0, 0);
    for (const int x : {offset - 2 * d, offset, offset + 2 * d}) EXPECT_EQ(pixel(x, offset), black) << x;
    EXPECT_NE(pixel(offset + d, offset), black);

    // The arrow cursor over the button, the text cursor elsewhere.
    UiDriver::MoveTo(EditorWindow(), ButtonCentre());
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_ARROW));
    UiDriver::MoveTo(EditorWindow(), {5, ButtonCentre().y});
    EXPECT_NE(GetCursor(), LoadCursor(nullptr, IDC_ARROW));

    UiDriver::Press(EditorWindow(), ButtonCentre());
    EXPECT_TRUE(Editor().Tracking());
    EXPECT_TRUE(Editor().Pressed());
    EXPECT_EQ(GetCapture(), EditorWindow());
    // Pressed, the dots move one pixel right and down.
    EXPECT_EQ(pixel(offset + 2 * d + 1, offset + 1), black);
    EXPECT_NE(pixel(offset + 2 * d, offset), black);
    UiDriver::MoveTo(EditorWindow(), {5, ButtonCentre().y});
    EXPECT_FALSE(Editor().Pressed());
    UiDriver::Release(EditorWindow(), {5, ButtonCentre().y});
    UiDriver::ProcessMessages();
    EXPECT_FALSE(Editor().Tracking());
    EXPECT_TRUE(DialogRequests().empty());

    PushDialogAnswer(TDialogAnswer::Cancel());
    ClickButton();
    ASSERT_EQ(DialogRequests().size(), 1u);
    EXPECT_EQ(DialogRequests()[0].Kind, TDialogKind::Font);
    EXPECT_NE(GetCapture(), EditorWindow());
}

TEST_F(InplaceEditorTest, NoDiscardedRowIsReadBeforeTheNextLoad) {
    Inspect();
    ClickRow("Tint");
    Grid().ClearRows();
    EXPECT_EQ(Editor().RowObject(), nullptr);
    // Under the address sanitizer, reading the freed row would fail here.
    Grid().UpdateValues();
    TOther other(nullptr);
    Inspector->InspectComponent(&other);
    UiDriver::ProcessMessages();
    ASSERT_NE(Editor().RowObject(), nullptr);
    EXPECT_EQ(Editor().RowObject(), Grid().RowAt(Grid().GetRow()));
}

// An inspection loads an editor that nothing of the user's is on again where it stands,
// without hiding it; one with the focus hands it back as it hides and takes it again. An
// editor that no row took, whatever ended the inspection, is hidden.
TEST_F(InplaceEditorTest, AnInspectionReloadsTheEditorWhereItStands) {
    struct TFilter : TObject {
        bool Raise = false;
        bool RefuseCaption = false;
        void Filter(TPersistent*, TPropertyEditor* editor, std::string& text, bool& accept) {
            if (editor == nullptr) accept = !RefuseCaption;
            if (Raise && text == "Tone") throw Exception("no tone");
        }
    };
    struct Case {
        const char* what;
        bool focused;
        bool raise;
        bool refuseCaption;
        bool shown;
        int hides;
    };
    for (const Case c : {Case{"idle", false, false, false, true, 0}, Case{"focused", true, false, false, true, 1},
                         Case{"a filter raising", false, true, false, false, 1},
                         Case{"the caption refused", false, false, true, false, 1}}) {
        SCOPED_TRACE(c.what);
        TFilter filter;
        Inspector->OnFilterProperty = TPropertyFilterEvent::Bind<&TFilter::Filter>(&filter);
        Inspect();
        ClickRow("Title");
        const int title = Grid().GetRow();
        ::SetFocus(c.focused ? EditorWindow() : Inspector->Components->Handle());
        ASSERT_EQ(Editor().Focused(), c.focused);
        int hides = 0;
        const TMessageSpy spy(Editor(), [&hides](const TMessage& message) {
            hides += message.Msg == WM_SHOWWINDOW && message.WParam == FALSE;
        });
        TProbe other(nullptr);
        other.Title = "Other title";
        filter.Raise = c.raise;
        filter.RefuseCaption = c.refuseCaption;
        if (c.raise)
            EXPECT_THROW(Inspector->InspectComponent(&other), Exception);
        else
            Inspector->InspectComponent(&other);
        EXPECT_EQ(hides, c.hides);
        EXPECT_EQ(Editor().GetVisible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(Editor().RowObject(), Grid().RowAt(title));
            EXPECT_EQ(GetWindowText(EditorWindow()), "Other title");
            EXPECT_EQ(Editor().Focused(), c.focused);
            DWORD start = 0, end = 0;
            SendMessage(EditorWindow(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
            EXPECT_EQ(end - start, 11u);
            if (!c.focused) {
                UiDriver::ProcessMessages();
                UiDriver::Screenshot(Inspector->Handle(), "inplace_reloaded_where_it_stands");
            }
        } else {
            EXPECT_EQ(Editor().RowObject(), nullptr);
        }
        Inspector->OnFilterProperty = {};
        Inspect();
    }
}

TEST_F(InplaceEditorTest, MouseOnAGridEmptiedByAnInterruptedRebuildReadsNoRow) {
    Inspect();
    const int rows = Grid().GetRowCount();
    const int flag = IndexOf(Grid(), "Flag"), font = IndexOf(Grid(), "Font");
    const SIZE box = Inspector->BooleanImageSize();
    const POINT flagBox = CellPoint(1, flag, 2 + box.cx / 2);
    const POINT fontImage = CellPoint(0, font, 4);
    ClickRow("Title");
    const int title = Grid().GetRow();
    // The press lands on the check box of a whole grid; the release comes after an editor's
    // exception emptied it without setting its row count anew.
    UiDriver::MoveTo(GridWindow(), flagBox);
    UiDriver::Press(GridWindow(), flagBox);
    Grid().ClearRows();
    ASSERT_EQ(Grid().GetRowCount(), rows);
    UiDriver::Release(GridWindow(), flagBox);
    UiDriver::Click(GridWindow(), fontImage);
    UiDriver::DoubleClick(GridWindow(), CellPoint(0, font, 40));
    UiDriver::Click(GridWindow(), CellPoint(1, title, 20));
    Grid().EditCurrentRow();
    UiDriver::ProcessMessages();
    EXPECT_EQ(Grid().GetRow(), flag);
    EXPECT_TRUE(Messages.empty()) << Messages.front();
    EXPECT_EQ(Probe->Flag, false);
}

TEST_F(InplaceEditorTest, ComposedTextShowsInlineUnderlinedAndTheInputMethodComposesAtTheCaret) {
    Probe->Title = "ab";
    Inspect();
    ClickRow("Title");
    Key(VK_END);
    const int typed = InkRight();
    POINT caret;
    GetCaretPos(&caret);
    const int left = caret.x;
    ClientToScreen(EditorWindow(), &caret);
    RECT told = UiDriver::InputMethodRect();
    EXPECT_EQ(told.left, caret.x);
    EXPECT_EQ(told.top, caret.y);
    EXPECT_GE(told.bottom - told.top, 12);

    UiDriver::Compose("中文");
    UiDriver::Screenshot(Inspector->Handle(), "inplace_composition");
    EXPECT_GE(InkRight(), typed + 16);
    EXPECT_EQ(Editor().GetText(), "ab");
    // The underline runs under the whole composition inside the editor.
    EXPECT_TRUE(HasUnderline(left, InkRight())) << left << ".." << InkRight();
    GetCaretPos(&caret);
    ClientToScreen(EditorWindow(), &caret);
    told = UiDriver::InputMethodRect();
    EXPECT_GE(caret.x, UiDriver::ToScreen(EditorWindow(), {InkRight() - 1, 0}).x);
    EXPECT_EQ(told.left, caret.x);
    EXPECT_EQ(UiDriver::ReportedInputMethodRect().left, caret.x);
    UiDriver::Compose("");
    EXPECT_EQ(InkRight(), typed);
    UiDriver::Type("中文");
    EXPECT_EQ(Editor().GetText(), "ab中文");
}

// Whatever ends the composition, it stays in the row it was typed for: a click on another
// row, or on another control of the inspector.
TEST_F(InplaceEditorTest, TheCompositionIsCommittedIntoItsOwnRowBeforeTheRowOrTheFocusChanges) {
    Probe->Title = "ab";
    Probe->FontName = "f";
    Inspect();
    ClickRow("Title");
    Key(VK_END);
    UiDriver::Compose("zai jian");
    ClickRow("FontName");
    EXPECT_EQ(Probe->Title, "abzai jian");
    EXPECT_EQ(Probe->FontName, "f");
    EXPECT_EQ(Editor().GetText(), "f");
    EXPECT_EQ(Composition(EditorWindow()), "");
    EXPECT_TRUE(Messages.empty()) << Messages.front();

    ClickRow("Title");
    Key(VK_END);
    const int typed = InkRight();
    UiDriver::Compose("ce shi");
    ASSERT_GT(InkRight(), typed);
    HWND components = Inspector->Components->Handle();
    UiDriver::Click(components, {10, 10});
    UiDriver::ProcessMessages();
    EXPECT_NE(GetFocus(), EditorWindow());
    EXPECT_EQ(Composition(EditorWindow()), "");
    EXPECT_EQ(Probe->Title, "abzai jiance shi");
    EXPECT_EQ(Editor().GetText(), "abzai jiance shi");
    // Nothing of the composition is left drawn past the committed text.
    EXPECT_GE(InkRight(), typed + 20);
    const int committed = InkRight();
    UiDriver::Compose("xia");
    UiDriver::Compose("");
    EXPECT_EQ(InkRight(), committed);
    EXPECT_EQ(Composition(EditorWindow()), "");
    EXPECT_EQ(Probe->Title, "abzai jiance shi");
    UiDriver::Screenshot(Inspector->Handle(), "inplace_composition_left");
}

TEST_F(InplaceEditorTest, ListsShowColourSwatchesAndCursorPictures) {
    Probe->Pointer = crCross;
    Inspect();
    ClickRow("Tint");
    ClickButton();
    UiDriver::ProcessMessages();
    UiDriver::Screenshot(List().Handle(), "inplace_colour_list");
    HDC dc = GetDC(List().Handle());
    // Each swatch is 16 x 14 at the item's left edge, one pixel down; the item's own
    // background is around it.
    for (int i = List().GetTopIndex(); i < List().GetTopIndex() + 8; ++i) {
        const RECT r = List().ItemRect(i);
        int32_t colour = 0;
        ASSERT_TRUE(IdentToColor(List().GetItems()->Strings(i), colour));
        EXPECT_EQ(GetPixel(dc, r.left + 8, r.top + 7), ColorToRGB(colour)) << i;
        const bool selected = i == List().GetItemIndex();
        const COLORREF back = GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
        // The selected item's edge carries the focus rectangle.
        if (!selected) {
            EXPECT_EQ(GetPixel(dc, r.left + 8, r.top), back) << i;
        }
        EXPECT_EQ(GetPixel(dc, r.left + 17, r.top + 7), back) << i;
    }
    ReleaseDC(List().Handle(), dc);
    Key(VK_ESCAPE);

    ClickRow("Pointer");
    ClickButton();
    UiDriver::ProcessMessages();
    UiDriver::Screenshot(List().Handle(), "inplace_cursor_list");
    dc = GetDC(List().Handle());
    // The selected cross takes the highlight colours, the arrows above it the plain ones.
    const int cross = List().GetItemIndex();
    ASSERT_EQ(List().GetItems()->Strings(cross), "crCross");
    RECT r = List().ItemRect(cross);
    EXPECT_EQ(GetPixel(dc, r.left + 15, r.top + 10), GetSysColor(COLOR_HIGHLIGHTTEXT));
    EXPECT_EQ(GetPixel(dc, r.left + 10, r.top + 10), GetSysColor(COLOR_HIGHLIGHT));
    r = List().ItemRect(0);
    EXPECT_EQ(GetPixel(dc, r.left + 2, r.top + 2), GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(GetPixel(dc, r.left + 3, r.top + 10), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(GetPixel(dc, r.left + 15, r.top + 10), GetSysColor(COLOR_WINDOW));
    ReleaseDC(List().Handle(), dc);

    // Whole pictures, copied from the strip in the item's colours; crSizeAll, which has no
    // picture of its own, shows the four-headed arrow of crSize.
    List().SetTopIndex(8);
    UiDriver::ProcessMessages();
    UiDriver::Screenshot(List().Handle(), "inplace_cursor_list_2");
    List().SetTopIndex(13);
    UiDriver::ProcessMessages();
    UiDriver::Screenshot(List().Handle(), "inplace_cursor_list_3");
    const int last = List().GetItems()->Count() - 1;
    ASSERT_EQ(List().GetItems()->Strings(last), "crSizeAll");
    ASSERT_EQ(List().GetItems()->Strings(last - 1), "crHandPoint");
    EXPECT_EQ(PictureMismatches(last, 4), 0);
    EXPECT_EQ(PictureMismatches(last - 1, 20), 0);
    EXPECT_GT(PictureMismatches(last, 20), 0);
}

TEST_F(InplaceEditorTest, WithoutAButtonADoubleClickOnTheButtonsPlaceDoesNothing) {
    RegisterPropertyEditor(TypeInfo_TTone(), nullptr, "", TButtonlessToneProperty::StaticEditorClass());
    Inspect();
    ClickRow("Tone");
    ASSERT_EQ(Editor().ButtonKind(), bkNone);
    UiDriver::DoubleClick(EditorWindow(), ButtonCentre());
    UiDriver::ProcessMessages();
    EXPECT_EQ(Probe->Tone, toRed);
    UiDriver::DoubleClick(EditorWindow(), {Editor().ButtonRect().left - 2, ButtonCentre().y});
    UiDriver::ProcessMessages();
    EXPECT_EQ(Probe->Tone, toGreen);
}
