/*
 * Keeps an icon's file bytes and decoded image in step: both are replaced together and followed by
 * a change notice, drawing uses the image, and saving returns the bytes.
 */
#include "graphics/Icon.h"

#include "core/ClassBuilder.h"
#include "graphics/Canvas.h"
#include "graphics/IcoFormat.h"
#include "windowing/Drawing.h"

const TClass& TIcon::StaticClass() {
    static const TClass& cls = TClassBuilder<TIcon, TGraphic>("TIcon").Build();
    return cls;
}

// Pixels less than half opaque are transparent.
void TIcon::Draw(TCanvas& canvas, const RECT& rect) const {
    if (GetEmpty()) return;
    StretchPixelsMasked(canvas.GetHandle(), rect, FImage, [](uint32_t pixel) { return (pixel >> 24) < 0x80; });
}

void TIcon::LoadFromBytes(std::span<const uint8_t> data) {
    // Decoding comes first, so data it rejects leaves the old image and bytes in place and
    // announces nothing.
    FImage = DecodeIco(data);
    FData.assign(data.begin(), data.end());
    Changed();
}

std::vector<uint8_t> TIcon::SaveToBytes() const {
    if (GetEmpty()) throw EInvalidGraphicOperation("Cannot save an empty icon");
    return FData;
}

void TIcon::Assign(const TPersistent* source) {
    if (!source) {
        FData.clear();
        FImage = TPixelBuffer();
        Changed();
        return;
    }
    if (const auto* icon = dynamic_cast<const TIcon*>(source)) {
        // Self-assignment changes nothing, so no notice is sent.
        if (icon == this) return;
        FData = icon->FData;
        FImage = icon->FImage;
        Changed();
        return;
    }
    TGraphic::Assign(source);
}
