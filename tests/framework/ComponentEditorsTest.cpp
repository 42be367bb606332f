/*
 * Checks which event a component editor opens and how a subclass can step into that choice.
 * TDefaultEditor passes the component's property editors one at a time to ExamineProperty and then
 * edits the event it settled on; the resulting designer calls are read from Designer.Calls. The
 * base component editor and the custom module are checked to do nothing.
 */
#include "FrameworkFixture.h"

#include "framework/CustomModule.h"

namespace {

// Takes the editor of property "Name" over and ends the examination.
class TNameGrabber : public TDefaultEditor {
    OI_COMPONENT_EDITOR(TNameGrabber, TDefaultEditor)
public:
    std::unique_ptr<TPropertyEditor> Grabbed;
    int Examined = 0;

protected:
    // The editor comes by reference so that an override can move it out and keep it beyond the
    // examination.
    void ExamineProperty(std::unique_ptr<TPropertyEditor>& editor, bool& goOn) override {
        ++Examined;
        if (editor->GetName() != "Name") return;
        Grabbed = std::move(editor);
        goOn = false;
    }
};

using ComponentEditorsTest = FrameworkTest;

TEST_F(ComponentEditorsTest, DefaultEditorEditsTheMostTellingEvent) {
    TChangeClickEnter changeClickEnter(nullptr);
    TClickEnter clickEnter(nullptr);
    TEnterExit enterExit(nullptr);
    TChangeCreate changeCreate(nullptr);
    // The rows rank the events: Create wins over Change, Change over Click and Enter, and Click
    // over Enter.
    const std::pair<TComponent*, const char*> table[] = {
        {&changeClickEnter, "ShowMethod(CompChange)"},
        {&clickEnter, "ShowMethod(CompClick)"},
        {&enterExit, "ShowMethod(CompEnter)"},
        {&changeCreate, "ShowMethod(CompCreate)"},
    };
    for (const auto& [component, shown] : table) {
        component->SetName("Comp");
        // The designer is shared by all rows, so calls of the previous row would spoil the count
        // below.
        Designer.Calls.clear();
        auto editor = TDefaultEditor::StaticEditorClass()->Create(component, &Designer);
        editor->Edit();
        // No handler is set yet, so one call creates it and the next shows it; only the second is
        // compared.
        ASSERT_EQ(Designer.Calls.size(), 2u) << component->ClassName();
        EXPECT_EQ(Designer.Calls[1], shown) << component->ClassName();
    }
}

TEST_F(ComponentEditorsTest, WithoutEventsNothingIsEdited) {
    TOther other(nullptr);
    other.SetName("Plain");
    TDefaultEditor editor(&other, &Designer);
    editor.Edit();
    EXPECT_TRUE(Designer.Calls.empty());
    EXPECT_EQ(Designer.ModifiedCount, 0);
}

TEST_F(ComponentEditorsTest, ErrorsOfTheChosenEditorPass) {
    TChangeClickEnter unnamed(nullptr);
    TDefaultEditor editor(&unnamed, &Designer);
    // The event is found, but its editor cannot form a handler name without a component name, and
    // Edit lets that exception through.
    EXPECT_THROW(editor.Edit(), EPropertyError);
}

TEST_F(ComponentEditorsTest, OverrideTakesEditorsOverAndStops) {
    TSample sample(nullptr);
    sample.SetName("Sample1");
    TNameGrabber grabber(&sample, &Designer);
    grabber.Edit();
    ASSERT_NE(grabber.Grabbed, nullptr);
    EXPECT_EQ(grabber.Grabbed->GetValue(), "Sample1");
    EXPECT_TRUE(Designer.Calls.empty());  // no event edited after the stop
    // The eleven properties before "Name" in alphabetical order (Caption to Lower), then
    // Name itself; none after it.
    EXPECT_EQ(grabber.Examined, 12);
}

TEST_F(ComponentEditorsTest, BaseComponentEditorAndCustomModuleDoNothing) {
    TSample sample(nullptr);
    TComponentEditor editor(&sample, &Designer);
    EXPECT_EQ(editor.GetCommandCount(), 0);
    EXPECT_EQ(editor.GetCommandText(0), "");
    editor.Edit();
    EXPECT_EQ(editor.Component(), &sample);
    EXPECT_TRUE(Designer.Calls.empty());

    TCustomModule module(&sample);
    EXPECT_EQ(module.Root(), &sample);
    EXPECT_TRUE(module.GetAttributes().Empty());
    EXPECT_EQ(module.GetVerbCount(), 0);
    EXPECT_EQ(module.GetVerb(0), "");
}

}  // namespace
