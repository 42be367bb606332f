#include "graphics/Icon.h"

#include "core/ClassBuilder.h"
#include "graphics/Canvas.h"
#include "graphics/IcoFormat.h"
#include "windowing/Drawing.h"

const TClass& TIcon::StaticClass() {
    static const TClass& cls = TClassBuilder<TIcon, TGraphic>("TIcon").Build();
    return cls;
}

// Pixels less than half opaque are transparent: the mask keeps what is under them (AND with
// white) and the colour image adds nothing there (XOR with black).
void TIcon::Draw(TCanvas& canvas, const RECT& rect) const {
    if (GetEmpty()) return;
    TPixelBuffer mask(FImage.Width, FImage.Height);
    TPixelBuffer colour = FImage;
    for (size_t i = 0; i < colour.Pixels.size(); ++i) {
        const bool transparent = (colour.Pixels[i] >> 24) < 0x80;
        mask.Pixels[i] = transparent ? 0xFFFFFFFFu : 0xFF000000u;
        if (transparent) colour.Pixels[i] = 0xFF000000u;
    }
    const RECT source{0, 0, FImage.Width, FImage.Height};
    HDC dc = canvas.GetHandle();
    StretchPixels(dc, rect, mask, source, false, SRCAND);
    StretchPixels(dc, rect, colour, source, false, SRCINVERT);
}

void TIcon::LoadFromBytes(std::span<const uint8_t> data) {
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
        if (icon == this) return;
        FData = icon->FData;
        FImage = icon->FImage;
        Changed();
        return;
    }
    TGraphic::Assign(source);
}
