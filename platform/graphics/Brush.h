/*
 * Describes a fill by colour and style, solid white at first, and gives out a GDI brush for it.
 * Both setters go through SetField of the base class.
 */
#pragma once
// Brushes: the colour and pattern that shapes are filled with.
#include "core/TypInfo.h"
#include "graphics/Colors.h"
#include "graphics/GraphicsObject.h"

// The order matters: CreateHandle computes the hatch constant from the distance to bsHorizontal,
// and the type information lists the names in this order.
enum TBrushStyle : uint8_t {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross
};

PTypeInfo TypeInfo_TBrushStyle();

class TBrush : public TGraphicsObject {
    OI_DECLARE_CLASS(TBrush)
public:
    void Assign(const TPersistent* source) override;
    HBRUSH Handle() const { return GdiHandle(); }

    TColor GetColor() const { return FColor; }
    void SetColor(TColor color) { SetField(FColor, color); }
    TBrushStyle GetStyle() const { return FStyle; }
    void SetStyle(TBrushStyle style) { SetField(FStyle, style); }

protected:
    HGDIOBJ CreateHandle() const override;

private:
    TColor FColor = clWhite;
    TBrushStyle FStyle = bsSolid;
};
