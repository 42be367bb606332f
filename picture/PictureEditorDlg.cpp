#include "picture/PictureEditorDlg.h"

#include <cmath>
#include <exception>

#include "controls/MessageBox.h"
#include "core/ClassBuilder.h"
#include "core/Format.h"
#include "graphics/GraphicFormats.h"

namespace {
constexpr int32_t kDialogHelpContext = 26030;

// a * b / c to the nearest integer, halves away from zero; the product cannot overflow, as
// a 64-bit product fits a long double's mantissa exactly.
int MulDiv(int a, int b, int c) { return static_cast<int>(std::llround(static_cast<long double>(a) * b / c)); }

// Runs a file operation, handing its failure to the application's handler (which shows it)
// right here: the click that started it must still end normally, or the button that was
// clicked would keep the mouse.
template <class Action>
void ShowingErrors(Action action) {
    try {
        action();
    } catch (std::exception& error) {
        Application->HandleException(error);
    }
}
}  // namespace

const TClass& TPictureEditorDlg::StaticClass() {
    static const TClass& cls = TClassBuilder<TPictureEditorDlg, TForm>("TPictureEditorDlg")
                                   .Field<&TPictureEditorDlg::OKButton>("OKButton")
                                   .Field<&TPictureEditorDlg::CancelButton>("CancelButton")
                                   .Field<&TPictureEditorDlg::HelpButton>("HelpButton")
                                   .Field<&TPictureEditorDlg::GroupBox1>("GroupBox1")
                                   .Field<&TPictureEditorDlg::ImagePanel>("ImagePanel")
                                   .Field<&TPictureEditorDlg::ImagePaintBox>("ImagePaintBox")
                                   .Field<&TPictureEditorDlg::Load>("Load")
                                   .Field<&TPictureEditorDlg::Save>("Save")
                                   .Field<&TPictureEditorDlg::Clear>("Clear")
                                   .Field<&TPictureEditorDlg::OpenDialog>("OpenDialog")
                                   .Field<&TPictureEditorDlg::SaveDialog>("SaveDialog")
                                   .Method<&TPictureEditorDlg::FormCreate>("FormCreate")
                                   .Method<&TPictureEditorDlg::FormDestroy>("FormDestroy")
                                   .Method<&TPictureEditorDlg::LoadClick>("LoadClick")
                                   .Method<&TPictureEditorDlg::SaveClick>("SaveClick")
                                   .Method<&TPictureEditorDlg::ClearClick>("ClearClick")
                                   .Method<&TPictureEditorDlg::ImagePaintBoxPaint>("ImagePaintBoxPaint")
                                   .Method<&TPictureEditorDlg::HelpButtonClick>("HelpButtonClick")
                                   .Build();
    return cls;
}

TPictureEditorDlg::TPictureEditorDlg(TComponent* owner) : TForm(owner) {
    // The layout names the picture file dialogs, which the control classes do not bring in;
    // a class is known by name once built.
    (void)TOpenPictureDialog::StaticClass();
    (void)TSavePictureDialog::StaticClass();
    InitializeForm(":/PictureEditorDlg.layout");
}

// FormDestroy is this class's own method, so it runs while the object is still whole.
TPictureEditorDlg::~TPictureEditorDlg() { DoDestroy(); }

void TPictureEditorDlg::EnableImageButtons(bool hasImage) {
    Save->SetEnabled(hasImage);
    Clear->SetEnabled(hasImage);
}

void TPictureEditorDlg::FormCreate(TObject*) {
    SetHelpContext(kDialogHelpContext);
    WorkPicture = std::make_unique<TPicture>();
    Save->SetEnabled(false);
}

void TPictureEditorDlg::FormDestroy(TObject*) { WorkPicture.reset(); }

void TPictureEditorDlg::LoadClick(TObject*) {
    if (!OpenDialog->Execute()) return;
    // A file that cannot be read leaves the picture as it was, and the dialog stays open.
    ShowingErrors([this] { WorkPicture->LoadFromFile(OpenDialog->FileName); });
    ImagePaintBox->Invalidate();
    EnableImageButtons(WorkPicture->GetGraphic() != nullptr);
}

void TPictureEditorDlg::SaveClick(TObject*) {
    const TGraphic* graphic = WorkPicture->GetGraphic();
    if (graphic == nullptr) return;
    // An image is written in its own format only, so only that format is offered.
    SaveDialog->DefaultExt = GraphicExtension(graphic->ClassType());
    SaveDialog->Filter = GraphicFilter(graphic->ClassType());
    if (SaveDialog->Execute()) ShowingErrors([this] { WorkPicture->SaveToFile(SaveDialog->FileName); });
}

void TPictureEditorDlg::ClearClick(TObject*) {
    WorkPicture->SetGraphic(nullptr);
    ImagePaintBox->Invalidate();
    EnableImageButtons(false);
}

void TPictureEditorDlg::ImagePaintBoxPaint(TObject*) {
    TCanvas& canvas = ImagePaintBox->Canvas();
    RECT r = ImagePaintBox->ClientRect();
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    const int pictureWidth = WorkPicture->GetWidth();
    const int pictureHeight = WorkPicture->GetHeight();
    if (pictureWidth <= 0) {
        const char* none = "(None)";
        canvas.TextOut(r.left + (width - canvas.TextWidth(none)) / 2, r.top + (height - canvas.TextHeight(none)) / 2,
                       none);
    } else if (pictureWidth <= width && pictureHeight <= height) {
        canvas.Draw(r.left + (width - pictureWidth) / 2, r.top + (height - pictureHeight) / 2,
                    WorkPicture->GetGraphic());
    } else {
        // Too big: shrunk to fit, proportions kept, from the top-left corner.
        if (pictureWidth > pictureHeight)
            r.bottom = r.top + MulDiv(pictureHeight, width, pictureWidth);
        else
            r.right = r.left + MulDiv(pictureWidth, height, pictureHeight);
        canvas.StretchDraw(r, WorkPicture->GetGraphic());
    }
}

// No help file comes with the program, so the button says so instead of failing silently.
void TPictureEditorDlg::HelpButtonClick(TObject*) {
    ShowMessageBox(Format("No help is installed for this topic (help context %d).", GetHelpContext()), GetText(),
                   MB_OK | MB_ICONINFORMATION);
}
