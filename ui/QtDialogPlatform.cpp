#include "ui/QtDialogPlatform.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>

#include "ui/CaptionText.h"
#include "ui/QtColour.h"

namespace pictavelo {

namespace {

std::optional<std::string> ShowFileDialog(QWidget* owner, const CommonDialogProperties& properties,
                                          QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(owner, QString::fromStdString(properties.DialogTitle),
                       QString::fromStdString(properties.InitDir));
    dialog.setAcceptMode(mode);
    const bool mustExist = mode == QFileDialog::AcceptOpen &&
                           (properties.Flags & CommonDialogProperties::kFileMustExist) != 0;
    dialog.setFileMode(mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QString::fromStdString(properties.DefaultExt));
    const auto filters = QtDialogPlatform::NameFilters(properties.Filter);
    dialog.setNameFilters(filters);
    if (properties.FilterIndex > 0 && properties.FilterIndex <= filters.size())
        dialog.selectNameFilter(filters[properties.FilterIndex - 1]);
    // A preset with a folder opens in that folder, as it does on the platform the dialog comes from.
    if (!properties.FileName.empty()) dialog.selectFile(QString::fromStdString(properties.FileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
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
    const bool fromColor = (properties.Flags & CommonDialogProperties::kColourFromColor) != 0;
    const QColor start = fromColor ? QtColour::ToQColor(properties.Color) : QColor(Qt::black);
    const QColor chosen = QColorDialog::getColor(start, owner, QString::fromStdString(properties.DialogTitle));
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
    if (!ok) return std::nullopt;
    return text.toStdString();
}

std::optional<std::string> QtDialogPlatform::EditCaption(QWidget* owner, const std::string& caption)
{
    CaptionText window(caption, owner);
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    return window.Caption();
}

QStringList QtDialogPlatform::NameFilters(const std::string& filter)
{
    const auto parts = QString::fromStdString(filter).split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << QStringLiteral("%1 (%2)").arg(parts[i], QString(parts[i + 1]).replace(u';', u' '));
    return filters;
}

}  // namespace pictavelo
