#include "controls/ImgList.h"

#include "core/Lists.h"
#include "core/TextCase.h"
#include "graphics/PixelBuffer.h"
#include "windowing/Windows.h"

namespace {
// A picture as the list paints it: on the mask colour, which stays transparent.
void PaintPicture(TCanvas& canvas, int width, int height, const TImageList::TImagePainter& paint, TColor maskColor) {
    canvas.Brush().SetColor(maskColor);
    canvas.FillRect({0, 0, width, height});
    paint(canvas);
}
}  // namespace

// A painted image at one scale: the picture with its transparent pixels black, and a
// monochrome mask with those pixels white. Each image has bitmaps of its own: painted at a
// logical offset that falls between device pixels, a picture would come out differently.
struct TImageList::TScaledImage {
    TScaledImage(int width, int height, double scale)
        : Image(CreateScaledBitmap(width, height, 32, scale)),
          Mask(CreateScaledBitmap(width, height, 1, scale)),
          ImageDC(CreateCompatibleDC(nullptr)),
          MaskDC(CreateCompatibleDC(nullptr)) {
        SelectObject(ImageDC, Image);
        SelectObject(MaskDC, Mask);
    }
    ~TScaledImage() {
        DeleteDC(ImageDC);
        DeleteDC(MaskDC);
        DeleteObject(Image);
        DeleteObject(Mask);
    }
    TScaledImage(const TScaledImage&) = delete;
    TScaledImage& operator=(const TScaledImage&) = delete;

    void Paint(int width, int height, const TPainted& painted) {
        {
            TCanvas canvas;
            canvas.SetHandle(ImageDC);
            PaintPicture(canvas, width, height, painted.Paint, painted.MaskColor);
        }
        // Colour to monochrome: the background colour becomes white, every other colour black.
        SetBkColor(ImageDC, ColorToRGB(painted.MaskColor));
        BitBlt(MaskDC, 0, 0, width, height, ImageDC, 0, 0, SRCCOPY);
        // Monochrome to colour: white becomes the background colour, black the text colour;
        // the picture keeps its pixels where the mask is black and turns black elsewhere.
        SetBkColor(ImageDC, RGB(255, 255, 255));
        SetTextColor(ImageDC, RGB(0, 0, 0));
        BitBlt(ImageDC, 0, 0, width, height, MaskDC, 0, 0, kSourceErase);
    }

    // Destination AND NOT source.
    static constexpr DWORD kSourceErase = 0x00220326;
    HBITMAP Image;
    HBITMAP Mask;
    HDC ImageDC;
    HDC MaskDC;
};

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
    FPainted.clear();
    FScaled.clear();
}

int TImageList::AddWith(const TBitmap& image,
                        const std::function<bool(const TPixelBuffer& pixels, int x, int y)>& transparent) {
    // The new cell is made in memory and copied into the strips whole.
    const TPixelBuffer source = ReadBitmapPixels(image.Handle());
    TPixelBuffer picture(FWidth, FHeight);
    TPixelBuffer mask(FWidth, FHeight);
    for (int y = 0; y < FHeight; ++y)
        for (int x = 0; x < FWidth; ++x) {
            const bool inside = x < source.Width && y < source.Height;
            const bool clear = !inside || transparent(source, x, y);
            picture.At(x, y) = clear ? 0xFF000000u : source.At(x, y);
            mask.At(x, y) = clear ? 0xFFFFFFFFu : 0xFF000000u;
        }
    const int left = FCount * FWidth;
    const RECT cell{left, 0, left + FWidth, FHeight};
    const RECT whole{0, 0, FWidth, FHeight};
    FImages->SetSize(left + FWidth, FHeight);
    FMasks->SetSize(left + FWidth, FHeight);
    StretchPixels(FImages->Canvas().GetHandle(), cell, picture, whole, false, SRCCOPY);
    StretchPixels(FMasks->Canvas().GetHandle(), cell, mask, whole, false, SRCCOPY);
    FPainted.emplace_back();
    return FCount++;
}

int TImageList::Add(const TBitmap& image, const TBitmap* mask) {
    if (mask == nullptr) return AddWith(image, [](const TPixelBuffer&, int, int) { return false; });
    const TPixelBuffer maskPixels = ReadBitmapPixels(mask->Handle());
    return AddWith(image, [&](const TPixelBuffer&, int x, int y) {
        return x < maskPixels.Width && y < maskPixels.Height && (maskPixels.At(x, y) & 0xFFFFFFu) == 0xFFFFFFu;
    });
}

int TImageList::AddMasked(const TBitmap& image, TColor maskColor) {
    const COLORREF key = ColorToRGB(maskColor);
    return AddWith(image, [key](const TPixelBuffer& pixels, int x, int y) {
        const uint32_t pixel = pixels.At(x, y);
        return RGB(pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF) == key;
    });
}

int TImageList::AddPainted(TImagePainter paint, TColor maskColor) {
    TBitmap image;
    image.SetSize(FWidth, FHeight);
    PaintPicture(image.Canvas(), FWidth, FHeight, paint, maskColor);
    const int index = AddMasked(image, maskColor);
    FPainted.back() = {std::move(paint), maskColor};
    return index;
}

const TImageList::TScaledImage& TImageList::ScaledImage(int index, double scale) const {
    auto& images = FScaled[scale];
    images.resize(size_t(FCount));
    auto& image = images[size_t(index)];
    if (!image) {
        image = std::make_unique<TScaledImage>(FWidth, FHeight, scale);
        image->Paint(FWidth, FHeight, FPainted[size_t(index)]);
    }
    return *image;
}

void TImageList::Draw(TCanvas& canvas, int x, int y, int index) const {
    CheckListIndex(index, FCount);
    HDC dc = canvas.GetHandle();
    HDC masks = FMasks->Canvas().GetHandle();
    HDC images = FImages->Canvas().GetHandle();
    int left = index * FWidth;
    const double scale = FPainted[size_t(index)].Paint ? GetDeviceScale(dc) : 1.0;
    if (scale > 1) {
        const TScaledImage& scaled = ScaledImage(index, scale);
        masks = scaled.MaskDC;
        images = scaled.ImageDC;
        left = 0;
    }
    // Black where the image is opaque, the canvas unchanged elsewhere (a monochrome mask takes
    // the text colour for black and the background colour for white); then the image on top.
    const COLORREF text = SetTextColor(dc, RGB(0, 0, 0));
    const COLORREF background = SetBkColor(dc, RGB(255, 255, 255));
    BitBlt(dc, x, y, FWidth, FHeight, masks, left, 0, SRCAND);
    BitBlt(dc, x, y, FWidth, FHeight, images, left, 0, SRCPAINT);
    SetTextColor(dc, text);
    SetBkColor(dc, background);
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
