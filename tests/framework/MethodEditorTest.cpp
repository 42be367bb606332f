/*
 * Checks the editor of event properties: the handler name it shows, what SetValue does with a new
 * name, and how Edit opens or creates a handler. The recording designer maps handler names to
 * numbered method values and logs each request as text. The tests compare that log with the
 * methods stored in the samples and with ModifiedCount, which tells a written property from a mere
 * rename or display. SetUp provides two known handlers and two named samples.
 */
#include "FrameworkFixture.h"

namespace {

using Calls = std::vector<std::string>;

class MethodEditorTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Assigning the whole map also drops handlers added earlier, which SetValuePaths relies on
        // when it calls SetUp again for each row.
        Designer.Handlers = {{"Button1Click", TRecordingDesigner::Handler(1)},
                             {"OtherClick", TRecordingDesigner::Handler(2)}};
        // Edit builds new handler names from the component name, so unnamed samples would make it
        // throw.
        First.SetName("Button1");
        Second.SetName("Button2");
    }
    TSample First{nullptr}, Second{nullptr};
};

TEST_F(MethodEditorTest, AllEqualComparesCodeAndData) {
    First.OnClick.Method = Second.OnClick.Method = TRecordingDesigner::Handler(1);
    EXPECT_TRUE(EditorOf({&First, &Second}, "OnClick")->AllEqual());
    // The code part stays the same and only the object it is bound to changes, which is enough to
    // make the events differ.
    Second.OnClick.Method.Data = &Second;
    EXPECT_FALSE(EditorOf({&First, &Second}, "OnClick")->AllEqual());
}

TEST_F(MethodEditorTest, ValueAndValuesComeFromTheDesigner) {
    // Only the method value is stored; the editor has to ask the designer for its name, here
    // "OtherClick" for handler 2.
    First.OnClick.Method = TRecordingDesigner::Handler(2);
    auto editor = EditorOf({&First}, "OnClick");
    EXPECT_EQ(editor->GetValue(), "OtherClick");
    std::vector<std::string> names;
    editor->GetValues([&](const std::string& n) { names.push_back(n); });
    EXPECT_EQ(names, (std::vector<std::string>{"Button1Click", "OtherClick"}));
    EXPECT_EQ(EditorOf({&Second}, "OnClick")->GetValue(), "");
}

TEST_F(MethodEditorTest, SetValuePaths) {
    struct Case {
        int current;  // handler number, 0 for none
        std::string text;
        Calls calls;
        int written;  // handler number written to both objects, -1 for no write
    };
    const Case cases[] = {
        // The current name in other letter case, or a new name, renames without writing.
        {1, "BUTTON1CLICK", {"RenameMethod(Button1Click,BUTTON1CLICK)"}, -1},
        {1, "NewName", {"RenameMethod(Button1Click,NewName)"}, -1},
        // Another existing handler is written as CreateMethod gives it, and not shown.
        {1, "OtherClick", {"CreateMethod(OtherClick,TNotifyEvent)"}, 2},
        // Clearing writes the empty method value.
        {1, "", {"CreateMethod(,TNotifyEvent)"}, 0},
        // Without a current handler a new name is created, written and shown.
        {0, "Fresh", {"CreateMethod(Fresh,TNotifyEvent)", "ShowMethod(Fresh)"}, 3},
        {0, "OtherClick", {"CreateMethod(OtherClick,TNotifyEvent)"}, 2},
    };
    for (const Case& c : cases) {
        // Brings the handler map back to its two entries, since a row may rename or add one. That
        // is also why the created "Fresh" is expected as handler 3.
        SetUp();
        // SetUp does not reset the call log or the counter, so both are cleared by hand.
        Designer.Calls.clear();
        Designer.ModifiedCount = 0;
        const TMethod current = c.current != 0 ? TRecordingDesigner::Handler(c.current) : TMethod{};
        First.OnClick.Method = Second.OnClick.Method = current;
        EditorOf({&First, &Second}, "OnClick")->SetValue(c.text);
        EXPECT_EQ(Designer.Calls, c.calls) << c.text;
        // For a row with current 1, written -1 expects handler 1 still in place, 0 expects an
        // empty method, and 2 expects handler 2.
        const TMethod expected = c.written < 0    ? current
                                 : c.written == 0 ? TMethod{}
                                                  : TRecordingDesigner::Handler(c.written);
        EXPECT_EQ(First.OnClick.Method, expected) << c.text;
        EXPECT_EQ(Second.OnClick.Method, expected) << c.text;
        // A rename leaves the properties alone and reports no change; a write to both objects
        // reports exactly one.
        EXPECT_EQ(Designer.ModifiedCount, c.written < 0 ? 0 : 1) << c.text;
    }
}

TEST_F(MethodEditorTest, EditShowsOrCreatesTheHandler) {
    First.OnClick.Method = TRecordingDesigner::Handler(1);
    // The handler exists, so it is only shown and nothing is written.
    EditorOf({&First}, "OnClick")->Edit();
    EXPECT_EQ(Designer.Calls, (Calls{"ShowMethod(Button1Click)"}));
    EXPECT_EQ(Designer.ModifiedCount, 0);

    Designer.Calls.clear();
    // With this set, the same existing handler goes through CreateMethod before it is shown, and
    // the property is written, which brings the count to 1.
    Designer.InheritedMethods = true;
    EditorOf({&First}, "OnClick")->Edit();
    EXPECT_EQ(Designer.Calls, (Calls{"CreateMethod(Button1Click,TNotifyEvent)", "ShowMethod(Button1Click)"}));
    EXPECT_EQ(Designer.ModifiedCount, 1);

    Designer.Calls.clear();
    // Without a handler the name is made from the component name and the event name without its
    // "On": "Button2" and "Change".
    EditorOf({&Second}, "OnChange")->Edit();
    EXPECT_EQ(Designer.Calls, (Calls{"CreateMethod(Button2Change,TNotifyEvent)", "ShowMethod(Button2Change)"}));
    EXPECT_EQ(GetMethodProp(&Second, GetPropInfo(&Second, "OnChange")), Designer.Handlers["Button2Change"]);
}

TEST_F(MethodEditorTest, DefaultMethodNames) {
    // The root's handlers start with "Form" and not with the component's own name, "Button1".
    Designer.Root = &First;
    // Characters that cannot stand in an identifier are dropped: "Grid1.Cell[2]" becomes
    // "Grid1Cell2", and "Click" follows.
    Designer.ComponentNames[&Second] = "Grid1.Cell[2]";
    TGadget gadget;
    const std::tuple<TPersistent*, const char*, const char*> table[] = {
        {&First, "OnClick", "FormClick"},
        {&Second, "OnClick", "Grid1Cell2Click"},
        {&gadget, "OnPing", ""},
    };
    for (const auto& [object, event, name] : table) {
        auto editor = Make<TMethodProperty>({object}, event);
        auto& method = static_cast<TMethodProperty&>(*editor);
        // An empty name in the table marks a row that must throw, so it skips this comparison and
        // goes to the try block.
        if (*name != '\0') {
            EXPECT_EQ(method.GetDefaultMethodName(), name);
            continue;
        }
        try {
            method.GetDefaultMethodName();
            ADD_FAILURE() << "no exception";
        } catch (const EPropertyError& e) {
            EXPECT_EQ(e.Message, "Cannot create a default method name for an unnamed component");
        }
    }
}

TEST_F(MethodEditorTest, EditOnUnnamedComponentWritesNothing) {
    TSample unnamed(nullptr);
    auto editor = EditorOf({&unnamed}, "OnClick");
    EXPECT_THROW(editor->Edit(), EPropertyError);
    // The name is worked out before the designer is asked for anything, so the failure leaves no
    // half-made handler behind.
    EXPECT_TRUE(Designer.Calls.empty());
    EXPECT_TRUE(unnamed.OnClick.Method.IsEmpty());
}

TEST_F(MethodEditorTest, StripEventPrefix) {
    // An event editor whose event name the test chooses.
    struct TNamed : TMethodProperty {
        using TMethodProperty::TMethodProperty;
        std::string Name;
        std::string GetName() override { return Name; }
    };
    // The one object slot is never filled; this works because GetName is overridden and the test
    // calls nothing that needs the object.
    TNamed editor(&Designer, 1);
    // The prefix is matched without regard to case and only at the start. "On" alone leaves an
    // empty text, and "O" is too short to match.
    const std::pair<const char*, const char*> table[] = {
        {"OnClick", "Click"}, {"onchange", "change"}, {"Change", "Change"}, {"On", ""}, {"O", "O"}, {"NoOn", "NoOn"}};
    for (const auto& [name, stripped] : table) {
        editor.Name = name;
        EXPECT_EQ(editor.StripEventPrefix(), stripped) << name;
    }
}

}  // namespace
