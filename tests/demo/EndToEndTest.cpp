/*
 * Drives the demo's main window and inspector with simulated mouse and keyboard input, then checks
 * the result in the component's property, the inspector row's text, and often a screen pixel or
 * the pointer's shape. The usual path is to click a component so the inspector shows its rows,
 * click a row's value so the in-place editor opens on it, then type, pick from the list or open a
 * dialog. Row indexes are looked up after the component is selected, because they count only the
 * rows shown at that moment. Answers to dialogs and actions inside modal forms have to be queued
 * before the click that opens them. Message boxes are recorded by the fixture, and each test
 * expects none.
 */
#include <algorithm>
#include <filesystem>

#include "EndToEndFixture.h"
#include "ModalForms.h"
#include "controls/ComCtrls.h"
#include "controls/CursorIdents.h"
#include "core/RegIniFile.h"
#include "graphics/Bitmap.h"
#include "picture/PicEdit.h"
#include "windowing/Windows.h"

TEST_F(EndToEndTest, PanelColourFromTheSwatchListAndTyped) {
    TPanel& panel = *Form->Panel1;
    const POINT inside{8, panel.GetHeight() - 8};
    ClickOn(&panel);
    ClickValueAt(RowIndex("Color"));
    ASSERT_EQ(Editor().GetText(), "clBtnFace");
    ASSERT_EQ(Editor().ButtonKind(), bkDropDown);
    ClickEditorButton();
    ASSERT_TRUE(List().GetDroppedDown());
    // The list opens on the current colour, so one step down gives a different item without the
    // test depending on the order of the names.
    Key(VK_DOWN);
    const int index = List().GetItemIndex();
    const std::string picked = List().GetItems()->Strings(index);
    int32_t pickedColour = 0;
    ASSERT_TRUE(IdentToColor(picked, pickedColour));
    // Two names can stand for the same RGB value. If the pick looked like clBtnFace, the pixel
    // check after Enter would pass even with no repaint, so the test stops here.
    ASSERT_NE(ColorToRGB(pickedColour), ColorToRGB(clBtnFace));
    UiDriver::Screenshot(List().Handle(), "e2e_colour_list");
    // Each item carries its swatch.
    HDC dc = GetDC(List().Handle());
    // Reads eight items from the first one in view, so the popup must show at least that many:
    // with a top index of 5 it reads items 5 to 12.
    for (int i = List().GetTopIndex(); i < List().GetTopIndex() + 8; ++i) {
        int32_t colour = 0;
        ASSERT_TRUE(IdentToColor(List().GetItems()->Strings(i), colour));
        const RECT r = List().ItemRect(i);
        // The sample point lies 8 pixels right of and 7 below the item's corner, inside the
        // swatch. ColorToRGB turns system colours into the RGB values that GetPixel returns.
        EXPECT_EQ(GetPixel(dc, r.left + 8, r.top + 7), ColorToRGB(colour)) << List().GetItems()->Strings(i);
    }
    ReleaseDC(List().Handle(), dc);

    // Picking an item only closes the list and puts its name in the editor. The panel keeps
    // clBtnFace until Enter commits the text, and the checks on both sides of the key hold that
    // order.
    ClickListItem(index);
    EXPECT_FALSE(List().GetDroppedDown());
    EXPECT_EQ(Editor().GetText(), picked);
    EXPECT_EQ(panel.GetColor(), clBtnFace);
    Key(VK_RETURN);
    EXPECT_EQ(panel.GetColor(), pickedColour);
    EXPECT_EQ(Value("Color"), picked);
    EXPECT_EQ(PixelOf(panel, inside), ColorToRGB(pickedColour));

    Enter("clRed");
    EXPECT_EQ(panel.GetColor(), clRed);
    EXPECT_EQ(PixelOf(panel, inside), RGB(255, 0, 0));
    // Names are matched without regard to case, and the editor and the row then show the proper
    // spelling: "clblue" comes back as "clBlue".
    Enter("clblue");
    EXPECT_EQ(panel.GetColor(), clBlue);
    EXPECT_EQ(Editor().GetText(), "clBlue");
    EXPECT_EQ(Value("Color"), "clBlue");
    EXPECT_EQ(PixelOf(panel, inside), RGB(0, 0, 255));
    UiDriver::Screenshot(Form->Handle(), "e2e_blue_panel");
    EXPECT_TRUE(Messages.empty());
}

TEST_F(EndToEndTest, ButtonCursorFromThePictureListSetsThePointerOverTheButton) {
    TButton& button = *Form->Button1;
    ClickOn(&button);
    ClickValueAt(RowIndex("Cursor"));
    ASSERT_EQ(Editor().GetText(), "crDefault");
    ASSERT_NE(Editor().Drawer(), nullptr);
    // Kept for comparison with the drawer of the DragCursor row, which has to be the very same
    // object.
    const TValueListDrawer* drawer = Editor().Drawer();
    EXPECT_EQ(Editor().RowObject()->Editor->ClassName(), "TCursorProperty");
    ClickEditorButton();
    ASSERT_TRUE(List().GetDroppedDown());
    EXPECT_EQ(List().GetItemHeight(), 32);
    const std::vector<std::string> cursors = ListItems();
    const auto cross = std::find(cursors.begin(), cursors.end(), "crCross");
    ASSERT_NE(cross, cursors.end());
    UiDriver::Screenshot(List().Handle(), "e2e_cursor_list");
    // Every item shown has a picture: black pixels at its left, none in the gap before the name.
    HDC dc = GetDC(List().Handle());
    for (int i = List().GetTopIndex(); i < List().GetTopIndex() + 8; ++i) {
        // The selected item is left out, since the count below looks for the ordinary window text
        // colour.
        if (i == List().GetItemIndex()) continue;
        const RECT r = List().ItemRect(i);
        int black = 0;
        // Counts matching pixels in the 32 by 32 square at the item's left. More than 10 of the
        // 1024 must match, which a blank square cannot reach.
        for (int y = r.top; y < r.top + 32; ++y)
            for (int x = r.left; x < r.left + 32; ++x) black += GetPixel(dc, x, y) == GetSysColor(COLOR_WINDOWTEXT);
        EXPECT_GT(black, 10) << cursors[static_cast<size_t>(i)];
    }
    ReleaseDC(List().Handle(), dc);

    // ListItems copies the list in order, so the distance from the start of the vector is also the
    // item's index in the list.
    ClickListItem(static_cast<int>(cross - cursors.begin()));
    Key(VK_RETURN);
    EXPECT_EQ(button.GetCursor(), crCross);
    EXPECT_EQ(Value("Cursor"), "crCross");
    // The window system shows the cross while the pointer is over the button, the arrow
    // elsewhere on the window.
    UiDriver::MoveTo(Form->Handle(), {300, 200});
    UiDriver::ProcessMessages();
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_ARROW));
    // Coordinates are relative to the window passed in, so this point is 10 pixels inside the
    // button, not inside the form.
    UiDriver::MoveTo(button.Handle(), {10, 10});
    UiDriver::ProcessMessages();
    EXPECT_EQ(GetCursor(), Screen->Cursors(crCross));
    // Together with the check before it, this shows that the Screen's entry for crCross is the
    // system's own cross cursor.
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_CROSS));

    // DragCursor has the same editor, list and pictures.
    ClickValueAt(RowIndex("DragCursor"));
    EXPECT_EQ(Editor().GetText(), "crDrag");
    EXPECT_EQ(Editor().RowObject()->Editor->ClassName(), "TCursorProperty");
    EXPECT_EQ(Editor().Drawer(), drawer);
    EXPECT_EQ(Editor().ButtonKind(), bkDropDown);
    ClickEditorButton();
    EXPECT_EQ(ListItems(), cursors);
    EXPECT_EQ(List().GetItemHeight(), 32);
    EXPECT_EQ(List().GetItems()->Strings(List().GetItemIndex()), "crDrag");
    Key(VK_ESCAPE);
    EXPECT_TRUE(Messages.empty());
}

TEST_F(EndToEndTest, FontFromTheDialogUpdatesTheSubRowsAndTheButton) {
    TButton& button = *Form->Button1;
    ClickOn(&button);
    // Sub-rows are found only while their parent is open. Without this click RowIndex would return
    // -1 for the font's name.
    ToggleRow("Font");
    const int nameRow = RowIndex("Name", "Font");
    // A sub-row always comes after its parent, so a valid index is at least 1.
    ASSERT_GT(nameRow, 0);

    // The name sub-row offers the screen's fonts.
    ClickValueAt(nameRow);
    ASSERT_EQ(Editor().ButtonKind(), bkDropDown);
    ClickEditorButton();
    std::vector<std::string> fonts;
    for (int i = 0; i < Screen->GetFonts()->Count(); ++i) fonts.push_back(Screen->GetFonts()->Strings(i));
    EXPECT_EQ(ListItems(), fonts);
    Key(VK_ESCAPE);
    Key(VK_ESCAPE);

    std::string family;
    // There is no break, so the last match wins: from "Default", "A" and "B", with "A" in use, the
    // result is "B". It must differ from the current font for the change to be visible.
    for (const std::string& f : fonts)
        if (f != "Default" && f != button.GetFont()->GetName()) family = f;
    ASSERT_FALSE(family.empty());
    // Starts as a copy of the button's font, so the answer differs from it only in the name,
    // height and style set below.
    TDialogFont chosen = TDialogFont::From(*button.GetFont());
    chosen.Name = family;
    chosen.Height = -20;
    chosen.Style = TFontStyles{fsBold, fsItalic};
    // The dialog takes its answer while the click on the ellipsis button is being handled, so the
    // answer has to be waiting by then.
    PushDialogAnswer(TDialogAnswer::AcceptFont(chosen));
    ClickValueAt(RowIndex("Font"));
    ASSERT_EQ(Editor().ButtonKind(), bkEllipsis);
    ClickEditorButton();
    ASSERT_EQ(DialogRequests().size(), 1u);
    EXPECT_EQ(DialogRequests()[0].Kind, TDialogKind::Font);
    // The request carries the font the dialog started from. It also shows that opening the font
    // list and leaving it with Escape changed nothing.
    EXPECT_EQ(DialogRequests()[0].Font.Name, "MS Sans Serif");

    EXPECT_EQ(button.GetFont()->GetName(), family);
    EXPECT_EQ(button.GetFont()->GetHeight(), -20);
    EXPECT_EQ(button.GetFont()->GetStyle(), (TFontStyles{fsBold, fsItalic}));
    // Searches the shown rows again on each call, so the values are current. It relies on the Font
    // row still being open after the dialog.
    auto sub = [&](const std::string& name) { return Grid().RowAt(RowIndex(name, "Font"))->ValueText; };
    EXPECT_EQ(sub("Name"), family);
    EXPECT_EQ(sub("Height"), "-20");
    EXPECT_EQ(sub("Style"), "[fsBold,fsItalic]");
    UiDriver::Screenshot(Inspector().Handle(), "e2e_inspector_after_font");
    UiDriver::Screenshot(Form->Handle(), "e2e_button_font");

    // A double click on the row's text opens the dialog as well; cancelled, nothing changes.
    PushDialogAnswer(TDialogAnswer::Cancel());
    UiDriver::DoubleClick(Editor().Handle(), {10, Editor().GetHeight() / 2});
    UiDriver::ProcessMessages();
    EXPECT_EQ(DialogRequests().size(), 2u);
    EXPECT_EQ(button.GetFont()->GetHeight(), -20);
    EXPECT_TRUE(Messages.empty());
}

TEST_F(EndToEndTest, PictureLoadedThroughTheEditorShowsOnTheMainWindow) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "e2e_picture";
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "blue.bmp").string();
    {
        // The inner block destroys the bitmap once it is saved, so what appears later can only
        // have come from the file. Its 48 by 40 size is what the image control must take on.
        TBitmap bitmap;
        bitmap.SetSize(48, 40);
        bitmap.Canvas().Brush().SetColor(clBlue);
        bitmap.Canvas().FillRect(RECT{0, 0, 48, 40});
        bitmap.SaveToFile(file);
    }
    TImage& image = *Form->Image1;
    ClickOn(&image);
    EXPECT_EQ(Value("Picture"), "(TBitmap)");
    ClickValueAt(RowIndex("Picture"));
    ASSERT_EQ(Editor().ButtonKind(), bkEllipsis);
    bool shown = false;
    // The callback runs inside the editor's modal loop, so it is registered before the click that
    // opens the form; that click returns only after OK has closed it. The flag proves the callback
    // ran at all.
    UiDriver::InModalForm<TPictureEditorDlg>([&](TPictureEditorDlg& dialog) {
        shown = true;
        // Load opens a file dialog of its own, so its answer is queued before the button is
        // clicked.
        PushDialogAnswer(TDialogAnswer::AcceptFile(file));
        ClickButton(dialog.Load);
        UiDriver::Screenshot(dialog.Handle(), "e2e_picture_editor");
        ClickButton(dialog.OKButton);
    });
    ClickEditorButton();
    EXPECT_TRUE(shown);
    EXPECT_EQ(image.GetWidth(), 48);
    EXPECT_EQ(image.GetHeight(), 40);
    EXPECT_EQ(Value("Picture"), "(TBitmap)");
    EXPECT_EQ(Value("Width"), "48");
    EXPECT_EQ(Value("Height"), "40");
    // Column 40 lies beyond the 30 pixel width of the starting picture, so blue here shows that
    // the new picture is drawn at its full size.
    EXPECT_EQ(PixelOf(*Form, {image.GetLeft() + 40, image.GetTop() + 35}), RGB(0, 0, 255));
    UiDriver::Screenshot(Form->Handle(), "e2e_loaded_picture");
    EXPECT_TRUE(Messages.empty());
    std::filesystem::remove_all(folder);
}

TEST_F(EndToEndTest, ClearingOnClickUnbindsTheButtonAndTypedNamesChangeNothing) {
    ClickOn(Form->Button1);
    ClickOn(Form->Panel1);
    ClickOn(Form->Button1);
    RECT tab{};
    // Fills in the rectangle of the second tab, counted from 0, in the page control's own
    // coordinates. The click after it therefore goes to that same window.
    SendMessage(Inspector().PropBook->Handle(), TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&tab));
    UiDriver::Click(Inspector().PropBook->Handle(), {(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2});
    UiDriver::ProcessMessages();
    ASSERT_EQ(Inspector().PropBook->GetActivePage(), Inspector().MethodSheet);
    TMethodGrid& events = *Inspector().MethodGrid;
    // Switching to the page shows the rows of the last inspection.
    ASSERT_TRUE(events.GetVisible());
    ASSERT_GT(events.VisibleRows().Count(), 0);
    int onClick = -1;
    for (int i = 0; i < events.VisibleRows().Count(); ++i) {
        EXPECT_EQ(events.RowAt(i)->ValueText, "还没做") << events.RowAt(i)->Name;
        if (events.RowAt(i)->Name == "OnClick") onClick = i;
    }
    UiDriver::Screenshot(Inspector().Handle(), "e2e_events_page");
    ASSERT_GE(onClick, 0);
    // ClickValueAt works on the properties grid, so the events grid needs its own click. It does
    // not scroll, so the row must already be in view.
    auto clickOnClick = [&] {
        const RECT r = events.CellRect(1, onClick);
        UiDriver::Click(events.Handle(), {r.left + 20, (r.top + r.bottom) / 2});
        UiDriver::ProcessMessages();
    };

    // The row's drop-down list is empty and does not open; a double click edits nothing.
    clickOnClick();
    // Editor() would return the properties grid's editor; this one belongs to the events page.
    TPropInplaceEditor& editor = *events.PropEditor();
    ASSERT_EQ(editor.ButtonKind(), bkDropDown);
    const RECT b = editor.ButtonRect();
    UiDriver::Click(editor.Handle(), {(b.left + b.right) / 2, (b.top + b.bottom) / 2});
    UiDriver::ProcessMessages();
    EXPECT_FALSE(editor.PopupList->GetDroppedDown());
    UiDriver::DoubleClick(editor.Handle(), {10, editor.GetHeight() / 2});
    UiDriver::ProcessMessages();
    EXPECT_FALSE(Form->Button1->OnClick.Method.IsEmpty());
    EXPECT_EQ(editor.GetText(), "还没做");

    // A name typed in is taken by the inert designer: the handler stays.
    Enter("SomethingElse");
    EXPECT_FALSE(Form->Button1->OnClick.Method.IsEmpty());
    EXPECT_EQ(events.RowAt(onClick)->ValueText, "还没做");
    // The baseline for counting handler calls, as each handled click adds one entry. The button
    // adds one while bound (listed + 1), none once cleared (still listed + 1), and the panel then
    // adds its own (listed + 2).
    const int listed = ListedCount();
    ClickOn(Form->Button1);
    EXPECT_EQ(ListedCount(), listed + 1);

    clickOnClick();
    // Enter with an empty text would select the old text and type nothing over it, so the
    // selection is deleted with a key of its own.
    Key('A', MOD_CONTROL);
    Key(VK_DELETE);
    Key(VK_RETURN);
    EXPECT_TRUE(Form->Button1->OnClick.Method.IsEmpty());
    ClickOn(Form->Button1);
    EXPECT_EQ(ListedCount(), listed + 1);
    // The panel keeps its handler.
    ClickOn(Form->Panel1);
    EXPECT_EQ(ListedCount(), listed + 2);
    EXPECT_TRUE(Messages.empty());
}

TEST_F(EndToEndTest, ModalResultFromItsListAndTabOrdersRenumbered) {
    TBitBtn& bitBtn = *Form->BitBtn1;
    // A click on this button moves the picture, so it is handed to the inspector directly.
    Inspector().InspectComponent(&bitBtn);
    UiDriver::ProcessMessages();
    ClickValueAt(RowIndex("ModalResult"));
    ASSERT_EQ(Editor().GetText(), "mrNone");
    ClickEditorButton();
    const std::vector<std::string> results = ListItems();
    const auto ok = std::find(results.begin(), results.end(), "mrOk");
    ASSERT_NE(ok, results.end());
    ClickListItem(static_cast<int>(ok - results.begin()));
    Key(VK_RETURN);
    EXPECT_EQ(bitBtn.GetModalResult(), mrOk);
    EXPECT_EQ(Value("ModalResult"), "mrOk");

    // Moving the button to the front of the tab order moves the others back.
    ClickValueAt(RowIndex("TabOrder"));
    Enter("0");
    // The button is inserted at the front, not swapped with another control, so the three orders
    // stay distinct: 0, 1 and 2.
    EXPECT_EQ(bitBtn.GetTabOrder(), 0);
    EXPECT_EQ(Form->Button1->GetTabOrder(), 1);
    EXPECT_EQ(Form->Panel1->GetTabOrder(), 2);
    ClickOn(Form->Panel1);
    EXPECT_EQ(Value("TabOrder"), "2");
    EXPECT_TRUE(Messages.empty());
}

TEST_F(EndToEndTest, PanelColourFromTheColourDialogRemembersTheCustomColours) {
    const std::filesystem::path settings = std::filesystem::temp_directory_path() / "e2e_settings";
    // Removes what an earlier run may have left, so the custom colours found later can only come
    // from this test.
    std::filesystem::remove_all(settings);
    SetSettingsRoot(settings);
    TPanel& panel = *Form->Panel1;
    ClickOn(&panel);
    ClickValueAt(RowIndex("Color"));
    TDialogAnswer answer = TDialogAnswer::AcceptColor(0x123456);
    // Fills only the first custom slot. The second dialog request must list it as "ColorA=ABCDEF",
    // the slot's key followed by six hex digits.
    answer.CustomColorSlots = std::vector<TColor>{0x00ABCDEF};
    PushDialogAnswer(answer);
    // A double click on the text opens the dialog that the drop-down button stands in front of.
    UiDriver::DoubleClick(Editor().Handle(), {10, Editor().GetHeight() / 2});
    UiDriver::ProcessMessages();
    ASSERT_EQ(DialogRequests().size(), 1u);
    EXPECT_EQ(DialogRequests()[0].Kind, TDialogKind::Color);
    EXPECT_EQ(DialogRequests()[0].Color, clBtnFace);
    EXPECT_EQ(panel.GetColor(), 0x123456);
    // A colour without a name is shown as hex padded to eight digits, so 0x123456 reads
    // "0x00123456".
    EXPECT_EQ(Value("Color"), "0x00123456");
    EXPECT_EQ(Editor().GetText(), "0x00123456");
    EXPECT_EQ(PixelOf(panel, {8, 8}), ColorToRGB(0x123456));

    // The next use of the dialog starts from the custom colours kept in the settings store.
    PushDialogAnswer(TDialogAnswer::Cancel());
    UiDriver::DoubleClick(Editor().Handle(), {10, Editor().GetHeight() / 2});
    UiDriver::ProcessMessages();
    ASSERT_EQ(DialogRequests().size(), 2u);
    const std::vector<std::string>& custom = DialogRequests()[1].CustomColors;
    // The second request records what the dialog was given on opening, so finding the entry here
    // proves that the colour was both saved and read back.
    EXPECT_NE(std::find(custom.begin(), custom.end(), "ColorA=ABCDEF"), custom.end());
    EXPECT_EQ(DialogRequests()[1].Color, 0x123456);
    EXPECT_EQ(panel.GetColor(), 0x123456);
    EXPECT_TRUE(Messages.empty());
    std::filesystem::remove_all(settings);
}

TEST_F(EndToEndTest, TypedCursorsShowOverWindowedAndWindowlessControls) {
    struct Case {
        TControl* control;
        const char* text;
        int shape;
    };
    // The last name is typed in lower case on purpose: the check after the loop expects the row to
    // show it as "crSizeAll".
    for (const Case c : {Case{Form->Panel1, "crHandPoint", IDC_HAND}, Case{Form->SpeedButton1, "crHelp", IDC_HELP},
                         Case{Form->Image1, "crsizeall", IDC_SIZEALL}}) {
        SCOPED_TRACE(c.text);
        ClickOn(c.control);
        ClickValueAt(RowIndex("Cursor"));
        Enter(c.text);
        // The centre is in the form's coordinates, because the speed button and the image have no
        // window of their own to measure from.
        const POINT centre{c.control->GetLeft() + c.control->GetWidth() / 2,
                           c.control->GetTop() + c.control->GetHeight() / 2};
        // Goes to another height in the same column first, so that the pointer then enters the
        // control with the new cursor already set.
        UiDriver::MoveTo(Form->Handle(), {centre.x, 200});
        UiDriver::MoveTo(Form->Handle(), centre);
        UiDriver::ProcessMessages();
        EXPECT_EQ(GetCursor(), LoadCursor(nullptr, c.shape));
    }
    EXPECT_EQ(Value("Cursor"), "crSizeAll");
    EXPECT_TRUE(Messages.empty());
}

TEST_F(EndToEndTest, PictureEditorCancelKeepsAndClearEmptiesTheImage) {
    TImage& image = *Form->Image1;
    ClickOn(&image);
    ClickValueAt(RowIndex("Picture"));
    // Cancel is tried before OK because it needs the starting picture still in place. Clear must
    // affect only the dialog until OK is pressed, so the 30 pixel wide bitmap has to survive.
    UiDriver::InModalForm<TPictureEditorDlg>([](TPictureEditorDlg& dialog) {
        ClickButton(dialog.Clear);
        ClickButton(dialog.CancelButton);
    });
    ClickEditorButton();
    EXPECT_EQ(Value("Picture"), "(TBitmap)");
    EXPECT_EQ(image.GetPicture()->Bitmap().GetWidth(), 30);

    UiDriver::InModalForm<TPictureEditorDlg>([](TPictureEditorDlg& dialog) {
        ClickButton(dialog.Clear);
        ClickButton(dialog.OKButton);
    });
    ClickEditorButton();
    EXPECT_EQ(Value("Picture"), "(None)");
    // An emptied picture holds no graphic object at all, not a blank bitmap, which is why the row
    // reads "(None)".
    EXPECT_EQ(image.GetPicture()->GetGraphic(), nullptr);
    // The window shows its own colour where the picture was.
    EXPECT_EQ(PixelOf(*Form, {image.GetLeft() + 24, image.GetTop() + 4}), ColorToRGB(Form->GetColor()));
    EXPECT_TRUE(Messages.empty());
}
