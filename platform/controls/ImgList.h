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
#include <memory>

#include "core/Component.h"
#include "graphics/Bitmap.h"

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
    void Clear();
    // Draws image `index` with its top-left corner at (x, y); transparent pixels leave the
    // canvas as it was. Raises EListError for an index that is not there.
    void Draw(TCanvas& canvas, int x, int y, int index) const;

    bool ReadLayoutValue(const std::string& name, const std::string& value) override;

private:
    void SetSize(int width, int height);
    int AddWith(const TBitmap& image, const std::function<bool(int x, int y)>& transparent);
    void AddStrip(const std::string& resource, bool masked);

    int FWidth = 16;
    int FHeight = 16;
    int FCount = 0;
    // The images, transparent pixels black; the masks, transparent pixels white and the
    // others black.
    std::unique_ptr<TBitmap> FImages;
    std::unique_ptr<TBitmap> FMasks;
};
