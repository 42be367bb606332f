/*
 * Declares two button classes with the same glyph settings but separate copies of them: one
 * extends the push button and overrides how its face is painted, the other paints itself whole and
 * handles its own mouse and accelerator input. Both get their geometry from PlaceGlyph, and their
 * layout setters store a value and ask for a repaint. Each button holds one bitmap for its whole
 * life, and setting a glyph assigns into it.
 */
#pragma once
// Buttons with a glyph: TBitBtn (a push button) and TSpeedButton (windowless, may stay down).
#include <memory>

#include "controls/StdCtrls.h"
#include "graphics/Bitmap.h"

// Names the side of the caption on which the glyph sits.
enum TButtonLayout : uint8_t { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
// The values index the table of captions and results behind SetKind, so a new kind needs a row at
// the same place there.
enum TBitBtnKind : uint8_t {
    bkCustom,
    bkOK,
    bkCancel,
    bkHelp,
    bkYes,
    bkNo,
    bkClose,
    bkAbort,
    bkRetry,
    bkIgnore,
    bkAll
};
using TNumGlyphs = int8_t;

PTypeInfo TypeInfo_TButtonLayout();
PTypeInfo TypeInfo_TBitBtnKind();
PTypeInfo TypeInfo_TNumGlyphs();

// Where a glyph and a caption go inside a button face.
struct TGlyphPlacement {
    // Top left corner, in the same coordinates as the face passed in.
    POINT Glyph;
    // Exactly as large as the text size passed in.
    RECT Text;
};
// Pure arithmetic without drawing. A width of 0 for glyph or text means that part is absent.
TGlyphPlacement PlaceGlyph(const RECT& face, SIZE glyph, SIZE text, TButtonLayout layout, int margin, int spacing);

class TBitBtn : public TButton {
    OI_DECLARE_CLASS(TBitBtn)
public:
    explicit TBitBtn(TComponent* owner);
    ~TBitBtn() override;

    // A kind other than bkCustom gives the button its usual caption, modal result and
    // default or cancel role.
    TBitBtnKind GetKind() const { return FKind; }
    // Overwrites the caption, so a caption of one's own must be set after the kind.
    void SetKind(TBitBtnKind kind);
    TBitmap* GetGlyph() const { return FGlyph.get(); }
    // Assigns into the existing bitmap, so a pointer from GetGlyph stays valid and the OnChange
    // hook stays in place.
    void SetGlyph(TBitmap* glyph) { FGlyph->Assign(glyph); }
    TButtonLayout GetLayout() const { return FLayout; }
    void SetLayout(TButtonLayout value);
    // -1 centres glyph and caption together.
    int GetMargin() const { return FMargin; }
    void SetMargin(int value);
    int GetSpacing() const { return FSpacing; }
    void SetSpacing(int value);
    TNumGlyphs GetNumGlyphs() const { return FNumGlyphs; }
    // Limited to 1 to 4 images.
    void SetNumGlyphs(TNumGlyphs value);

protected:
    void PaintFace(RECT rect) override;

private:
    void GlyphChanged(TObject* sender);
    TBitBtnKind FKind = bkCustom;
    std::unique_ptr<TBitmap> FGlyph;
    TButtonLayout FLayout = blGlyphLeft;
    int FMargin = -1;
    int FSpacing = 4;
    TNumGlyphs FNumGlyphs = 1;
};

class TSpeedButton : public TGraphicControl {
    OI_DECLARE_CLASS(TSpeedButton)
public:
    explicit TSpeedButton(TComponent* owner);
    ~TSpeedButton() override;
    void DescribeAccessible(AccessibleInfo& info) const override;

    TBitmap* GetGlyph() const { return FGlyph.get(); }
    void SetGlyph(TBitmap* glyph) { FGlyph->Assign(glyph); }
    bool GetDown() const { return FDown; }
    // Pressing a button releases the others of its group. A release is refused while AllowAllUp is
    // false, and group 0 cannot be pressed this way.
    void SetDown(bool value);
    bool GetFlat() const { return FFlat; }
    void SetFlat(bool value);
    // Buttons of one non-zero group on the same parent act as radio buttons.
    int GetGroupIndex() const { return FGroupIndex; }
    // Stores the number without touching the down state.
    void SetGroupIndex(int value) { FGroupIndex = value; }
    bool GetAllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool value) { FAllowAllUp = value; }
    TButtonLayout GetLayout() const { return FLayout; }
    void SetLayout(TButtonLayout value);
    int GetMargin() const { return FMargin; }
    void SetMargin(int value);
    int GetSpacing() const { return FSpacing; }
    void SetSpacing(int value);
    TNumGlyphs GetNumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(TNumGlyphs value);

    void Click() override;
    void Dispatch(TMessage& message) override;

protected:
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    void GlyphChanged(TObject* sender);
    std::unique_ptr<TBitmap> FGlyph;
    // The lasting state of a grouped button, kept after the mouse button is let go.
    bool FDown = false;
    bool FFlat = false;
    int FGroupIndex = 0;
    bool FAllowAllUp = false;
    TButtonLayout FLayout = blGlyphLeft;
    int FMargin = -1;
    int FSpacing = 4;
    TNumGlyphs FNumGlyphs = 1;
    // True between the left button's press and release; it affects only the painting.
    bool FPressed = false;
};
