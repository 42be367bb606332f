/*
 * Builds stream and file loading and saving on the LoadFromBytes and SaveToBytes of each
 * descendant, and reports a changed transparency through OnChange.
 */
#include "graphics/Graphic.h"

#include <iterator>

#include "core/ClassBuilder.h"
#include "graphics/FileIO.h"

const TClass& TGraphic::StaticClass() {
    static const TClass& cls = TClassBuilder<TGraphic, TPersistent>("TGraphic").Build();
    return cls;
}

void TGraphic::SetTransparent(bool value) {
    if (value == FTransparent) return;
    FTransparent = value;
    Changed();
}

void TGraphic::LoadFromStream(std::istream& in) {
    // Reads to the end of the stream, so nothing can follow a picture in it.
    const std::vector<uint8_t> data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    LoadFromBytes(data);
}

void TGraphic::SaveToStream(std::ostream& out) const {
    const std::vector<uint8_t> data = SaveToBytes();
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    if (!out) throw EFileError("Stream write error");
}

void TGraphic::LoadFromFile(const std::string& fileName) { LoadFromBytes(ReadFileBytes(fileName)); }

// SaveToBytes finishes before writing starts, so if it raises, the old file is untouched.
void TGraphic::SaveToFile(const std::string& fileName) const { WriteFileBytes(fileName, SaveToBytes()); }
