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
#include <vector>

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
    // What drawing the string one to one gave over ground of one colour: the pixels of the part
    // of its ink box that showed, relative to the left end of its baseline, for drawing it the
    // same way again by copying them.
    struct DrawnInk {
        QRgb ink = 0;
        QRgb ground = 0;
        QRect part;
        QImage pixels;
    };
    std::vector<DrawnInk> drawn;
};

class TextFace {
public:
    explicit TextFace(const QFont& font);
    const QFont& Font() const { return FFont; }
    const QFontMetrics& Metrics() const { return FMetrics; }
    // The metrics' line height and ascent, which drawing asks for at every line.
    int Height() const { return FHeight; }
    int Ascent() const { return FAscent; }
    int Width(const QString& text) { return Entry(text).width; }
    // The line laid out for drawing.
    ShapedLine& Shaped(const QString& text);
    // Copies the pixels the line gave when drawn in `ink` over `ground` onto `part` of its ink
    // box (relative to the left end of its baseline, placed at `baseline` on the image); false
    // when it was not drawn so, that far, or on an image of this format.
    static bool CopyDrawn(const ShapedLine& line, QRgb ink, QRgb ground, QImage& image, QPoint baseline,
                          const QRect& part);
    // Keeps the pixels of `part` that drawing the line in `ink` over `ground` just gave.
    void KeepDrawn(ShapedLine& line, QRgb ink, QRgb ground, const QImage& image, QPoint baseline, const QRect& part);

private:
    ShapedLine& Entry(const QString& text);
    std::optional<QRect> InkOf(const QString& text, const ShapedLine& line) const;
    QFont FFont;
    QFontMetrics FMetrics;
    int FHeight;
    int FAscent;
    QHash<QString, ShapedLine> FLines;
    qsizetype FKeptBytes = 0;
};

// The one colour of every pixel of `area` of a 32-bit image, if it has only one.
std::optional<QRgb> GroundOf(const QImage& image, const QRect& area);

// Draws a shaped line with the painter's font and pen.
void DrawShaped(QPainter& p, QPoint baseline, const QString& text, const ShapedLine& line);

// A font object's face on a colour surface, or on a monochrome one (drawn without smoothing).
TextFace& FaceOf(FontObject& font, bool mono);
