/*
 * Reads and writes event properties through their property editors, with a plain TCustomDesigner
 * as designer, and checks that such a designer shows one fixed text, lists no handlers and lets an
 * event only be cleared. Each test sets handlers on its objects, fetches an editor through
 * EventEditor and then compares the handlers on the objects themselves. The editor registries are
 * shared by the whole program, so they are emptied around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TestClasses.h"
#include "framework/DsgnIntf.h"
#include "inspector/ObjInsp.h"

namespace {
class RuntimeDesigner : public ::testing::Test {
protected:
    void SetUp() override { ClearEditorRegistries(); }
    void TearDown() override { ClearEditorRegistries(); }

    // Enumerates the events common to all the objects and keeps the editor with the wanted name;
    // the others are destroyed as the callback returns. The result is null if no common event has
    // that name, so callers must ask for one that exists.
    std::unique_ptr<TPropertyEditor> EventEditor(std::initializer_list<TPersistent*> objects, const std::string& name) {
        TComponentList selection;
        for (TPersistent* o : objects) selection.Add(o);
        std::unique_ptr<TPropertyEditor> found;
        EnumerateCommonProperties(&selection, tkMethods, &Designer, [&](std::unique_ptr<TPropertyEditor> e) {
            if (e->GetName() == name) found = std::move(e);
        });
        return found;
    }

    static TNotifyEvent Handler() {
        // Static, so that each call takes the same address and two results of Handler compare
        // equal. It is data, not a function: the event may be compared but never raised.
        static char code;
        TNotifyEvent event;
        event.Method = TMethod{&code, nullptr};
        return event;
    }

    TCustomDesigner Designer;
};
}  // namespace

TEST_F(RuntimeDesigner, EveryEventShowsNotDoneAndOffersNoHandlers) {
    TSample a(nullptr);
    a.OnClick = Handler();
    EXPECT_EQ(EventEditor({&a}, "OnClick")->GetValue(), "还没做");
    EXPECT_EQ(EventEditor({&a}, "OnChange")->GetValue(), "还没做");
    int values = 0;
    EventEditor({&a}, "OnClick")->GetValues([&](const std::string&) { ++values; });
    EXPECT_EQ(values, 0);
    // Edit only shows the existing handler, which does nothing.
    EventEditor({&a}, "OnClick")->Edit();
    EXPECT_EQ(a.OnClick, Handler());
}

TEST_F(RuntimeDesigner, ClearingAnEventRemovesTheHandlerFromEverySelectedObject) {
    TSample a(nullptr), b(nullptr);
    a.OnClick = Handler();
    b.OnClick = Handler();
    // A typed name and the shown text itself change nothing.
    for (const char* text : {"Button1Click", "还没做"}) {
        EventEditor({&a, &b}, "OnClick")->SetValue(text);
        EXPECT_EQ(a.OnClick, Handler()) << text;
        EXPECT_EQ(b.OnClick, Handler()) << text;
    }
    // One write through the shared editor has to reach both objects.
    EventEditor({&a, &b}, "OnClick")->SetValue("");
    EXPECT_FALSE(a.OnClick);
    EXPECT_FALSE(b.OnClick);
}

TEST_F(RuntimeDesigner, InertAnswers) {
    TSample sample(nullptr);
    sample.SetName("Sample1");
    TGadget gadget;
    EXPECT_EQ(Designer.GetComponentName(&sample), "Sample1");
    EXPECT_EQ(Designer.GetComponentName(&gadget), "");
    EXPECT_EQ(Designer.CreateMethod("Sample1Click", TypeInfo_TNotifyEvent()), TMethod{});
    EXPECT_FALSE(Designer.MethodExists("Sample1Click"));
    EXPECT_FALSE(Designer.IsInheritedMethod(Handler().Method));
    // Even an unassigned method gets the fixed text, so the text does not tell whether a handler
    // is set.
    EXPECT_EQ(Designer.GetMethodName(TMethod{}), "还没做");
    EXPECT_EQ(Designer.Root, nullptr);
    EXPECT_EQ(Designer.GetComponent("Sample1"), nullptr);
    EXPECT_FALSE(Designer.CanPaste());
    // Without an inspector a change reaches nobody.
    Designer.Modified();
}
