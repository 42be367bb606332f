/*
 * Describes a pen by four values and hands out a GDI pen made from them on demand. Each setter
 * goes through the base class, which ignores an equal value and otherwise drops the handle and
 * tells listeners.
 */
#pragma once
// Pens: colour, line style, width and the raster mode lines are drawn with.
#include "core/TypInfo.h"
#include "graphics/Colors.h"
#include "graphics/GraphicsObject.h"

// CreateHandle passes these values to CreatePen unchanged, so they must keep the numbering of the
// PS_ styles.
enum TPenStyle : uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TPenMode : uint8_t {
    pmBlack,
    pmWhite,
    pmNop,
    pmNot,
    pmCopy,
    pmNotCopy,
    pmMergePenNot,
    pmMaskPenNot,
    pmMergeNotPen,
    pmMaskNotPen,
    pmMerge,
    pmNotMerge,
    pmMask,
    pmNotMask,
    pmXor,
    pmNotXor
};

PTypeInfo TypeInfo_TPenStyle();
PTypeInfo TypeInfo_TPenMode();

// The window system's raster mode (R2_...) of a pen mode.
int PenModeToROP2(TPenMode mode);

class TPen : public TGraphicsObject {
    OI_DECLARE_CLASS(TPen)
public:
    void Assign(const TPersistent* source) override;
    // The pen keeps ownership, and a later change deletes this handle, so callers should ask again
    // rather than store it.
    HPEN Handle() const { return GdiHandle(); }

    TColor GetColor() const { return FColor; }
    void SetColor(TColor color) { SetField(FColor, color); }
    TPenMode GetMode() const { return FMode; }
    void SetMode(TPenMode mode) { SetField(FMode, mode); }
    TPenStyle GetStyle() const { return FStyle; }
    void SetStyle(TPenStyle style) { SetField(FStyle, style); }
    int GetWidth() const { return FWidth; }
    void SetWidth(int width) { SetField(FWidth, width); }

protected:
    HGDIOBJ CreateHandle() const override;

private:
    TColor FColor = clBlack;
    TPenMode FMode = pmCopy;
    TPenStyle FStyle = psSolid;
    int FWidth = 1;
};
