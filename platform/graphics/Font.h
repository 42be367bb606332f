#pragma once
// Fonts: name, size, style, colour, character set and pitch, published for inspection.
#include <string>

#include "core/Set.h"
#include "core/TypInfo.h"
#include "graphics/Colors.h"
#include "graphics/GraphicsObject.h"

enum TFontStyle : uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;
enum TFontPitch : uint8_t { fpDefault, fpVariable, fpFixed };
using TFontCharset = uint8_t;

PTypeInfo TypeInfo_TFontStyle();
PTypeInfo TypeInfo_TFontStyles();
PTypeInfo TypeInfo_TFontPitch();

class TFont : public TGraphicsObject {
    OI_DECLARE_CLASS(TFont)
public:
    TFont();

    void Assign(const TPersistent* source) override;
    HFONT Handle() const { return GdiHandle(); }

    const std::string& GetName() const { return FName; }
    void SetName(const std::string& name);
    // Negative: the character height in pixels; positive: the cell height.
    int GetHeight() const { return FHeight; }
    void SetHeight(int height);
    // Points at 96 pixels per inch: -Height * 72 / 96, rounded.
    int GetSize() const;
    void SetSize(int size);
    TFontStyles GetStyle() const { return FStyle; }
    void SetStyle(TFontStyles style);
    TColor GetColor() const { return FColor; }
    void SetColor(TColor color);
    TFontCharset GetCharset() const { return FCharset; }
    void SetCharset(TFontCharset charset);
    TFontPitch GetPitch() const { return FPitch; }
    void SetPitch(TFontPitch pitch);

protected:
    HGDIOBJ CreateHandle() const override;

private:
    std::string FName = "MS Sans Serif";
    int FHeight = -11;
    TFontStyles FStyle;
    TColor FColor = clWindowText;
    TFontCharset FCharset = 1;  // the default character set
    TFontPitch FPitch = fpDefault;
};
