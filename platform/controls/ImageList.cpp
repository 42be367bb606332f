#include "controls/ImgList.h"

#include "core/Lists.h"
#include "core/TextCase.h"
#include "windowing/Windows.h"

TImageList::TImageList(TComponent* owner)
    : TComponent(owner), FImages(std::make_unique<TBitmap>()), FMasks(std::make_unique<TBitmap>()) {}

TImageList::~TImageList() = default;

void TImageList::SetSize(int width, int height) {
    if (width <= 0 || height <= 0 || (width == FWidth && height == FHeight)) return;
    FWidth = width;
    FHeight = height;
    Clear();
}

void TImageList::Clear() {
    FCount = 0;
    FImages->Assign(nullptr);
    FMasks->Assign(nullptr);
}

int TImageList::AddWith(const TBitmap& image, const std::function<bool(int x, int y)>& transparent) {
    const int left = FCount * FWidth;
    FImages->SetSize(left + FWidth, FHeight);
    FMasks->SetSize(left + FWidth, FHeight);
    TCanvas& source = image.Canvas();
    for (int y = 0; y < FHeight; ++y)
        for (int x = 0; x < FWidth; ++x) {
            const bool inside = x < image.GetWidth() && y < image.GetHeight();
            const bool clear = !inside || transparent(x, y);
            FImages->Canvas().SetPixel(left + x, y, clear ? clBlack : source.GetPixel(x, y));
            FMasks->Canvas().SetPixel(left + x, y, clear ? clWhite : clBlack);
        }
    return FCount++;
}

int TImageList::Add(const TBitmap& image, const TBitmap* mask) {
    if (mask == nullptr) return AddWith(image, [](int, int) { return false; });
    TCanvas& maskCanvas = mask->Canvas();
    return AddWith(image, [&](int x, int y) {
        return x < mask->GetWidth() && y < mask->GetHeight() &&
               ColorToRGB(maskCanvas.GetPixel(x, y)) == RGB(255, 255, 255);
    });
}

int TImageList::AddMasked(const TBitmap& image, TColor maskColor) {
    const COLORREF key = ColorToRGB(maskColor);
    TCanvas& canvas = image.Canvas();
    return AddWith(image, [&](int x, int y) { return ColorToRGB(canvas.GetPixel(x, y)) == key; });
}

void TImageList::Draw(TCanvas& canvas, int x, int y, int index) const {
    CheckListIndex(index, FCount);
    HDC dc = canvas.GetHandle();
    // Black where the image is opaque, the canvas unchanged elsewhere; then the image on top.
    BitBlt(dc, x, y, FWidth, FHeight, FMasks->Canvas().GetHandle(), index * FWidth, 0, SRCAND);
    BitBlt(dc, x, y, FWidth, FHeight, FImages->Canvas().GetHandle(), index * FWidth, 0, SRCPAINT);
}

void TImageList::AddStrip(const std::string& resource, bool masked) {
    TBitmap strip;
    strip.LoadFromResourceName(resource);
    TBitmap image;
    image.SetSize(FWidth, FHeight);
    for (int left = 0; left + FWidth <= strip.GetWidth(); left += FWidth) {
        image.Canvas().CopyRect({0, 0, FWidth, FHeight}, strip.Canvas(), {left, 0, left + FWidth, FHeight});
        if (masked)
            AddMasked(image, image.Canvas().GetPixel(0, FHeight - 1));
        else
            Add(image);
    }
}

bool TImageList::ReadLayoutValue(const std::string& name, const std::string& value) {
    if (SameText(name, "Bitmap"))
        AddStrip(value, false);
    else if (SameText(name, "MaskedBitmap"))
        AddStrip(value, true);
    else
        return TComponent::ReadLayoutValue(name, value);
    return true;
}
