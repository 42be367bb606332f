/*
 * Lays out and paints buttons that combine a glyph with a caption, and keeps the pressed and down
 * states of the windowless one. Both classes paint through DrawGlyphAndText, which measures the
 * two parts, has PlaceGlyph position them and then draws them. Each button owns its bitmap and
 * listens to its OnChange, so editing the glyph repaints the button. Grouped buttons find each
 * other by walking their parent's controls.
 */
#include "controls/Buttons.h"

#include <algorithm>

#include "windowing/Windows.h"

// Works along the axis chosen by layout and centres both parts on the other one. A negative margin
// centres glyph, spacing and text as one block; otherwise margin is the distance from the edge on
// the glyph's side. With a face 100 wide, a glyph of 16, text of 40, spacing 4 and margin -1,
// total is 60 and start 20, so blGlyphLeft puts the glyph at 20 and the text at 40.
TGlyphPlacement PlaceGlyph(const RECT& face, SIZE glyph, SIZE text, TButtonLayout layout, int margin, int spacing) {
    const bool horizontal = layout == blGlyphLeft || layout == blGlyphRight;
    const int faceW = face.right - face.left, faceH = face.bottom - face.top;
    // Spacing only separates two parts; with one missing it would push the other off centre.
    if (glyph.cx == 0 || text.cx == 0) spacing = 0;
    const int total = horizontal ? glyph.cx + spacing + text.cx : glyph.cy + spacing + text.cy;
    const int extent = horizontal ? faceW : faceH;
    const int start = margin < 0 ? (extent - total) / 2 : margin;
    TGlyphPlacement p;
    if (horizontal) {
        // For blGlyphRight start counts from the far edge: in the example above the glyph goes to
        // 100 - 20 - 16 = 64 and the text to 64 - 4 - 40 = 20.
        const int gx = layout == blGlyphLeft ? start : extent - start - glyph.cx;
        const int tx = layout == blGlyphLeft ? gx + glyph.cx + spacing : gx - spacing - text.cx;
        p.Glyph = {face.left + gx, face.top + (faceH - glyph.cy) / 2};
        p.Text = {face.left + tx, face.top + (faceH - text.cy) / 2, face.left + tx + text.cx,
                  face.top + (faceH - text.cy) / 2 + text.cy};
    } else {
        const int gy = layout == blGlyphTop ? start : extent - start - glyph.cy;
        const int ty = layout == blGlyphTop ? gy + glyph.cy + spacing : gy - spacing - text.cy;
        p.Glyph = {face.left + (faceW - glyph.cx) / 2, face.top + gy};
        p.Text = {face.left + (faceW - text.cx) / 2, face.top + ty, face.left + (faceW - text.cx) / 2 + text.cx,
                  face.top + ty + text.cy};
    }
    return p;
}

namespace {
// The first of the glyph's NumGlyphs images (up, disabled, down, ...), laid side by side.
SIZE GlyphSize(const TBitmap& glyph, int numGlyphs) {
    // A zero size stands for no glyph, both in PlaceGlyph and when drawing.
    if (glyph.GetEmpty()) return {0, 0};
    return {glyph.GetWidth() / std::max(1, numGlyphs), glyph.GetHeight()};
}

void DrawGlyphAndText(TCanvas& canvas, const RECT& face, const TBitmap& glyph, int numGlyphs, const std::string& text,
                      const TFont& font, bool enabled, TButtonLayout layout, int margin, int spacing) {
    // Set before measuring, so that the text is measured in the font it is drawn with.
    canvas.Font().Assign(&font);
    const SIZE textSize = text.empty() ? SIZE{0, 0} : canvas.TextExtent(text);
    const SIZE glyphSize = GlyphSize(glyph, numGlyphs);
    const TGlyphPlacement p = PlaceGlyph(face, glyphSize, textSize, layout, margin, spacing);
    if (glyphSize.cx > 0) {
        // With a second image, it is the disabled look.
        const int image = !enabled && numGlyphs > 1 ? 1 : 0;
        RECT dest{p.Glyph.x, p.Glyph.y, p.Glyph.x + glyphSize.cx, p.Glyph.y + glyphSize.cy};
        // Picks one image out of the strip: with images 16 wide, image 1 is copied from x 16 to
        // 32.
        RECT src{image * glyphSize.cx, 0, (image + 1) * glyphSize.cx, glyphSize.cy};
        canvas.CopyRect(dest, glyph.Canvas(), src);
    }
    if (!text.empty()) DrawCaption(canvas, text, p.Text, DT_CENTER | DT_SINGLELINE | DT_NOCLIP, font, enabled);
}

struct TKindDefaults {
    const char* Caption;
    TModalResult Result;
};
// Indexed by TBitBtnKind, so the rows must keep the order of that enum. The first row only fills
// the place of bkCustom, which SetKind does not look up.
constexpr TKindDefaults kKinds[] = {
    {"", mrNone},       {"OK", mrOk},       {"Cancel", mrCancel}, {"&Help", mrNone},     {"&Yes", mrYes}, {"&No", mrNo},
    {"&Close", mrNone}, {"Abort", mrAbort}, {"&Retry", mrRetry},  {"&Ignore", mrIgnore}, {"&All", mrAll},
};
}  // namespace

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner), FGlyph(std::make_unique<TBitmap>()) {
    FGlyph->OnChange = TNotifyEvent::Bind<&TBitBtn::GlyphChanged>(this);
}

// Unhooked first, so that a late change of the bitmap cannot call into a button being destroyed.
TBitBtn::~TBitBtn() { FGlyph->OnChange = {}; }

void TBitBtn::GlyphChanged(TObject*) { Invalidate(); }

void TBitBtn::SetKind(TBitBtnKind kind) {
    FKind = kind;
    // Caption, modal result and roles stay as they were.
    if (kind == bkCustom) return;
    const TKindDefaults& d = kKinds[kind];
    SetText(d.Caption);
    SetModalResult(d.Result);
    SetDefault(kind == bkOK || kind == bkYes);
    SetCancel(kind == bkCancel || kind == bkNo);
}

void TBitBtn::SetLayout(TButtonLayout value) {
    FLayout = value;
    Invalidate();
}

void TBitBtn::SetMargin(int value) {
    FMargin = value;
    Invalidate();
}

void TBitBtn::SetSpacing(int value) {
    FSpacing = value;
    Invalidate();
}

void TBitBtn::SetNumGlyphs(TNumGlyphs value) {
    // Out of range counts are pulled in: 0 becomes 1 and 9 becomes 4.
    FNumGlyphs = std::clamp<TNumGlyphs>(value, 1, 4);
    Invalidate();
}

void TBitBtn::PaintFace(RECT rect) {
    DrawGlyphAndText(Canvas(), rect, *FGlyph, FNumGlyphs, GetText(), *GetFont(), GetEnabled(), FLayout, FMargin,
                     FSpacing);
}

TSpeedButton::TSpeedButton(TComponent* owner) : TGraphicControl(owner), FGlyph(std::make_unique<TBitmap>()) {
    InitSize(23, 22);
    SetColor(clBtnFace);
    FGlyph->OnChange = TNotifyEvent::Bind<&TSpeedButton::GlyphChanged>(this);
}

TSpeedButton::~TSpeedButton() { FGlyph->OnChange = {}; }

void TSpeedButton::GlyphChanged(TObject*) { Invalidate(); }

void TSpeedButton::SetDown(bool value) {
    // Outside a group a button cannot stay down, so a request to press it becomes a release.
    if (FGroupIndex == 0) value = false;
    if (value == FDown) return;
    if (!value && !FAllowAllUp) return;  // one of the group stays down
    FDown = value;
    if (value && GetParent() != nullptr)
        for (int i = 0; i < GetParent()->ControlCount(); ++i)
            if (auto* other = dynamic_cast<TSpeedButton*>(GetParent()->Controls(i));
                other != nullptr && other != this && other->FGroupIndex == FGroupIndex && other->FDown) {
                // Written directly, because SetDown(false) would refuse the release while the
                // other button's FAllowAllUp is false.
                other->FDown = false;
                other->Invalidate();
            }
    Invalidate();
}

void TSpeedButton::SetFlat(bool value) {
    FFlat = value;
    Invalidate();
}

void TSpeedButton::SetLayout(TButtonLayout value) {
    FLayout = value;
    Invalidate();
}

void TSpeedButton::SetMargin(int value) {
    FMargin = value;
    Invalidate();
}

void TSpeedButton::SetSpacing(int value) {
    FSpacing = value;
    Invalidate();
}

void TSpeedButton::SetNumGlyphs(TNumGlyphs value) {
    FNumGlyphs = std::clamp<TNumGlyphs>(value, 1, 4);
    Invalidate();
}

void TSpeedButton::Click() {
    // Only with FAllowAllUp does a click on a down button release it. Without it the expression
    // stays true, which SetDown ignores as no change. The state is settled before the inherited
    // Click runs.
    if (FGroupIndex != 0) SetDown(!FDown || !FAllowAllUp);
    TGraphicControl::Click();
}

void TSpeedButton::Dispatch(TMessage& message) {
    // A matching accelerator acts as a click and sets Result to 1. Other characters end here too,
    // with Result untouched.
    if (message.Msg == CM_DIALOGCHAR) {
        if (IsAccel(message.WParam, GetText())) {
            Click();
            message.Result = 1;
        }
        return;
    }
    TGraphicControl::Dispatch(message);
}

void TSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft) {
        FPressed = true;
        // Repaint draws at once, so the pressed look shows before the inherited handler runs.
        Repaint();
    }
    TGraphicControl::MouseDown(button, shift, x, y);
}

void TSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft) {
        FPressed = false;
        Invalidate();
    }
    TGraphicControl::MouseUp(button, shift, x, y);
}

void TSpeedButton::Paint() {
    RECT r = ClientRect();
    FillColor(Canvas(), r, GetColor());
    const bool sunken = FPressed || FDown;
    HDC dc = Canvas().GetHandle();
    RECT frame = r;
    // A flat button has no frame until it is sunken.
    if (!FFlat)
        DrawFrameControl(dc, &frame, DFC_BUTTON, DFCS_BUTTONPUSH | (sunken ? DFCS_PUSHED : 0));
    else if (sunken)
        DrawEdge(dc, &frame, BDR_SUNKENOUTER, BF_RECT);
    RECT face = r;
    InflateRect(&face, -2, -2);
    // Shifting the contents one pixel right and down makes them move with the pressed face.
    if (sunken) OffsetRect(&face, 1, 1);
    DrawGlyphAndText(Canvas(), face, *FGlyph, FNumGlyphs, GetText(), *GetFont(), GetEnabled(), FLayout, FMargin,
                     FSpacing);
}
