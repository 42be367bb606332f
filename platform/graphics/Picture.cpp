/*
 * Owns at most one graphic of whichever kind was last set or loaded, and passes its change notices
 * on as its own. Replacements go through Hold, which frees the old graphic, connects the new one
 * and announces the change. Graphics given from outside are copied, never adopted.
 */
#include "graphics/Picture.h"

#include <filesystem>

#include "core/ClassBuilder.h"
#include "core/TextCase.h"
#include "graphics/GraphicFormats.h"

const TClass& TPicture::StaticClass() {
    static const TClass& cls = TClassBuilder<TPicture, TPersistent>("TPicture").Build();
    return cls;
}

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

void TPicture::Hold(std::unique_ptr<TGraphic> graphic) {
    FGraphic = std::move(graphic);
    // Bound only now, so changes made while a graphic was being filled do not reach the picture's
    // listeners; they get the single notice below.
    if (FGraphic) FGraphic->OnChange = TNotifyEvent::Bind<&TPicture::GraphicChanged>(this);
    OnChange(this);
}

void TPicture::GraphicChanged(TObject*) { OnChange(this); }

void TPicture::SetGraphic(const TGraphic* graphic) {
    if (!graphic) {
        Hold(nullptr);
        return;
    }
    // Already held: copying it would only replace the graphic with its equal.
    if (graphic == FGraphic.get()) return;
    std::unique_ptr<TGraphic> copy = CreateGraphic(graphic->ClassType());
    copy->Assign(graphic);
    Hold(std::move(copy));
}

template <class G>
G& TPicture::GraphicAs() {
    // A graphic of another kind, or none, is replaced by an empty one of the requested kind,
    // losing its content. The returned reference lasts until the picture next replaces its
    // graphic.
    if (auto* graphic = dynamic_cast<G*>(FGraphic.get())) return *graphic;
    auto graphic = std::make_unique<G>();
    G& result = *graphic;
    Hold(std::move(graphic));
    return result;
}

TBitmap& TPicture::Bitmap() { return GraphicAs<TBitmap>(); }
TIcon& TPicture::Icon() { return GraphicAs<TIcon>(); }
TMetafile& TPicture::Metafile() { return GraphicAs<TMetafile>(); }

void TPicture::LoadFromFile(const std::string& fileName) {
    std::string extension = std::filesystem::path(fileName).extension().string();
    // Drops the leading dot, so "photo.bmp" is looked up as "bmp".
    if (!extension.empty()) extension.erase(0, 1);
    std::unique_ptr<TGraphic> graphic = CreateGraphic(GraphicClassOfExtension(extension));
    // Loaded before Hold, so a failure keeps the current graphic.
    graphic->LoadFromFile(fileName);
    Hold(std::move(graphic));
}

void TPicture::SaveToFile(const std::string& fileName) const {
    if (FGraphic) FGraphic->SaveToFile(fileName);
}

void TPicture::Assign(const TPersistent* source) {
    if (!source) {
        SetGraphic(nullptr);
        return;
    }
    if (const auto* picture = dynamic_cast<const TPicture*>(source)) {
        if (picture != this) SetGraphic(picture->FGraphic.get());
        return;
    }
    if (const auto* graphic = dynamic_cast<const TGraphic*>(source)) {
        SetGraphic(graphic);
        return;
    }
    TPersistent::Assign(source);
}

bool TPicture::ReadLayoutValue(const std::string& name, const std::string& value) {
    if (!SameText(name, "Bitmap")) return TPersistent::ReadLayoutValue(name, value);
    // Loaded aside first, so that a missing resource leaves the picture as it was.
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->LoadFromResourceName(value);
    Hold(std::move(bitmap));
    return true;
}
