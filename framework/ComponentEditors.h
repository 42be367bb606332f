#pragma once
// Component editors: an editor for one component as a whole, with a default action and a
// numbered list of commands.
#include <memory>
#include <string>

#include "core/Component.h"
#include "framework/EditorRegistry.h"
#include "framework/FormDesigner.h"
#include "framework/PropertyEditor.h"

// Declares a component editor class that keeps its parent's constructors.
#define OI_COMPONENT_EDITOR(Name, Parent)                                      \
    OI_EDITOR_CLASS_INFO(Name, Parent, TComponentEditorClassInfo, EditorClass) \
public:                                                                        \
    using Parent::Parent;                                                      \
                                                                               \
private:

class TComponentEditor : public TObject {
public:
    static const TClass& StaticClass();
    const TClass* ClassType() const override { return &StaticClass(); }
    static TComponentEditorClass StaticEditorClass();
    virtual TComponentEditorClass EditorClass() const { return StaticEditorClass(); }

    TComponentEditor(TComponent* component, TFormDesigner* designer);
    TComponentEditor(const TComponentEditor&) = delete;
    TComponentEditor& operator=(const TComponentEditor&) = delete;

    // The default action: the first command, when there is one.
    virtual void Edit();
    virtual void ExecuteCommand(int32_t index);
    virtual std::string GetCommandText(int32_t index);
    virtual int32_t GetCommandCount();
    // Copies the component to the clipboard in a form of its own.
    virtual void Copy();

    // Neither is owned.
    TComponent* Component() const { return FComponent; }
    TFormDesigner* Designer() const { return FDesigner; }

private:
    TComponent* FComponent;
    TFormDesigner* FDesigner;
};

// Edits the component's most telling event: OnCreate, else OnChange, else OnClick, else
// the first event in alphabetical order.
class TDefaultEditor : public TComponentEditor {
    OI_COMPONENT_EDITOR(TDefaultEditor, TComponentEditor)
public:
    void Edit() override;

protected:
    // Looks at one editor of the component's properties. An override takes the editor over
    // by moving it out of `editor` (what is left there is freed by the caller) and clears
    // `goOn` to end the examination and the default action.
    virtual void ExamineProperty(std::unique_ptr<TPropertyEditor>& editor, bool& goOn);

private:
    // Held only during one Edit.
    std::unique_ptr<TPropertyEditor> FFirstEvent;
    std::unique_ptr<TPropertyEditor> FBestEvent;
    bool FGoOn = true;
};
