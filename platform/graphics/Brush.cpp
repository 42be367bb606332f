/*
 * Registers the brush's published properties and builds the GDI brush that matches its colour and
 * style. Assign copies both fields directly and announces the change once.
 */
#include "graphics/Brush.h"

#include "core/ClassBuilder.h"
#include "windowing/GdiObjects.h"

PTypeInfo TypeInfo_TBrushStyle() {
    static const TTypeInfo info = MakeEnumType("TBrushStyle", {"bsSolid", "bsClear", "bsHorizontal", "bsVertical",
                                                               "bsFDiagonal", "bsBDiagonal", "bsCross", "bsDiagCross"});
    return &info;
}

const TClass& TBrush::StaticClass() {
    static const TClass& cls = TClassBuilder<TBrush, TGraphicsObject>("TBrush")
                                   .Property("Color", TypeInfo_TColor(), &TBrush::GetColor, &TBrush::SetColor)
                                   .Property("Style", TypeInfo_TBrushStyle(), &TBrush::GetStyle, &TBrush::SetStyle)
                                   .Build();
    return cls;
}

void TBrush::Assign(const TPersistent* source) {
    const auto* brush = dynamic_cast<const TBrush*>(source);
    // Null and objects that are not brushes are left to the base class.
    if (!brush) {
        TPersistent::Assign(source);
        return;
    }
    FColor = brush->FColor;
    FStyle = brush->FStyle;
    Changed();
}

HGDIOBJ TBrush::CreateHandle() const {
    switch (FStyle) {
        case bsSolid: return CreateSolidBrush(ColorToRGB(FColor));
        case bsClear: return GetStockObject(NULL_BRUSH);
        // The hatched styles stand in the same order as the HS_ constants, so a shift is enough:
        // bsCross is 6, and 6 - 2 + 0 gives 4, HS_CROSS.
        default: return CreateHatchBrush(FStyle - bsHorizontal + HS_HORIZONTAL, ColorToRGB(FColor));
    }
}
