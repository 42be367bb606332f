/*
 * Stands in for the form designer in tests, so that an editor can run with no form on screen.
 * CreateMethod, GetMethodName, GetMethods and MethodExists all work on the one Handlers table,
 * which a test may also fill by hand before it starts. The logged calls append to Calls in the
 * order they arrive, so a test can check sequence as well as content. The remaining overrides do
 * nothing or give a fixed answer.
 */
#pragma once
// A designer that records the calls editors make and answers from a small table of named
// handlers.
#include <map>
#include <string>
#include <vector>

#include "core/TextCase.h"
#include "framework/DsgnIntf.h"

class TRecordingDesigner : public TFormDesigner {
public:
    // Every call with its arguments, such as "RenameMethod(A,B)"; Modified counts apart.
    std::vector<std::string> Calls;
    int ModifiedCount = 0;
    // Handlers by name; CreateMethod adds one for a new name.
    std::map<std::string, TMethod> Handlers;
    // Names that GetComponentName gives instead of the component's own.
    std::map<const TPersistent*, std::string> ComponentNames;
    bool InheritedMethods = false;

    // A method value with a distinct code for each number.
    static TMethod Handler(int number) {
        // Only the addresses count; the bytes are never read. The array is static so that the same
        // number gives the same address on each call, and number must stay within 0 to 63.
        static char codes[64];
        return TMethod{&codes[number], nullptr};
    }

    void Notification(TComponent*, TOperation) override { Calls.push_back("Notification"); }
    void Modified() override { ++ModifiedCount; }
    void PaintGrid() override { Calls.push_back("PaintGrid"); }
    void ValidateRename(TComponent*, const std::string&, const std::string&) override {
        Calls.push_back("ValidateRename");
    }
    bool IsDesignMsg(TComponent*, uint32_t) override { return false; }

    TMethod CreateMethod(const std::string& name, PTypeInfo methodType) override {
        // The call is logged before the name is looked at, so an empty name shows up in Calls too.
        // The type's name is read here, so methodType must not be null.
        Calls.push_back("CreateMethod(" + name + "," + methodType->Name + ")");
        if (name.empty()) return {};
        // The number is worked out before the insertion: with two handlers in the table a new name
        // gets Handler(3). A name already present keeps its method, as try_emplace leaves an
        // existing entry alone. Names differing only in case are separate entries here, although
        // MethodExists treats them as one.
        auto [it, added] = Handlers.try_emplace(name, Handler(static_cast<int>(Handlers.size()) + 1));
        return it->second;
    }
    std::string GetMethodName(const TMethod& method) override {
        // If two names hold the same method, the first in the map's order wins.
        for (const auto& [name, m] : Handlers)
            if (m == method) return name;
        return {};
    }
    void GetMethods(PTypeInfo, const TValueProc& proc) override {
        // The type is ignored: each name is passed on, in the map's sorted order.
        for (const auto& entry : Handlers) proc(entry.first);
    }
    std::string GetPrivateDirectory() override { return {}; }
    void GetSelections(TComponentList&) override {}
    bool MethodExists(const std::string& name) override {
        for (const auto& entry : Handlers)
            if (SameText(entry.first, name)) return true;
        return false;
    }
    void RenameMethod(const std::string& curName, const std::string& newName) override {
        // Only logged: Handlers keeps the old name, so a later GetMethodName still answers with
        // curName.
        Calls.push_back("RenameMethod(" + curName + "," + newName + ")");
    }
    void SelectComponent(TPersistent*) override {}
    void SetSelections(std::unique_ptr<TComponentList>) override {}
    void ShowMethod(const std::string& name) override { Calls.push_back("ShowMethod(" + name + ")"); }
    void GetComponentNames(PTypeInfo, const TValueProc&) override {}
    TComponent* GetComponent(const std::string&) override { return nullptr; }
    TPersistent* GetObject(const std::string&) override { return nullptr; }
    std::string GetObjectName(TPersistent*) override { return {}; }
    void GetObjectNames(PTypeInfo, const TValueProc&) override {}
    std::string GetComponentName(TPersistent* component) override {
        // The table is searched by address first, so a test can name an object that is no
        // component. Without an entry, null and non-components both give an empty string.
        if (auto it = ComponentNames.find(component); it != ComponentNames.end()) return it->second;
        auto* c = dynamic_cast<TComponent*>(component);
        return c != nullptr ? c->GetName() : std::string();
    }
    std::string UniqueName(const std::string& baseName) override { return baseName + "1"; }
    bool IsInheritedMethod(const TMethod&) override { return InheritedMethods; }
    TComponent* CreateComponent(const TClass*, TComponent*, int, int, int, int) override { return nullptr; }
    bool IsComponentLinkable(TComponent*) override { return false; }
    void MakeComponentLinkable(TComponent*) override {}
    void Revert(TPersistent*, PPropInfo) override {}
    bool CanPaste() override { return false; }
    void CopySelection() override {}
    void CutSelection() override {}
    void PasteSelection() override {}
    void DeleteSelection() override {}
    void SelectAll() override {}
};
