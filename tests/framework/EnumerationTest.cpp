#include "FrameworkFixture.h"

#include <algorithm>

namespace {

using Texts = std::vector<std::string>;

bool Has(const Texts& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// An integer editor that cannot stand for more than one object.
class TSingleOnly : public TIntegerProperty {
    OI_PROPERTY_EDITOR(TSingleOnly, TIntegerProperty)
public:
    // Leaving out paMultiSelect is what keeps this editor away from selections of several objects.
    TPropertyAttributes GetAttributes() override { return {paRevertable}; }
};

// Fails to initialise for more than one object: the probe passes, the final editor fails.
class TFailsForMany : public TIntegerProperty {
    OI_PROPERTY_EDITOR(TFailsForMany, TIntegerProperty)
public:
    void Initialize() override {
        if (InstanceCount() > 1) throw EPropertyError("cannot share");
    }
};

class TFailsAlways : public TIntegerProperty {
    OI_PROPERTY_EDITOR(TFailsAlways, TIntegerProperty)
public:
    void Initialize() override { throw EPropertyError("cannot start"); }
};

using EnumerationTest = FrameworkTest;

TEST_F(EnumerationTest, NothingForUnusableSelections) {
    TNoInfo noInfo;
    TSample sample(nullptr);
    EXPECT_TRUE(Enumerate({}).empty());
    // A null in first place yields nothing even though a usable object follows it.
    EXPECT_TRUE(Enumerate({nullptr, &sample}).empty());
    EXPECT_TRUE(Enumerate({&noInfo}).empty());
    int calls = 0;
    // Called directly because the fixture's Enumerate passes a list, even if an empty one, and so
    // cannot test a null selection.
    EnumerateCommonProperties(nullptr, tkAny, &Designer, [&](std::unique_ptr<TPropertyEditor>) { ++calls; });
    EXPECT_EQ(calls, 0);
    // An absent object or one without type information after the first has no properties
    // to share.
    EXPECT_TRUE(Enumerate({&sample, nullptr}).empty());
    EXPECT_TRUE(Enumerate({&sample, &noInfo}).empty());
}

TEST_F(EnumerationTest, AlphabeticalWithoutRegardToCase) {
    TNames names;
    // Ordering by character code would put the capitals first, giving "Beta", "DELTA", "alpha",
    // "gamma".
    EXPECT_EQ(Names(Enumerate({&names})), (Texts{"alpha", "Beta", "DELTA", "gamma"}));
}

TEST_F(EnumerationTest, KindsAndAccess) {
    TSample sample(nullptr);
    const Texts events = Names(Enumerate({&sample}, tkMethods));
    EXPECT_EQ(events, (Texts{"OnChange", "OnClick"}));

    const Texts props = Names(Enumerate({&sample}, tkProperties));
    EXPECT_FALSE(Has(props, "OnClick"));
    EXPECT_FALSE(Has(props, "Fixed"));       // integer without write access
    EXPECT_FALSE(Has(props, "Hidden"));      // without read access
    EXPECT_TRUE(Has(props, "FixedGadget"));  // object-valued without write access stays
    EXPECT_TRUE(Has(props, "Percent"));
    EXPECT_TRUE(Has(props, "Name"));  // inherited
}

TEST_F(EnumerationTest, EditorCoversEverySelectedObject) {
    TSample a(nullptr), b(nullptr);
    a.Percent = 5;
    b.Percent = 6;
    auto editor = EditorOf({&a, &b}, "Percent");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->InstanceCount(), 2);
    EXPECT_EQ(editor->GetComponent(0), &a);
    EXPECT_EQ(editor->GetComponent(1), &b);
    // The samples hold 5 and 6, so the shared editor must report that its objects differ.
    EXPECT_FALSE(editor->AllEqual());
    EXPECT_TRUE(editor->GetAttributes().Contains(paMultiSelect));
}

TEST_F(EnumerationTest, MultiSelectionNeedsMultiSelectEditors) {
    // With a null class and an empty name the registration applies to this type in every class and
    // under every property name.
    RegisterPropertyEditor(TypeInfo_TPercent(), nullptr, "", TSingleOnly::StaticEditorClass());
    TSample a(nullptr), b(nullptr);
    EXPECT_TRUE(Has(Names(Enumerate({&a})), "Percent"));
    // Only the property whose editor cannot be shared drops out; the others of the same selection
    // stay.
    const Texts both = Names(Enumerate({&a, &b}));
    EXPECT_FALSE(Has(both, "Percent"));
    EXPECT_TRUE(Has(both, "Plain"));
}

TEST_F(EnumerationTest, ObjectsOfDifferentClasses) {
    TSample sample(nullptr);
    TOther other(nullptr);
    // Percent has one type description in both; Twin two descriptions of one name.
    EXPECT_EQ(Names(Enumerate({&sample, &other})), (Texts{"Caption", "Name", "Percent", "Tag"}));

    auto editor = EditorOf({&other, &sample}, "Percent");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetComponent(1), &sample);
    // The descriptor is that of the first object in the selection, here the TOther.
    EXPECT_EQ(editor->GetPropDescriptor(), GetPropInfo(&other, "Percent"));

    // A class-specific editor for one of them makes the editor classes differ.
    RegisterPropertyEditor(TypeInfo_String(), &TSample::StaticClass(), "Caption", TStringProperty::StaticEditorClass());
    // This covers the string properties of TSample in general, but the registration made for
    // "Caption" by name is more specific and wins. Caption therefore keeps TStringProperty on both
    // sides and stays in the list.
    RegisterPropertyEditor(TypeInfo_String(), &TSample::StaticClass(), "", TPropertyEditor::StaticEditorClass());
    EXPECT_EQ(Names(Enumerate({&other, &sample})), (Texts{"Caption", "Name", "Percent", "Tag"}));
    // Now Caption gets TPropertyEditor for TOther but still TStringProperty for TSample. The
    // classes differ, so it drops out.
    RegisterPropertyEditor(TypeInfo_String(), &TOther::StaticClass(), "", TPropertyEditor::StaticEditorClass());
    EXPECT_EQ(Names(Enumerate({&other, &sample})), (Texts{"Name", "Percent", "Tag"}));
}

TEST_F(EnumerationTest, SameClassReusesTheFirstLookup) {
    // A registration for the child class alone does not split a selection of one class.
    TSampleChild a(nullptr), b(nullptr);
    RegisterPropertyEditor(TypeInfo_TPercent(), &TSampleChild::StaticClass(), "",
                           TIntegerProperty::StaticEditorClass());
    auto editor = EditorOf({&a, &b}, "Percent");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->InstanceCount(), 2);
}

TEST_F(EnumerationTest, UnreadablePropertiesOfCheckingComponentsAreLeftOut) {
    TFragile fine(nullptr), broken(nullptr);
    broken.Broken = true;
    EXPECT_EQ(Names(Enumerate({&fine})), (Texts{"Name", "Tag", "Value"}));
    EXPECT_EQ(Names(Enumerate({&broken})), (Texts{"Name", "Tag"}));
    EXPECT_EQ(Names(Enumerate({&fine, &broken})), (Texts{"Name", "Tag"}));

    // Each editor is asked again when it is handed over: one that a receiver before it made
    // unreadable is left out.
    TComponentList selection;
    selection.Add(&fine);
    Texts received;
    EnumerateCommonProperties(&selection, tkProperties, &Designer, [&](std::unique_ptr<TPropertyEditor> e) {
        received.push_back(e->GetName());
        fine.Broken = true;
    });
    EXPECT_EQ(received, (Texts{"Name", "Tag"}));
}

TEST_F(EnumerationTest, ExceptionsPassAndFreeEverything) {
    TSample a(nullptr), b(nullptr);
    RegisterPropertyEditor(TypeInfo_TPercent(), nullptr, "", TFailsAlways::StaticEditorClass());
    EXPECT_THROW(Enumerate({&a}), EPropertyError);

    // The editors handed out before the failure stay with the receiver.
    ClearEditorRegistries();
    // The registries were cleared just before, so TFailsAlways no longer plays a part and the
    // failure comes from the editor for two objects.
    RegisterPropertyEditor(TypeInfo_TPercent(), nullptr, "", TFailsForMany::StaticEditorClass());
    TComponentList selection;
    selection.Add(&a);
    selection.Add(&b);
    // Declared outside the call so that it survives the exception; the fixture's Enumerate would
    // lose its local list.
    TEditors received;
    EXPECT_THROW(
        EnumerateCommonProperties(&selection, tkProperties, &Designer,
                                  [&](std::unique_ptr<TPropertyEditor> e) { received.push_back(std::move(e)); }),
        EPropertyError);
    // Editors arrive in alphabetical order, so "Name" is the last one before "Percent" fails.
    EXPECT_EQ(Names(received).back(), "Name");
    EXPECT_FALSE(Has(Names(received), "Percent"));
}

TEST_F(EnumerationTest, PropInfoListIntersection) {
    TSample sample(nullptr);
    TOther other(nullptr);
    TPropInfoList list(&sample, tkProperties), others(&other, tkProperties);
    // The name is looked up without regard to case, so "percent" finds Percent, whose type
    // description both classes share.
    EXPECT_TRUE(list.Contains(GetPropInfo(&other, "percent")));
    EXPECT_FALSE(list.Contains(GetPropInfo(&other, "Twin")));  // same name, other description
    list.Intersect(others);
    // Left over are Caption, Name, Percent and Tag, the same four that the enumeration gives for
    // these two classes.
    ASSERT_EQ(list.Count(), 4);
    // Removes Name at index 1; the entries behind it move up, so Percent is found at 1 and Tag at
    // 2.
    list.Delete(1);
    EXPECT_EQ(list.Items(0)->Name, "Caption");
    EXPECT_EQ(list.Items(1)->Name, "Percent");
    EXPECT_EQ(list.Items(2)->Name, "Tag");
    EXPECT_EQ(TPropInfoList(nullptr, tkAny).Count(), 0);
}

}  // namespace
