// The real common dialogs, shown through Qt's standard dialogs (never the desktop's native
// ones, so that options, help buttons and previews behave the same everywhere).
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "controls/Dialogs.h"
#include "controls/internal/PicturePreview.h"
#include "core/Format.h"
#include "core/Strings.h"
#include "graphics/FontSubstitution.h"
#include "windowing/WindowApi.h"

namespace {

QColor ToQColor(TColor color) {
    const COLORREF rgb = ColorToRGB(color);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

// Red sits in the low byte: red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023.
TColor FromQColor(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

QString Text(const std::string& s) { return QString::fromStdString(s); }

// There is no help file: the Help button says so and names the topic asked for.
void AddHelpButton(QDialog& dialog, int helpContext) {
    auto* box = dialog.findChild<QDialogButtonBox*>();
    // Looks for Qt's own button box, so callers set DontUseNativeDialog first; a dialog without
    // one gets no Help button.
    if (box == nullptr) return;
    QPushButton* help = box->addButton(QDialogButtonBox::Help);
    help->setText(QObject::tr("&Help"));
    QObject::connect(help, &QPushButton::clicked, &dialog, [&dialog, helpContext] {
        QMessageBox::information(&dialog, dialog.windowTitle(),
                                 Text(Format("No help is installed for this dialog (help topic %d).", helpContext)));
    });
}

TDialogAnswer ShowColor(const TDialogRequest& r) {
    TStringList lines;
    for (const std::string& line : r.CustomColors) lines.Add(line);
    const std::vector<TColor> given = CustomColorSlotsOf(lines);
    const QColor unset(Qt::white);
    // Custom colours belong to the QColorDialog class, not to one dialog, so each given slot is
    // overwritten, an unset one (-1) with white. Otherwise colours from an earlier dialog would
    // show up here.
    for (int i = 0; i < static_cast<int>(given.size()); ++i)
        QColorDialog::setCustomColor(
            i, given[static_cast<size_t>(i)] == -1 ? unset : ToQColor(given[static_cast<size_t>(i)]));
    QColorDialog dialog(ToQColor(r.Color));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // Options is a bit set indexed by the enum value, here and in the other dialogs.
    if (r.Options & (1u << cdShowHelp)) AddHelpButton(dialog, r.HelpContext);
    TDialogAnswer answer;
    if (dialog.exec() != QDialog::Accepted) return answer;
    answer.Accept = true;
    answer.Color = FromQColor(dialog.selectedColor());
    std::vector<TColor> after(given.size());
    for (int i = 0; i < static_cast<int>(given.size()); ++i) {
        const QColor c = QColorDialog::customColor(i);
        // A slot that came in unset and is still white goes back as -1, so showing the dialog does
        // not fill empty slots with white.
        after[static_cast<size_t>(i)] = (given[static_cast<size_t>(i)] == -1 && c == unset) ? -1 : FromQColor(c);
    }
    answer.CustomColorSlots = after;
    return answer;
}

TDialogAnswer ShowFont(const TDialogRequest& r) {
    QFont initial(Text(SubstituteFontName(r.Font.Name)));
    // The sign of Height is dropped and its size taken as pixels: -13 and 13 both give 13. Zero
    // means no height was given and becomes 11.
    initial.setPixelSize(r.Font.Height < 0 ? -r.Font.Height : (r.Font.Height > 0 ? r.Font.Height : 11));
    initial.setBold(r.Font.Style.Contains(fsBold));
    initial.setItalic(r.Font.Style.Contains(fsItalic));
    initial.setUnderline(r.Font.Style.Contains(fsUnderline));
    initial.setStrikeOut(r.Font.Style.Contains(fsStrikeOut));
    QFontDialog dialog(initial);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (r.Options & (1u << fdShowHelp)) AddHelpButton(dialog, r.HelpContext);
    TDialogAnswer answer;
    if (dialog.exec() != QDialog::Accepted) return answer;
    const QFont chosen = dialog.selectedFont();
    // Starts from the request's font, so fields the dialog does not set keep their values.
    TDialogFont font = r.Font;
    font.Name = chosen.family().toStdString();
    // pixelSize() is -1 for a font sized in points, which is then converted at 96 dots per inch:
    // 10 points give 13.33, rounded to 13 and stored as -13.
    font.Height = chosen.pixelSize() > 0 ? -chosen.pixelSize() : -qRound(chosen.pointSizeF() * 96.0 / 72.0);
    font.Style = {};
    if (chosen.bold()) font.Style.Include(fsBold);
    if (chosen.italic()) font.Style.Include(fsItalic);
    if (chosen.underline()) font.Style.Include(fsUnderline);
    if (chosen.strikeOut()) font.Style.Include(fsStrikeOut);
    return TDialogAnswer::AcceptFont(font);
}

// "Bitmaps (*.bmp)|*.bmp|..." as Qt's name filters "Bitmaps (*.bmp)".
QStringList NameFilters(const std::string& filter) {
    QStringList parts = Text(filter).split('|');
    QStringList result;
    // Parts are taken in pairs, and a last part without a partner is dropped. An empty filter
    // splits into one empty part and gives an empty list.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        // Only the last bracket is cut, because the patterns are appended again below: "Pictures
        // (*.bmp)|*.bmp;*.ico" becomes "Pictures (*.bmp *.ico)". A description that starts with
        // its only bracket is left whole.
        const int open = description.lastIndexOf('(');
        if (open > 0 && description.endsWith(')')) description = description.left(open).trimmed();
        result << description + " (" + parts[i + 1].split(';').join(' ') + ")";
    }
    return result;
}

void AddPreview(QFileDialog& dialog) {
    // The grid is that of Qt's own file dialog; with any other layout the preview is left out.
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (grid == nullptr) return;
    auto* preview = new QLabel(&dialog);
    preview->setFixedSize(150, 150);
    preview->setAlignment(Qt::AlignCenter);
    preview->setFrameShape(QFrame::StyledPanel);
    // columnCount() is one past the last column, so the label gets a new column at the right. The
    // dialog is its parent and deletes it.
    grid->addWidget(preview, 1, grid->columnCount(), 1, 1);
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview, [preview](const QString& path) {
        // Runs at each change of the current entry. Whatever can't be loaded as a picture, a
        // folder for instance, gives a null image and shows "(None)".
        const QImage image = PicturePreview(path.toStdString(), preview->width());
        if (image.isNull())
            preview->setText(QObject::tr("(None)"));
        else
            preview->setPixmap(QPixmap::fromImage(image));
    });
}

TDialogAnswer ShowFile(const TDialogRequest& r) {
    QFileDialog dialog;
    // Must come before AddHelpButton and AddPreview, which search the dialog for Qt's own widgets.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowTitle(Text(r.Title));
    const bool save = r.Kind == TDialogKind::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile lets the user type a name that does not exist yet; ExistingFile is used just for
    // opening with ofFileMustExist.
    dialog.setFileMode(!save && (r.Options & (1u << ofFileMustExist)) ? QFileDialog::ExistingFile
                                                                      : QFileDialog::AnyFile);
    // Qt's option is the reverse of ours: it turns the question off, so it is set when
    // ofOverwritePrompt is absent.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(r.Options & (1u << ofOverwritePrompt)));
    const QStringList filters = NameFilters(r.Filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // FilterIndex counts from 1, and a value out of range leaves Qt's own choice.
        if (r.FilterIndex >= 1 && r.FilterIndex <= filters.size()) dialog.selectNameFilter(filters[r.FilterIndex - 1]);
    }
    dialog.setDefaultSuffix(Text(r.DefaultExt));
    if (!r.InitialDir.empty()) dialog.setDirectory(Text(r.InitialDir));
    // Follows setDirectory, so an absolute file name can still switch to its own folder.
    if (!r.FileName.empty()) dialog.selectFile(Text(r.FileName));
    if (r.Options & (1u << ofShowHelp)) AddHelpButton(dialog, r.HelpContext);
    if (r.Preview) AddPreview(dialog);
    TDialogAnswer answer;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return answer;
    answer = TDialogAnswer::AcceptFile(dialog.selectedFiles().first().toStdString());
    // Back to counting from 1; a filter not in the list gives indexOf -1 and so 0.
    answer.FilterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    return answer;
}

}  // namespace

TDialogAnswer TCommonDialog::ShowRealDialog(const TDialogRequest& request) {
    // Needed before any dialog is built, since Qt widgets require a running application object.
    InitializeWindowSystem();
    switch (request.Kind) {
        case TDialogKind::Color: return ShowColor(request);
        case TDialogKind::Font: return ShowFont(request);
        case TDialogKind::Open:
        case TDialogKind::Save: return ShowFile(request);
    }
    return {};
}
