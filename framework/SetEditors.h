#pragma once
// Editors of sets: the set as a whole, and one sub-editor per element of its element type.
#include "framework/OrdinalEditors.h"

class TSetProperty : public TOrdinalProperty {
    OI_PROPERTY_EDITOR(TSetProperty, TOrdinalProperty)
public:
    TPropertyAttributes GetAttributes() override;
    // One TSetElementProperty per element, from the element type's lowest to its highest.
    void GetProperties(const TEditorProc& proc) override;
    // The names of the contained elements in brackets, in ascending order, comma-separated.
    std::string GetValue() override;
};

// Stands for one element of the set property whose entries it shares.
class TSetElementProperty : public TPropertyEditor {
    OI_PROPERTY_EDITOR_CLASS(TSetElementProperty, TPropertyEditor)
public:
    TSetElementProperty(TFormDesigner* designer, int32_t element, int instanceCount, TInstances instances);

    bool AllEqual() override;
    TPropertyAttributes GetAttributes() override;
    std::string GetName() override;
    std::string GetValue() override;
    void GetValues(const TValueProc& proc) override;
    // "True" (in any letter case) adds the element to each selected object's own set, any
    // other text removes it; then one Modified. Each object keeps its other elements: giving
    // every object the first object's set would silently drop elements the user never touched.
    void SetValue(const std::string& value) override;

    int32_t Element() const { return FElement; }

private:
    uint32_t Mask() const;
    bool InSet(int32_t set) const;

    int32_t FElement;
};
