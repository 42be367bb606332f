/*
 * Runs the picture dialog on a working copy, so that cancelling leaves EditedPicture untouched.
 * Execute copies EditedPicture into the dialog, sets up its file dialogs for TargetClass, and
 * copies the result back on mrOk.
 */
#include "picture/PictureEditor.h"

#include "core/ClassBuilder.h"
#include "graphics/GraphicFormats.h"

namespace {
constexpr int32_t kOpenHelpContext = 27000;
constexpr int32_t kSaveHelpContext = 27010;
}  // namespace

const TClass& TPictureEditor::StaticClass() {
    static const TClass& cls = TClassBuilder<TPictureEditor, TComponent>("TPictureEditor").Build();
    return cls;
}

TPictureEditor::TPictureEditor(TComponent* owner)
    : TComponent(owner),
      TargetClass(&TGraphic::StaticClass()),
      EditedPicture(std::make_unique<TPicture>()),
      Dialog(new TPictureEditorDlg(this)) {}

TPictureEditor::~TPictureEditor() = default;

void TPictureEditor::AssignPicture(const TPicture* picture) { EditedPicture->Assign(picture); }

bool TPictureEditor::Execute() {
    // Also discards what a cancelled earlier run left in the dialog's picture.
    Dialog->WorkPicture->Assign(EditedPicture.get());
    const TOpenOptions options{ofHideReadOnly, ofShowHelp, ofFileMustExist};
    const std::string extension = GraphicExtension(TargetClass);
    const std::string filter = GraphicFilter(TargetClass);
    TOpenDialog* open = Dialog->OpenDialog;
    open->Options = options;
    open->DefaultExt = extension;
    open->Filter = filter;
    open->SetHelpContext(kOpenHelpContext);
    TOpenDialog* save = Dialog->SaveDialog;
    // Set again for each run: the dialog's SaveClick replaces the extension and filter with those
    // of the image being saved, and TargetClass may have changed.
    save->Options = options;
    save->DefaultExt = extension;
    save->Filter = filter;
    save->SetHelpContext(kSaveHelpContext);
    Dialog->EnableImageButtons(EditedPicture->GetGraphic() != nullptr);
    if (Dialog->ShowModal() != mrOk) return false;
    EditedPicture->Assign(Dialog->WorkPicture.get());
    return true;
}
