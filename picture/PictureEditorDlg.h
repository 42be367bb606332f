#pragma once
// The modal dialog that loads, saves and clears a picture, with a preview, working on its
// own copy (WorkPicture) of the picture being edited.
#include <memory>

#include "controls/Dialogs.h"
#include "controls/ExtCtrls.h"
#include "controls/StdCtrls.h"
#include "graphics/Picture.h"

class TPictureEditorDlg : public TForm {
    OI_DECLARE_CLASS(TPictureEditorDlg)
public:
    // Builds the form from its layout resource, which runs FormCreate.
    explicit TPictureEditorDlg(TComponent* owner);
    ~TPictureEditorDlg() override;

    // The controls of the layout, owned by the form.
    TButton* OKButton = nullptr;
    TButton* CancelButton = nullptr;
    TButton* HelpButton = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TPanel* ImagePanel = nullptr;
    TPaintBox* ImagePaintBox = nullptr;
    TButton* Load = nullptr;
    TButton* Save = nullptr;
    TButton* Clear = nullptr;
    TOpenPictureDialog* OpenDialog = nullptr;
    TSavePictureDialog* SaveDialog = nullptr;

    // The image shown, loaded, saved and cleared; made by FormCreate, freed by FormDestroy.
    std::unique_ptr<TPicture> WorkPicture;

    // Save and Clear act on an image, so they are enabled only while there is one.
    void EnableImageButtons(bool hasImage);

    void FormCreate(TObject* sender);
    void FormDestroy(TObject* sender);
    void LoadClick(TObject* sender);
    void SaveClick(TObject* sender);
    void ClearClick(TObject* sender);
    void ImagePaintBoxPaint(TObject* sender);
    void HelpButtonClick(TObject* sender);
};
