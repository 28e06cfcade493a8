#pragma once

#include <QWidget>

#include "browser/BrowserPage.h"

namespace pictavelo {

// The embedded browser: a view of one BrowserPage, which navigates and reads the document.
// It takes the size its window gives it; the view fills it.
class WebBrowser : public QWidget {
    Q_OBJECT

public:
    explicit WebBrowser(QWidget* parent = nullptr);

    BrowserPage& Page() { return *page_; }

private:
    BrowserPage* page_;
};

}  // namespace pictavelo
