#pragma once

#include <QFileDialog>
#include <QStringList>

#include "ui/DialogPlatform.h"

namespace pictavelo {

// The choosers on Qt's file, colour, folder and input dialogs, and the caption window.
class QtDialogPlatform final : public DialogPlatform {
public:
    std::optional<std::string> ShowOpen(QWidget* owner, const CommonDialogProperties& properties) override;
    std::optional<std::string> ShowSave(QWidget* owner, const CommonDialogProperties& properties) override;
    std::optional<ColourNumber> ShowColor(QWidget* owner, const CommonDialogProperties& properties) override;
    std::optional<std::string> BrowseForFolder(QWidget* owner, const std::string& title) override;
    std::optional<std::string> InputBox(QWidget* owner, const std::string& prompt, const std::string& title,
                                        const std::string& proposed) override;
    std::optional<std::string> EditCaption(QWidget* owner, const std::string& caption) override;

    // Gives Qt's file dialog what the shared dialog's properties ask for.
    static void PrepareFileDialog(QFileDialog& dialog, const CommonDialogProperties& properties,
                                  QFileDialog::AcceptMode mode);
    // "HTML Files|*.htm;*.html|All|*.*" as Qt's name filters: "HTML Files (*.htm *.html)", "All (*.*)".
    static QStringList NameFilters(const std::string& filter);
};

}  // namespace pictavelo
