/*
 * Declares three controls that paint themselves: a framed container, a picture and a surface left
 * to its handler. The panel's bevel, width and alignment setters share one helper that realigns
 * and repaints, while its border style needs a new window. The image owns its picture and listens
 * for its changes, so a change the picture reports is shown without a further call.
 */
#pragma once
// Panels, images and paint boxes.
#include <memory>

#include "controls/ControlDrawing.h"
#include "controls/Forms.h"
#include "graphics/Picture.h"

// bvSpace takes as much room as a drawn bevel but leaves it blank; bvNone takes none.
enum TBevelCut : uint8_t { bvNone, bvLowered, bvRaised, bvSpace };

PTypeInfo TypeInfo_TAlignment();
PTypeInfo TypeInfo_TBevelCut();
PTypeInfo TypeInfo_TBorderStyle();
PTypeInfo TypeInfo_TBevelWidth();
PTypeInfo TypeInfo_TBorderWidth();

// A bevelled container with a centred caption.
class TPanel : public TCustomControl {
    OI_DECLARE_CLASS(TPanel)
public:
    explicit TPanel(TComponent* owner);
    void DescribeAccessible(AccessibleInfo& info) const override;

    TBevelCut GetBevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut value) { Change(FBevelInner, value); }
    TBevelCut GetBevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut value) { Change(FBevelOuter, value); }
    int GetBevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int value) { Change(FBevelWidth, value); }
    int GetBorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int value) { Change(FBorderWidth, value); }
    // bsNone or bsSingle: a one-pixel line around the window.
    TFormBorderStyle GetBorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle value);
    TAlignment GetAlignment() const { return FAlignment; }
    void SetAlignment(TAlignment value) { Change(FAlignment, value); }

    // Inside the bevels and the border width: where aligned children go.
    RECT ClientRect() const override;

protected:
    void CreateParams(TCreateParams& params) const override;
    void Paint() override;

private:
    // The field is stored before Realign, because ClientRect works from the fields; an equal value
    // causes no repaint.
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        Realign();
        Invalidate();
    }
    int BevelSize() const;

    TBevelCut FBevelInner = bvNone;
    TBevelCut FBevelOuter = bvRaised;
    int FBevelWidth = 1;
    int FBorderWidth = 0;
    TFormBorderStyle FBorderStyle = bsNone;
    TAlignment FAlignment = taCenter;
};

// Shows its picture at natural size from the top left corner, centred, or stretched over the
// client area; stretching wins over centring.
class TImage : public TGraphicControl {
    OI_DECLARE_CLASS(TImage)
public:
    explicit TImage(TComponent* owner);
    ~TImage() override;

    TPicture* GetPicture() const { return FPicture.get(); }
    // The pointer is not kept: the image's own TPicture is assigned from it, so the object
    // GetPicture returns stays the same.
    void SetPicture(TPicture* picture) { FPicture->Assign(picture); }
    // Sizes the control to the picture.
    bool GetAutoSize() const { return FAutoSize; }
    // An empty picture, or a component still loading, leaves the size as it is.
    void SetAutoSize(bool value);
    bool GetCenter() const { return FCenter; }
    void SetCenter(bool value);
    bool GetStretch() const { return FStretch; }
    void SetStretch(bool value);
    bool GetTransparent() const { return FTransparent; }
    // Passed to the current graphic, and again whenever the picture changes, so a new graphic gets
    // it too.
    void SetTransparent(bool value);

    void Loaded() override;

protected:
    void Paint() override;

private:
    void PictureChanged(TObject* sender);
    std::unique_ptr<TPicture> FPicture;
    bool FAutoSize = false;
    bool FCenter = false;
    bool FStretch = false;
    bool FTransparent = false;
};

// A surface whose OnPaint handler draws on its canvas.
class TPaintBox : public TGraphicControl {
    OI_DECLARE_CLASS(TPaintBox)
public:
    explicit TPaintBox(TComponent* owner);
    // Runs with the box as sender, after its font and colour are put on the canvas.
    TNotifyEvent OnPaint;

protected:
    void Paint() override;
};
