/*
 * Holds a metafile twice, as its original bytes for saving and as decoded commands for size and
 * drawing. Loading, copying and clearing replace both together and then announce the change.
 */
#include "graphics/Metafile.h"

#include "core/ClassBuilder.h"
#include "graphics/Canvas.h"
#include "graphics/MetafileRecords.h"

const TClass& TMetafile::StaticClass() {
    static const TClass& cls = TClassBuilder<TMetafile, TGraphic>("TMetafile").Build();
    return cls;
}

TMetafile::TMetafile() = default;
TMetafile::~TMetafile() = default;

int TMetafile::GetWidth() const { return FContent ? FContent->Width : 0; }
int TMetafile::GetHeight() const { return FContent ? FContent->Height : 0; }
bool TMetafile::GetEnhanced() const { return FContent && FContent->Enhanced; }

void TMetafile::Draw(TCanvas& canvas, const RECT& rect) const {
    if (FContent) PlayMetafile(canvas.GetHandle(), *FContent, rect);
}

void TMetafile::LoadFromBytes(std::span<const uint8_t> data) {
    // An EMF opens with a header record of type 1, stored low byte first as 1, 0, 0, 0; other or
    // shorter data goes to the WMF reader.
    const bool enhanced = data.size() >= 44 && data[0] == 1 && data[1] == 0 && data[2] == 0 && data[3] == 0;
    // Decoding finishes before either member changes, so rejected data leaves the metafile as it
    // was.
    FContent = std::make_shared<const TMetafileContent>(enhanced ? DecodeEmf(data) : DecodeWmf(data));
    FData.assign(data.begin(), data.end());
    Changed();
}

std::vector<uint8_t> TMetafile::SaveToBytes() const {
    if (GetEmpty()) throw EInvalidGraphicOperation("Cannot save an empty metafile");
    return FData;
}

void TMetafile::Assign(const TPersistent* source) {
    if (!source) {
        FData.clear();
        FContent.reset();
        Changed();
        return;
    }
    if (const auto* metafile = dynamic_cast<const TMetafile*>(source)) {
        if (metafile == this) return;
        FData = metafile->FData;
        FContent = metafile->FContent;
        Changed();
        return;
    }
    TGraphic::Assign(source);
}
