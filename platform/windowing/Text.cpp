// Text output, measuring and DrawText's formatting (alignment, prefixes, ellipsis, word breaks).
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QStringList>
#include "windowing/TextDrawing.h"
#include "windowing/internal/DeviceScale.h"
#include "windowing/internal/RasterOps.h"

namespace {
TextFace& FaceOf(const Target& t) { return FaceOf(*t.dc->state.font.as<FontObject>(), t.mono); }

// The face a DC measures with, found without working out where the DC draws.
TextFace* MeasuringFace(HDC dc) {
    DeviceContextData* d = LookupDC(dc);
    if (!d) return nullptr;
    const auto* bitmap = d->kind == DcKind::Memory ? d->state.bitmap.as<BitmapObject>() : nullptr;
    return &FaceOf(*d->state.font.as<FontObject>(), bitmap && bitmap->mono);
}

QColor Ink(const Target& t, COLORREF c) { return QColor::fromRgb(t.mono ? SnapMono(ToRgb(c)) : ToRgb(c)); }

// The view need not end in a zero, so its length is passed. The result is UTF-16, and the indexes
// used below count its units, not bytes.
QString Decode(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QRgb Background(const Target& t) { return t.mono ? SnapMono(ToRgb(t.dc->state.bkColor)) : ToRgb(t.dc->state.bkColor); }

void FillBackground(Target& t, const QRect& area) { FillSpans(t, area, Background(t)); }

// Whether one rectangle of the clipping holds the whole area.
bool Covers(const QRegion& clip, const QRect& area) {
    for (const QRect& r : clip) {
        if (r.contains(area)) return true;
    }
    return false;
}

// What the clipping lets through of `bound`, when that is one rectangle.
std::optional<QRect> OnlyPiece(const QRegion& clip, const QRect& bound) {
    std::optional<QRect> piece;
    for (const QRect& r : clip) {
        if (!r.intersects(bound)) continue;
        if (piece) return std::nullopt;
        piece = r & bound;
    }
    return piece;
}

// The DC's painter, on a view of its image's pixels as they are now, with the face and ink set.
QPainter& TextPainter(Target& t, const TextFace& face, const QColor& ink) {
    auto& kept = t.dc->painter;
    // Asked for writing: an image shared with a copy gets pixels of its own first.
    uchar* bits = t.image->bits();
    if (!kept || kept->view.constBits() != bits || kept->view.size() != t.image->size() ||
        kept->view.bytesPerLine() != t.image->bytesPerLine() || kept->view.format() != t.image->format()) {
        kept.reset();
        kept = std::make_unique<DcPainter>();
        kept->view = QImage(bits, t.image->width(), t.image->height(), t.image->bytesPerLine(), t.image->format());
        kept->painter.begin(&kept->view);
    }
    QPainter& p = kept->painter;
    if (kept->face != &face) {
        kept->face = &face;
        p.setFont(face.Font());
    }
    if (kept->ink != ink.rgba()) {
        kept->ink = ink.rgba();
        p.setPen(ink);
    }
    return p;
}

// One line at its cell's top-left (logical image coordinates), shaped in the target's face, with
// the character at `underline` (an index into the line, or -1) underlined, and nothing drawn
// outside `bound` (image pixels). The font keeps its logical metrics and is drawn at the image's
// scale, so text on a high-density image gets finer, not blockier.
void DrawLine(Target& t, QPoint cell, const QString& line, ShapedLine& shaped, qsizetype underline, bool opaque,
              const QRect& bound) {
    TextFace& face = FaceOf(t);
    const int width = shaped.width;
    // A line wholly beyond the image cannot show; placed there (a file can say so) its extent
    // would not even fit in int coordinates.
    const QRect image = LogicalImageRect(t);
    const qint64 right = qint64(cell.x()) + width;
    const qint64 bottom = qint64(cell.y()) + face.Height() + 2;
    if (cell.x() >= image.width() || cell.y() >= image.height() || right <= 0 || bottom <= 0) return;
    const QRect area(cell, QSize(width, face.Height()));
    const QRect filled = opaque ? ToPixels(t, area) & bound : QRect();
    if (opaque) FillBackground(t, filled);
    const bool underlined = underline >= 0 && underline < line.size();
    const QRect shown = ToPixels(t, area.adjusted(0, 0, 0, 2));
    // Nothing to draw: no pixel may change, or the string changes none.
    if (t.clip.isEmpty() || bound.isEmpty() || (shaped.ink && shaped.ink->isEmpty() && !underlined)) {
        if (opaque) Present(t, shown);
        return;
    }
    const QColor ink = Ink(t, t.dc->state.textColor);
    const QPoint baseline = cell + QPoint(0, face.Ascent());
    // Clipping costs the painter more than the drawing: left off when the ink lies inside. The
    // ink was found one to one; at other ratios the glyphs are drawn anew at their size, and
    // a logical pixel and an image pixel more on every side hold what that moves.
    std::optional<QRect> inkArea;
    if (shaped.ink && !underlined) {
        inkArea = IsUnitScale(t.scale)
                      ? shaped.ink->translated(baseline)
                      : ToPixels(t, shaped.ink->adjusted(-1, -1, 1, 1).translated(baseline)).adjusted(-1, -1, 1, 1);
    }
    const bool inside = inkArea && bound.contains(*inkArea) && Covers(t.clip, *inkArea);
    // Drawn one to one over a single colour, a string gives the same pixels every time: they are
    // copied from the last time, as far as the ink shows (all of it, or what one clipping
    // rectangle lets through).
    std::optional<QRect> shows;
    if (inside)
        shows = inkArea;
    else if (const std::optional<QRect> piece = inkArea ? OnlyPiece(t.clip, bound) : std::nullopt)
        shows = *inkArea & *piece;
    // Where the background was just filled, its colour is the ground.
    std::optional<QRgb> ground;
    if (shows && IsUnitScale(t.scale))
        ground = filled.contains(*shows) && t.image->depth() == 32 ? Background(t) : GroundOf(*t.image, *shows);
    if (ground && TextFace::CopyDrawn(shaped, ink.rgba(), *ground, *t.image, baseline, shows->translated(-baseline))) {
        Present(t, shown);
        return;
    }
    QPainter& p = TextPainter(t, face, ink);
    p.resetTransform();
    if (inside)
        p.setClipping(false);
    else
        p.setClipRegion(t.clip & bound);
    p.scale(t.scale, t.scale);
    DrawShaped(p, baseline, line, shaped);
    if (ground) face.KeepDrawn(shaped, ink.rgba(), *ground, *t.image, baseline, shows->translated(-baseline));
    if (underlined) {
        const qsizetype length = line[underline].isHighSurrogate() ? 2 : 1;
        const QFontMetrics& fm = face.Metrics();
        const int x = fm.horizontalAdvance(line.left(underline));
        const int w = fm.horizontalAdvance(line.mid(underline, length));
        const int y = baseline.y() + std::max(1, fm.underlinePos());
        p.fillRect(QRect(cell.x() + x, y, w, std::max(1, fm.lineWidth())), ink);
    }
    Present(t, shown);
}

// `underline` is an index into `text` after the prefixes are removed, or -1 for none.
struct Line {
    QString text;
    qsizetype underline = -1;
};

// "&x" underlines x, "&&" is one ampersand.
Line StripPrefix(const QString& s) {
    if (!s.contains(u'&')) return Line{s, -1};
    Line line;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'&' && i + 1 < s.size()) {
            ++i;
            if (s[i] != u'&') line.underline = line.text.size();
        } else if (s[i] == u'&') {
            continue;
        }
        line.text += s[i];
    }
    return line;
}

// Takes characters off the end until the rest fits together with the dots. If not even the dots
// fit, they are returned alone and may be wider than `width`.
QString Elide(const QFontMetrics& fm, QString text, int width) {
    if (fm.horizontalAdvance(text) <= width) return text;
    const QString dots = QStringLiteral("...");
    while (!text.isEmpty() && fm.horizontalAdvance(text + dots) > width) {
        // Removes both halves of a surrogate pair, so no broken character is left before the dots.
        text.chop(text.size() > 1 && text[text.size() - 1].isLowSurrogate() ? 2 : 1);
    }
    return text + dots;
}

// Fills each line with as many words as fit. A word wider than `width` gets a line of its own and
// is not split. An empty paragraph gives one empty line, so blank lines keep their height.
QStringList WrapWords(const QFontMetrics& fm, const QString& paragraph, int width) {
    QStringList lines;
    QString current;
    for (const QString& word : paragraph.split(u' ')) {
        const QString candidate = current.isEmpty() ? word : current + u' ' + word;
        if (!current.isEmpty() && fm.horizontalAdvance(candidate) > width) {
            lines << current;
            current = word;
        } else {
            current = candidate;
        }
    }
    lines << current;
    return lines;
}
}  // namespace

BOOL TextOut(HDC dc, int x, int y, std::string_view text) {
    auto t = ResolveTarget(dc);
    if (!t) return FALSE;
    const QString s = Decode(text);
    TextFace& face = FaceOf(*t);
    ShapedLine& shaped = face.Shaped(s);
    QPoint cell = ToLogicalImage(*t, x, y);
    const UINT align = t->dc->state.textAlign;
    if ((align & TA_CENTER) == TA_CENTER)
        cell.rx() -= shaped.width / 2;
    else if (align & TA_RIGHT)
        cell.rx() -= shaped.width;
    if ((align & TA_BASELINE) == TA_BASELINE)
        cell.ry() -= face.Ascent();
    else if (align & TA_BOTTOM)
        cell.ry() -= face.Height();
    DrawLine(*t, cell, s, shaped, -1, t->dc->state.bkMode == OPAQUE, t->image->rect());
    return TRUE;
}

BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, std::string_view text) {
    auto t = ResolveTarget(dc);
    if (!t) return FALSE;
    QRect bound = t->image->rect();
    if (rect) {
        const QRect r = ToImageRect(*t, rect->left, rect->top, rect->right, rect->bottom);
        if (options & ETO_OPAQUE) {
            FillBackground(*t, r);
            Present(*t, r);
        }
        if (options & ETO_CLIPPED) bound &= r;
    }
    const QString s = Decode(text);
    DrawLine(*t, ToLogicalImage(*t, x, y), s, FaceOf(*t).Shaped(s), -1,
             !(rect && (options & ETO_OPAQUE)) && t->dc->state.bkMode == OPAQUE, bound);
    return TRUE;
}

BOOL GetTextExtentPoint32(HDC dc, std::string_view text, SIZE* size) {
    TextFace* face = MeasuringFace(dc);
    if (!face || !size) return FALSE;
    *size = SIZE{face->Width(Decode(text)), face->Height()};
    return TRUE;
}

BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics) {
    TextFace* face = MeasuringFace(dc);
    if (!face || !metrics) return FALSE;
    const auto* f = LookupDC(dc)->state.font.as<FontObject>();
    const QFontMetrics& fm = face->Metrics();
    TEXTMETRIC m;
    m.tmHeight = fm.height();
    m.tmAscent = fm.ascent();
    m.tmDescent = fm.descent();
    m.tmInternalLeading = std::max(0, fm.height() - f->font.pixelSize());
    m.tmExternalLeading = std::max(0, fm.leading());
    m.tmAveCharWidth = fm.averageCharWidth();
    m.tmMaxCharWidth = fm.maxWidth();
    m.tmWeight = f->logFont.lfWeight == FW_DONTCARE ? FW_NORMAL : f->logFont.lfWeight;
    m.tmItalic = f->logFont.lfItalic;
    m.tmUnderlined = f->logFont.lfUnderline;
    m.tmStruckOut = f->logFont.lfStrikeOut;
    m.tmCharSet = f->logFont.lfCharSet;
    // The low bit set means a variable pitch.
    m.tmPitchAndFamily = f->font.fixedPitch() ? 0 : 1;
    *metrics = m;
    return TRUE;
}

int DrawText(HDC dc, std::string_view text, RECT* rect, UINT format) {
    TextFace* measuring = MeasuringFace(dc);
    if (!measuring || !rect) return 0;
    TextFace& face = *measuring;
    const QFontMetrics& fm = face.Metrics();
    const int width = rect->right - rect->left;
    const bool single = format & DT_SINGLELINE;
    QString source = Decode(text);
    source.remove(u'\r');
    if (format & DT_EXPANDTABS) source.replace(u'\t', QStringLiteral("        "));
    const auto prepared = [&](const QString& piece) {
        Line line = (format & DT_NOPREFIX) ? Line{piece, -1} : StripPrefix(piece);
        if (format & DT_END_ELLIPSIS) {
            const QString elided = Elide(fm, line.text, width);
            if (elided != line.text && line.underline >= elided.size() - 3) line.underline = -1;
            line.text = elided;
        }
        return line;
    };
    std::vector<Line> lines;
    if (single) {
        lines.push_back(prepared(source));
    } else {
        for (const QString& paragraph : source.split(u'\n')) {
            const QStringList wrapped =
                (format & DT_WORDBREAK) ? WrapWords(fm, paragraph, width) : QStringList{paragraph};
            for (const QString& piece : wrapped) lines.push_back(prepared(piece));
        }
    }
    const int lineHeight = face.Height();
    const int total = lineHeight * int(lines.size());
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const Line& line : lines) widest = std::max(widest, face.Width(line.text));
        rect->right = rect->left + widest;
        rect->bottom = rect->top + total;
        return total;
    }
    auto t = ResolveTarget(dc);
    if (!t) return 0;
    int top = rect->top;
    if (single && (format & DT_VCENTER))
        top = rect->top + (rect->bottom - rect->top - lineHeight) / 2;
    else if (single && (format & DT_BOTTOM))
        top = rect->bottom - lineHeight;
    const QRect bound = (format & DT_NOCLIP)
                            ? t->image->rect()
                            : t->image->rect() & ToImageRect(*t, rect->left, rect->top, rect->right, rect->bottom);
    const bool opaque = t->dc->state.bkMode == OPAQUE;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ShapedLine& shaped = face.Shaped(lines[i].text);
        int x = rect->left;
        if (format & DT_CENTER)
            x = rect->left + (width - shaped.width) / 2;
        else if (format & DT_RIGHT)
            x = rect->right - shaped.width;
        DrawLine(*t, ToLogicalImage(*t, x, top + int(i) * lineHeight), lines[i].text, shaped, lines[i].underline,
                 opaque, bound);
    }
    return (single && (format & (DT_VCENTER | DT_BOTTOM))) ? top + total - rect->top : total;
}
