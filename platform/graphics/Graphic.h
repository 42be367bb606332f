#pragma once
// The abstract picture: something of a size that can be drawn on a canvas and read from and
// written to a file in its own format.
#include <cstdint>
#include <istream>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "core/Events.h"
#include "core/Object.h"
#include "graphics/GraphicErrors.h"
#include "windowing/WinTypes.h"

class TCanvas;

// A class reference to TGraphic or a descendant; the format registry creates graphics by it.
using TGraphicClass = const TClass*;

class TGraphic : public TPersistent {
    OI_DECLARE_CLASS(TGraphic)
public:
    TGraphic() = default;
    TGraphic(const TGraphic&) = delete;
    TGraphic& operator=(const TGraphic&) = delete;

    virtual bool GetEmpty() const = 0;
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    // Draws the graphic scaled into `rect` of the canvas.
    virtual void Draw(TCanvas& canvas, const RECT& rect) const = 0;
    // A transparent bitmap leaves the canvas showing where it has its transparent colour;
    // icons and metafiles draw only their own ink either way.
    bool GetTransparent() const { return FTransparent; }
    void SetTransparent(bool value);

    // Replaces the content with the file's; a malformed file raises EInvalidGraphic and
    // leaves the graphic as it was.
    virtual void LoadFromBytes(std::span<const uint8_t> data) = 0;
    virtual std::vector<uint8_t> SaveToBytes() const = 0;
    void LoadFromStream(std::istream& in);
    void SaveToStream(std::ostream& out) const;
    void LoadFromFile(const std::string& fileName);
    // Writes through a temporary file renamed into place.
    void SaveToFile(const std::string& fileName) const;

    TNotifyEvent OnChange;

protected:
    void Changed() { OnChange(this); }

private:
    bool FTransparent = false;
};
