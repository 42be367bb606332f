/*
 * Runs the default editors for integers, characters, enumerations, sets, floats and strings
 * through the texts they show and accept. Most cases are table rows: an editor is enumerated for
 * fresh samples, a text or value goes in, and the text read back is compared. SetText serves the
 * parsing table and turns an exception into an "error: " text, so rows that succeed and rows that
 * fail share one format. The designer's ModifiedCount is shared by all calls within a test, so
 * SetText has to leave it at zero for the next row.
 */
#include "FrameworkFixture.h"

#include <limits>

#include "core/FormatSettings.h"

namespace {

class BasicEditorsTest : public FrameworkTest {
protected:
    // Sets `text` through the default editor of `prop` on two fresh samples; returns the value
    // text afterwards, or the message of the exception raised (which must leave both samples
    // and the designer untouched).
    std::string SetText(const std::string& prop, const std::string& text) {
        // Declared before the editor, so they are destroyed after it and its pointers stay valid
        // for its whole life.
        TSample first(nullptr), second(nullptr);
        // The result is used without a null check, so `prop` must name a property whose editor can
        // stand for two objects.
        auto editor = EditorOf({&first, &second}, prop);
        const std::string before = editor->GetValue();
        try {
            editor->SetValue(text);
        } catch (const Exception& e) {
            // Each sample is read through an editor of its own, so a write that reached just one
            // of them before the exception is noticed too.
            for (TSample* sample : {&first, &second})
                EXPECT_EQ(EditorOf({sample}, prop)->GetValue(), before) << prop << " " << text;
            // Holds only if the count was zero on entry, which the reset on the success path
            // ensures.
            EXPECT_EQ(Designer.ModifiedCount, 0);
            return "error: " + e.Message;
        }
        // Two objects were written, yet the designer must be told once, not once per object.
        EXPECT_EQ(Designer.ModifiedCount, 1);
        Designer.ModifiedCount = 0;
        // A new editor on the second sample alone shows that the write went past the first object.
        EXPECT_EQ(EditorOf({&second}, prop)->GetValue(), editor->GetValue()) << prop << " " << text;
        return editor->GetValue();
    }
};

TEST_F(BasicEditorsTest, AttributesAndEditLimits) {
    TSample sample(nullptr);
    // Each row gives the property, the class name of its default editor, the exact attribute set
    // and the edit limit. The limit follows the editor class, except for "Short", where it is 20,
    // the length at which the parsing test sees its text cut.
    const std::tuple<const char*, const char*, TPropertyAttributes, int32_t> table[] = {
        {"Plain", "TIntegerProperty", TPropertyAttributes{paMultiSelect, paRevertable}, 63},
        {"Initial", "TCharProperty", TPropertyAttributes{paMultiSelect, paRevertable}, 63},
        {"Tone", "TEnumProperty", TPropertyAttributes{paValueList, paMultiSelect, paSortList, paRevertable}, 63},
        {"Enabled", "TEnumProperty", TPropertyAttributes{paValueList, paMultiSelect, paSortList, paRevertable}, 63},
        {"Letters", "TSetProperty", TPropertyAttributes{paSubProperties, paMultiSelect, paReadOnly, paRevertable}, 63},
        {"Double", "TFloatProperty", TPropertyAttributes{paMultiSelect, paRevertable}, 255},
        {"Short", "TStringProperty", TPropertyAttributes{paMultiSelect, paRevertable}, 20},
        {"Caption", "TStringProperty", TPropertyAttributes{paMultiSelect, paRevertable}, 255},
        {"Gadget", "TClassProperty", TPropertyAttributes{paSubProperties, paMultiSelect, paReadOnly}, 255},
        {"OnClick", "TMethodProperty", TPropertyAttributes{paValueList, paMultiSelect, paSortList, paRevertable}, 63},
    };
    for (const auto& [prop, cls, attributes, limit] : table) {
        auto editor = EditorOf({&sample}, prop);
        ASSERT_NE(editor, nullptr) << prop;
        EXPECT_EQ(editor->ClassName(), cls) << prop;
        // The whole bit sets are compared, so an extra attribute fails the row just as a missing
        // one does.
        EXPECT_EQ(editor->GetAttributes().Bits(), attributes.Bits()) << prop;
        EXPECT_EQ(editor->GetEditLimit(), limit) << prop;
    }
    std::unique_ptr<TPropertyEditor> element;
    // The callback runs once per set element and each call replaces the editor before it, so the
    // last element's editor is kept. The set's own editor is a temporary that is gone after this
    // statement, so the element must work without it.
    EditorOf({&sample}, "Letters")->GetProperties([&](std::unique_ptr<TPropertyEditor> e) { element = std::move(e); });
    // Unlike the editor of the Boolean property "Enabled", an element's editor lacks paRevertable,
    // and its limit is 255 instead of 63.
    EXPECT_EQ(element->GetAttributes().Bits(), (TPropertyAttributes{paValueList, paMultiSelect, paSortList}).Bits());
    EXPECT_EQ(element->GetEditLimit(), 255);
}

TEST_F(BasicEditorsTest, ValueTextsParsedBack) {
    // The third text is what the editor shows afterwards, not what was typed: "$1F" is 1 * 16 + 15
    // and comes back as "31". For "Plain" the rows sit on the 32-bit edge: -2147483648 is the
    // lowest value, and 2147483648 is one above the highest. "Q" has code 81 and so falls below
    // the 97 that "Lower" starts at. A lone "#" is the character itself, while "#" with more text
    // after it is read as a character code.
    const std::tuple<const char*, const char*, const char*> table[] = {
        {"Percent", "0x10", "16"},
        {"Percent", "$1F", "31"},
        {"Percent", "  7", "7"},
        {"Percent", "100", "100"},
        {"Percent", "101", "error: Value must be between 0 and 100"},
        {"Percent", "-1", "error: Value must be between 0 and 100"},
        {"Percent", "12a", "error: '12a' is not a valid integer value"},
        {"Percent", "", "error: '' is not a valid integer value"},
        {"Plain", "-2147483648", "-2147483648"},
        {"Plain", "2147483648", "error: '2147483648' is not a valid integer value"},
        {"Cardinal", "-1", "-1"},  // the unsigned 32-bit type takes every pattern
        {"Initial", "", "#0"},
        {"Initial", "#", "#"},
        {"Initial", "#65", "A"},
        {"Initial", "#32", "#32"},
        {"Initial", "~", "~"},
        {"Initial", "#200", "#200"},
        {"Initial", "ab", "error: Invalid property value"},
        {"Initial", "#300", "error: Value must be between 0 and 255"},
        {"Initial", "#zz", "error: 'zz' is not a valid integer value"},
        {"Lower", "q", "q"},
        {"Lower", "Q", "error: Value must be between 97 and 122"},
        {"Tone", "TOBLUE", "toBlue"},
        {"Tone", "toPurple", "error: Invalid property value"},
        {"Tone", "", "error: Invalid property value"},
        {"WarmTone", "toGreen", "toGreen"},
        {"WarmTone", "toBlue", "error: Invalid property value"},  // outside the subrange
        {"Enabled", "TRUE", "true"},
        {"Enabled", "False", "false"},
        {"Enabled", "yes", "error: Invalid property value"},
        {"Double", "1.5e3", "1500"},
        {"Double", "-0.25", "-0.25"},
        {"Double", "abc", "error: 'abc' is not a valid floating point value"},
        {"Single", "0.1", "0.1"},
        {"Short", "a text longer than twenty bytes", "a text longer than t"},
        {"Caption", "Any Text", "Any Text"},
    };
    // SetText makes new samples for every row, so no row depends on the one before it.
    for (const auto& [prop, text, result] : table) EXPECT_EQ(SetText(prop, text), result) << prop << " " << text;
}

// The parsing table sees just the text "-1"; here the stored field is checked, where -1 becomes 32
// one bits, that is 4294967295.
TEST_F(BasicEditorsTest, CardinalStoresAllBits) {
    TSample sample(nullptr);
    EditorOf({&sample}, "Cardinal")->SetValue("-1");
    EXPECT_EQ(sample.Cardinal, 0xFFFFFFFFu);
}

TEST_F(BasicEditorsTest, CharValueTexts) {
    // The codes lie on both sides of the two borders: 32 is shown as a number and 33 as a
    // character, 127 as a character and 128 as a number.
    const std::pair<int, std::string> table[] = {{0, "#0"},     {32, "#32"},   {33, "!"},     {65, "A"},
                                                 {127, "\x7f"}, {128, "#128"}, {200, "#200"}, {255, "#255"}};
    for (const auto& [code, text] : table) {
        TSample sample(nullptr);
        // The field is set directly, so the test covers the display alone and no parsing.
        sample.Initial = static_cast<unsigned char>(code);
        EXPECT_EQ(EditorOf({&sample}, "Initial")->GetValue(), text) << code;
    }
}

TEST_F(BasicEditorsTest, EnumValues) {
    TSample sample(nullptr);
    // An ordinal that no name belongs to must not break the display: 7 is shown as the highest
    // name, "toBlue".
    sample.Tone = static_cast<TTone>(7);  // above the highest value
    auto tone = EditorOf({&sample}, "Tone");
    EXPECT_EQ(tone->GetValue(), "toBlue");
    std::vector<std::string> values;
    // A subrange offers just the names inside it, and they arrive in ordinal order; sorting them
    // would put "toGreen" first.
    EditorOf({&sample}, "WarmTone")->GetValues([&](const std::string& v) { values.push_back(v); });
    EXPECT_EQ(values, (std::vector<std::string>{"toRed", "toGreen"}));

    auto enabled = EditorOf({&sample}, "Enabled");
    EXPECT_EQ(enabled->GetValue(), "false");
    // Edit steps to the next value and wraps at the end: false becomes true, and the second call
    // brings it back to false.
    enabled->Edit();
    EXPECT_TRUE(sample.Enabled);
    enabled->Edit();
    EXPECT_FALSE(sample.Enabled);
}

TEST_F(BasicEditorsTest, FloatValueTexts) {
    // The rows fix the number of digits and the switch to exponents. One third has 15 digits as
    // Double and 18 as Extended; 0.0001 is still written out, while 0.00001 becomes "1E-5".
    const std::tuple<const char*, long double, const char*> table[] = {
        {"Single", 0.1L, "0.1"},
        {"Double", 0.00001L, "1E-5"},
        {"Double", 1e20L, "1E20"},
        {"Double", 0.0001L, "0.0001"},
        {"Double", 0.1L, "0.1"},
        {"Double", -1.5L, "-1.5"},
        {"Double", 0, "0"},
        {"Extended", 1.0L / 3, "0.333333333333333333"},
        {"Double", 1.0L / 3, "0.333333333333333"},
        {"Double", std::numeric_limits<double>::infinity(), "INF"},
        {"Double", std::numeric_limits<double>::quiet_NaN(), "NAN"},
    };
    for (const auto& [prop, value, text] : table) {
        TSample sample(nullptr);
        auto editor = EditorOf({&sample}, prop);
        // The value is passed as long double and narrowed by the property's own type, so the
        // "Single" row shows that the rounding of 0.1 to single precision does not reach the text.
        editor->SetFloatValue(value);
        EXPECT_EQ(editor->GetValue(), text) << prop << " " << static_cast<double>(value);
    }
    TFormatSettingsGuard guard;
    // The separator is global and applies in both directions: "2,5" must be accepted and also
    // shown with the comma.
    FormatSettings.DecimalSeparator = ',';
    TSample sample(nullptr);
    auto editor = EditorOf({&sample}, "Double");
    editor->SetValue("2,5");
    EXPECT_EQ(editor->GetValue(), "2,5");
}

TEST_F(BasicEditorsTest, AllEqualComparesEveryObject) {
    TSample a(nullptr), b(nullptr);
    EXPECT_TRUE(EditorOf({&a, &b}, "Plain")->AllEqual());
    EXPECT_TRUE(EditorOf({&a, &b}, "Extended")->AllEqual());
    a.Plain = 1;
    a.Extended = 1.0L;
    // Differs from a.Extended by the smallest step above 1.0, which a comparison narrowed to a
    // shorter float type would lose.
    b.Extended = 1.0L + std::numeric_limits<long double>::epsilon();
    // Strings that differ only in letter case count as different.
    a.Caption = "abc";
    b.Caption = "ABC";
    for (const char* prop : {"Plain", "Extended", "Caption"})
        EXPECT_FALSE(EditorOf({&a, &b}, prop)->AllEqual()) << prop;
}

}  // namespace
