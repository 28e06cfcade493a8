#pragma once

#include <QDialog>

#include <filesystem>

#include "browser/WebBrowser.h"

namespace pictavelo {

// The window of the design preview: the sample page in an embedded browser that covers the
// whole window, opened maximised over its owner, the program's main window.
class Preview : public QDialog {
    Q_OBJECT

public:
    // Starts loading the page at once; it shows when the window does.
    Preview(const std::filesystem::path& page, QWidget* owner);

    WebBrowser& Browser() { return *browser_; }

private:
    WebBrowser* browser_;
};

}  // namespace pictavelo
