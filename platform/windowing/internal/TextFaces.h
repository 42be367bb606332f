#pragma once
// What text output needs of a font, worked out once per font: its metrics, and for each string
// its width, ink and glyphs, kept for the next time the string is measured or drawn.
#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPainter>
#include <QRect>
#include <QString>
#include <optional>

struct FontObject;

struct ShapedLine {
    int width = 0;
    // The rest is filled when the line is first drawn.
    bool laidOut = false;
    // The glyphs put down exactly as drawing the string would; empty when only drawing the
    // string itself gives the same pixels (decorated fonts, control characters, right-to-left).
    QList<QGlyphRun> glyphs;
    // The pixels the string touches when drawn one to one, relative to the left end of its
    // baseline (empty: none); not known for a string that reaches far beyond its font's bounds.
    std::optional<QRect> ink;
};

class TextFace {
public:
    explicit TextFace(const QFont& font);
    const QFont& Font() const { return FFont; }
    const QFontMetrics& Metrics() const { return FMetrics; }
    int Width(const QString& text) { return Entry(text).width; }
    // The line laid out for drawing.
    const ShapedLine& Shaped(const QString& text);

private:
    ShapedLine& Entry(const QString& text);
    std::optional<QRect> InkOf(const QString& text, const ShapedLine& line) const;
    QFont FFont;
    QFontMetrics FMetrics;
    QHash<QString, ShapedLine> FLines;
};

// Draws a shaped line with the painter's font and pen.
void DrawShaped(QPainter& p, QPoint baseline, const QString& text, const ShapedLine& line);

// A font object's face on a colour surface, or on a monochrome one (drawn without smoothing).
TextFace& FaceOf(FontObject& font, bool mono);
