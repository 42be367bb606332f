// Fonts' metrics and shaped strings, kept per font object.
#include "windowing/internal/TextFaces.h"

#include <QGuiApplication>
#include <QTextLayout>
#include "windowing/internal/GdiInternals.h"

namespace {
// Strings a font keeps before it starts afresh: far more than a window shows at once.
constexpr qsizetype kKeptLines = 4096;

// Whether glyph runs draw the string as QPainter::drawText does: they leave out the font's
// lines, and the painter orders mixed directions its own way.
bool GlyphsDrawAlike(const QFont& font, const QString& text) {
    if (font.underline() || font.strikeOut() || font.overline()) return false;
    for (const QChar c : text) {
        if (c.unicode() < 0x20) return false;
        if (c.unicode() < 0x590 || c.isSurrogate()) continue;
        switch (c.direction()) {
            case QChar::DirR:
            case QChar::DirAL:
            case QChar::DirAN:
            case QChar::DirRLE:
            case QChar::DirRLO:
            case QChar::DirRLI:
            case QChar::DirFSI:
            case QChar::DirPDF:
            case QChar::DirPDI: return false;
            default: break;
        }
    }
    return true;
}
}  // namespace

TextFace::TextFace(const QFont& font) : FFont(font), FMetrics(font) {}

ShapedLine& TextFace::Entry(const QString& text) {
    if (auto it = FLines.find(text); it != FLines.end()) return *it;
    if (FLines.size() >= kKeptLines) FLines.clear();
    ShapedLine line;
    line.width = FMetrics.horizontalAdvance(text);
    return *FLines.insert(text, line);
}

const ShapedLine& TextFace::Shaped(const QString& text) {
    ShapedLine& line = Entry(text);
    if (line.laidOut) return line;
    line.laidOut = true;
    // The advance cell and the glyphs' own bounds, one pixel wider for smoothing.
    line.ink = (QRect(0, -FMetrics.ascent(), line.width, FMetrics.height()) | FMetrics.boundingRect(text))
                   .adjusted(-1, -1, 1, 1);
    if (text.isEmpty() || !GlyphsDrawAlike(FFont, text)) return line;
    QTextLayout layout(text, FFont);
    QTextOption option;
    option.setTextDirection(QGuiApplication::layoutDirection());
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine row = layout.createLine();
    row.setLineWidth(1e6);
    layout.endLayout();
    // Runs placed with their baseline at y = 0.
    for (QGlyphRun run : layout.glyphRuns()) {
        QList<QPointF> positions = run.positions();
        for (QPointF& p : positions) p.ry() -= row.ascent();
        run.setPositions(positions);
        line.glyphs.append(run);
    }
    return line;
}

TextFace& FaceOf(FontObject& font, bool mono) {
    auto& face = font.faces[mono ? 1 : 0];
    if (!face) {
        QFont f = font.font;
        if (mono) f.setStyleStrategy(QFont::NoAntialias);
        face = std::make_unique<TextFace>(f);
    }
    return *face;
}
