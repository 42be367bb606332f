/*
 * Checks which editor class is chosen for a property as registrations pile up, and what the
 * registries hold afterwards. The tests register editor classes, then ask FindEditorClass,
 * directly or through Lookup, and compare the class reference or its name. The registries are
 * shared global state that the base fixture clears before and after each test, so the order of
 * registrations within one test is what decides between equal matches. Some tests build a
 * TPropInfo by hand to control exactly which type description the lookup sees.
 */
#include "FrameworkFixture.h"

namespace {

// The three editor classes add no behaviour to TIntegerProperty. They differ in identity and class
// name, so a lookup's result tells which registration won.
class TEditorA : public TIntegerProperty {
    OI_PROPERTY_EDITOR(TEditorA, TIntegerProperty)
};
class TEditorB : public TIntegerProperty {
    OI_PROPERTY_EDITOR(TEditorB, TIntegerProperty)
};
class TEditorD : public TIntegerProperty {
    OI_PROPERTY_EDITOR(TEditorD, TIntegerProperty)
};

class RegistryTest : public FrameworkTest {
protected:
    // Gives the chosen class as text, with "none" standing for a null result from FindEditorClass,
    // so that a test can also expect that no editor exists.
    static std::string Lookup(const TPersistent& o, const std::string& prop) {
        TPropertyEditorClass c = FindEditorClass(GetPropInfo(&o, prop), &o);
        return c != nullptr ? c->ClassName() : "none";
    }
};

// Specificity is compared before age. TEditorD is the newest, but the class filter puts TEditorB
// ahead of it for a TSample. For a TOther that filter does not apply, and of the two unfiltered
// registrations the newer, TEditorD, is taken.
TEST_F(RegistryTest, MoreSpecificOlderRegistrationBeatsNewerGeneralOne) {
    RegisterPropertyEditor(TypeInfo_TPercent(), nullptr, "", TEditorA::StaticEditorClass());
    RegisterPropertyEditor(TypeInfo_TPercent(), &TSample::StaticClass(), "", TEditorB::StaticEditorClass());
    RegisterPropertyEditor(TypeInfo_TPercent(), nullptr, "", TEditorD::StaticEditorClass());
    TSample sample(nullptr);
    TSampleChild child(nullptr);
    TOther other(nullptr);
    EXPECT_EQ(Lookup(sample, "Percent"), "TEditorB");
    // A class filter covers descendants of the named class too.
    EXPECT_EQ(Lookup(child, "Percent"), "TEditorB");
    EXPECT_EQ(Lookup(other, "Percent"), "TEditorD");
}

// Among registrations without filters the newest wins; one with a filter added later is
// weighed against them from then on.
TEST_F(RegistryTest, NewestUnfilteredRegistrationWinsUntilAFilteredOneIsAdded) {
    TSample sample(nullptr);
    TOther other(nullptr);
    RegisterPropertyEditor(TypeInfo_TPercent(), nullptr, "", TEditorA::StaticEditorClass());
    RegisterPropertyEditor(TypeInfo_TPercent(), nullptr, "", TEditorD::StaticEditorClass());
    EXPECT_EQ(Lookup(sample, "Percent"), "TEditorD");
    // The lookup just above has already answered TEditorD for this property, so an answer kept
    // from before this registration would now be out of date. The filter is written "percent" and
    // still matches the property Percent.
    RegisterPropertyEditor(TypeInfo_TPercent(), &TSample::StaticClass(), "percent", TEditorB::StaticEditorClass());
    EXPECT_EQ(Lookup(sample, "Percent"), "TEditorB");
    EXPECT_EQ(Lookup(other, "Percent"), "TEditorD");
}

TEST_F(RegistryTest, NameCountsOnlyWithComponentClass) {
    // Without a component class the name filter is dropped: the entry is stored with an empty
    // name, so it applies to the integer property Plain as well as to Fixed.
    RegisterPropertyEditor(TypeInfo_Integer(), nullptr, "Fixed", TEditorA::StaticEditorClass());
    EXPECT_EQ(EditorRegistry().front().PropertyNameFilter, "");
    TSample sample(nullptr);
    EXPECT_EQ(Lookup(sample, "Plain"), "TEditorA");

    // With a class the name is kept, compared without regard to case, and makes the older
    // registration more specific than the newer class-only one.
    RegisterPropertyEditor(TypeInfo_Integer(), &TSample::StaticClass(), "pLAIN", TEditorB::StaticEditorClass());
    RegisterPropertyEditor(TypeInfo_Integer(), &TSample::StaticClass(), "", TEditorD::StaticEditorClass());
    EXPECT_EQ(Lookup(sample, "Plain"), "TEditorB");
    // The filter "pLAIN" rules TEditorB out for Fixed. That leaves TEditorA without a filter and
    // TEditorD with a class, and the class makes TEditorD more specific.
    EXPECT_EQ(Lookup(sample, "Fixed"), "TEditorD");
    // Registering again for the same type adds an entry and does not replace the older ones.
    EXPECT_EQ(EditorRegistry().size(), 3u);
    EXPECT_EQ(EditorRegistry().front().Group, RegistrationGroup);
    EXPECT_EQ(RegistrationGroup, -1);
}

TEST_F(RegistryTest, ClassTypeRegistrationCoversDescendantClasses) {
    RegisterPropertyEditor(TGadget::StaticClass().ClassInfo(), nullptr, "", TEditorA::StaticEditorClass());
    // The hand-made property is declared as TFancyGadget, while the registration names TGadget, so
    // it can match only through the class's ancestry.
    PTypeInfo fancy = TFancyGadget::StaticClass().ClassInfo();
    TPropInfo prop;
    prop.Name = "Thing";
    prop.PropType = fancy;
    TSample sample(nullptr);
    EXPECT_EQ(FindEditorClass(&prop, &sample), TEditorA::StaticEditorClass());
    // Widget is not covered by the TGadget registration and falls back to the default editor of
    // class types.
    EXPECT_EQ(Lookup(sample, "Widget"), "TClassProperty");
}

TEST_F(RegistryTest, TypesMatchByIdentityOrExactName) {
    TSample sample(nullptr);
    TOther other(nullptr);
    RegisterPropertyEditor(TypeInfo_TTwin(), nullptr, "", TEditorA::StaticEditorClass());
    EXPECT_EQ(Lookup(sample, "Twin"), "TEditorA");
    EXPECT_EQ(Lookup(other, "Twin"), "TEditorA");  // another description named "TTwin"

    // Differs from the registered name "TTwin" in case alone, which is enough to prevent a match,
    // unlike the case-blind property name filters. Static storage lets the description outlive the
    // test body, since its registration stays until TearDown.
    static const TTypeInfo upper = MakeOrdinalType(tkInteger, "TTWIN", otSLong, 0, 1);
    // Without this the earlier TTwin registration would still match and hide the result of the
    // upper-case one.
    ClearEditorRegistries();
    RegisterPropertyEditor(&upper, nullptr, "", TEditorA::StaticEditorClass());
    EXPECT_EQ(Lookup(sample, "Twin"), "TIntegerProperty");
}

// A match by a class's descent and one by name are of equal specificity, so the more recent
// of the two wins whichever way it matches.
TEST_F(RegistryTest, DescentAndNameMatchesKeepRegistryOrder) {
    // A separate description that shares only its name with the one of TFancyGadget, so it can
    // match the property by name but not by identity.
    static const TTypeInfo named = [] {
        TTypeInfo t;
        t.Kind = tkClass;
        t.Name = "TFancyGadget";
        return t;
    }();
    TPropInfo prop;
    prop.Name = "Thing";
    prop.PropType = TFancyGadget::StaticClass().ClassInfo();
    TSample sample(nullptr);
    // Runs both orders. With nameNewer false, byName runs first and byDescent last, so TEditorA is
    // expected; with true the order is reversed and TEditorB is expected.
    for (const bool nameNewer : {false, true}) {
        // Entries of the first round would otherwise stay and compete in the second.
        ClearEditorRegistries();
        const auto byDescent = [] {
            RegisterPropertyEditor(TGadget::StaticClass().ClassInfo(), nullptr, "", TEditorA::StaticEditorClass());
        };
        const auto byName = [] { RegisterPropertyEditor(&named, nullptr, "", TEditorB::StaticEditorClass()); };
        if (nameNewer) {
            byDescent();
            byName();
        } else {
            byName();
            byDescent();
        }
        EXPECT_EQ(FindEditorClass(&prop, &sample),
                  nameNewer ? TEditorB::StaticEditorClass() : TEditorA::StaticEditorClass())
            << "name registered last: " << nameNewer;
    }
}

// A description looked up once and then given another name (as when a freed description's
// place is taken by a new one) is matched by its new name.
TEST_F(RegistryTest, LookupFollowsADescriptionsCurrentName) {
    RegisterPropertyEditor(TypeInfo_TPercent(), nullptr, "", TEditorA::StaticEditorClass());
    TTypeInfo type = MakeOrdinalType(tkInteger, "TPercent", otSLong, 0, 100);
    TPropInfo prop;
    prop.Name = "Level";
    prop.PropType = &type;
    TSample sample(nullptr);
    EXPECT_EQ(FindEditorClass(&prop, &sample), TEditorA::StaticEditorClass());
    // The description keeps its address while its name changes. "TLevel" matches no registration,
    // so the integer default is expected; an answer remembered by address alone would still give
    // TEditorA.
    type.Name = "TLevel";
    EXPECT_EQ(FindEditorClass(&prop, &sample), TIntegerProperty::StaticEditorClass());
    type.Name = "TPercent";
    EXPECT_EQ(FindEditorClass(&prop, &sample), TEditorA::StaticEditorClass());
}

TEST_F(RegistryTest, DefaultsByKind) {
    // Here "none" stands for a null entry, a kind without a default editor. tkWChar and tkVariant
    // do have one, the base class TPropertyEditor. SetUp has just cleared the registries, so these
    // defaults do not depend on registrations.
    const std::pair<TTypeKind, const char*> table[] = {{tkUnknown, "none"},
                                                       {tkInteger, "TIntegerProperty"},
                                                       {tkChar, "TCharProperty"},
                                                       {tkEnumeration, "TEnumProperty"},
                                                       {tkFloat, "TFloatProperty"},
                                                       {tkString, "TStringProperty"},
                                                       {tkSet, "TSetProperty"},
                                                       {tkClass, "TClassProperty"},
                                                       {tkMethod, "TMethodProperty"},
                                                       {tkWChar, "TPropertyEditor"},
                                                       {tkLString, "TStringProperty"},
                                                       {tkWString, "TStringProperty"},
                                                       {tkVariant, "TPropertyEditor"},
                                                       {tkArray, "none"},
                                                       {tkRecord, "none"},
                                                       {tkInterface, "none"}};
    for (const auto& [kind, name] : table) {
        TPropertyEditorClass c = DefaultEditorClasses()[kind];
        EXPECT_EQ(c != nullptr ? c->ClassName() : "none", name) << "kind " << int(kind);
    }
}

TEST_F(RegistryTest, EditorClassReferences) {
    TPropertyEditorClass c = TEditorA::StaticEditorClass();
    EXPECT_EQ(c->ClassParent(), TIntegerProperty::StaticEditorClass());
    // TOrdinalProperty is not the direct parent checked above, so InheritsFrom has to follow the
    // whole chain of ancestors.
    EXPECT_TRUE(c->InheritsFrom(TOrdinalProperty::StaticEditorClass()));
    EXPECT_FALSE(TIntegerProperty::StaticEditorClass()->InheritsFrom(c));
    // The second argument is the number of objects the editor will stand for. No entries are set
    // and Initialize is not called, so only the class and the count may be asked here.
    auto editor = c->Create(&Designer, 2);
    EXPECT_EQ(editor->EditorClass(), c);
    EXPECT_EQ(editor->ClassName(), "TEditorA");
    EXPECT_TRUE(editor->InheritsFrom(TIntegerProperty::StaticClass()));
    EXPECT_EQ(editor->InstanceCount(), 2);

    // Set element editors are made only by their set editor.
    EXPECT_FALSE(TSetElementProperty::StaticEditorClass()->CanCreate());
    // The refusal must come before anything is stored, as the empty registry afterwards shows.
    EXPECT_THROW(RegisterPropertyEditor(TypeInfo_TLetters(), nullptr, "", TSetElementProperty::StaticEditorClass()),
                 EPropertyError);
    EXPECT_TRUE(EditorRegistry().empty());
}

// New component editors go to the front, so index 0 is the TOther registration made last and index
// 1 the older TSample one.
TEST_F(RegistryTest, ComponentEditorsMostRecentFirst) {
    RegisterComponentEditor(&TSample::StaticClass(), TComponentEditor::StaticEditorClass());
    RegisterComponentEditor(&TOther::StaticClass(), TDefaultEditor::StaticEditorClass());
    ASSERT_EQ(ComponentEditorRegistry().size(), 2u);
    EXPECT_EQ(ComponentEditorRegistry()[0].ComponentClass, &TOther::StaticClass());
    EXPECT_EQ(ComponentEditorRegistry()[0].EditorClass, TDefaultEditor::StaticEditorClass());
    EXPECT_EQ(ComponentEditorRegistry()[1].Group, RegistrationGroup);
}

}  // namespace
