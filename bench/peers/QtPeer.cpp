// The rows shown in a two-column QTreeWidget, as a programmer would build a property grid on
// it: Booleans as check-box items, value lists kept with their items, a line editor open on the
// current row; every paint renders the whole widget into an image.
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QStringList>
#include <QTreeWidget>
#include <stdexcept>

#include "PeerLoop.h"
#include "PropertySet.h"

namespace {

// Builds the item and, by recursion, the items below it. The result has no parent, so it belongs
// to the caller until a tree or another item takes it.
QTreeWidgetItem* MakeItem(const TPeerRow& row) {
    auto* item = new QTreeWidgetItem(QStringList{QString::fromStdString(row.Name), QString::fromStdString(row.Value)});
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    // Only an item given a check state shows a box, so the other kinds are left without one.
    if (row.Kind == TPeerKind::Boolean) item->setCheckState(1, IsTrue(row) ? Qt::Checked : Qt::Unchecked);
    if (!row.Choices.empty()) {
        QStringList choices;
        for (const std::string& choice : row.Choices) choices.append(QString::fromStdString(choice));
        item->setData(1, Qt::UserRole, choices);
    }
    for (const TPeerRow& child : row.Children) item->addChild(MakeItem(child));
    return item;
}

class TQtPeer final : public TPeerGrid {
public:
    TQtPeer() {
        FTree.setColumnCount(2);
        FTree.setHeaderLabels({"Property", "Value"});
        FTree.show();
    }

    void Load(const std::string&, const std::string& path) override {
        FSet = ReadPeerSet(path);
        // Fills the tree a first time so that there is a laid-out row to measure; the Show at the
        // end paints at the final size.
        Show();
        const int rowHeight = FTree.visualItemRect(FTree.topLevelItem(0)).height();
        // Room for the header, 40 rows and the frame on both sides: with a header of 24, rows of
        // 20 and a frame of 1, that is 24 + 800 + 2 = 826 pixels.
        FTree.resize(FSet.Width, FTree.header()->height() + 40 * rowHeight + 2 * FTree.frameWidth());
        // Paint makes an image only when there is none, so a new tree size needs a new image here.
        FImage = QImage(FTree.size(), QImage::Format_ARGB32_Premultiplied);
        Show();
    }

    void Show() override {
        FTree.clear();
        // Clearing the tree deleted the items these pointed to. They stay null when the set has no
        // such row, which Change and Expand check.
        FChanged = FExpanded = nullptr;
        const TPeerRow* changed = ChangedRow(FSet);
        const TPeerRow* expanded = ExpandedRow(FSet);
        QList<QTreeWidgetItem*> items;
        for (const TPeerRow& row : FSet.Rows) {
            QTreeWidgetItem* item = MakeItem(row);
            // Rows are matched by address, so the loop must go over FSet's own rows by reference
            // and not over copies.
            if (&row == changed) FChanged = item;
            if (&row == expanded) FExpanded = item;
            items.append(item);
        }
        FTree.addTopLevelItems(items);
        if (!items.isEmpty()) {
            FTree.setCurrentItem(items.first(), 1);
            FTree.openPersistentEditor(items.first(), 1);
        }
        Paint();
    }

    void Repaint() override { Paint(); }

    void Change(int value) override {
        if (FChanged == nullptr) throw std::runtime_error("no row to change");
        FChanged->setText(1, QString::number(value));
        Paint();
    }

    void Expand() override {
        if (FExpanded == nullptr) throw std::runtime_error("no row to expand");
        FExpanded->setExpanded(true);
        Paint();
    }

    // The command loop calls this only after Expand has returned, so FExpanded is not null here.
    void Collapse() override { FExpanded->setExpanded(false); }

private:
    void Paint() {
        // Needed for the first Show in Load, which paints before the image has been sized.
        if (FImage.isNull()) FImage = QImage(FTree.size(), QImage::Format_ARGB32_Premultiplied);
        FTree.render(&FImage);
    }

    QTreeWidget FTree;
    QImage FImage;
    TPeerSet FSet;
    QTreeWidgetItem* FChanged = nullptr;
    QTreeWidgetItem* FExpanded = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TQtPeer peer;
    return RunPeerLoop(peer);
}
