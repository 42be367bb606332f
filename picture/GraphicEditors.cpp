/*
 * Connects picture and graphic properties to the picture editor. The two Edit methods run a
 * temporary TPictureEditor on a copy of the current value and write back after the user accepts;
 * TGraphicEditor reaches them through the component's property editor.
 */
#include "picture/GraphicEditors.h"

#include "core/TextCase.h"
#include "picture/PictureEditor.h"

namespace {
std::string KindText(const TGraphic* graphic) { return "(" + graphic->ClassName() + ")"; }
constexpr const char* kNone = "(None)";
}  // namespace

void TPictureProperty::Edit() {
    auto editor = std::make_unique<TPictureEditor>(nullptr);
    editor->AssignPicture(dynamic_cast<const TPicture*>(GetObjValue()));
    // The picture belongs to the local editor and dies with it, so the property's setter has to
    // copy it, not keep the pointer.
    if (editor->Execute()) SetObjValue(editor->EditedPicture.get());
}

TPropertyAttributes TPictureProperty::GetAttributes() { return {paDialog}; }

std::string TPictureProperty::GetValue() {
    const auto* picture = dynamic_cast<const TPicture*>(GetObjValue());
    return picture != nullptr && picture->GetGraphic() != nullptr ? KindText(picture->GetGraphic()) : kNone;
}

void TPictureProperty::SetValue(const std::string& value) {
    // The displayed text, such as "(TBitmap)", is not empty, so writing it back unchanged leaves
    // the picture alone.
    if (value.empty()) SetObjValue(nullptr);
}

void TGraphicProperty::Edit() {
    auto editor = std::make_unique<TPictureEditor>(nullptr);
    // Set before Execute, which builds the file filters from it.
    editor->TargetClass = GetPropType()->ClassType;
    editor->EditedPicture->Assign(dynamic_cast<const TGraphic*>(GetObjValue()));
    if (!editor->Execute()) return;
    TGraphic* result = editor->EditedPicture->GetGraphic();
    // The setters take their own class only: an icon must never reach a bitmap's setter.
    if (result != nullptr && !result->InheritsFrom(*editor->TargetClass))
        throw Exception("Format '%s' invalid or incompatible with argument");
    // A null result means the user cleared the image, and it clears the property too.
    SetObjValue(result);
}

TPropertyAttributes TGraphicProperty::GetAttributes() { return {paDialog}; }

std::string TGraphicProperty::GetValue() {
    const auto* graphic = dynamic_cast<const TGraphic*>(GetObjValue());
    return graphic != nullptr && !graphic->GetEmpty() ? KindText(graphic) : kNone;
}

void TGraphicProperty::SetValue(const std::string& value) {
    if (value.empty()) SetObjValue(nullptr);
}

void TGraphicEditor::ExamineProperty(std::unique_ptr<TPropertyEditor>& editor, bool& goOn) {
    const std::string name = editor->GetName();
    if (!SameText(name, "PICTURE") && !SameText(name, "IMAGE")) return;
    editor->Edit();
    // Tells the caller to stop after the first match, even when the user cancelled the dialog.
    goOn = false;
}
