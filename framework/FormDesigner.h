#pragma once
// The designer interface that property editors report to and ask about event handlers.
#include <memory>
#include <string>

#include "core/Designer.h"
#include "core/Events.h"
#include "core/TypInfo.h"
#include "framework/Callbacks.h"
#include "framework/ComponentList.h"

// Method-type descriptions are the type descriptions of event types (kind tkMethod).
class TFormDesigner : public TDesigner {
public:
    // A handler named `name` fitting `methodType`; the empty method value when none is made
    // (an empty name included).
    virtual TMethod CreateMethod(const std::string& name, PTypeInfo methodType) = 0;
    // The handler name shown for a method value, the empty one included.
    virtual std::string GetMethodName(const TMethod& method) = 0;
    // Calls `proc` once for every handler name that fits `methodType`.
    virtual void GetMethods(PTypeInfo methodType, const TValueProc& proc) = 0;
    // A folder where the design may keep private files.
    virtual std::string GetPrivateDirectory() = 0;
    // Adds the currently selected objects to `list`.
    virtual void GetSelections(TComponentList& list) = 0;
    virtual bool MethodExists(const std::string& name) = 0;
    virtual void RenameMethod(const std::string& curName, const std::string& newName) = 0;
    virtual void SelectComponent(TPersistent* instance) = 0;
    // Makes `list` the selection; the designer takes it over.
    virtual void SetSelections(std::unique_ptr<TComponentList> list) = 0;
    virtual void ShowMethod(const std::string& name) = 0;
    // Calls `proc` once for the name of every component of the design whose class is that
    // of `classType` (a class-kind type description) or a descendant.
    virtual void GetComponentNames(PTypeInfo classType, const TValueProc& proc) = 0;
    // The component of the design named `name`, or null.
    virtual TComponent* GetComponent(const std::string& name) = 0;
    // The object of the design named `name` (components and their sub-objects), or null.
    virtual TPersistent* GetObject(const std::string& name) = 0;
    virtual std::string GetObjectName(TPersistent* instance) = 0;
    virtual void GetObjectNames(PTypeInfo classType, const TValueProc& proc) = 0;
    // The name of `component`; empty for an unnamed component or an object that is none.
    virtual std::string GetComponentName(TPersistent* component) = 0;
    // A component name beginning with `baseName` that no component of the design has yet.
    virtual std::string UniqueName(const std::string& baseName) = 0;
    // Whether the handler of `method` belongs to an ancestor of the design.
    virtual bool IsInheritedMethod(const TMethod& method) = 0;
    // Creates a component of class `componentClass` inside `parent` at the given bounds.
    virtual TComponent* CreateComponent(const TClass* componentClass, TComponent* parent, int left, int top, int width,
                                        int height) = 0;
    // Whether properties of the design may refer to `component`.
    virtual bool IsComponentLinkable(TComponent* component) = 0;
    virtual void MakeComponentLinkable(TComponent* component) = 0;
    // Gives property `prop` of `instance` back the value it has in the ancestor design.
    virtual void Revert(TPersistent* instance, PPropInfo prop) = 0;
    virtual bool CanPaste() = 0;
    virtual void CopySelection() = 0;
    virtual void CutSelection() = 0;
    virtual void PasteSelection() = 0;
    virtual void DeleteSelection() = 0;
    virtual void SelectAll() = 0;
};
