#include "inspector/InspectorImages.h"

#include "controls/ImgList.h"
#include "graphics/Canvas.h"
#include "graphics/Colors.h"

namespace {
// Pixels of this colour are left out when an image is drawn.
constexpr TColor kTransparent = clFuchsia;

void Line(TCanvas& canvas, TColor color, int x1, int y1, int x2, int y2) {
    canvas.Pen().SetColor(color);
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

void AddSign(TImageList& list, bool plus) {
    list.AddPainted(
        [plus](TCanvas& canvas) {
            canvas.Brush().SetColor(clWindow);
            canvas.FillRect({0, 0, 9, 9});
            canvas.Brush().SetColor(clBtnShadow);
            canvas.FrameRect({0, 0, 9, 9});
            Line(canvas, clWindowText, 2, 4, 7, 4);
            if (plus) Line(canvas, clWindowText, 4, 2, 4, 7);
        },
        kTransparent);
}

// Two bevels around the box's face: light above and left, dark below and right when
// raised, the other way round when sunken.
void AddCheckBox(TImageList& list, bool sunken, bool ticked) {
    list.AddPainted(
        [sunken, ticked](TCanvas& canvas) {
            const int left = 1, top = 2, right = 13, bottom = 14;  // inclusive
            const TColor outerLight = sunken ? clBtnShadow : cl3DLight;
            const TColor outerDark = sunken ? clBtnHighlight : cl3DDkShadow;
            const TColor innerLight = sunken ? cl3DDkShadow : clBtnHighlight;
            const TColor innerDark = sunken ? cl3DLight : clBtnShadow;
            canvas.Brush().SetColor(sunken ? clBtnFace : clWindow);
            canvas.FillRect({left, top, right + 1, bottom + 1});
            Line(canvas, outerLight, left, bottom, left, top);
            Line(canvas, outerLight, left, top, right + 1, top);
            Line(canvas, outerDark, left, bottom, right + 1, bottom);
            Line(canvas, outerDark, right, top, right, bottom);
            Line(canvas, innerLight, left + 1, bottom - 1, left + 1, top + 1);
            Line(canvas, innerLight, left + 1, top + 1, right, top + 1);
            Line(canvas, innerDark, left + 1, bottom - 1, right, bottom - 1);
            Line(canvas, innerDark, right - 1, top + 1, right - 1, bottom - 1);
            if (ticked) {
                // A tick three pixels thick: down from the left, then up to the right.
                static constexpr int kTops[] = {7, 8, 9, 8, 7, 6, 5};
                for (int i = 0; i < 7; ++i) Line(canvas, clBlue, 4 + i, kTops[i], 4 + i, kTops[i] + 3);
            }
        },
        kTransparent);
}
}  // namespace

void FillPropImages(TImageList& list) {
    AddSign(list, true);
    AddSign(list, false);
}

void FillBooleanImages(TImageList& list) {
    AddCheckBox(list, false, false);
    AddCheckBox(list, false, true);
    AddCheckBox(list, true, false);
    AddCheckBox(list, true, true);
}
