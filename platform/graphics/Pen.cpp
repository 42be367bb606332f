/*
 * Publishes a pen's properties to the class registry, copies pens, and turns a pen's description
 * into a GDI pen. The raster mode is not part of that handle; PenModeToROP2 translates it
 * separately for the context. Names and modes are matched to the enums purely by position.
 */
#include "graphics/Pen.h"

#include <array>

#include "core/ClassBuilder.h"
#include "windowing/DeviceContext.h"
#include "windowing/GdiObjects.h"

PTypeInfo TypeInfo_TPenStyle() {
    // The names must stay in the order of TPenStyle, since each stands for the value at its
    // position.
    static const TTypeInfo info = MakeEnumType(
        "TPenStyle", {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear", "psInsideFrame"});
    return &info;
}
PTypeInfo TypeInfo_TPenMode() {
    static const TTypeInfo info =
        MakeEnumType("TPenMode", {"pmBlack", "pmWhite", "pmNop", "pmNot", "pmCopy", "pmNotCopy", "pmMergePenNot",
                                  "pmMaskPenNot", "pmMergeNotPen", "pmMaskNotPen", "pmMerge", "pmNotMerge", "pmMask",
                                  "pmNotMask", "pmXor", "pmNotXor"});
    return &info;
}

int PenModeToROP2(TPenMode mode) {
    // Indexed by TPenMode, so the order must follow the enum: pmXor is 14 and picks R2_XORPEN. A
    // value past the end falls back to plain copying.
    static constexpr std::array<int, 16> kRop2{R2_BLACK,       R2_WHITE,      R2_NOP,         R2_NOT,
                                               R2_COPYPEN,     R2_NOTCOPYPEN, R2_MERGEPENNOT, R2_MASKPENNOT,
                                               R2_MERGENOTPEN, R2_MASKNOTPEN, R2_MERGEPEN,    R2_NOTMERGEPEN,
                                               R2_MASKPEN,     R2_NOTMASKPEN, R2_XORPEN,      R2_NOTXORPEN};
    return mode < kRop2.size() ? kRop2[mode] : R2_COPYPEN;
}

const TClass& TPen::StaticClass() {
    static const TClass& cls = TClassBuilder<TPen, TGraphicsObject>("TPen")
                                   .Property("Color", TypeInfo_TColor(), &TPen::GetColor, &TPen::SetColor)
                                   .Property("Mode", TypeInfo_TPenMode(), &TPen::GetMode, &TPen::SetMode)
                                   .Property("Style", TypeInfo_TPenStyle(), &TPen::GetStyle, &TPen::SetStyle)
                                   .Property("Width", TypeInfo_Integer(), &TPen::GetWidth, &TPen::SetWidth)
                                   .Build();
    return cls;
}

void TPen::Assign(const TPersistent* source) {
    // A null source also fails this cast and goes to the base class.
    const auto* pen = dynamic_cast<const TPen*>(source);
    if (!pen) {
        TPersistent::Assign(source);
        return;
    }
    // The fields are set directly rather than through the setters, so listeners get one notice
    // after the whole description is in place, even if nothing differs.
    FColor = pen->FColor;
    FMode = pen->FMode;
    FStyle = pen->FStyle;
    FWidth = pen->FWidth;
    Changed();
}

HGDIOBJ TPen::CreateHandle() const { return CreatePen(FStyle, FWidth, ColorToRGB(FColor)); }
