#pragma once
// The fixture of the framework's tests: empty registries, a recording designer and helpers
// that enumerate a selection or make one editor for chosen objects.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "RecordingDesigner.h"
#include "TestClasses.h"
#include "framework/DsgnIntf.h"

using TEditors = std::vector<std::unique_ptr<TPropertyEditor>>;

class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override { ClearEditorRegistries(); }
    void TearDown() override { ClearEditorRegistries(); }

    // The editors that the enumeration hands out for `objects`.
    TEditors Enumerate(std::initializer_list<TPersistent*> objects, TypeKindSet kinds = tkAny) {
        TComponentList selection;
        for (TPersistent* o : objects) selection.Add(o);
        TEditors editors;
        EnumerateCommonProperties(&selection, kinds, &Designer,
                                  [&](std::unique_ptr<TPropertyEditor> e) { editors.push_back(std::move(e)); });
        return editors;
    }

    static std::vector<std::string> Names(const TEditors& editors) {
        std::vector<std::string> names;
        for (const auto& e : editors) names.push_back(e->GetName());
        return names;
    }

    // The enumerated editor of property `name`, or null.
    std::unique_ptr<TPropertyEditor> EditorOf(std::initializer_list<TPersistent*> objects, const std::string& name) {
        for (auto& e : Enumerate(objects))
            if (e->GetName() == name) return std::move(e);
        return nullptr;
    }

    // An editor of class `E` for property `name` of `objects`, made directly.
    template <class E>
    std::unique_ptr<TPropertyEditor> Make(std::initializer_list<TPersistent*> objects, const std::string& name) {
        auto editor = E::StaticEditorClass()->Create(&Designer, static_cast<int>(objects.size()));
        int i = 0;
        for (TPersistent* o : objects) editor->SetInstanceEntry(i++, o, GetPropInfo(o, name));
        editor->Initialize();
        return editor;
    }

    TRecordingDesigner Designer;
};
