// Fonts' metrics and shaped strings, kept per font object.
#include "windowing/internal/TextFaces.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cstring>
#include "windowing/internal/GdiInternals.h"

namespace {
// Strings a font keeps before it starts afresh: far more than a window shows at once.
constexpr qsizetype kKeptLines = 4096;
// Drawn pixels a font keeps for its strings until it starts afresh.
constexpr qsizetype kKeptBytes = 4 << 20;
// Colour pairs kept per string: a row's text shows in its normal and its selected colours.
constexpr std::size_t kDrawnPerLine = 2;

// Whether glyph runs draw the string as QPainter::drawText does: they leave out the font's
// lines, and the painter orders mixed directions its own way.
bool GlyphsDrawAlike(const QFont& font, const QString& text) {
    if (font.underline() || font.strikeOut() || font.overline()) return false;
    for (const QChar c : text) {
        // One control character, such as a tab or line feed, sends the whole string to drawText.
        if (c.unicode() < 0x20) return false;
        // No right-to-left letter lies below U+0590, so Latin, Greek and Cyrillic text skips the
        // direction lookup. Halves of surrogate pairs pass without one too.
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

TextFace::TextFace(const QFont& font)
    : FFont(font), FMetrics(font), FHeight(FMetrics.height()), FAscent(FMetrics.ascent()) {}

// Finds or adds the string's entry with only its width measured; Shaped fills in glyphs and ink.
// The reference points into FLines, so it must not be used after another string has been asked
// for: adding one may clear the table.
ShapedLine& TextFace::Entry(const QString& text) {
    if (auto it = FLines.find(text); it != FLines.end()) return *it;
    if (FLines.size() >= kKeptLines) {
        FLines.clear();
        // The kept pixels went with the entries, so their count restarts as well.
        FKeptBytes = 0;
    }
    ShapedLine line;
    line.width = FMetrics.horizontalAdvance(text);
    return *FLines.insert(text, line);
}

// Empty glyphs mean that GlyphsDrawAlike refused the string or the layout gave no runs. Both
// branches take the same baseline point because Shaped moves the runs to y = 0.
void DrawShaped(QPainter& p, QPoint baseline, const QString& text, const ShapedLine& line) {
    if (line.glyphs.isEmpty())
        p.drawText(baseline, text);
    else
        for (const QGlyphRun& run : line.glyphs) p.drawGlyphRun(baseline, run);
}

ShapedLine& TextFace::Shaped(const QString& text) {
    ShapedLine& line = Entry(text);
    if (line.laidOut) return line;
    // Also marks strings that end up without glyph runs, so the choice of drawText is made once
    // per entry.
    line.laidOut = true;
    if (!text.isEmpty() && GlyphsDrawAlike(FFont, text)) {
        QTextLayout layout(text, FFont);
        QTextOption option;
        option.setTextDirection(QGuiApplication::layoutDirection());
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine row = layout.createLine();
        // Wide enough, together with NoWrap, to keep the whole string on this one row.
        row.setLineWidth(1e6);
        layout.endLayout();
        // Runs placed with their baseline at y = 0.
        for (QGlyphRun run : layout.glyphRuns()) {
            QList<QPointF> positions = run.positions();
            // The layout counts y from the top of the row: with an ascent of 12, a glyph at y = 12
            // moves to 0.
            for (QPointF& p : positions) p.ry() -= row.ascent();
            run.setPositions(positions);
            line.glyphs.append(run);
        }
    }
    // Has to follow the glyph runs, since InkOf draws through DrawShaped and must measure what
    // later calls will draw.
    line.ink = InkOf(text, line);
    return line;
}

// The pixels the line touches when drawn one to one, found by drawing it once on a blank
// image a little larger than the font says it is; unknown when it reaches that image's edge.
std::optional<QRect> TextFace::InkOf(const QString& text, const ShapedLine& line) const {
    constexpr int kSlack = 4;
    if (text.isEmpty()) return QRect();
    // Relative to the baseline, so the top is usually negative: a box at (0, -10) of 30 by 13
    // becomes (-4, -14) of 38 by 21, and the text is then drawn with its baseline at (4, 14).
    const QRect guess = FMetrics.boundingRect(text).adjusted(-kSlack, -kSlack, kSlack, kSlack);
    QImage scratch(guess.size(), QImage::Format_RGB32);
    scratch.fill(Qt::white);
    {
        QPainter p(&scratch);
        p.setFont(FFont);
        p.setPen(Qt::black);
        DrawShaped(p, -guess.topLeft(), text, line);
    }
    const int width = scratch.width(), height = scratch.height();
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            // The alpha byte is ignored; a faintly smoothed edge pixel already counts as ink.
            if ((row[x] & 0x00FFFFFF) == 0x00FFFFFF) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // An empty rectangle says that the string leaves no mark, as with spaces, and DrawLine then
    // skips drawing. That differs from nullopt, which says the extent is unknown.
    if (right < 0) return QRect();
    if (left == 0 || top == 0 || right == width - 1 || bottom == height - 1) return std::nullopt;
    const QRect ink(QPoint(left, top), QPoint(right, bottom));
    return ink.translated(guess.topLeft());
}

// `part` is relative to the baseline, so one stored picture serves every position. The caller must
// ensure that the image has 32-bit pixels and holds the moved part, as nothing here checks the row
// copies. On false the image is untouched.
bool TextFace::CopyDrawn(const ShapedLine& line, QRgb ink, QRgb ground, QImage& image, QPoint baseline,
                         const QRect& part) {
    for (const ShapedLine::DrawnInk& drawn : line.drawn) {
        if (drawn.ink != ink || drawn.ground != ground || drawn.pixels.format() != image.format() ||
            !drawn.part.contains(part))
            continue;
        const QRect to = part.translated(baseline);
        // If the stored part starts at (1, -8) and the wanted one at (3, -8), copying starts at
        // pixel (2, 0) of the stored picture.
        const QPoint from = part.topLeft() - drawn.part.topLeft();
        const qsizetype bytes = qsizetype(to.width()) * 4;
        uchar* row = image.bits() + to.top() * image.bytesPerLine() + to.left() * 4;
        for (int y = 0; y < to.height(); ++y, row += image.bytesPerLine())
            std::memcpy(row, drawn.pixels.constScanLine(from.y() + y) + from.x() * 4, bytes);
        return true;
    }
    return false;
}

// Call it right after drawing over an even ground, while `part` holds nothing but ground and this
// string.
void TextFace::KeepDrawn(ShapedLine& line, QRgb ink, QRgb ground, const QImage& image, QPoint baseline,
                         const QRect& part) {
    const auto same = [&](const ShapedLine::DrawnInk& drawn) {
        return drawn.ink == ink && drawn.ground == ground && drawn.pixels.format() == image.format();
    };
    for (auto it = line.drawn.begin(); it != line.drawn.end();) {
        // The size is read again at each step, so with two other pairs stored only the first, the
        // older, goes. An entry with the same colours and format is replaced, perhaps by a
        // different part of the ink.
        if (same(*it) || line.drawn.size() >= kDrawnPerLine) {
            FKeptBytes -= it->pixels.sizeInBytes();
            it = line.drawn.erase(it);
        } else {
            ++it;
        }
    }
    const qsizetype bytes = qsizetype(part.width()) * part.height() * 4;
    // Over the budget the string goes without stored pixels and is painted each time. A part of
    // 100 by 16 takes 6400 bytes, so about 655 of them fit.
    if (FKeptBytes + bytes > kKeptBytes) return;
    line.drawn.push_back({ink, ground, part, image.copy(part.translated(baseline))});
    FKeptBytes += line.drawn.back().pixels.sizeInBytes();
}

// Gives the one colour that fills the area, or nullopt when it is mixed, empty, partly outside the
// image or not 32-bit. Whole pixel values are compared, alpha byte included.
std::optional<QRgb> GroundOf(const QImage& image, const QRect& area) {
    if (image.depth() != 32 || area.isEmpty() || !image.rect().contains(area)) return std::nullopt;
    // The first row pixel by pixel, the others against it.
    const auto* first = reinterpret_cast<const QRgb*>(image.constScanLine(area.top())) + area.left();
    const QRgb ground = first[0];
    if (std::find_if(first, first + area.width(), [ground](QRgb p) { return p != ground; }) != first + area.width())
        return std::nullopt;
    const std::size_t bytes = std::size_t(area.width()) * sizeof(QRgb);
    const qsizetype stride = image.bytesPerLine();
    const uchar* row = reinterpret_cast<const uchar*>(first);
    for (int y = 1; y < area.height(); ++y)
        if (std::memcmp(row + y * stride, first, bytes) != 0) return std::nullopt;
    return ground;
}

// Each font object has up to two faces, made on first use, with separate metrics and strings. The
// font is copied, so the mono setting leaves the object's own font alone.
TextFace& FaceOf(FontObject& font, bool mono) {
    auto& face = font.faces[mono ? 1 : 0];
    if (!face) {
        QFont f = font.font;
        if (mono) f.setStyleStrategy(QFont::NoAntialias);
        face = std::make_unique<TextFace>(f);
    }
    return *face;
}
