/*
 * Keeps a font's description, publishes it as properties and turns it into a GDI font. Setters
 * pass their value to SetField, Assign copies a whole description at once, and CreateHandle builds
 * the LOGFONT. Size is not stored: it is converted to and from Height.
 */
#include "graphics/Font.h"

#include <cmath>
#include <tuple>

#include "core/ClassBuilder.h"
#include "graphics/FontSubstitution.h"
#include "windowing/GdiObjects.h"

// The function-local static is built on the first call and lives until the program ends, so the
// returned pointer stays valid and is the same for every caller.
PTypeInfo TypeInfo_TFontStyle() {
    static const TTypeInfo info = MakeEnumType("TFontStyle", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"});
    return &info;
}
PTypeInfo TypeInfo_TFontStyles() {
    static const TTypeInfo info = MakeSetType("TFontStyles", TypeInfo_TFontStyle());
    return &info;
}
PTypeInfo TypeInfo_TFontPitch() {
    static const TTypeInfo info = MakeEnumType("TFontPitch", {"fpDefault", "fpVariable", "fpFixed"});
    return &info;
}

const TClass& TFont::StaticClass() {
    static const TClass& cls = TClassBuilder<TFont, TGraphicsObject>("TFont")
                                   .Property("Charset", TypeInfo_TFontCharset(), &TFont::GetCharset, &TFont::SetCharset)
                                   .Property("Color", TypeInfo_TColor(), &TFont::GetColor, &TFont::SetColor)
                                   .Property("Height", TypeInfo_Integer(), &TFont::GetHeight, &TFont::SetHeight)
                                   .Property("Name", TypeInfo_TFontName(), &TFont::GetName, &TFont::SetName)
                                   .Property("Pitch", TypeInfo_TFontPitch(), &TFont::GetPitch, &TFont::SetPitch)
                                   .Property("Size", TypeInfo_Integer(), &TFont::GetSize, &TFont::SetSize)
                                   .Property("Style", TypeInfo_TFontStyles(), &TFont::GetStyle, &TFont::SetStyle)
                                   .Build();
    return cls;
}

// Puts the face-name hook in place before this font can create a handle; the default name, "MS
// Sans Serif", is itself one that gets substituted.
TFont::TFont() { InstallFontSubstitution(); }

void TFont::Assign(const TPersistent* source) {
    const auto* font = dynamic_cast<const TFont*>(source);
    // A null source or one of another class lands here, since dynamic_cast gives null for both.
    if (!font) {
        TPersistent::Assign(source);
        return;
    }
    // The same description keeps the handle: a grid assigns its font before every cell.
    const auto description = [](const TFont& f) {
        // std::tie compares through references and copies nothing. A new field has to be added
        // here and to the copies below, or a change in it alone would be missed.
        return std::tie(f.FName, f.FHeight, f.FStyle, f.FColor, f.FCharset, f.FPitch);
    };
    if (description(*this) == description(*font)) return;
    // The fields are copied directly and not through the setters, so Changed is called once for
    // the whole description.
    FName = font->FName;
    FHeight = font->FHeight;
    FStyle = font->FStyle;
    FColor = font->FColor;
    FCharset = font->FCharset;
    FPitch = font->FPitch;
    Changed();
}

void TFont::SetName(const std::string& name) { SetField(FName, name); }
void TFont::SetHeight(int height) { SetField(FHeight, height); }
// The default Height -11 gives 8.25, so 8; SetSize(8) gives 10.67, so -11 again. A positive Height
// yields a negative size.
int TFont::GetSize() const { return static_cast<int>(std::lround(-FHeight * 72.0 / 96.0)); }
void TFont::SetSize(int size) { SetHeight(-static_cast<int>(std::lround(size * 96.0 / 72.0))); }
void TFont::SetStyle(TFontStyles style) { SetField(FStyle, style); }
void TFont::SetColor(TColor color) { SetField(FColor, color); }
void TFont::SetCharset(TFontCharset charset) { SetField(FCharset, charset); }
void TFont::SetPitch(TFontPitch pitch) { SetField(FPitch, pitch); }

// FColor is left out because a LOGFONT has no colour; the name goes in as it was set, not
// substituted.
HGDIOBJ TFont::CreateHandle() const {
    LOGFONT lf;
    lf.lfHeight = FHeight;
    lf.lfWeight = FStyle.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = FStyle.Contains(fsItalic);
    lf.lfUnderline = FStyle.Contains(fsUnderline);
    lf.lfStrikeOut = FStyle.Contains(fsStrikeOut);
    lf.lfCharSet = FCharset;
    lf.lfPitchAndFamily = FPitch == fpFixed ? FIXED_PITCH : FPitch == fpVariable ? VARIABLE_PITCH : DEFAULT_PITCH;
    lf.lfFaceName = FName;
    return CreateFontIndirect(&lf);
}
