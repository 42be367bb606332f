/*
 * Supplies the neutral base for component editors and the default editor that opens an event.
 * TDefaultEditor::Edit enumerates the component's properties and passes each editor to
 * ExamineProperty, which keeps the best candidates in two fields. Once the enumeration is over,
 * Edit opens the winner.
 */
#include "framework/ComponentEditors.h"

#include "core/TextCase.h"
#include "framework/Enumeration.h"
#include "framework/MethodEditor.h"

const TClass& TComponentEditor::StaticClass() {
    static const TClass cls("TComponentEditor", &TObject::StaticClass(), false);
    return cls;
}

TComponentEditorClass TComponentEditor::StaticEditorClass() {
    // The root of the descriptor chain: the null parent is where InheritsFrom stops climbing.
    static const TComponentEditorClassInfo info(StaticClass(), nullptr,
                                                TComponentEditorClassInfo::FactoryOf<TComponentEditor>());
    return &info;
}

TComponentEditor::TComponentEditor(TComponent* component, TFormDesigner* designer)
    : FComponent(component), FDesigner(designer) {}

void TComponentEditor::Edit() {
    // The base reports no commands, so this does nothing until a descendant overrides
    // GetCommandCount.
    if (GetCommandCount() > 0) ExecuteCommand(0);
}

void TComponentEditor::ExecuteCommand(int32_t) {}

std::string TComponentEditor::GetCommandText(int32_t) { return {}; }

int32_t TComponentEditor::GetCommandCount() { return 0; }

void TComponentEditor::Copy() {}

void TDefaultEditor::Edit() {
    TComponentList selection;
    selection.Add(Component());
    FGoOn = true;
    // The held editors are freed when Edit ends, also when an exception passes.
    struct Release {
        TDefaultEditor& Self;
        ~Release() {
            Self.FFirstEvent.reset();
            Self.FBestEvent.reset();
        }
    } release{*this};
    EnumerateCommonProperties(&selection, tkAny, Designer(), [this](std::unique_ptr<TPropertyEditor> editor) {
        // The enumeration has no way to stop early, so a cleared flag lets the remaining editors
        // go by unexamined. Passing FGoOn by reference makes an override's change visible here and
        // after the loop.
        if (FGoOn) ExamineProperty(editor, FGoOn);
    });
    if (!FGoOn) return;
    if (FBestEvent)
        FBestEvent->Edit();
    else if (FFirstEvent)
        FFirstEvent->Edit();
}

void TDefaultEditor::ExamineProperty(std::unique_ptr<TPropertyEditor>& editor, bool&) {
    const bool isEvent = editor->InheritsFrom(TMethodProperty::StaticClass());
    const std::string name = editor->GetName();
    const std::string best = FBestEvent ? FBestEvent->GetName() : std::string();
    // Names arrive alphabetically. With OnChange, OnClick and OnCreate, OnChange is taken first,
    // OnClick cannot displace it, and OnCreate then does. Moving the new editor in frees the
    // displaced one.
    const bool becomesBest = SameText(name, "OnCreate") ||
                             (!SameText(best, "OnCreate") && SameText(name, "OnChange")) ||
                             (!SameText(best, "OnCreate") && !SameText(best, "OnChange") && SameText(name, "OnClick"));
    if (becomesBest)
        FBestEvent = std::move(editor);
    else if (!FFirstEvent && isEvent)
        FFirstEvent = std::move(editor);
}
