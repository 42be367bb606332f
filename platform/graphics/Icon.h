#pragma once
// Icons: an ICO file kept as read (and written back unchanged) and the image of it that is
// drawn, with its transparent pixels left out.
#include "graphics/Graphic.h"
#include "graphics/PixelBuffer.h"

class TIcon : public TGraphic {
    OI_DECLARE_CLASS(TIcon)
public:
    bool GetEmpty() const override { return FData.empty(); }
    int GetWidth() const override { return FImage.Width; }
    int GetHeight() const override { return FImage.Height; }
    void Draw(TCanvas& canvas, const RECT& rect) const override;

    void LoadFromBytes(std::span<const uint8_t> data) override;
    std::vector<uint8_t> SaveToBytes() const override;
    // Copies another icon, or empties the icon for null.
    void Assign(const TPersistent* source) override;

private:
    std::vector<uint8_t> FData;
    TPixelBuffer FImage;
};
