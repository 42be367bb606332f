/*
 * Drives the picture editor's modal dialog with clicks and keys and checks what appears on screen,
 * in the edited picture and in the requests made to the file dialogs. The dialog tests hand
 * InDialog an action first; it runs once editor.Execute() shows the dialog, so expectations placed
 * after Execute see what the action left behind. File dialogs take their answers from a queue
 * filled by PushDialogAnswer, and DialogRequests tells how each was set up. Error texts collect in
 * the fixture's MessageBoxes. The last test needs no dialog and calls PicturePreview directly.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "PictureFixture.h"
#include "SampleFiles.h"
#include "UiDriver.h"
#include "controls/DialogSeam.h"
#include "controls/internal/PicturePreview.h"
#include "graphics/Colors.h"

namespace {
// Pairs of a description and its patterns, separated by '|', with the union of all formats first.
// It is compared as a whole string, so the order and spacing of the entries count too.
const char* kAllFilter =
    "All (*.bmp;*.ico;*.emf;*.wmf)|*.bmp;*.ico;*.emf;*.wmf|Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico|"
    "Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf";
// The choice expected when the image to save is a metafile: bitmap and icon entries must be gone.
const char* kMetafileFilter = "All (*.emf;*.wmf)|*.emf;*.wmf|Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf";
// Compared for equality with the open and the save request, so an option too many fails as surely
// as one missing.
const uint32_t kFileDialogOptions = TOpenOptions{ofHideReadOnly, ofShowHelp, ofFileMustExist}.Bits();

// Matches pure red only. BitmapFile fills with clRed by default, so Bounds(IsRed) yields the place
// where a test image was drawn.
bool IsRed(COLORREF c) { return c == RGB(255, 0, 0); }
}  // namespace

using PictureEditorDialog = PictureTest;

TEST_F(PictureEditorDialog, EmptyPictureShowsNoneCentredWithSaveAndClearDisabled) {
    TPictureEditor editor(nullptr);
    TPictureEditorDlg& dlg = *editor.Dialog;
    EXPECT_EQ(dlg.GetClientWidth(), 357);
    EXPECT_EQ(dlg.GetClientHeight(), 306);
    EXPECT_EQ(dlg.GetText(), "Picture Editor");
    EXPECT_EQ(dlg.GetHelpContext(), 26030);
    EXPECT_EQ(dlg.OpenDialog->Filter, kAllFilter);
    EXPECT_TRUE(dlg.SaveDialog->Options.Contains(ofOverwritePrompt));
    EXPECT_FALSE(dlg.Save->GetEnabled());

    InDialog([&](TPictureEditorDlg& d) {
        // Centred across the screen, with the same integer division as here: an odd remainder
        // leaves the extra pixel on the right.
        EXPECT_EQ(d.GetLeft(), (Screen->GetWidth() - d.GetWidth()) / 2);
        EXPECT_FALSE(d.Save->GetEnabled());
        EXPECT_FALSE(d.Clear->GetEnabled());
        EXPECT_TRUE(d.Load->GetEnabled());
        const TPreview preview = TPreview::Of(d);
        // Asserted because the margin arithmetic below counts on a preview of exactly 221 pixels
        // each way.
        ASSERT_EQ(preview.Width, 221);
        ASSERT_EQ(preview.Height, 221);
        // The corner can stand for the background because the centred text does not reach it.
        const COLORREF background = preview.At(0, 0);
        EXPECT_EQ(background, ColorToRGB(clWindow));
        // Whatever differs from the background counts as text, so smoothed glyph edges are
        // included whatever their colour.
        const RECT ink = preview.Bounds([&](COLORREF c) { return c != background; });
        ASSERT_LT(ink.left, ink.right) << "no text drawn";
        // The text's ink sits in the middle of the preview, a pixel or two either way for the
        // glyphs' own side bearings and the line's descent.
        EXPECT_NEAR(ink.left, 221 - ink.right, 3);
        // Bounds excludes its bottom edge, so 221 - ink.bottom is the number of empty rows below
        // the text, directly comparable with ink.top.
        EXPECT_NEAR(ink.top, 221 - ink.bottom, 4);
        EXPECT_LT(ink.right - ink.left, 80);
        // Help has no file to open: it says so, naming the dialog's help context.
        Click(d.HelpButton);
        UiDriver::PressKey(VK_ESCAPE);
    });
    EXPECT_FALSE(editor.Execute());
    // The single box comes from the Help click; opening and cancelling the dialog must add none.
    ASSERT_EQ(MessageBoxes.size(), 1u);
    EXPECT_NE(MessageBoxes[0].find("26030"), std::string::npos) << MessageBoxes[0];
}

TEST_F(PictureEditorDialog, PreviewDrawsSmallImagesCentredAndShrinksLargeOnesFromTheCorner) {
    struct Case {
        int Width, Height;
        RECT Expected;
    };
    // An image that fits is centred with halves dropped: for 100 x 50, (221 - 100) / 2 gives 60
    // and (221 - 50) / 2 gives 85, so it ends at 160 and 135. As soon as one side exceeds 221, the
    // image starts at the corner instead and keeps its proportions.
    const Case cases[] = {
        {100, 50, {60, 85, 160, 135}},
        {442, 221, {0, 0, 221, 111}},  // 221 * 221 / 442 = 110.5 rounds up
        {100, 400, {0, 0, 55, 221}},   // 100 * 221 / 400 = 55.25 rounds down
        {221, 221, {0, 0, 221, 221}},  // exactly fits: unscaled
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Width) + " x " + std::to_string(c.Height));
        // Each round writes image.bmp anew and uses a fresh editor, so no picture carries over
        // from the case before.
        const std::string file = BitmapFile("image.bmp", c.Width, c.Height);
        TPictureEditor editor(nullptr);
        InDialog([&](TPictureEditorDlg& d) {
            LoadFile(d, file);
            EXPECT_TRUE(d.Save->GetEnabled());
            EXPECT_TRUE(d.Clear->GetEnabled());
            EXPECT_EQ(TPreview::Of(d).Bounds(IsRed), c.Expected);
            // One shrunk image is enough for the screenshot, so the other cases skip it.
            if (c.Width == 442) {
                const std::string shot = UiDriver::Screenshot(d.Handle(), "picture_editor_bitmap");
                EXPECT_TRUE(std::filesystem::exists(shot));
            }
            Click(d.CancelButton);
        });
        // Cancel makes Execute return false even though a picture was loaded in the dialog.
        EXPECT_FALSE(editor.Execute());
    }
}

TEST_F(PictureEditorDialog, ClearEmptiesThePreviewAndOkHandsItBack) {
    TPictureEditor editor(nullptr);
    // Filled before Execute, so the dialog must take its first image from the edited picture and
    // not from a Load click.
    editor.EditedPicture->LoadFromFile(BitmapFile("old.bmp", 40, 30));
    InDialog([&](TPictureEditorDlg& d) {
        EXPECT_TRUE(d.Save->GetEnabled());
        EXPECT_TRUE(d.Clear->GetEnabled());
        // Bounds returns an empty RECT when nothing matches; being unequal to it proves that the
        // old image was drawn before Clear.
        EXPECT_NE(TPreview::Of(d).Bounds(IsRed), RECT{});
        Click(d.Clear);
        EXPECT_FALSE(d.Save->GetEnabled());
        EXPECT_FALSE(d.Clear->GetEnabled());
        EXPECT_EQ(TPreview::Of(d).Bounds(IsRed), RECT{});
        // The work copy changed; the edited picture waits for OK.
        EXPECT_NE(editor.EditedPicture->GetGraphic(), nullptr);
        // Enter closes the dialog as OK does, which is why Execute returns true below and the
        // cleared picture is handed over.
        UiDriver::PressKey(VK_RETURN);
    });
    EXPECT_TRUE(editor.Execute());
    EXPECT_EQ(editor.EditedPicture->GetGraphic(), nullptr);
}

TEST_F(PictureEditorDialog, FailedLoadsShowTheErrorAndKeepTheImage) {
    struct Case {
        std::string File;
        std::vector<uint8_t> Bytes;
        std::string Message;  // empty: any message
    };
    // The first file fails for its extension alone. The other two have extensions the editor knows
    // but only 8 and 6 bytes of content, so their failure has to come from reading the data.
    const Case cases[] = {
        {"picture.xyz", {1, 2, 3}, "Unknown picture file extension (.xyz)."},
        {"corrupt.bmp", {'B', 'M', 0, 0, 0, 0, 9, 9}, ""},
        {"corrupt.ico", {0, 0, 1, 0, 1, 0}, ""},
    };
    const std::string good = BitmapFile("good.bmp", 100, 50);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        // The list grows for the whole test; emptying it here lets the count of one below stand
        // for this case alone.
        MessageBoxes.clear();
        const std::string bad = RawFile(c.File, c.Bytes);
        TPictureEditor editor(nullptr);
        InDialog([&](TPictureEditorDlg& d) {
            // A good image goes in first, so that the failed load has something to keep.
            LoadFile(d, good);
            LoadFile(d, bad);
            EXPECT_TRUE(d.GetVisible());
            ASSERT_EQ(d.WorkPicture->GetWidth(), 100);
            // The good image still stands where a 100 x 50 bitmap is centred, so the failure
            // neither cleared nor redrew the preview differently.
            EXPECT_EQ(TPreview::Of(d).Bounds(IsRed), (RECT{60, 85, 160, 135}));
            EXPECT_TRUE(d.Save->GetEnabled());
            Click(d.OKButton);
        });
        // OK after a failed load hands over the last good image, 100 pixels wide, and not an empty
        // picture.
        EXPECT_TRUE(editor.Execute());
        EXPECT_EQ(editor.EditedPicture->GetWidth(), 100);
        ASSERT_EQ(MessageBoxes.size(), 1u);
        if (!c.Message.empty()) {
            EXPECT_EQ(MessageBoxes[0], c.Message);
        }
    }
}

TEST_F(PictureEditorDialog, FileDialogsAreSetForTheTargetClassAndSavingForTheImagesOwnFormat) {
    const std::string emf = RawFile("sample.emf", SampleEmf());
    // Given without an extension on purpose: the file is read back below as copy.emf, which shows
    // that the default extension was appended.
    const std::string saved = (Folder / "copy").string();
    TPictureEditor editor(nullptr);
    InDialog([&](TPictureEditorDlg& d) {
        LoadFile(d, emf);
        // The answer has to be queued before the click, because the click is what opens the dialog
        // that takes it.
        PushDialogAnswer(TDialogAnswer::AcceptFile(saved));
        Click(d.Save);
        UiDriver::Screenshot(d.Handle(), "picture_editor_metafile");
        // 96 x 48 fits: drawn at its own size from (62, 86); its red square fills (0,0)-(48,48)
        // inside a one-pixel blue outline.
        EXPECT_EQ(TPreview::Of(d).Bounds(IsRed), (RECT{62 + 1, 86 + 1, 62 + 47, 86 + 47}));
        // A file that cannot be written: the error is shown and the dialog stays.
        PushDialogAnswer(TDialogAnswer::AcceptFile((Folder / "missing" / "copy.emf").string()));
        // The folder "missing" is never created, so writing there fails.
        Click(d.Save);
        // A count of one also shows that the first save raised no error.
        EXPECT_EQ(MessageBoxes.size(), 1u);
        EXPECT_TRUE(d.GetVisible());
        Click(d.CancelButton);
    });
    EXPECT_FALSE(editor.Execute());

    const std::vector<TDialogRequest>& requests = DialogRequests();
    // One request for Load and two for Save. The size is asserted because the requests are indexed
    // below; the failed save comes last.
    ASSERT_EQ(requests.size(), 3u);
    const TDialogRequest& open = requests[0];
    EXPECT_EQ(open.Kind, TDialogKind::Open);
    EXPECT_TRUE(open.Preview);
    EXPECT_EQ(open.Filter, kAllFilter);
    EXPECT_EQ(open.DefaultExt, "");
    EXPECT_EQ(open.HelpContext, 27000);
    EXPECT_EQ(open.Options, kFileDialogOptions);
    EXPECT_EQ(open.Title, "Open") << "given no title";
    const TDialogRequest& save = requests[1];
    EXPECT_EQ(save.Kind, TDialogKind::Save);
    EXPECT_EQ(save.Filter, kMetafileFilter);
    EXPECT_EQ(save.DefaultExt, "emf");
    EXPECT_EQ(save.HelpContext, 27010);
    EXPECT_EQ(save.Options, kFileDialogOptions);
    EXPECT_EQ(save.Title, "Save As");
    // Written in the metafile's own format under the default extension.
    TPicture copy;
    copy.LoadFromFile(saved + ".emf");
    // Class and width are read from a fresh picture, so they prove what the file holds and not
    // what the editor still had in memory.
    EXPECT_EQ(copy.GetGraphic()->ClassName(), "TMetafile");
    EXPECT_EQ(copy.GetWidth(), 96);
}

TEST_F(PictureEditorDialog, ShortcutLettersPressTheirButtons) {
    const std::string file = BitmapFile("image.bmp", 10, 10);
    TPictureEditor editor(nullptr);
    InDialog([&](TPictureEditorDlg& d) {
        PushDialogAnswer(TDialogAnswer::AcceptFile(file));
        UiDriver::PressKey('L', MOD_ALT);
        // The request shows that Alt+L reached Load. Asserted, since the next line indexes the
        // list.
        ASSERT_EQ(DialogRequests().size(), 1u);
        EXPECT_EQ(DialogRequests()[0].Kind, TDialogKind::Open);
        // (221 - 10) / 2 drops its half to 105, and ten pixels further is 115.
        EXPECT_EQ(TPreview::Of(d).Bounds(IsRed), (RECT{105, 105, 115, 115}));
        // No control of the dialog takes characters: the plain letter clears.
        UiDriver::PressKey('C');
        // Save is enabled only while there is an image, so its being disabled shows that C cleared
        // the picture.
        EXPECT_FALSE(d.Save->GetEnabled());
        UiDriver::PressKey(VK_ESCAPE);
    });
    EXPECT_FALSE(editor.Execute());
}

TEST_F(PictureEditorDialog, AWindowsMetafileWithoutAPlaceableHeaderLoads) {
    const std::string file = RawFile("bare.wmf", SampleWmf(TWmfSample::Bare));
    TPictureEditor editor(nullptr);
    InDialog([&](TPictureEditorDlg& d) {
        LoadFile(d, file);
        EXPECT_TRUE(d.Save->GetEnabled());
        // 960 x 480 shrinks from the corner to the preview's width.
        EXPECT_EQ(TPreview::Of(d).At(50, 50), RGB(0, 0, 255));
        UiDriver::PressKey(VK_ESCAPE);
    });
    EXPECT_FALSE(editor.Execute());
    EXPECT_TRUE(MessageBoxes.empty());
}

TEST_F(PictureEditorDialog, TheFileDialogsPreviewEveryPictureFormatTheEditorLoads) {
    struct Case {
        const char* Name;
        std::vector<uint8_t> Bytes;
        int Width, Height;
        QRgb AtTwenty;
    };
    // The limit passed below is 150: 96 x 48 stays as it is, while 960 x 480 becomes 150 wide and
    // 150 * 480 / 960 = 75 high.
    const Case cases[] = {
        {"sample.emf", SampleEmf(), 96, 48, qRgb(255, 0, 0)},
        {"sample.wmf", SampleWmf(), 96, 48, qRgb(0, 0, 255)},
        {"bare.wmf", SampleWmf(TWmfSample::Bare), 150, 75, qRgb(0, 0, 255)},  // 960 x 480 shrunk
    };
    for (const Case& c : cases) {
        const QImage preview = PicturePreview(RawFile(c.Name, c.Bytes), 150);
        ASSERT_FALSE(preview.isNull()) << c.Name;
        EXPECT_EQ(preview.size(), QSize(c.Width, c.Height)) << c.Name;
        // The mask drops the alpha byte on both sides, so only the colour is compared.
        EXPECT_EQ(preview.pixel(20, 20) & 0xFFFFFF, c.AtTwenty & 0xFFFFFF) << c.Name;
    }
    // Content that is no metafile must yield a null image, whatever its extension promises.
    EXPECT_TRUE(PicturePreview(RawFile("notes.wmf", {'h', 'i'}), 150).isNull());
}
