/*
 * Draws a bevelled panel, a picture and a box painted by its handler. The panel's Paint and
 * ClientRect must agree on the insets, because one draws the frame and the other says where
 * aligned children go. In the image, picture changes and the auto-size and transparency setters
 * meet in PictureChanged, which updates the graphic, the size and the screen.
 */
#include "controls/ExtCtrls.h"

#include "windowing/Windows.h"

TPanel::TPanel(TComponent* owner) : TCustomControl(owner) {
    InitSize(185, 41);
    SetColor(clBtnFace);
}

void TPanel::SetBorderStyle(TFormBorderStyle value) {
    if (value == FBorderStyle) return;
    FBorderStyle = value;
    // WS_BORDER is given when the window is created, so a change needs a new window; the line also
    // alters the inner area, hence the realignment.
    RecreateWnd();
    Realign();
}

void TPanel::CreateParams(TCreateParams& params) const {
    TCustomControl::CreateParams(params);
    if (FBorderStyle == bsSingle) params.Style |= WS_BORDER;
}

// The inset per side: with both bevels on, width 2 and border 3 it is 2 * 2 + 3 = 7.
int TPanel::BevelSize() const {
    return ((FBevelOuter != bvNone) + (FBevelInner != bvNone)) * FBevelWidth + FBorderWidth;
}

RECT TPanel::ClientRect() const {
    RECT r = TCustomControl::ClientRect();
    InflateRect(&r, -BevelSize(), -BevelSize());
    return r;
}

namespace {
// Shrinks `r` by one pixel per pass, so the caller's next step starts inside; bvNone leaves it
// alone, just as BevelSize counts nothing for it.
void DrawBevel(HDC dc, RECT& r, TBevelCut cut, int width) {
    if (cut == bvNone) return;
    for (int i = 0; i < width; ++i) {
        if (cut == bvSpace)
            InflateRect(&r, -1, -1);
        else
            DrawEdge(dc, &r, cut == bvRaised ? BDR_RAISEDINNER : BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    }
}
}  // namespace

void TPanel::Paint() {
    // Starts from the base rectangle, since the panel's own is already inset.
    RECT r = TCustomControl::ClientRect();
    FillColor(Canvas(), r, GetColor());
    HDC dc = Canvas().GetHandle();
    DrawBevel(dc, r, FBevelOuter, FBevelWidth);
    InflateRect(&r, -FBorderWidth, -FBorderWidth);
    DrawBevel(dc, r, FBevelInner, FBevelWidth);
    DrawCaption(Canvas(), GetText(), r, AlignmentFormat(FAlignment) | DT_VCENTER | DT_SINGLELINE, *GetFont(),
                GetEnabled());
}

TImage::TImage(TComponent* owner) : TGraphicControl(owner), FPicture(std::make_unique<TPicture>()) {
    InitSize(105, 105);
    FPicture->OnChange = TNotifyEvent::Bind<&TImage::PictureChanged>(this);
}

// The picture is destroyed after this body and must not call into a half-destroyed image.
TImage::~TImage() { FPicture->OnChange = {}; }

void TImage::SetAutoSize(bool value) {
    FAutoSize = value;
    PictureChanged(nullptr);
}

void TImage::SetCenter(bool value) {
    FCenter = value;
    Invalidate();
}

void TImage::SetStretch(bool value) {
    FStretch = value;
    Invalidate();
}

void TImage::SetTransparent(bool value) {
    FTransparent = value;
    PictureChanged(nullptr);
}

// PictureChanged holds auto-sizing back while csLoading is set, so it runs again here, after the
// base class.
void TImage::Loaded() {
    TGraphicControl::Loaded();
    PictureChanged(nullptr);
}

void TImage::PictureChanged(TObject*) {
    if (TGraphic* graphic = FPicture->GetGraphic()) graphic->SetTransparent(FTransparent);
    if (FAutoSize && FPicture->GetWidth() > 0 && FPicture->GetHeight() > 0 && !ComponentState().Contains(csLoading))
        SetBounds(GetLeft(), GetTop(), FPicture->GetWidth(), FPicture->GetHeight());
    Invalidate();
}

void TImage::Paint() {
    const TGraphic* graphic = FPicture->GetGraphic();
    if (graphic == nullptr || graphic->GetEmpty()) return;
    RECT r = ClientRect();
    if (FStretch) {
        Canvas().StretchDraw(r, graphic);
        return;
    }
    int x = 0, y = 0;
    if (FCenter) {
        // A control 105 wide and a picture 45 wide give 30; a wider picture gets a negative
        // offset.
        x = (r.right - graphic->GetWidth()) / 2;
        y = (r.bottom - graphic->GetHeight()) / 2;
    }
    Canvas().Draw(x, y, graphic);
}

TPaintBox::TPaintBox(TComponent* owner) : TGraphicControl(owner) { InitSize(105, 105); }

void TPaintBox::Paint() {
    // Set before each OnPaint, so a font or brush colour left by the last handler run does not
    // carry over.
    Canvas().Font().Assign(GetFont());
    Canvas().Brush().SetColor(GetColor());
    OnPaint(this);
}
