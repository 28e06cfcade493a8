#pragma once

#include <QDialog>
#include <QUrl>

class QTextBrowser;

namespace pictavelo {

// The program's help window: one help page at a time, with its links, Back, Forward and
// Contents (the page the window was opened on by Help Topics).
class HelpWindow : public QDialog {
    Q_OBJECT

public:
    HelpWindow(QUrl contents, QWidget* parent = nullptr);

    // Shows the page, or a note in its place when the file is missing.
    void ShowPage(const QUrl& page);
    QUrl Page() const;

private:
    QUrl contents_;
    QTextBrowser* browser_;
};

}  // namespace pictavelo
