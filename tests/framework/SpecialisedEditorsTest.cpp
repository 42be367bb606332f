/*
 * Exercises the editors made for particular types such as colours, cursors, fonts, dates and file
 * names, on objects of one class that has a property for each. Text is pushed through an editor
 * and read back, value lists and attributes are compared with fixed tables, and dialogs are
 * answered from a queue instead of being shown. Colour dialogs also read and write a settings
 * store, which the fixture places in a temporary folder of its own. An answer has to be queued
 * before Edit is called, and the request that Edit made can be examined afterwards.
 */
#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "FrameworkFixture.h"
#include "controls/Dialogs.h"
#include "core/ClassBuilder.h"
#include "core/DateTime.h"
#include "core/RegIniFile.h"
#include "graphics/Font.h"

namespace fs = std::filesystem;

namespace {

// A component with one property of each type the specialised editors serve.
class TStyled : public TComponent {
    OI_DECLARE_CLASS(TStyled)
public:
    using TComponent::TComponent;
    // The widths of these fields matter. Cursor has 16 bits and Charset 8, which agrees with the
    // limits -32768 to 32767 and 0 to 255 in the range messages expected below.
    int32_t Color = 0;
    int16_t Cursor = 0;
    uint8_t Charset = 1;
    int32_t ModalResult = 0;
    int16_t TabOrder = 0;
    std::string Caption;
    std::string FileName;
    double Date = 0;
    double Time = 0;
    double Stamp = 0;
    // Gives the object's own font, not a copy: a call such as GetFont()->SetHeight(-12) changes
    // the object directly. The cast is needed because the method is const while the property's
    // type is a changeable font.
    TFont* GetFont() const { return const_cast<TFont*>(&FFont); }
    // Copies the contents and does not keep the pointer, so each object goes on owning its font
    // and the caller's font may be destroyed afterwards.
    void SetFont(TFont* font) { FFont.Assign(font); }

private:
    TFont FFont;
};

const TClass& TStyled::StaticClass() {
    // Built on the first call and kept for the whole run, so that each call gives the same class
    // object. A plain field serves as both getter and setter; Font goes through its two methods,
    // so that setting it copies.
    static const TClass& cls =
        TClassBuilder<TStyled, TComponent>("TStyled")
            .Property("Color", TypeInfo_TColor(), &TStyled::Color, &TStyled::Color)
            .Property("Cursor", TypeInfo_TCursor(), &TStyled::Cursor, &TStyled::Cursor)
            .Property("Charset", TypeInfo_TFontCharset(), &TStyled::Charset, &TStyled::Charset)
            .Property("ModalResult", TypeInfo_TModalResult(), &TStyled::ModalResult, &TStyled::ModalResult)
            .Property("TabOrder", TypeInfo_TTabOrder(), &TStyled::TabOrder, &TStyled::TabOrder)
            .Property("Caption", TypeInfo_TCaption(), &TStyled::Caption, &TStyled::Caption)
            .Property("FileName", TypeInfo_String(), &TStyled::FileName, &TStyled::FileName)
            .Property("Date", TypeInfo_TDate(), &TStyled::Date, &TStyled::Date)
            .Property("Time", TypeInfo_TTime(), &TStyled::Time, &TStyled::Time)
            .Property("Stamp", TypeInfo_TDateTime(), &TStyled::Stamp, &TStyled::Stamp)
            .Property("Font", ClassInfoOf<TFont>(), &TStyled::GetFont, &TStyled::SetFont)
            .Build();
    return cls;
}

class SpecialisedEditors : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        ResetDialogSeam();
        // The process number keeps test programs that run at the same time out of each other's
        // settings.
        FRoot = fs::temp_directory_path() / ("editors-settings-" + std::to_string(getpid()));
        // An earlier run that was cut short may have left a folder under the same number, and the
        // first-use checks need an empty store.
        fs::remove_all(FRoot);
        // Comes after the clearing and before a test opens the store, so nothing is read from
        // another place.
        SetSettingsRoot(FRoot);
    }
    void TearDown() override {
        // Drops answers a test queued but did not use, so they cannot reach a later one.
        ResetDialogSeam();
        fs::remove_all(FRoot);
        FrameworkTest::TearDown();
    }

    // The value text after `text` is set through editor E on property `prop` of two objects,
    // or the message raised (which must leave both objects unchanged).
    template <class E>
    std::string Through(const std::string& prop, const std::string& text) {
        // Two objects are used so that a write that stops at the first one is noticed. The editor
        // class comes from E and is not looked up by type.
        TStyled first(nullptr), second(nullptr);
        auto editor = Make<E>({&first, &second}, prop);
        // Both objects are new and hold the same value, so one text can stand for the two of them.
        const std::string before = editor->GetValue();
        try {
            editor->SetValue(text);
        } catch (const Exception& e) {
            // Each object is read through an editor of its own, because a joint editor could hide
            // a change made to only one of them.
            for (TStyled* styled : {&first, &second})
                EXPECT_EQ(Make<E>({styled}, prop)->GetValue(), before) << prop << " " << text;
            return "error: " + e.Message;
        }
        // A fresh editor on the second object alone must show the same text, which proves that the
        // value got there too.
        EXPECT_EQ(Make<E>({&second}, prop)->GetValue(), editor->GetValue()) << prop << " " << text;
        return editor->GetValue();
    }

    template <class E>
    std::vector<std::string> Values(const std::string& prop) {
        TStyled styled(nullptr);
        std::vector<std::string> values;
        // Collects the texts in the order the editor gives them. An editor marked paSortList
        // leaves sorting to the list's user, so the order seen here is the raw one.
        Make<E>({&styled}, prop)->GetValues([&](const std::string& v) { values.push_back(v); });
        return values;
    }

    fs::path FRoot;
};

TEST_F(SpecialisedEditors, ValueTextsAndParsing) {
    struct Case {
        // A pointer to one instance of Through, which lets each row choose its editor class
        // although the class is a template argument.
        std::string (SpecialisedEditors::*through)(const std::string&, const std::string&);
        const char* prop;
        const char* text;
        // Either the value text afterwards or "error: " followed by the complete message.
        const char* shown;
    };
    // Names match in any case and come back in their usual spelling. Numbers turn into a name
    // where one exists: 255 is $FF, which is clRed, while 0x00123456 has none and stays
    // hexadecimal. $80000030 is above the largest signed 32-bit number but is accepted as a bit
    // pattern. Cursor -1 has no name and stays a number. Empty text is valid for a modal result,
    // giving mrNone, and for a date. 2/29/2000 exists because 2000 is a leap year. A date and time
    // at midnight shows the date alone.
    const Case cases[] = {
        {&SpecialisedEditors::Through<TColorProperty>, "Color", "CLRED", "clRed"},
        {&SpecialisedEditors::Through<TColorProperty>, "Color", "255", "clRed"},
        {&SpecialisedEditors::Through<TColorProperty>, "Color", "$000000FF", "clRed"},
        {&SpecialisedEditors::Through<TColorProperty>, "Color", "0x000000FF", "clRed"},
        {&SpecialisedEditors::Through<TColorProperty>, "Color", "0x00123456", "0x00123456"},
        {&SpecialisedEditors::Through<TColorProperty>, "Color", "clnone", "clNone"},
        {&SpecialisedEditors::Through<TColorProperty>, "Color", "$80000030", "0x80000030"},
        {&SpecialisedEditors::Through<TColorProperty>, "Color", "reddish",
         "error: 'reddish' is not a valid integer value"},
        {&SpecialisedEditors::Through<TFontCharsetProperty>, "Charset", "134", "GB2312_CHARSET"},
        {&SpecialisedEditors::Through<TFontCharsetProperty>, "Charset", "oem_charset", "OEM_CHARSET"},
        {&SpecialisedEditors::Through<TFontCharsetProperty>, "Charset", "5", "5"},
        {&SpecialisedEditors::Through<TFontCharsetProperty>, "Charset", "300",
         "error: Value must be between 0 and 255"},
        {&SpecialisedEditors::Through<TCursorProperty>, "Cursor", "-5", "crSize"},
        {&SpecialisedEditors::Through<TCursorProperty>, "Cursor", "-1", "-1"},
        {&SpecialisedEditors::Through<TCursorProperty>, "Cursor", "CRHANDPOINT", "crHandPoint"},
        {&SpecialisedEditors::Through<TCursorProperty>, "Cursor", "40000",
         "error: Value must be between -32768 and 32767"},
        {&SpecialisedEditors::Through<TCursorProperty>, "Cursor", "crBogus",
         "error: 'crBogus' is not a valid integer value"},
        {&SpecialisedEditors::Through<TFontCharsetProperty>, "Charset", "KLINGON_CHARSET",
         "error: 'KLINGON_CHARSET' is not a valid integer value"},
        {&SpecialisedEditors::Through<TTabOrderProperty>, "TabOrder", "-2",
         "error: Value must be between -1 and 32767"},
        {&SpecialisedEditors::Through<TTabOrderProperty>, "TabOrder", "first",
         "error: 'first' is not a valid integer value"},
        {&SpecialisedEditors::Through<TTabOrderProperty>, "TabOrder", "3", "3"},
        {&SpecialisedEditors::Through<TModalResultProperty>, "ModalResult", "6", "mrYes"},
        {&SpecialisedEditors::Through<TModalResultProperty>, "ModalResult", "11", "11"},
        {&SpecialisedEditors::Through<TModalResultProperty>, "ModalResult", "-1", "-1"},
        {&SpecialisedEditors::Through<TModalResultProperty>, "ModalResult", "MRCANCEL", "mrCancel"},
        {&SpecialisedEditors::Through<TModalResultProperty>, "ModalResult", "", "mrNone"},
        {&SpecialisedEditors::Through<TModalResultProperty>, "ModalResult", "mrMaybe",
         "error: 'mrMaybe' is not a valid integer value"},
        {&SpecialisedEditors::Through<TDateProperty>, "Date", "2/29/2000", "2/29/2000"},
        {&SpecialisedEditors::Through<TDateProperty>, "Date", "", ""},
        {&SpecialisedEditors::Through<TDateProperty>, "Date", "2/30/2021", "error: '2/30/2021' is not a valid date"},
        {&SpecialisedEditors::Through<TTimeProperty>, "Time", "1:30:00 PM", "1:30:00 PM"},
        {&SpecialisedEditors::Through<TTimeProperty>, "Time", "25:00", "error: '25:00' is not a valid time"},
        {&SpecialisedEditors::Through<TDateTimeProperty>, "Stamp", "12/31/1999 11:59:59 PM", "12/31/1999 11:59:59 PM"},
        {&SpecialisedEditors::Through<TDateTimeProperty>, "Stamp", "12/31/1999 12:00:00 AM", "12/31/1999"},
        {&SpecialisedEditors::Through<TDateTimeProperty>, "Stamp", "noon",
         "error: 'noon' is not a valid date and time"},
    };
    // The property and the text are printed on failure, since the line number is the same for each
    // row.
    for (const Case& c : cases) EXPECT_EQ((this->*c.through)(c.prop, c.text), c.shown) << c.prop << " " << c.text;
}

TEST_F(SpecialisedEditors, ValueListsAndAttributes) {
    const auto colors = Values<TColorProperty>("Color");
    // Stops the test if the size is wrong, because the checks below index into the list.
    ASSERT_EQ(colors.size(), 42u);
    EXPECT_EQ(colors.front(), "clBlack");
    // Sixteen colours, at 0 to 15, come before clScrollBar, and clNone closes the list at 41.
    EXPECT_EQ(colors[16], "clScrollBar");
    EXPECT_EQ(colors.back(), "clNone");
    const auto cursors = Values<TCursorProperty>("Cursor");
    ASSERT_EQ(cursors.size(), 21u);
    EXPECT_EQ(cursors.back(), "crSizeAll");
    EXPECT_EQ(Values<TFontCharsetProperty>("Charset").size(), 18u);
    EXPECT_EQ(Values<TModalResultProperty>("ModalResult").back(), "mrYesToAll");

    TStyled styled(nullptr);
    // The font name editor is tried on Caption because TStyled has no font name property. TabOrder
    // has no attributes at all, and the lack of paMultiSelect is what keeps it out of a selection
    // of two objects.
    const std::pair<std::unique_ptr<TPropertyEditor>, TPropertyAttributes> table[] = {
        {Make<TFontNameProperty>({&styled}, "Caption"),
         TPropertyAttributes{paValueList, paMultiSelect, paSortList, paRevertable}},
        {Make<TFontCharsetProperty>({&styled}, "Charset"), TPropertyAttributes{paValueList, paMultiSelect, paSortList}},
        {Make<TColorProperty>({&styled}, "Color"),
         TPropertyAttributes{paValueList, paDialog, paMultiSelect, paRevertable}},
        {Make<TCursorProperty>({&styled}, "Cursor"),
         TPropertyAttributes{paValueList, paMultiSelect, paSortList, paRevertable}},
        {Make<TFontProperty>({&styled}, "Font"),
         TPropertyAttributes{paSubProperties, paDialog, paMultiSelect, paReadOnly}},
        {Make<TModalResultProperty>({&styled}, "ModalResult"),
         TPropertyAttributes{paValueList, paMultiSelect, paRevertable}},
        {Make<TMPFilenameProperty>({&styled}, "FileName"), TPropertyAttributes{paDialog, paRevertable}},
        {Make<TTabOrderProperty>({&styled}, "TabOrder"), TPropertyAttributes{}},
        {Make<TCaptionProperty>({&styled}, "Caption"), TPropertyAttributes{paMultiSelect, paAutoUpdate, paRevertable}},
        {Make<TDateProperty>({&styled}, "Date"), TPropertyAttributes{paMultiSelect, paRevertable}},
        {Make<TTimeProperty>({&styled}, "Time"), TPropertyAttributes{paMultiSelect, paRevertable}},
        {Make<TDateTimeProperty>({&styled}, "Stamp"), TPropertyAttributes{paMultiSelect, paRevertable}},
    };
    for (const auto& [editor, attributes] : table)
        EXPECT_EQ(editor->GetAttributes().Bits(), attributes.Bits()) << editor->ClassName();
}

TEST_F(SpecialisedEditors, TabOrderIsAbsentForTwoObjectsWhileCaptionAndCursorStay) {
    // Enumerate chooses editors by registration, unlike Make, so the special classes have to be
    // registered before the two calls below.
    RegisterPropertyEditor(TypeInfo_TTabOrder(), nullptr, "", TTabOrderProperty::StaticEditorClass());
    RegisterPropertyEditor(TypeInfo_TCaption(), nullptr, "", TCaptionProperty::StaticEditorClass());
    RegisterPropertyEditor(TypeInfo_TCursor(), nullptr, "", TCursorProperty::StaticEditorClass());
    TStyled a(nullptr), b(nullptr);
    const auto one = Names(Enumerate({&a}, tkProperties));
    // With two objects, a property is listed only if its editor allows multiple selection, which
    // drops TabOrder.
    const auto two = Names(Enumerate({&a, &b}, tkProperties));
    auto has = [](const std::vector<std::string>& names, const char* n) {
        // The names are strings, so this compares the text and not the address of n.
        return std::find(names.begin(), names.end(), n) != names.end();
    };
    EXPECT_TRUE(has(one, "TabOrder"));
    EXPECT_FALSE(has(two, "TabOrder"));
    EXPECT_TRUE(has(two, "Caption"));
    EXPECT_TRUE(has(two, "Cursor"));
}

TEST_F(SpecialisedEditors, ColourDialogKeepsCustomColoursInTheSettingsStore) {
    TStyled styled(nullptr);
    styled.Color = 0x0000FF;
    auto editor = Make<TColorProperty>({&styled}, "Color");

    // First use on this machine: no custom colours yet; accepting stores all 16.
    PushDialogAnswer(TDialogAnswer::AcceptColor(0x00123456));
    // Takes the queued answer in place of showing a dialog.
    editor->Edit();
    EXPECT_EQ(styled.Color, 0x00123456);
    ASSERT_EQ(DialogRequests().size(), 1u);
    EXPECT_EQ(DialogRequests()[0].Options, 4u);
    EXPECT_EQ(DialogRequests()[0].HelpContext, 25010);
    // The request keeps the colour that the dialog started with, not the one chosen.
    EXPECT_EQ(DialogRequests()[0].Color, 0x0000FF);
    EXPECT_TRUE(DialogRequests()[0].CustomColors.empty());
    // A separate view of the store under the same key, so the test reads what the editor really
    // wrote.
    TRegIniFile store(CustomColorsKey);
    TStringList lines;
    store.ReadSectionValues("Custom Colors", lines);
    ASSERT_EQ(lines.Count(), 16);
    // An unused slot holds -1, which is FFFFFFFF as 32 bits. The sixteen slots are named by
    // letter, so index 15 is ColorP.
    EXPECT_EQ(lines.Strings(0), "ColorA=FFFFFFFF");
    EXPECT_EQ(lines.Strings(15), "ColorP=FFFFFFFF");

    // A cancel changes no colour and writes back the lines read, unchanged.
    store.WriteString("Custom Colors", "ColorB", "ABCDEF");
    PushDialogAnswer(TDialogAnswer::Cancel());
    editor->Edit();
    EXPECT_EQ(styled.Color, 0x00123456);
    // The second request carries the line just written, so the editor reads the store again on
    // each use and does not keep the lines from the first.
    EXPECT_EQ(DialogRequests()[1].CustomColors[1], "ColorB=ABCDEF");
    store.ReadSectionValues("Custom Colors", lines);
    EXPECT_EQ(lines.Values("ColorB"), "ABCDEF");

    // The answer's slots are what the next use reads.
    TDialogAnswer answer = TDialogAnswer::AcceptColor(clLime);
    // All 16 slots start as unused; index 2 is then filled, and that is ColorC.
    answer.CustomColorSlots = std::vector<TColor>(16, -1);
    (*answer.CustomColorSlots)[2] = 0x00C0FFEE;
    PushDialogAnswer(answer);
    editor->Edit();
    store.ReadSectionValues("Custom Colors", lines);
    // Written without leading zeros: 0x00C0FFEE becomes C0FFEE.
    EXPECT_EQ(lines.Values("ColorC"), "C0FFEE");
    // The answer replaces all the slots, so the ABCDEF stored earlier is gone.
    EXPECT_EQ(lines.Values("ColorB"), "FFFFFFFF");
}

TEST_F(SpecialisedEditors, AnUnwritableStoreRaisesAfterTheColourIsSet) {
    // Opening a file does not create its folder, so the root has to exist first.
    fs::create_directories(FRoot);
    // The stream is a temporary, so the file is closed before the editor runs. A plain file of
    // this name makes it impossible to create a folder there.
    std::ofstream(FRoot / "Software") << "a file where the key's folder should be";
    TStyled styled(nullptr);
    auto editor = Make<TColorProperty>({&styled}, "Color");
    PushDialogAnswer(TDialogAnswer::AcceptColor(clRed));
    try {
        editor->Edit();
        // Reached only if Edit does not raise; without it such a run would pass unnoticed.
        ADD_FAILURE();
    } catch (const ERegistryException& e) {
        EXPECT_EQ(e.Message, "Failed to create key Custom Colors");
    }
    // The colour is set before the store is written, and the exception does not take it back.
    EXPECT_EQ(styled.Color, clRed);
}

TEST_F(SpecialisedEditors, FontDialogCopiesTheChosenFontIntoEverySelectedObject) {
    TStyled a(nullptr), b(nullptr);
    a.GetFont()->SetName("宋体");
    a.GetFont()->SetHeight(-12);
    auto editor = Make<TFontProperty>({&a, &b}, "Font");
    // Starts from the current font and changes name and style only, so the height of -12 stays
    // part of the answer.
    TDialogFont chosen = TDialogFont::From(*a.GetFont());
    chosen.Name = "DejaVu Sans";
    chosen.Style = {fsBold};
    PushDialogAnswer(TDialogAnswer::AcceptFont(chosen));
    editor->Edit();
    const TDialogRequest& given = DialogRequests().at(0);
    // With two objects selected, the dialog opens with the font of the first.
    EXPECT_EQ(given.Font.Name, "宋体");
    EXPECT_EQ(given.HelpContext, 25000);
    EXPECT_EQ(given.Options, (TFontDialogOptions{fdEffects, fdForceFontExist, fdShowHelp}).Bits());
    for (TStyled* s : {&a, &b}) {
        EXPECT_EQ(s->GetFont()->GetName(), "DejaVu Sans");
        // The height was set on the first object alone, so finding -12 on the second shows that
        // the complete font was copied and not just the changed parts.
        EXPECT_EQ(s->GetFont()->GetHeight(), -12);
        EXPECT_EQ(s->GetFont()->GetStyle(), TFontStyles{fsBold});
    }
    // Two objects changed, but the designer is told once.
    EXPECT_EQ(Designer.ModifiedCount, 1);

    PushDialogAnswer(TDialogAnswer::Cancel());
    editor->Edit();
    // The count stays at 1, so a cancelled dialog is not reported as a change.
    EXPECT_EQ(Designer.ModifiedCount, 1);
}

TEST_F(SpecialisedEditors, MediaFileDialogSettings) {
    TStyled styled(nullptr);
    styled.FileName = "/music/old.wav";
    auto editor = Make<TMPFilenameProperty>({&styled}, "FileName");
    PushDialogAnswer(TDialogAnswer::AcceptFile("/music/new.mid"));
    editor->Edit();
    EXPECT_EQ(styled.FileName, "/music/new.mid");
    const TDialogRequest& given = DialogRequests().at(0);
    EXPECT_EQ(given.Kind, TDialogKind::Open);
    // The request holds the name from before the dialog, although the property has changed by now.
    EXPECT_EQ(given.FileName, "/music/old.wav");
    // The filter alternates label and pattern, separated by bars; here there are four such pairs.
    EXPECT_EQ(given.Filter,
              "All files (*.*)|*.*|Wave files (*.wav)|*.wav|Midi files (*.mid)|*.mid|Video for Windows (*.avi)|*.avi");
    EXPECT_EQ(given.HelpContext, 25020);
    EXPECT_EQ(given.Options, (TOpenOptions{ofHideReadOnly, ofShowHelp, ofPathMustExist, ofFileMustExist}).Bits());
}

}  // namespace
