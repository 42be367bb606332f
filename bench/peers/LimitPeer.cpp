// The physical limit of the side-by-side benchmark: the inspector's rows drawn with one QPainter
// per paint into an image of the grid's size, in the grid's font, row height, grid lines, signs
// and check boxes, with nothing between the painter and the pixels but the list of rows on show.
// Each step paints what the inspector's grid paints for it: the whole grid, or for a changed
// value its cell.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <stdexcept>
#include <string>
#include <vector>

#include "GridLook.h"
#include "PeerLoop.h"
#include "PropertySet.h"

namespace {

constexpr QRgb kTransparent = 0xFFFF00FF;

// A picture strip with its transparent colour made transparent, as a program keeps its icons.
QImage Strip(const std::string& path) {
    QImage image(QString::fromStdString(path));
    if (image.isNull()) throw std::runtime_error("cannot read " + path);
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == kTransparent) line[x] = 0;
    }
    return image;
}

struct TShown {
    TPeerRow* Row;
    int Depth;
};

class TLimitPeer final : public TPeerGrid {
public:
    // Keeps what it had when the files cannot be read.
    void Load(const std::string&, const std::string& path) override {
        TPeerSet set = ReadPeerSet(path);
        const TGridLook look = ReadGridLook(path + ".look");
        if (look.RowHeight + look.LineWidth <= 0 || look.Height <= 0 || set.Width <= 0)
            throw std::runtime_error(path + ".look gives no rows");
        QImage signs = Strip(look.Signs);
        QImage checkBoxes = Strip(look.CheckBoxes);
        FSet = std::move(set);
        FLook = look;
        FSigns = std::move(signs);
        FCheckBoxes = std::move(checkBoxes);
        FImage = QImage(FSet.Width, FLook.Height, QImage::Format_RGB32);
        FFont = QFont(QString::fromStdString(FLook.FontFamily));
        FFont.setPixelSize(FLook.FontPixels);
        FFont.setWeight(QFont::Weight(FLook.FontWeight));
        Show();
    }

    void Show() override {
        FShown.clear();
        for (TPeerRow& row : FSet.Rows) FShown.push_back({&row, 0});
        FTop = 0;
        FOpen = false;
        FChanged = const_cast<TPeerRow*>(ChangedRow(FSet));
        FExpanded = const_cast<TPeerRow*>(ExpandedRow(FSet));
        PaintAll();
    }

    void Repaint() override { PaintAll(); }

    void Change(int value) override {
        if (FChanged == nullptr) throw std::runtime_error("no row to change");
        FChanged->Value = std::to_string(value);
        for (int index = FTop; index < FTop + RowsOnShow() && index < static_cast<int>(FShown.size()); ++index)
            if (FShown[index].Row == FChanged) {
                QPainter painter(&FImage);
                Begin(painter);
                PaintCell(painter, 1, index);
            }
    }

    // As the inspector's grid: the sub-rows follow their row, and when they run past the bottom
    // the grid scrolls so that the last of them is the bottom row.
    void Expand() override {
        const int at = IndexOf(FExpanded);
        std::vector<TShown> children;
        for (TPeerRow& child : FExpanded->Children) children.push_back({&child, 1});
        FShown.insert(FShown.begin() + at + 1, children.begin(), children.end());
        FOpen = true;
        const int below = at + 1 + static_cast<int>(children.size()) - FTop;
        if (below >= RowsOnShow()) FTop += below - RowsOnShow();
        PaintAll();
    }

    void Collapse() override {
        const int at = IndexOf(FExpanded);
        FShown.erase(FShown.begin() + at + 1, FShown.begin() + at + 1 + static_cast<int>(FExpanded->Children.size()));
        FOpen = false;
        FTop = std::max(0, std::min(FTop, static_cast<int>(FShown.size()) - RowsOnShow()));
    }

private:
    int Step() const {
        if (FImage.isNull()) throw std::runtime_error("nothing loaded");
        return FLook.RowHeight + FLook.LineWidth;
    }
    int RowsOnShow() const { return FLook.Height / Step(); }

    int IndexOf(const TPeerRow* row) const {
        for (size_t i = 0; i < FShown.size(); ++i)
            if (FShown[i].Row == row) return static_cast<int>(i);
        throw std::runtime_error("no row to expand");
    }

    void Begin(QPainter& painter) const {
        painter.setFont(FFont);
        painter.setPen(QColor::fromRgb(FLook.Text));
    }

    void PaintAll() {
        QPainter painter(&FImage);
        Begin(painter);
        painter.fillRect(FImage.rect(), QColor::fromRgb(FLook.Face));
        const int end = std::min(static_cast<int>(FShown.size()), FTop + RowsOnShow());
        for (int index = FTop; index < end; ++index) {
            PaintCell(painter, 0, index);
            PaintCell(painter, 1, index);
        }
    }

    // The grid's current row is the first, its value under the line editor.
    void PaintCell(QPainter& painter, int col, int index) const {
        const TShown& shown = FShown[index];
        const int top = (index - FTop) * Step();
        const int left = col == 0 ? 0 : FLook.NameWidth + FLook.LineWidth;
        const int width = col == 0 ? FLook.NameWidth : FLook.ValueWidth;
        const bool current = index == 0 && col == 1;
        const QRect cell(left, top, width, FLook.RowHeight);
        painter.fillRect(cell, QColor::fromRgb(current ? FLook.Window : FLook.Face));
        const QColor line = QColor::fromRgb(FLook.Line);
        painter.fillRect(left + width, top, FLook.LineWidth, FLook.RowHeight + FLook.LineWidth, line);
        painter.fillRect(left, top + FLook.RowHeight, width + FLook.LineWidth, FLook.LineWidth, line);
        constexpr int kFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
        if (col == 0) {
            int x = left + shown.Depth * FLook.IndentStep + 2;
            const int signWidth = FSigns.width() / 2;
            if (!shown.Row->Children.empty()) {
                const int sign = shown.Row == FExpanded && FOpen ? 1 : 0;
                painter.drawImage(QPoint(x, top + (FLook.RowHeight - FSigns.height()) / 2), FSigns,
                                  QRect(sign * signWidth, 0, signWidth, FSigns.height()));
            }
            x += signWidth + 2;
            painter.drawText(QRect(x, top, left + width - 2 - x, FLook.RowHeight), kFlags,
                             QString::fromStdString(shown.Row->Name));
        } else if (shown.Row->Kind == TPeerKind::Boolean) {
            const int boxWidth = FCheckBoxes.width() / 4;
            const int box = IsTrue(*shown.Row) ? 1 : 0;
            painter.drawImage(QPoint(left + 2, top + (FLook.RowHeight - FCheckBoxes.height()) / 2), FCheckBoxes,
                              QRect(box * boxWidth, 0, boxWidth, FCheckBoxes.height()));
        } else {
            painter.drawText(QRect(left + 2, top, width - 2, FLook.RowHeight), kFlags,
                             QString::fromStdString(shown.Row->Value));
        }
    }

    TPeerSet FSet;
    TGridLook FLook;
    QImage FImage;
    QFont FFont;
    QImage FSigns;
    QImage FCheckBoxes;
    std::vector<TShown> FShown;
    int FTop = 0;
    TPeerRow* FChanged = nullptr;
    TPeerRow* FExpanded = nullptr;
    bool FOpen = false;
};

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    TLimitPeer peer;
    return RunPeerLoop(peer);
}
