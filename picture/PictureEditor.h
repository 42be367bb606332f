#pragma once
// The picture editor component: holds the picture being edited and the class of image it
// may take, prepares the dialog's file dialogs for that class, shows the dialog and takes
// the result back only when the user accepts.
#include <memory>

#include "core/Component.h"
#include "graphics/Graphic.h"
#include "graphics/Picture.h"
#include "picture/PictureEditorDlg.h"

class TPictureEditor : public TComponent {
    OI_DECLARE_CLASS(TPictureEditor)
public:
    explicit TPictureEditor(TComponent* owner);
    ~TPictureEditor() override;

    // EditedPicture becomes a copy of `picture` (empty for null or a picture without a graphic).
    void AssignPicture(const TPicture* picture);
    // Shows the dialog on a copy of EditedPicture; true when the user accepted, and only then
    // EditedPicture takes the dialog's picture.
    bool Execute();

    // The class that the edited image has to be: TGraphic (any image) unless set.
    TGraphicClass TargetClass;
    const std::unique_ptr<TPicture> EditedPicture;
    // Owned by this component.
    TPictureEditorDlg* const Dialog;
};
