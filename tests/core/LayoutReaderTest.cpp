/*
 * Checks that a text layout is turned into a tree of live components, and that errors name the
 * line they arose on. The classes here publish properties, fields and methods through class
 * builders, and ReadLayout finds them by name. The fixture prepares the widget class and the named
 * shades before a test reads anything. One test reads a full layout and checks values, ownership,
 * parents, references and events; the others feed it layouts that must be refused.
 */
#include <gtest/gtest.h>

#include "core/ClassBuilder.h"
#include "core/Component.h"
#include "core/IntegerConsts.h"
#include "core/LayoutReader.h"
#include "core/Strings.h"

namespace {

enum TMood : uint8_t { mdCalm, mdGlad, mdCross };
PTypeInfo TypeInfo_TMood() {
    static const TTypeInfo info = MakeEnumType("TMood", {"mdCalm", "mdGlad", "mdCross"});
    return &info;
}
PTypeInfo TypeInfo_TMoods() {
    static const TTypeInfo info = MakeSetType("TMoods", TypeInfo_TMood());
    return &info;
}
// An integer type with named values, as colours have.
PTypeInfo TypeInfo_TShade() {
    static const TTypeInfo info = MakeOrdinalType(tkInteger, "TShade", otSLong, -100, 1000);
    return &info;
}
// Returns false for an unknown name and leaves value alone. The reader turns that into "'shLight'
// is not a value of TShade".
bool ShadeIdentToInt(const std::string& ident, int32_t& value) {
    if (ident == "shDark")
        value = 7;
    else
        return false;
    return true;
}
bool ShadeIntToIdent(int32_t value, std::string& ident) {
    if (value != 7) return false;
    ident = "shDark";
    return true;
}

// A nested object that isn't a component: layouts reach it through dotted names such as
// Style.Size, and it can't be created with an object block.
class TStyleBox : public TPersistent {
    OI_DECLARE_CLASS(TStyleBox)
public:
    int32_t Size = 0;
    TSet<TMood> Moods;
    std::string Data;
    // Receives Data, which isn't published as a property. The value arrives already decoded, so
    // 'picture.bmp' is stored without its quotes; false means the name wasn't taken.
    bool ReadLayoutValue(const std::string& name, const std::string& value) override {
        if (name != "Data") return false;
        Data = value;
        return true;
    }
};

// The general component of these tests, with one property for each kind of value the reader
// handles. It owns its style and lines as members, while Buddy and Parent merely point at other
// components.
class TWidget : public TComponent {
    OI_DECLARE_CLASS(TWidget)
public:
    // The starting entry shows that reading a list replaces its contents: the layout's two lines
    // must not end up after "default".
    explicit TWidget(TComponent* owner) : TComponent(owner) { Lines.Add("default"); }
    std::string Caption;
    int32_t Left = 0;
    int32_t Shade = 0;
    TMood Mood = mdCalm;
    bool Visible = false;
    unsigned char Letter = 0;
    double Ratio = 0;
    // Returns the embedded object itself, so the reader changes it in place. The property has no
    // setter, which makes Style = 1 an error while Style.Size = $10 works.
    TStyleBox* GetStyle() const { return const_cast<TStyleBox*>(&FStyle); }
    TStringList* GetLines() const { return const_cast<TStringList*>(&Lines); }
    TWidget* Buddy = nullptr;
    TNotifyEvent OnClick;
    TComponent* Parent = nullptr;
    bool WasLoaded = false;
    TStringList Lines;

    // Records the enclosing component. It's kept apart from the owner, which is the root for the
    // nested components too.
    void SetParentComponent(TComponent* parent) override { Parent = parent; }
    void Loaded() override {
        TComponent::Loaded();
        WasLoaded = true;
    }

private:
    TStyleBox FStyle;
};

// The root class of the layouts. A component named OkButton is stored in the field of that name,
// and event values are looked up among the methods registered here.
class TSheet : public TWidget {
    OI_DECLARE_CLASS(TSheet)
public:
    using TWidget::TWidget;
    TWidget* OkButton = nullptr;
    TObject* Clicked = nullptr;
    void OkClick(TObject* sender) { Clicked = sender; }
    // Registered on purpose with one parameter too many for TNotifyEvent, so the name is found but
    // the signature is refused.
    void Unfit(TObject*, int) {}
};

const TClass& TStyleBox::StaticClass() {
    // Built on the first call and kept for the rest of the run. Data is left out, which is what
    // sends it through ReadLayoutValue.
    static const TClass& cls = TClassBuilder<TStyleBox, TPersistent>("TStyleBox")
                                   .Property("Size", TypeInfo_Integer(), &TStyleBox::Size, &TStyleBox::Size)
                                   .Property("Moods", TypeInfo_TMoods(), &TStyleBox::Moods, &TStyleBox::Moods)
                                   .Build();
    return cls;
}

const TClass& TWidget::StaticClass() {
    // Passing the same member twice makes it both the getter and the setter. Style and Lines pass
    // a getter and nullptr, so the objects can be filled but not replaced.
    static const TClass& cls = TClassBuilder<TWidget, TComponent>("TWidget")
                                   .Property("Caption", TypeInfo_TCaption(), &TWidget::Caption, &TWidget::Caption)
                                   .Property("Left", TypeInfo_Integer(), &TWidget::Left, &TWidget::Left)
                                   .Property("Shade", TypeInfo_TShade(), &TWidget::Shade, &TWidget::Shade)
                                   .Property("Mood", TypeInfo_TMood(), &TWidget::Mood, &TWidget::Mood)
                                   .Property("Visible", TypeInfo_Boolean(), &TWidget::Visible, &TWidget::Visible)
                                   .Property("Letter", TypeInfo_Char(), &TWidget::Letter, &TWidget::Letter)
                                   .Property("Ratio", TypeInfo_Double(), &TWidget::Ratio, &TWidget::Ratio)
                                   .Property("Style", ClassInfoOf<TStyleBox>(), &TWidget::GetStyle, nullptr)
                                   .Property("Lines", ClassInfoOf<TStrings>(), &TWidget::GetLines, nullptr)
                                   .Property("Buddy", ClassInfoOf<TWidget>(), &TWidget::Buddy, &TWidget::Buddy)
                                   .Property("OnClick", TypeInfo_TNotifyEvent(), &TWidget::OnClick, &TWidget::OnClick)
                                   .Build();
    return cls;
}

const TClass& TSheet::StaticClass() {
    static const TClass& cls = TClassBuilder<TSheet, TWidget>("TSheet")
                                   .Field<&TSheet::OkButton>("OkButton")
                                   .Method<&TSheet::OkClick>("OkClick")
                                   .Method<&TSheet::Unfit>("Unfit")
                                   .Build();
    return cls;
}

class LayoutReading : public ::testing::Test {
protected:
    void SetUp() override {
        // Layouts name TWidget only as text, so its class has to be built before the reader looks
        // it up.
        TWidget::StaticClass();
        RegisterIntegerConsts(TypeInfo_TShade(), ShadeIdentToInt, ShadeIntToIdent);
    }
};

TEST_F(LayoutReading, BuildsTheTreeAndSetsEveryValueForm) {
    TSheet sheet(nullptr);
    // The raw string begins with a line break, so the reader must also accept a blank line ahead
    // of the root object.
    ReadLayout(&sheet, R"(
object Sheet1: TSheet
  Caption = '对象 it''s'#33
  Left = -12
  Shade = shDark
  Mood = MDGLAD
  Visible = True
  Letter = 'A'
  Ratio = 1.5e2
  Style.Size = $10
  Style.Moods = [mdCalm, mdCross]
  Style.Data = 'picture.bmp'
  Lines = ('one' 'two')
  // a comment line
  object OkButton: TWidget
    Caption = 'OK'
    OnClick = OkClick
    Buddy = Sheet1
    object Inner: TWidget
      Buddy = OkButton
    end
  end
end
)");
    EXPECT_EQ(sheet.GetName(), "Sheet1");
    // Two quotes inside a string stand for one, and #33 is the character with code 33, the
    // exclamation mark, joined to the quoted part.
    EXPECT_EQ(sheet.Caption, "对象 it's!");
    EXPECT_EQ(sheet.Left, -12);
    EXPECT_EQ(sheet.Shade, 7);
    // The layout spells it MDGLAD: enum names are matched without regard to case.
    EXPECT_EQ(sheet.Mood, mdGlad);
    EXPECT_TRUE(sheet.Visible);
    EXPECT_EQ(sheet.Letter, 'A');
    EXPECT_EQ(sheet.Ratio, 150.0);
    EXPECT_EQ(sheet.GetStyle()->Size, 16);
    EXPECT_EQ(sheet.GetStyle()->Moods, (TSet<TMood>{mdCalm, mdCross}));
    EXPECT_EQ(sheet.GetStyle()->Data, "picture.bmp");
    EXPECT_EQ(sheet.Lines.Text(), "one\ntwo");

    ASSERT_NE(sheet.OkButton, nullptr);
    // OkButton sits directly in the sheet, so owner and parent coincide here; Inner below tells
    // them apart.
    EXPECT_EQ(sheet.OkButton->Owner(), &sheet);
    EXPECT_EQ(sheet.OkButton->Parent, &sheet);
    EXPECT_EQ(sheet.OkButton->Buddy, &sheet);
    auto* inner = dynamic_cast<TWidget*>(sheet.FindComponent("Inner"));
    ASSERT_NE(inner, nullptr);
    // Inner is nested in OkButton but still owned by the sheet, which is why FindComponent on the
    // sheet finds it. Its parent is the button.
    EXPECT_EQ(inner->Owner(), &sheet);
    EXPECT_EQ(inner->Parent, sheet.OkButton);
    EXPECT_EQ(inner->Buddy, sheet.OkButton);
    EXPECT_TRUE(sheet.WasLoaded && sheet.OkButton->WasLoaded && inner->WasLoaded);
    // The loading state must be gone by the time ReadLayout returns, for nested components as well
    // as the root.
    EXPECT_FALSE(inner->ComponentState().Contains(csLoading));

    // Calling the event shows it's bound to this sheet: OkClick stores its sender in the sheet's
    // Clicked.
    sheet.OkButton->OnClick(sheet.OkButton);
    EXPECT_EQ(sheet.Clicked, sheet.OkButton);
}

TEST_F(LayoutReading, ReportsTheLineOfWhatCannotBeApplied) {
    struct Case {
        const char* body;
        const char* message;
    };
    // The bodies start on the second line because the object header takes the first. An empty
    // message marks the one body that must load without an error.
    const Case cases[] = {
        {"  Nothing = 1\n", "Line 2: TSheet has no property Nothing"},
        {"  Left = 'x'\n", "Line 2: expected an integer"},
        {"  Left = 12a\n", "Line 2: '12a' is not an integer"},
        {"  Shade = 5000\n", "Line 2: 5000 is outside -100..1000"},
        {"  Shade = shLight\n", "Line 2: 'shLight' is not a value of TShade"},
        {"  Mood = mdSad\n", "Line 2: 'mdSad' is not a value of TMood"},
        {"  Style.Moods = [mdCalm, x]\n", "Line 2: 'x' is not a value of TMood"},
        {"  Style = 1\n", "Line 2: Style is read-only"},
        {"  OnClick = Missing\n", "Line 2: TSheet has no method Missing"},
        {"  OnClick = Unfit\n", "Line 2: Unfit does not fit TNotifyEvent"},
        {"  Buddy = Ghost\n", "Line 2: component Ghost not found"},
        {"  Caption = 'open\n", "Line 2: unterminated string"},
        {"  object X: TNoSuchClass\n  end\n", "Line 2: class TNoSuchClass not found"},
        {"  object OkButton: TStyleBox\n  end\n", "Line 2: class TStyleBox not found"},
        {"  object 9: TWidget\n  end\n", "Line 2: expected a component name"},
        {"  Left = 1\n", ""},
    };
    for (const Case& c : cases) {
        // A new sheet for each body, since a failed read may already have changed the previous
        // one.
        TSheet sheet(nullptr);
        const std::string text = std::string("object S: TSheet\n") + c.body + "end\n";
        try {
            ReadLayout(&sheet, text);
            // Reached when nothing was thrown, so it fails for any row that expected a message.
            EXPECT_STREQ(c.message, "") << c.body;
        } catch (const ELayoutError& e) {
            EXPECT_EQ(e.Message, c.message) << c.body;
        }
    }
}

TEST_F(LayoutReading, RefusesALayoutForAnotherClassOrUnfinished) {
    TWidget widget(nullptr);
    try {
        ReadLayout(&widget, "object S: TSheet\nend\n");
        ADD_FAILURE();
    } catch (const ELayoutError& e) {
        EXPECT_EQ(e.Message, "Line 1: the layout is for TSheet, not TWidget");
    }
    try {
        ReadLayout(&widget, "object S: TWidget\n  Left = 1\n");
        ADD_FAILURE();
    } catch (const ELayoutError& e) {
        // The text has two lines, and the missing end is reported at the point just past them,
        // where the reader ran out of input.
        EXPECT_EQ(e.Message, "Line 3: missing 'end' of S");
    }
}

TEST_F(LayoutReading, AFieldOfTheWrongClassIsRefused) {
    TSheet sheet(nullptr);
    try {
        ReadLayout(&sheet, "object S: TSheet\n  object OkButton: TComponent\n  end\nend\n");
        ADD_FAILURE();
    } catch (const ELayoutError& e) {
        // The field holds a TWidget pointer, so a plain TComponent can't be stored in it even
        // though the class itself is known.
        EXPECT_EQ(e.Message, "Line 2: OkButton is not of the class of TSheet.OkButton");
    }
    EXPECT_EQ(sheet.OkButton, nullptr);
    // The component had already been created when the field refused it, and it stays with the
    // sheet as its owner.
    EXPECT_EQ(sheet.ComponentCount(), 1);
}

}  // namespace
