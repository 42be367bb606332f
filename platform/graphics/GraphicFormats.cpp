/*
 * Keeps one table of picture formats and answers questions from it: dialog filters, default
 * extensions, and the class for an extension. Lookups run from the newest entry back, so a later
 * registration overrides an earlier one.
 */
#include "graphics/GraphicFormats.h"

#include "core/Format.h"
#include "core/TextCase.h"
#include "graphics/Bitmap.h"
#include "graphics/Icon.h"
#include "graphics/Metafile.h"

namespace {
// Being local to the function, the table is built on first use, so it is ready even for
// registrations made during static initialisation.
std::vector<TFileFormat>& Formats() {
    static std::vector<TFileFormat> formats{
        {"wmf", "Metafiles", &TMetafile::StaticClass()},
        {"emf", "Enhanced Metafiles", &TMetafile::StaticClass()},
        {"ico", "Icons", &TIcon::StaticClass()},
        {"bmp", "Bitmaps", &TBitmap::StaticClass()},
    };
    return formats;
}
}  // namespace

const std::vector<TFileFormat>& GraphicFileFormats() { return Formats(); }

void RegisterFileFormat(const std::string& extension, const std::string& description, TGraphicClass graphicClass) {
    Formats().push_back({LowerCase(extension), description, graphicClass});
}

std::string GraphicFilter(TGraphicClass graphicClass) {
    std::string entries;
    std::string masks;
    int count = 0;
    const auto& formats = Formats();
    for (auto it = formats.rbegin(); it != formats.rend(); ++it) {
        if (!it->GraphicClass->InheritsFrom(graphicClass)) continue;
        if (count++ > 0) {
            entries += "|";
            masks += ";";
        }
        entries += it->Description + " (*." + it->Extension + ")|*." + it->Extension;
        masks += "*." + it->Extension;
    }
    // With the initial formats, TMetafile gives "All (*.emf;*.wmf)|*.emf;*.wmf|Enhanced Metafiles
    // (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf". No match gives an empty string.
    if (count > 1) return "All (" + masks + ")|" + masks + "|" + entries;
    return entries;
}

std::string GraphicExtension(TGraphicClass graphicClass) {
    const auto& formats = Formats();
    // With the initial formats TMetafile yields "emf", which was registered after "wmf". A derived
    // class does not match its parent's entry.
    for (auto it = formats.rbegin(); it != formats.rend(); ++it)
        if (it->GraphicClass->ClassName() == graphicClass->ClassName()) return it->Extension;
    return "";
}

TGraphicClass GraphicClassOfExtension(const std::string& extension) {
    const auto& formats = Formats();
    for (auto it = formats.rbegin(); it != formats.rend(); ++it)
        if (SameText(it->Extension, extension)) return it->GraphicClass;
    throw EInvalidGraphic(Format("Unknown picture file extension (.%s)", extension));
}

std::unique_ptr<TGraphic> CreateGraphic(TGraphicClass graphicClass) {
    std::unique_ptr<TObject> object(graphicClass->Create(nullptr));
    auto* graphic = dynamic_cast<TGraphic*>(object.get());
    if (!graphic)
        throw EInvalidGraphicOperation(Format("Cannot create a picture of class %s", graphicClass->ClassName()));
    // Ownership is given up only after the cast has succeeded; until then `object` deletes the
    // instance if the exception is raised.
    object.release();
    return std::unique_ptr<TGraphic>(graphic);
}
