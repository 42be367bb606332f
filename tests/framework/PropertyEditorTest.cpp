/*
 * Checks what the base TPropertyEditor does by itself: its neutral defaults, stepping through a
 * value list on Edit, and the setters and getters for each kind of value. The tests use the
 * fixture's Make, which attaches a chosen editor class directly to objects, so neither
 * registration nor enumeration decides which editor is tested. Writes are checked on the objects
 * and through the designer's ModifiedCount.
 */
#include "FrameworkFixture.h"

namespace {

// Offers a fixed list of values for a string property; the base Edit steps through them.
class TListedProperty : public TStringProperty {
    OI_PROPERTY_EDITOR(TListedProperty, TStringProperty)
public:
    std::vector<std::string> Values;
    bool Sorted = false;
    TPropertyAttributes GetAttributes() override {
        return Sorted ? TPropertyAttributes{paValueList, paSortList} : TPropertyAttributes{paValueList};
    }
    void GetValues(const TValueProc& proc) override {
        for (const auto& v : Values) proc(v);
    }
};

using PropertyEditorTest = FrameworkTest;

TEST_F(PropertyEditorTest, BaseEditor) {
    TSample a(nullptr), b(nullptr);
    a.Caption = "kept";
    auto one = Make<TPropertyEditor>({&a}, "Caption");
    EXPECT_EQ(one->GetValue(), "(Unknown)");
    EXPECT_EQ(one->GetName(), "Caption");
    EXPECT_EQ(one->GetPropType(), TypeInfo_String());
    EXPECT_EQ(one->GetAttributes().Bits(), (TPropertyAttributes{paMultiSelect, paRevertable}).Bits());
    EXPECT_EQ(one->GetEditLimit(), 255);
    EXPECT_TRUE(one->AllEqual());
    // The base class accepts the call but writes nothing, as the unchanged caption and the zero
    // count show.
    one->SetValue("changed");
    one->Edit();  // no values: nothing happens
    EXPECT_EQ(a.Caption, "kept");
    EXPECT_EQ(Designer.ModifiedCount, 0);
    int subs = 0;
    one->GetProperties([&](std::unique_ptr<TPropertyEditor>) { ++subs; });
    EXPECT_EQ(subs, 0);

    a.Caption = b.Caption = "same";
    // For several objects the base class reports a difference even when the values match;
    // comparing them is left to derived editors.
    EXPECT_FALSE(Make<TPropertyEditor>({&a, &b}, "Caption")->AllEqual());
}

TEST_F(PropertyEditorTest, EditStepsToTheNextValue) {
    struct Case {
        std::vector<std::string> values;
        bool sorted;
        std::string from, to;
    };
    // Edit takes the entry after the current one and wraps at the end; a value not in the list
    // leads to the first entry. Sorting {"b", "A", "a", "c"} and dropping the duplicate leaves A,
    // b, c, so "A" steps to "b".
    const Case cases[] = {
        {{"a", "b", "c"}, false, "a", "b"}, {{"a", "b", "c"}, false, "B", "c"},  // found without regard to case
        {{"a", "b", "c"}, false, "c", "a"}, {{"a", "b", "c"}, false, "zz", "a"},
        {{"c", "a", "b"}, false, "c", "a"},                                          // order of arrival
        {{"c", "a", "b"}, true, "c", "a"},                                           // sorted: c is last
        {{"c", "a", "b"}, true, "a", "b"},  {{"b", "A", "a", "c"}, true, "A", "b"},  // the duplicate "a" is dropped
    };
    for (const Case& c : cases) {
        TSample sample(nullptr);
        sample.Caption = c.from;
        auto editor = Make<TListedProperty>({&sample}, "Caption");
        // The cast is valid because Make was asked for this very class.
        auto& listed = static_cast<TListedProperty&>(*editor);
        // Filled in after creation, which works because the list is not read until Edit asks for
        // the values.
        listed.Values = c.values;
        listed.Sorted = c.sorted;
        editor->Edit();
        EXPECT_EQ(sample.Caption, c.to) << "from " << c.from << (c.sorted ? " sorted" : "");
    }
}

TEST_F(PropertyEditorTest, WritesReachEveryObjectThenOneModified) {
    TSample a(nullptr), b(nullptr), c(nullptr);
    auto editor = Make<TPropertyEditor>({&a, &b, &c}, "Plain");
    editor->SetOrdValue(42);
    // 3 * 42 = 126, so all three objects must have been written.
    EXPECT_EQ(a.Plain + b.Plain + c.Plain, 126);
    EXPECT_EQ(Designer.ModifiedCount, 1);

    auto floats = Make<TPropertyEditor>({&a, &b}, "Double");
    floats->SetFloatValue(2.5L);
    EXPECT_EQ(b.Double, 2.5);
    // Index 1 is the second object, which shows that the write did not stop at the first.
    EXPECT_EQ(floats->GetFloatValueAt(1), 2.5L);
    auto strings = Make<TPropertyEditor>({&a, &b}, "Short");
    strings->SetStrValue("text");
    EXPECT_EQ(strings->GetStrValueAt(1), "text");
    auto events = Make<TPropertyEditor>({&a, &b}, "OnClick");
    events->SetMethodValue(TRecordingDesigner::Handler(3));
    EXPECT_EQ(b.OnClick.Method, TRecordingDesigner::Handler(3));
    TGadget gadget;
    auto objects = Make<TPropertyEditor>({&a, &b}, "Gadget");
    objects->SetObjValue(&gadget);
    EXPECT_EQ(objects->GetObjValueAt(1), &gadget);
    // One for each of the five setters used so far, however many objects each wrote.
    EXPECT_EQ(Designer.ModifiedCount, 5);

    // A failing write stops before Modified.
    TWidget widget;
    // A TWidget does not fit the type of "Gadget", so the write throws and the count stays at 5.
    EXPECT_THROW(objects->SetObjValue(&widget), EConvertError);
    EXPECT_EQ(Designer.ModifiedCount, 5);
}

TEST_F(PropertyEditorTest, CanReadValueAsksOnlyCheckingComponents) {
    TSample plain(nullptr);
    TFragile broken(nullptr);
    broken.Broken = true;
    EXPECT_TRUE(Make<TIntegerProperty>({&plain}, "Plain")->CanReadValue());
    // The TFragile sample reports its value as unreadable once Broken is set, and the editor
    // passes that answer on.
    EXPECT_FALSE(Make<TIntegerProperty>({&broken}, "Value")->CanReadValue());
}

}  // namespace
