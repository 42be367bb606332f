#pragma once
// The run-time designer: inspected objects are live, so there is no form to design and no
// handler code to manage. Every answer is fixed and inert; only Modified has an effect.
#include <memory>
#include <string>

#include "framework/FormDesigner.h"

class TObjectInspector;

class TCustomDesigner : public TFormDesigner {
public:
    // Has the inspector re-read the shown values, when there is one.
    void Modified() override;

    void Notification(TComponent* component, TOperation operation) override;
    void PaintGrid() override;
    void ValidateRename(TComponent* component, const std::string& curName, const std::string& newName) override;
    bool IsDesignMsg(TComponent* sender, uint32_t message) override;

    TMethod CreateMethod(const std::string& name, PTypeInfo methodType) override;
    // "还没做" for every method value, the empty one included.
    std::string GetMethodName(const TMethod& method) override;
    void GetMethods(PTypeInfo methodType, const TValueProc& proc) override;
    std::string GetPrivateDirectory() override;
    void GetSelections(TComponentList& list) override;
    bool MethodExists(const std::string& name) override;
    void RenameMethod(const std::string& curName, const std::string& newName) override;
    void SelectComponent(TPersistent* instance) override;
    void SetSelections(std::unique_ptr<TComponentList> list) override;
    void ShowMethod(const std::string& name) override;
    void GetComponentNames(PTypeInfo classType, const TValueProc& proc) override;
    TComponent* GetComponent(const std::string& name) override;
    TPersistent* GetObject(const std::string& name) override;
    std::string GetObjectName(TPersistent* instance) override;
    void GetObjectNames(PTypeInfo classType, const TValueProc& proc) override;
    // The name of a component; empty for any other object.
    std::string GetComponentName(TPersistent* component) override;
    std::string UniqueName(const std::string& baseName) override;
    bool IsInheritedMethod(const TMethod& method) override;
    TComponent* CreateComponent(const TClass* componentClass, TComponent* parent, int left, int top, int width,
                                int height) override;
    bool IsComponentLinkable(TComponent* component) override;
    void MakeComponentLinkable(TComponent* component) override;
    void Revert(TPersistent* instance, PPropInfo prop) override;
    bool CanPaste() override;
    void CopySelection() override;
    void CutSelection() override;
    void PasteSelection() override;
    void DeleteSelection() override;
    void SelectAll() override;

    // The inspector that owns this designer; not owned.
    TObjectInspector* Inspector = nullptr;
};
