/*
 * Tests the editors for pictures, bitmaps and icons: the value text they show, clearing by empty
 * text, and editing through the picture dialog. Make binds an editor to one property of an object,
 * and LoadThen sets up the user's steps before Edit opens the dialog in which they run. The
 * recording designer counts modifications, which tells an accepted change from a cancelled or
 * refused one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "PictureFixture.h"
#include "RecordingDesigner.h"
#include "SampleFiles.h"
#include "controls/DialogSeam.h"
#include "controls/ExtCtrls.h"
#include "core/ClassBuilder.h"
#include "graphics/GraphicFormats.h"

namespace {
// A component with graphic-valued properties of two classes.
class TImageHolder : public TComponent {
    OI_DECLARE_CLASS(TImageHolder)
public:
    explicit TImageHolder(TComponent* owner)
        : TComponent(owner), FBitmap(std::make_unique<TBitmap>()), FIcon(std::make_unique<TIcon>()) {}
    TBitmap* GetBitmap() const { return FBitmap.get(); }
    // Assigns into the owned bitmap and does not take over the pointer, so the caller keeps its
    // own object and the one returned by GetBitmap stays the same.
    void SetBitmap(TBitmap* bitmap) { FBitmap->Assign(bitmap); }
    TIcon* GetIcon() const { return FIcon.get(); }
    void SetIcon(TIcon* icon) { FIcon->Assign(icon); }

private:
    std::unique_ptr<TBitmap> FBitmap;
    std::unique_ptr<TIcon> FIcon;
};
}  // namespace

// Built once, at the first call. The property names given here are the ones that Make looks up
// with GetPropInfo.
const TClass& TImageHolder::StaticClass() {
    static const TClass& cls =
        TClassBuilder<TImageHolder, TComponent>("TImageHolder")
            .Property("Bitmap", ClassInfoOf<TBitmap>(), &TImageHolder::GetBitmap, &TImageHolder::SetBitmap)
            .Property("Icon", ClassInfoOf<TIcon>(), &TImageHolder::GetIcon, &TImageHolder::SetIcon)
            .Build();
    return cls;
}

class GraphicEditors : public PictureTest {
protected:
    // A test below registers an editor globally; clearing the registries here keeps it out of the
    // next test.
    void TearDown() override {
        ClearEditorRegistries();
        PictureTest::TearDown();
    }

    template <class E>
    std::unique_ptr<TPropertyEditor> Make(TPersistent* instance, const std::string& name) {
        // The editor is created for one instance, so entry 0 is the only one to fill. It is filled
        // before Initialize, which may then rely on it.
        auto editor = E::StaticEditorClass()->Create(&Designer, 1);
        editor->SetInstanceEntry(0, instance, GetPropInfo(instance, name));
        editor->Initialize();
        return editor;
    }

    // Loads `file` in the dialog, then leaves it with OK or Cancel.
    static void LoadThen(const std::string& file, bool accept) {
        // Must be called before Edit, which does not return until the dialog closes. The lambda
        // copies both arguments because it runs after this function has returned.
        InDialog([file, accept](TPictureEditorDlg& d) {
            LoadFile(d, file);
            Click(accept ? d.OKButton : d.CancelButton);
        });
    }

    TRecordingDesigner Designer;
};

TEST_F(GraphicEditors, ValueTextsTellTheKindOfImage) {
    TImage image(nullptr);
    TImageHolder holder(nullptr);
    auto picture = Make<TPictureProperty>(&image, "Picture");
    auto bitmap = Make<TGraphicProperty>(&holder, "Bitmap");
    auto icon = Make<TGraphicProperty>(&holder, "Icon");
    EXPECT_EQ(picture->GetAttributes(), TPropertyAttributes{paDialog});
    EXPECT_EQ(bitmap->GetAttributes(), TPropertyAttributes{paDialog});

    EXPECT_EQ(picture->GetValue(), "(None)");
    EXPECT_EQ(bitmap->GetValue(), "(None)");
    // A picture holding an empty bitmap names it; an empty graphic property does not.
    image.GetPicture()->Bitmap();
    // The call to Bitmap() matters for its effect alone: it turns a picture without a graphic into
    // one that holds an empty bitmap.
    EXPECT_EQ(picture->GetValue(), "(TBitmap)");
    image.GetPicture()->LoadFromFile(RawFile("icon.ico", SampleIcon()));
    EXPECT_EQ(picture->GetValue(), "(TIcon)");
    holder.GetBitmap()->SetSize(4, 4);
    EXPECT_EQ(bitmap->GetValue(), "(TBitmap)");
    holder.GetIcon()->LoadFromFile(RawFile("icon.ico", SampleIcon()));
    EXPECT_EQ(icon->GetValue(), "(TIcon)");
}

TEST_F(GraphicEditors, EmptyTextClearsAndOtherTextIsIgnored) {
    TImage image(nullptr);
    TImageHolder holder(nullptr);
    image.GetPicture()->LoadFromFile(BitmapFile("a.bmp", 8, 8));
    holder.GetBitmap()->SetSize(8, 8);
    auto picture = Make<TPictureProperty>(&image, "Picture");
    auto bitmap = Make<TGraphicProperty>(&holder, "Bitmap");

    // Even "(None)", the text the editor itself shows for an empty picture, does not clear it.
    picture->SetValue("(None)");
    bitmap->SetValue("anything");
    EXPECT_EQ(image.GetPicture()->GetWidth(), 8);
    EXPECT_FALSE(holder.GetBitmap()->GetEmpty());
    EXPECT_EQ(Designer.ModifiedCount, 0);

    picture->SetValue("");
    bitmap->SetValue("");
    EXPECT_EQ(image.GetPicture()->GetGraphic(), nullptr);
    EXPECT_TRUE(holder.GetBitmap()->GetEmpty());
    // Each of the two clearings reports one modification.
    EXPECT_EQ(Designer.ModifiedCount, 2);
}

TEST_F(GraphicEditors, PictureDialogWorksOnACopyUntilOk) {
    TImage image(nullptr);
    image.GetPicture()->LoadFromFile(BitmapFile("old.bmp", 16, 16));
    const std::string file = BitmapFile("new.bmp", 100, 50);
    auto picture = Make<TPictureProperty>(&image, "Picture");

    // Cancel comes first: the new file is 100 wide, so a width still at 16 shows that the dialog
    // loaded it into a copy.
    LoadThen(file, false);
    picture->Edit();
    EXPECT_EQ(image.GetPicture()->GetWidth(), 16);
    EXPECT_EQ(Designer.ModifiedCount, 0);

    LoadThen(file, true);
    picture->Edit();
    EXPECT_EQ(image.GetPicture()->GetWidth(), 100);
    EXPECT_EQ(image.GetPicture()->GetHeight(), 50);
    EXPECT_EQ(picture->GetValue(), "(TBitmap)");
    // Only the accepted dialog counts as a modification.
    EXPECT_EQ(Designer.ModifiedCount, 1);
    // Every kind of image is offered for a picture.
    EXPECT_EQ(DialogRequests().front().Filter, GraphicFilter(&TGraphic::StaticClass()));
}

TEST_F(GraphicEditors, IconPropertyOffersIconsAndTakesOne) {
    TImageHolder holder(nullptr);
    auto icon = Make<TGraphicProperty>(&holder, "Icon");
    LoadThen(RawFile("icon.ico", SampleIcon()), true);
    icon->Edit();
    // Makes sure there is exactly one request before element 0 is read.
    ASSERT_EQ(DialogRequests().size(), 1u);
    // The filter follows from the class of the property, so an icon property is offered icon files
    // and nothing else.
    EXPECT_EQ(DialogRequests()[0].Filter, "Icons (*.ico)|*.ico");
    EXPECT_EQ(DialogRequests()[0].DefaultExt, "ico");
    EXPECT_EQ(holder.GetIcon()->GetWidth(), 16);
    EXPECT_EQ(icon->GetValue(), "(TIcon)");
}

TEST_F(GraphicEditors, BitmapPropertyRefusesAnIconTypedByHand) {
    TImageHolder holder(nullptr);
    holder.GetBitmap()->SetSize(8, 8);
    auto bitmap = Make<TGraphicProperty>(&holder, "Bitmap");

    LoadThen(RawFile("icon.ico", SampleIcon()), true);
    // The dialog filter only limits what is offered, so an icon file can still be loaded and
    // accepted with OK. The bitmap then refuses it, and the exception leaves Edit.
    try {
        bitmap->Edit();
        ADD_FAILURE() << "an icon was accepted for a bitmap";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "Format '%s' invalid or incompatible with argument");
    }
    EXPECT_EQ(DialogRequests()[0].Filter, "Bitmaps (*.bmp)|*.bmp");
    // The refusal leaves the old bitmap in place, and the designer hears of no change.
    EXPECT_EQ(holder.GetBitmap()->GetWidth(), 8);
    EXPECT_EQ(Designer.ModifiedCount, 0);

    // The same editor can be used again after the refusal.
    LoadThen(BitmapFile("b.bmp", 30, 20), true);
    bitmap->Edit();
    EXPECT_EQ(holder.GetBitmap()->GetWidth(), 30);
    EXPECT_EQ(Designer.ModifiedCount, 1);
}

TEST_F(GraphicEditors, ImageControlsDefaultActionEditsThePicture) {
    // The component editor is given only the image and the designer, so the editor for the picture
    // has to come from the registry, which this fixture does not fill.
    RegisterPropertyEditor(ClassInfoOf<TPicture>(), nullptr, "", TPictureProperty::StaticEditorClass());
    TImage image(nullptr);
    TGraphicEditor editor(&image, &Designer);
    LoadThen(BitmapFile("c.bmp", 12, 34), true);
    editor.Edit();
    EXPECT_EQ(image.GetPicture()->GetWidth(), 12);
    EXPECT_EQ(image.GetPicture()->GetHeight(), 34);
    // No event handler is made instead.
    EXPECT_EQ(Designer.Calls, std::vector<std::string>{});
}
