#pragma once
// The property editors of picture- and graphic-valued properties, which open the picture
// editor, and the component editor of image controls.
#include <memory>
#include <string>

#include "framework/ClassEditor.h"
#include "framework/ComponentEditors.h"
#include "framework/PropertyEditor.h"

// A property of type TPicture: "(TBitmap)" and the like, or "(None)" without a graphic.
class TPictureProperty : public TPropertyEditor {
    OI_PROPERTY_EDITOR(TPictureProperty, TPropertyEditor)
public:
    void Edit() override;
    TPropertyAttributes GetAttributes() override;
    std::string GetValue() override;
    // Empty text clears the picture; any other text is ignored.
    void SetValue(const std::string& value) override;
};

// A property of type TGraphic or a descendant; an image of another class than the
// property's is refused after the dialog closes.
class TGraphicProperty : public TClassProperty {
    OI_PROPERTY_EDITOR(TGraphicProperty, TClassProperty)
public:
    void Edit() override;
    TPropertyAttributes GetAttributes() override;
    // "(None)" also for an empty graphic.
    std::string GetValue() override;
    void SetValue(const std::string& value) override;
};

// The default action of an image control: edit its Picture (or Image) property.
class TGraphicEditor : public TDefaultEditor {
    OI_COMPONENT_EDITOR(TGraphicEditor, TDefaultEditor)
protected:
    void ExamineProperty(std::unique_ptr<TPropertyEditor>& editor, bool& goOn) override;
};
