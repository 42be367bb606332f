/*
 * Checks editors that open into sub-properties: a set into one true/false editor per element, and
 * an object-valued property into the properties of the objects it refers to. The tests take a
 * parent editor from the enumeration, collect its children with SubEditors and write through them,
 * then compare the sample objects and the parent's text. Parent and children read the objects
 * afresh at each call, so a change through one shows in the other without making new editors.
 */
#include "FrameworkFixture.h"

namespace {

class SetAndClassEditorsTest : public FrameworkTest {
protected:
    // GetProperties passes ownership of each sub-editor to the callback. Moving them into the
    // vector keeps them alive after the call.
    static TEditors SubEditors(TPropertyEditor& editor) {
        TEditors subs;
        editor.GetProperties([&](std::unique_ptr<TPropertyEditor> e) { subs.push_back(std::move(e)); });
        return subs;
    }
    static std::vector<std::string> Values(const TEditors& editors) {
        std::vector<std::string> values;
        for (const auto& e : editors) values.push_back(e->GetValue());
        return values;
    }
};

using Texts = std::vector<std::string>;

TEST_F(SetAndClassEditorsTest, SetValueTextAndElements) {
    TSample sample(nullptr);
    sample.Letters = {leA, leC};
    auto set = EditorOf({&sample}, "Letters");
    EXPECT_EQ(set->GetValue(), "[a,c]");
    TEditors elements = SubEditors(*set);
    EXPECT_EQ(Names(elements), (Texts{"a", "b", "c"}));
    EXPECT_EQ(Values(elements), (Texts{"true", "false", "true"}));

    elements[1]->SetValue("true");
    EXPECT_EQ(sample.Letters, (TLetters{leA, leB, leC}));
    // Text other than "true" is not rejected here: "yes" counts as false and takes b out again.
    elements[1]->SetValue("yes");
    EXPECT_EQ(sample.Letters, (TLetters{leA, leC}));
    // Edit toggles the element: the first call removes a, the second puts it back.
    elements[0]->Edit();
    EXPECT_EQ(set->GetValue(), "[c]");
    elements[0]->Edit();
    EXPECT_EQ(set->GetValue(), "[a,c]");
    // Two SetValue calls and two Edit calls, each reported once.
    EXPECT_EQ(Designer.ModifiedCount, 4);

    std::vector<std::string> values;
    elements[2]->GetValues([&](const std::string& v) { values.push_back(v); });
    EXPECT_EQ(values, (Texts{"false", "true"}));
    set->SetValue("[]");  // the set text cannot be typed
    EXPECT_EQ(set->GetValue(), "[a,c]");

    sample.Letters = {};
    EXPECT_EQ(set->GetValue(), "[]");
    sample.Digits = TSet<uint8_t>{3, 5};
    auto digits = EditorOf({&sample}, "Digits");
    EXPECT_EQ(digits->GetValue(), "[3,5]");
    // The elements come from the range of the element type, not from the current members: 4 is
    // listed although the set holds only 3 and 5, and the names start at 3, not 0.
    EXPECT_EQ(Names(SubEditors(*digits)), (Texts{"3", "4", "5"}));
}

TEST_F(SetAndClassEditorsTest, ElementChangeKeepsEachObjectsOtherElements) {
    TSample first(nullptr), second(nullptr);
    first.Letters = {leA};
    second.Letters = {leC};
    auto set = EditorOf({&first, &second}, "Letters");
    EXPECT_FALSE(set->AllEqual());
    TEditors elements = SubEditors(*set);
    EXPECT_TRUE(elements[1]->AllEqual());   // b in neither
    EXPECT_FALSE(elements[0]->AllEqual());  // a in one only

    // The change is applied to each object's own set: {a} becomes {a,b} and {c} becomes {b,c}.
    // Writing one common set to both would lose a or c. The text is accepted in any case.
    elements[1]->SetValue("TRUE");
    EXPECT_EQ(first.Letters, (TLetters{leA, leB}));
    EXPECT_EQ(second.Letters, (TLetters{leB, leC}));
    // One edit counts as one modification, however many objects it reaches.
    EXPECT_EQ(Designer.ModifiedCount, 1);
    EXPECT_TRUE(elements[1]->AllEqual());

    elements[0]->SetValue("false");
    EXPECT_EQ(first.Letters, (TLetters{leB}));
    EXPECT_EQ(second.Letters, (TLetters{leB, leC}));
    EXPECT_EQ(Designer.ModifiedCount, 2);

    TInstances entries = std::make_shared<TInstProp[]>(2);
    entries[0] = {&first, GetPropInfo(&first, "Letters")};
    entries[1] = {&second, GetPropInfo(&second, "Letters")};
    // Element 40 has no bit in a 32-bit mask, and shifting that far would be undefined in C++.
    // Such an element reads as false, and setting it leaves both sets alone.
    TSetElementProperty beyondBit31(&Designer, 40, 2, entries);
    beyondBit31.SetValue("true");
    EXPECT_EQ(beyondBit31.GetValue(), "false");
    EXPECT_EQ(first.Letters, (TLetters{leB}));
    EXPECT_EQ(second.Letters, (TLetters{leB, leC}));
}

TEST_F(SetAndClassEditorsTest, ElementEditorsOutliveTheirSetEditor) {
    TSample sample(nullptr);
    sample.Letters = {leB};
    TEditors elements;
    {
        auto set = EditorOf({&sample}, "Letters");
        // The set editor is destroyed at the end of this block, so the elements must hold the
        // shared entries themselves.
        elements = SubEditors(*set);
    }
    EXPECT_EQ(elements[1]->GetValue(), "true");
    elements[2]->SetValue("true");
    EXPECT_EQ(sample.Letters, (TLetters{leB, leC}));
}

// The element editors share the set editor's entry: one set anew after they were made is
// theirs too.
TEST_F(SetAndClassEditorsTest, ElementEditorsShareTheSetEditorsEntry) {
    TSample first(nullptr);
    TSample second(nullptr);
    first.Letters = {leA};
    second.Letters = {leB};
    auto set = EditorOf({&first}, "Letters");
    TEditors elements = SubEditors(*set);
    EXPECT_EQ(Values(elements), (Texts{"true", "false", "false"}));
    set->SetInstanceEntry(0, &second, GetPropInfo(&second, "Letters"));
    EXPECT_EQ(Values(elements), (Texts{"false", "true", "false"}));
    EXPECT_EQ(Values(SubEditors(*set)), (Texts{"false", "true", "false"}));
}

TEST_F(SetAndClassEditorsTest, ClassValueTextIsTheDeclaredType) {
    TSample sample(nullptr);
    auto editor = EditorOf({&sample}, "Gadget");
    EXPECT_EQ(editor->GetValue(), "(TGadget)");
    EXPECT_TRUE(SubEditors(*editor).empty());
    TFancyGadget fancy;
    sample.Gadget = &fancy;
    // The object is a TFancyGadget, yet the text still names the type the property was declared
    // with. Typed text is ignored and the reference stays.
    EXPECT_EQ(editor->GetValue(), "(TGadget)");
    editor->SetValue("anything");
    EXPECT_EQ(sample.Gadget, &fancy);
}

TEST_F(SetAndClassEditorsTest, ClassSubPropertiesAreThoseOfTheReferencedObjects) {
    TSample a(nullptr), b(nullptr);
    TGadget ga, gb;
    a.Gadget = &ga;
    b.Gadget = &gb;
    ga.Size = 3;
    auto editor = EditorOf({&a, &b}, "Gadget");
    TEditors subs = SubEditors(*editor);
    EXPECT_EQ(Names(subs), (Texts{"Label", "Size"}));  // no events
    ASSERT_EQ(subs[1]->InstanceCount(), 2);
    EXPECT_EQ(subs[1]->GetComponent(0), &ga);
    // With two objects selected, the value shown is that of the first, ga.
    EXPECT_EQ(subs[1]->GetValue(), "3");
    subs[1]->SetValue("9");
    // The write reached both gadgets, 9 + 9.
    EXPECT_EQ(ga.Size + gb.Size, 18);

    // An empty reference in any entry leaves nothing in common.
    b.Gadget = nullptr;
    // The same parent editor is asked again: the references are followed at each call, so the
    // emptied one is noticed without a new enumeration.
    EXPECT_TRUE(SubEditors(*editor).empty());
}

}  // namespace
