#pragma once
// Metafiles: an enhanced (EMF) or Windows (WMF, with its placeable header) metafile kept byte
// for byte as read, written back unchanged, and drawn by playing its records.
#include <memory>

#include "graphics/Graphic.h"

struct TMetafileContent;

class TMetafile : public TGraphic {
    OI_DECLARE_CLASS(TMetafile)
public:
    TMetafile();
    ~TMetafile() override;

    bool GetEmpty() const override { return FData.empty(); }
    // The picture's size in pixels at 96 per inch, from the file's header.
    int GetWidth() const override;
    int GetHeight() const override;
    // True for an enhanced metafile.
    bool GetEnhanced() const;
    void Draw(TCanvas& canvas, const RECT& rect) const override;

    // Reads either kind, told apart by the data.
    void LoadFromBytes(std::span<const uint8_t> data) override;
    std::vector<uint8_t> SaveToBytes() const override;
    // Copies another metafile, or empties the metafile for null.
    void Assign(const TPersistent* source) override;

private:
    std::vector<uint8_t> FData;
    // Decoded once on reading; shared by copies, never changed.
    std::shared_ptr<const TMetafileContent> FContent;
};
