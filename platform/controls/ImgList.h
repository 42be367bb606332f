#pragma once
// Image lists: images of one size kept side by side in one strip bitmap, each with a mask
// of its transparent pixels, drawn by index.
//
// A layout gives the images as a strip compiled into the program, split into Width-wide
// images from the left (set Width and Height first):
//   object PropImages: TImageList
//     Width = 9
//     Height = 9
//     Bitmap = ':/images/plusminus.bmp'        // opaque images
//     MaskedBitmap = ':/images/checks.bmp'     // the colour of each image's bottom-left
//   end                                        // pixel is transparent
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/Component.h"
#include "graphics/Bitmap.h"
#include "graphics/PixelBuffer.h"

class TImageList : public TComponent {
    OI_DECLARE_CLASS(TImageList)
public:
    explicit TImageList(TComponent* owner);
    ~TImageList() override;

    // Changing the size of the images removes them all.
    int GetWidth() const { return FWidth; }
    void SetWidth(int width) { SetSize(width, FHeight); }
    int GetHeight() const { return FHeight; }
    void SetHeight(int height) { SetSize(FWidth, height); }
    int Count() const { return FCount; }

    // Appends `image` (its top-left Width x Height pixels); `mask`, when given, marks the
    // transparent pixels white. Returns the new image's index.
    int Add(const TBitmap& image, const TBitmap* mask = nullptr);
    // Appends `image` with its pixels of `maskColor` transparent.
    int AddMasked(const TBitmap& image, TColor maskColor);
    // Appends the image that `paint` draws on a Width x Height canvas filled with `maskColor`,
    // its pixels of that colour transparent. On a screen with more pixels than logical units
    // the list paints it again at that screen's resolution, so it stays as sharp as the rest.
    using TImagePainter = std::function<void(TCanvas& canvas)>;
    int AddPainted(TImagePainter paint, TColor maskColor);
    void Clear();
    // Draws image `index` with its top-left corner at (x, y); transparent pixels leave the
    // canvas as it was. Raises EListError for an index that is not there.
    void Draw(TCanvas& canvas, int x, int y, int index) const;

    bool ReadLayoutValue(const std::string& name, const std::string& value) override;

private:
    // A painted image at one device scale, made on first use.
    struct TScaledImage;

    void SetSize(int width, int height);
    // `transparent` is asked for each pixel inside `image`, given the image's pixels.
    int AddWith(const TBitmap& image, const std::function<bool(const TPixelBuffer& pixels, int x, int y)>& transparent);
    void AddStrip(const std::string& resource, bool masked);
    const TScaledImage& ScaledImage(int index, double scale) const;

    int FWidth = 16;
    int FHeight = 16;
    int FCount = 0;
    // The images, transparent pixels black; the masks, transparent pixels white and the
    // others black.
    std::unique_ptr<TBitmap> FImages;
    std::unique_ptr<TBitmap> FMasks;
    // Per image: how it is painted, with its mask colour (none for an image added whole).
    struct TPainted {
        TImagePainter Paint;
        TColor MaskColor;
    };
    std::vector<TPainted> FPainted;
    // By scale, then by index (none for an image added whole or not drawn at that scale yet).
    mutable std::map<double, std::vector<std::unique_ptr<TScaledImage>>> FScaled;
};
