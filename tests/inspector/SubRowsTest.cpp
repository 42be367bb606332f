// Sub-rows are built when their row first opens: the signs, the accessible states, the filter
// and editors' errors must come out as if they had been built with the row.
#include <algorithm>

#include "InspectorFixture.h"
#include "windowing/Drawing.h"
#include "windowing/Windows.h"

namespace {
// The gadget's sub-properties cannot be listed while Failing is set.
class TFailingGadgetProperty : public TClassProperty {
    OI_PROPERTY_EDITOR(TFailingGadgetProperty, TClassProperty)
public:
    void GetProperties(const TEditorProc& proc) override {
        if (Failing) throw EPropertyError("no parts");
        TClassProperty::GetProperties(proc);
    }
    static inline bool Failing = false;
};

class SubRowsTest : public InspectorTest {
protected:
    void SetUp() override {
        InspectorTest::SetUp();
        Inspector->KeepEnumerationOrder = true;
        Sample.Gadget = &Gadget;
        Sample.Widget = &Widget;
    }
    void Inspect() {
        Inspector->InspectComponent(&Sample);
        UiDriver::ProcessMessages();
    }
    TPropObject* Row(const std::string& name) {
        const int index = IndexOf(Grid(), name);
        return index < 0 ? nullptr : Grid().RowAt(index);
    }
    // Pixels of the place of the plus or minus sign, in the row's name cell, that differ from
    // the grid's face.
    int SignInk(const std::string& name) {
        const int row = IndexOf(Grid(), name);
        CellPoint(0, row);
        UiDriver::ProcessMessages();
        const RECT r = Grid().CellRect(0, row);
        const int left = r.left + Grid().RowAt(row)->Indent + 2;
        HDC dc = GetDC(GridWindow());
        int ink = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = left; x < left + Grid().ImageWidth(); ++x) ink += GetPixel(dc, x, y) != ColorToRGB(clBtnFace);
        ReleaseDC(GridWindow(), dc);
        return ink;
    }
    AccessibleInfo NameCell(const std::string& name) {
        AccessibleInfo info;
        Grid().GetAccessibleObject().Describe(GridWindow(), IndexOf(Grid(), name) * 2 + 1, info);
        return info;
    }

    TSample Sample{nullptr};
    TGadget Gadget;
    TWidget Widget;
};
}  // namespace

TEST_F(SubRowsTest, SignsShowExactlyWhereSubRowsWouldBeWithoutBuildingThem) {
    Inspect();
    const struct {
        const char* name;
        bool sub;
    } cases[] = {{"Gadget", true},   {"FixedGadget", true}, {"Letters", true},
                 {"Digits", true},   {"Widget", false},  // an object whose class has no properties
                 {"Percent", false}, {"Caption", false}};
    for (const auto& c : cases) {
        TPropObject* row = Row(c.name);
        ASSERT_NE(row, nullptr) << c.name;
        EXPECT_EQ(row->HasSubRows(), c.sub) << c.name;
        EXPECT_EQ(SignInk(c.name) > 0, c.sub) << c.name;
        EXPECT_EQ((NameCell(c.name).state & STATE_SYSTEM_EXPANDABLE) != 0, c.sub) << c.name;
    }
    // Drawn, described and asked, and still nothing built.
    for (int i = 0; i < Grid().Rows().Count(); ++i) EXPECT_EQ(Grid().Rows().Items(i)->SubRows.Count(), 0);

    Sample.Gadget = nullptr;
    Inspect();
    for (const char* name : {"Gadget", "FixedGadget"}) {
        EXPECT_FALSE(Row(name)->HasSubRows()) << name;
        EXPECT_EQ(SignInk(name), 0) << name;
        EXPECT_EQ(NameCell(name).state & STATE_SYSTEM_EXPANDABLE, 0u) << name;
    }
    const int shown = Grid().VisibleRows().Count();
    ClickRow("Gadget", 0, 3);
    EXPECT_FALSE(Row("Gadget")->Expanded);
    EXPECT_EQ(Grid().VisibleRows().Count(), shown);
}

TEST_F(SubRowsTest, OpeningBuildsTheSubRowsFromTheValuesAsTheyAreThen) {
    Inspect();
    // Changed while the row was never open: the object itself replaced, and a set element.
    TGadget replacement;
    replacement.Size = 42;
    replacement.Label = "new";
    Sample.Gadget = &replacement;
    Sample.Letters.Include(leB);
    Inspector->RefreshValues();
    ClickRow("Gadget", 0, 3);
    ClickRow("Letters", 0, 3);
    ASSERT_TRUE(Row("Gadget")->Expanded);
    ASSERT_TRUE(Row("Letters")->Expanded);
    const int gadget = IndexOf(Grid(), "Gadget");
    EXPECT_EQ(Grid().RowAt(gadget + 1)->Name, "Label");
    EXPECT_EQ(Grid().RowAt(gadget + 1)->ValueText, "new");
    EXPECT_EQ(Grid().RowAt(gadget + 2)->Name, "Size");
    EXPECT_EQ(Grid().RowAt(gadget + 2)->ValueText, "42");
    EXPECT_EQ(Grid().RowAt(gadget + 2)->Indent, TPropObject::IndentStep);
    const int letters = IndexOf(Grid(), "Letters");
    EXPECT_EQ(Grid().GetRowCount(), Grid().VisibleRows().Count());
    const char* elements[] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i) {
        TPropObject* element = Grid().RowAt(letters + 1 + i);
        EXPECT_EQ(element->Name, elements[i]);
        EXPECT_TRUE(element->IsBoolean);
        EXPECT_EQ(element->IsTrue(), i == 1) << elements[i];
    }
    // Closed, changed and opened again: the same rows, refreshed.
    TPropObject* size = Grid().RowAt(gadget + 2);
    ClickRow("Gadget", 0, 3);
    replacement.Size = 43;
    ClickRow("Gadget", 0, 3);
    EXPECT_EQ(Grid().RowAt(gadget + 2), size);
    EXPECT_EQ(size->ValueText, "43");
}

TEST_F(SubRowsTest, AFilterIsAskedOnceForEachSubPropertyAndDecidesTheSign) {
    std::vector<std::string> asked;
    struct TFilter : TObject {
        std::vector<std::string>* Asked;
        void Filter(TPersistent*, TPropertyEditor* editor, std::string& text, bool& accept) {
            if (editor == nullptr) return;
            Asked->push_back(text);
            accept = text != "Size" && text != "Label";
        }
    } filter;
    filter.Asked = &asked;
    Inspector->OnFilterProperty = TPropertyFilterEvent::Bind<&TFilter::Filter>(&filter);
    Inspect();
    const auto asks = [&](const std::string& name) { return std::count(asked.begin(), asked.end(), name); };
    // Every sub-property of the gadget is refused, so it has none to open.
    EXPECT_FALSE(Row("Gadget")->HasSubRows());
    EXPECT_FALSE(Row("FixedGadget")->HasSubRows());
    EXPECT_EQ(SignInk("Gadget"), 0);
    EXPECT_GT(SignInk("Letters"), 0);
    for (int i = 0; i < 2; ++i) {
        ClickRow("Gadget", 0, 3);
        ClickRow("Letters", 0, 3);
    }
    ClickRow("Letters", 0, 3);
    EXPECT_FALSE(Row("Gadget")->Expanded);
    EXPECT_TRUE(Row("Letters")->Expanded);
    // Once for each of the two rows that hold the gadget.
    EXPECT_EQ(asks("Size"), 2);
    EXPECT_EQ(asks("Label"), 2);
    EXPECT_EQ(asks("a"), 1);
    EXPECT_EQ(asks("c"), 1);
    EXPECT_EQ(asks("Letters"), 1);
}

TEST_F(SubRowsTest, AnErrorWhileOpeningIsShownAndTheRowOpensOnceItIsGone) {
    RegisterPropertyEditor(TGadget::StaticClass().ClassInfo(), nullptr, "",
                           TFailingGadgetProperty::StaticEditorClass());
    TFailingGadgetProperty::Failing = true;
    Inspect();
    // The editor cannot tell, so the sign stays for the user to try.
    EXPECT_GT(SignInk("Gadget"), 0);
    const auto before = Names(Grid());
    ClickRow("Gadget", 0, 3);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0], "no parts.");
    EXPECT_FALSE(Row("Gadget")->Expanded);
    EXPECT_EQ(Names(Grid()), before);
    EXPECT_EQ(Row("Gadget")->SubRows.Count(), 0);

    TFailingGadgetProperty::Failing = false;
    ClickRow("Gadget", 0, 3);
    EXPECT_TRUE(Row("Gadget")->Expanded);
    EXPECT_EQ(Row("Gadget")->SubRows.Count(), 2);
    EXPECT_EQ(Names(Grid()).size(), before.size() + 2);
}
