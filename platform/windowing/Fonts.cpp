// Logical fonts mapped to QFont: face (through the substitution hook), pixel height at
// 96 dpi, weight, italic, underline, strike-out and quality.
#include <QFontMetrics>
#include <cmath>
#include "windowing/internal/GdiInternals.h"
#include "windowing/internal/WindowSystem.h"

namespace {
// Used when lfHeight is 0.
constexpr int DefaultPixelHeight = 12;
}

QFont MakeQFont(const LOGFONT& lf) {
    QFont font;
    const auto& substitution = Gdi().substitution;
    const std::string face = substitution ? substitution(lf.lfFaceName) : lf.lfFaceName;
    if (!face.empty()) font.setFamily(QString::fromStdString(face));
    int pixels = DefaultPixelHeight;
    if (lf.lfHeight < 0) {
        // A negative height is the character height itself: -13 gives 13 pixels.
        pixels = -lf.lfHeight;
    } else if (lf.lfHeight > 0) {
        // A cell height: scale the character height by the face's cell-to-em ratio.
        QFont probe = font;
        probe.setPixelSize(100);
        const double cell = QFontMetricsF(probe).height();
        // If the probe at 100 pixels has a cell of 116, a requested cell of 16 gives 1600 / 116,
        // rounded to 14. At least one pixel is kept, as a font size must be positive.
        pixels = std::max(1, int(std::lround(lf.lfHeight * 100.0 / cell)));
    }
    font.setPixelSize(pixels);
    // FW_DONTCARE is 0 and becomes normal before the clamp, which would otherwise turn it into 1,
    // the thinnest weight.
    font.setWeight(QFont::Weight(lf.lfWeight == FW_DONTCARE ? FW_NORMAL : std::clamp<int>(lf.lfWeight, 1, 1000)));
    font.setItalic(lf.lfItalic);
    font.setUnderline(lf.lfUnderline);
    font.setStrikeOut(lf.lfStrikeOut);
    if (lf.lfQuality == NONANTIALIASED_QUALITY) font.setStyleStrategy(QFont::NoAntialias);
    if ((lf.lfPitchAndFamily & 0x03) == FIXED_PITCH) font.setFixedPitch(true);
    return font;
}

std::unique_ptr<GdiObject> NewFontObject(const LOGFONT& lf) {
    auto f = std::make_unique<FontObject>();
    f->logFont = lf;
    f->font = MakeQFont(lf);
    return f;
}

HFONT CreateFontIndirect(const LOGFONT* font) {
    Sys();
    return font ? AddObject(NewFontObject(*font)) : nullptr;
}

// MakeQFont reads the hook when a font is made, so a FontObject that already exists keeps its
// face. An empty function leaves face names as requested.
void SetFontSubstitution(FontSubstitution substitution) { Gdi().substitution = std::move(substitution); }
