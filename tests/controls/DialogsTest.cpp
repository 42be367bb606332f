/*
 * Checks the colour, font and file dialogs, mostly without opening a window. A test queues an
 * answer with PushDialogAnswer, Execute takes it, and DialogRequests then shows what the dialog
 * asked for. The checks cover both directions: the settings handed over and the properties changed
 * by the answer, with a cancelled dialog keeping what it had. The last test queues no answer and
 * drives the real Qt dialog from a timer.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>

#include "controls/Dialogs.h"

namespace {

class CommonDialogs : public ::testing::Test {
protected:
    // Queued answers and recorded requests outlive a single dialog, so they're cleared on both
    // sides of each test; the checks on the number of requests rely on starting from zero.
    void SetUp() override { ResetDialogSeam(); }
    void TearDown() override { ResetDialogSeam(); }
};

std::string Lines(const TStrings& s) { return s.Text(); }

TEST_F(CommonDialogs, ColourDialogTakesTheAnswerAndRefillsAllCustomColoursOnlyOnAccept) {
    TColorDialog dialog(nullptr);
    // The low byte is red, so this is pure red.
    dialog.SetColor(0x0000FF);
    dialog.SetHelpContext(25010);
    dialog.Options = {cdShowHelp};
    // One short but valid value, one that can't be parsed and one in the last slot, with gaps
    // between them.
    dialog.GetCustomColors()->Add("ColorA=FF");
    dialog.GetCustomColors()->Add("ColorC=not hex");
    dialog.GetCustomColors()->Add("ColorP=123456");

    PushDialogAnswer(TDialogAnswer::Cancel());
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.GetColor(), 0x0000FF);
    // Cancelling leaves the lines exactly as they were written, even the one that isn't hex.
    EXPECT_EQ(Lines(*dialog.GetCustomColors()), "ColorA=FF\nColorC=not hex\nColorP=123456");

    PushDialogAnswer(TDialogAnswer::AcceptColor(0x123456));
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.GetColor(), 0x123456);
    // Accepting rewrites all sixteen slots, A to P: FF is padded to 0000FF, 123456 stays, and the
    // unreadable and absent slots become FFFFFFFF.
    EXPECT_EQ(Lines(*dialog.GetCustomColors()),
              "ColorA=0000FF\nColorB=FFFFFFFF\nColorC=FFFFFFFF\nColorD=FFFFFFFF\nColorE=FFFFFFFF\n"
              "ColorF=FFFFFFFF\nColorG=FFFFFFFF\nColorH=FFFFFFFF\nColorI=FFFFFFFF\nColorJ=FFFFFFFF\n"
              "ColorK=FFFFFFFF\nColorL=FFFFFFFF\nColorM=FFFFFFFF\nColorN=FFFFFFFF\nColorO=FFFFFFFF\n"
              "ColorP=123456");

    ASSERT_EQ(DialogRequests().size(), 2u);
    const TDialogRequest& given = DialogRequests()[0];
    EXPECT_EQ(given.Kind, TDialogKind::Color);
    // The options travel as a bit set, in which cdShowHelp alone is 4.
    EXPECT_EQ(given.Options, 4u);
    EXPECT_EQ(given.HelpContext, 25010);
    EXPECT_EQ(given.Color, 0x0000FF);
    // The first request belongs to the cancelled run, so it holds the lines as they were before
    // the refill.
    EXPECT_EQ(given.CustomColors, (std::vector<std::string>{"ColorA=FF", "ColorC=not hex", "ColorP=123456"}));
}

TEST_F(CommonDialogs, FontDialogCopiesTheFontInAndOut) {
    TFontDialog dialog(nullptr);
    EXPECT_EQ(dialog.Options, TFontDialogOptions{fdEffects});
    TFont font;
    font.SetName("宋体");
    font.SetHeight(-12);
    dialog.SetFont(&font);
    // Starts as a copy of the given font, so the answer differs from it only in the name, height
    // and style set below.
    TDialogFont chosen = TDialogFont::From(font);
    chosen.Name = "DejaVu Sans";
    chosen.Height = -16;
    chosen.Style = {fsBold, fsItalic};
    PushDialogAnswer(TDialogAnswer::AcceptFont(chosen));
    ASSERT_TRUE(dialog.Execute());
    // The request keeps the font handed to the dialog, not the one chosen.
    EXPECT_EQ(DialogRequests()[0].Font.Name, "宋体");
    EXPECT_EQ(DialogRequests()[0].Font.Height, -12);
    EXPECT_EQ(dialog.GetFont()->GetName(), "DejaVu Sans");
    EXPECT_EQ(dialog.GetFont()->GetHeight(), -16);
    EXPECT_EQ(dialog.GetFont()->GetStyle(), (TFontStyles{fsBold, fsItalic}));
    // The dialog works on its own copy, so the caller's font keeps its name.
    EXPECT_EQ(font.GetName(), "宋体");
}

TEST_F(CommonDialogs, FileDialogsGiveTheirSettingsAndApplyTheDefaultExtension) {
    TSavePictureDialog dialog(nullptr);
    EXPECT_EQ(dialog.Options, TOpenOptions{ofHideReadOnly});
    // Searching backwards from position 0 can match only there, so this is a test for the
    // beginning of the string.
    EXPECT_EQ(dialog.Filter.rfind("All (*.bmp;*.ico;*.emf;*.wmf)|", 0), 0u);
    dialog.DefaultExt = "bmp";
    dialog.Options.Include(ofOverwritePrompt);
    struct Case {
        const char* chosen;
        const char* kept;
    };
    // The default extension is added only when the last path part has none. The dot in "a.dir"
    // belongs to a directory and doesn't count, and neither does the leading dot of ".hidden",
    // while ".ico" is kept.
    const Case cases[] = {{"/tmp/picture", "/tmp/picture.bmp"},
                          {"/tmp/icon.ico", "/tmp/icon.ico"},
                          {"/tmp/a.dir/name", "/tmp/a.dir/name.bmp"},
                          {"/tmp/.hidden", "/tmp/.hidden.bmp"}};
    for (const Case& c : cases) {
        PushDialogAnswer(TDialogAnswer::AcceptFile(c.chosen));
        ASSERT_TRUE(dialog.Execute());
        EXPECT_EQ(dialog.FileName, c.kept);
    }
    const TDialogRequest& given = DialogRequests().back();
    EXPECT_EQ(given.Kind, TDialogKind::Save);
    EXPECT_TRUE(given.Preview);
    EXPECT_EQ(given.DefaultExt, "bmp");
    EXPECT_EQ(given.Options, (TOpenOptions{ofHideReadOnly, ofOverwritePrompt}).Bits());
    EXPECT_EQ(given.FileName, "/tmp/a.dir/name.bmp");  // what the dialog held before the last choice

    PushDialogAnswer(TDialogAnswer::Cancel());
    EXPECT_FALSE(dialog.Execute());
    // The name from the last accepted case survives the cancel.
    EXPECT_EQ(dialog.FileName, "/tmp/.hidden.bmp");
}

TEST_F(CommonDialogs, TheRealColourDialogShowsAHelpButtonAndIsAcceptedByTheUser) {
    TColorDialog dialog(nullptr);
    dialog.SetColor(0x00123456);
    dialog.Options = {cdShowHelp};
    bool sawHelp = false;
    // Queued before Execute, which blocks until the dialog closes; the timer fires inside the
    // dialog's own event loop.
    QTimer::singleShot(0, [&] {
        QWidget* shown = QApplication::activeModalWidget();
        ASSERT_NE(qobject_cast<QColorDialog*>(shown), nullptr);
        // The button's text includes the ampersand that marks its shortcut letter.
        for (QPushButton* b : shown->findChildren<QPushButton*>())
            if (b->text() == "&Help") sawHelp = true;
        static_cast<QDialog*>(shown)->accept();
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_TRUE(sawHelp);
    // Accepted without a change, the dialog returns the colour it was given.
    EXPECT_EQ(dialog.GetColor(), 0x00123456);
    // The custom colours are filled to sixteen entries even though none were supplied.
    EXPECT_EQ(dialog.GetCustomColors()->Count(), 16);
    // The real dialog is recorded as a request as well.
    EXPECT_EQ(DialogRequests().size(), 1u);
}

}  // namespace
