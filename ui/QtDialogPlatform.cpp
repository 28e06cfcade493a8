/*
 * Runs Qt's own dialogs for the choosers and gives back the choice, or nullopt when the user
 * cancels. The open and save choosers share one path: the properties are turned into the settings
 * of a QFileDialog, the dialog runs, and the first selected file is returned. Colours are
 * converted between colour numbers and QColor on the way in and out. Every call blocks until its
 * dialog closes, and the properties passed in are only read.
 */
#include "ui/QtDialogPlatform.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>

#include "editor/CaptionText.h"
#include "ui/QtColour.h"

namespace pictavelo {

namespace {

// The folder a file dialog opens in: the preset file's own folder, as on the platform the
// dialog comes from, else the initial folder. The root of the drive, where the pickers start
// there, is the user's home folder here.
QString StartFolder(const CommonDialogProperties& properties)
{
    const QFileInfo preset(QString::fromStdString(properties.FileName));
    // Only the folder has to exist, so a file not yet saved still decides where the dialog opens.
    // A bare name such as album.htm is not absolute and falls through to InitDir.
    if (preset.isAbsolute() && preset.dir().exists()) return preset.absolutePath();
    if (properties.InitDir == "/" || properties.InitDir == "\\") return QDir::homePath();
    return QString::fromStdString(properties.InitDir);
}

std::optional<std::string> ShowFileDialog(QWidget* owner, const CommonDialogProperties& properties,
                                          QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(owner);
    QtDialogPlatform::PrepareFileDialog(dialog, properties, mode);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    // Qt returns paths with forward slashes; callers get the platform's own separator.
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst()).toStdString();
}

}  // namespace

std::optional<std::string> QtDialogPlatform::ShowOpen(QWidget* owner, const CommonDialogProperties& properties)
{
    return ShowFileDialog(owner, properties, QFileDialog::AcceptOpen);
}

std::optional<std::string> QtDialogPlatform::ShowSave(QWidget* owner, const CommonDialogProperties& properties)
{
    return ShowFileDialog(owner, properties, QFileDialog::AcceptSave);
}

std::optional<ColourNumber> QtDialogPlatform::ShowColor(QWidget* owner, const CommonDialogProperties& properties)
{
    // Without this flag the Color property is ignored and the dialog starts at black.
    const bool fromColor = (properties.Flags & CommonDialogProperties::kColourFromColor) != 0;
    const QColor start = fromColor ? QtColour::ToQColor(properties.Color) : QColor(Qt::black);
    const QColor chosen = QColorDialog::getColor(start, owner, QString::fromStdString(properties.DialogTitle));
    // A cancel comes back as an invalid QColor, which is distinct from black, a valid choice.
    if (!chosen.isValid()) return std::nullopt;
    return QtColour::ToColourNumber(chosen);
}

std::optional<std::string> QtDialogPlatform::BrowseForFolder(QWidget* owner, const std::string& title)
{
    const auto folder = QFileDialog::getExistingDirectory(owner, QString::fromStdString(title), QDir::homePath());
    if (folder.isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(folder).toStdString();
}

std::optional<std::string> QtDialogPlatform::InputBox(QWidget* owner, const std::string& prompt,
                                                      const std::string& title, const std::string& proposed)
{
    bool ok = false;
    const auto text = QInputDialog::getText(owner, QString::fromStdString(title), QString::fromStdString(prompt),
                                            QLineEdit::Normal, QString::fromStdString(proposed), &ok);
    // The flag tells a cancel from an empty text that was accepted: the first gives nullopt, the
    // second an empty string.
    if (!ok) return std::nullopt;
    return text.toStdString();
}

std::optional<std::string> QtDialogPlatform::EditCaption(QWidget* owner, const std::string& caption)
{
    CaptionText window(caption, owner);
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    return window.Caption();
}

void QtDialogPlatform::PrepareFileDialog(QFileDialog& dialog, const CommonDialogProperties& properties,
                                         QFileDialog::AcceptMode mode)
{
    dialog.setWindowTitle(QString::fromStdString(properties.DialogTitle));
    dialog.setDirectory(StartFolder(properties));
    dialog.setAcceptMode(mode);
    // No picker asks for an overwrite prompt: Create Album asks its own question before it writes.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The flag counts only when opening. The album file picker sets it for its save dialog too,
    // where a new name must be accepted.
    const bool mustExist =
        mode == QFileDialog::AcceptOpen && (properties.Flags & CommonDialogProperties::kFileMustExist) != 0;
    dialog.setFileMode(mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QString::fromStdString(properties.DefaultExt));
    const auto filters = NameFilters(properties.Filter);
    dialog.setNameFilters(filters);
    // FilterIndex counts from 1, so 2 selects filters[1]. Zero or a number past the end leaves the
    // dialog's own selection.
    if (properties.FilterIndex > 0 && properties.FilterIndex <= filters.size())
        dialog.selectNameFilter(filters[properties.FilterIndex - 1]);
    // Comes after setDirectory, so that a bare name is proposed in the start folder.
    if (!properties.FileName.empty()) dialog.selectFile(QString::fromStdString(properties.FileName));
}

// Reads the filter as pairs of caption and patterns: "HTML Files|*.htm;*.html" becomes "HTML Files
// (*.htm *.html)", since Qt separates patterns by spaces. A last part without a partner is
// dropped, and an empty filter gives an empty list.
QStringList QtDialogPlatform::NameFilters(const std::string& filter)
{
    const auto parts = QString::fromStdString(filter).split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << QStringLiteral("%1 (%2)").arg(parts[i], QString(parts[i + 1]).replace(u';', u' '));
    return filters;
}

}  // namespace pictavelo
