#pragma once

#include <QWidget>

#include "browser/BrowserPage.h"

class QWebEngineView;

namespace pictavelo {

// The embedded browser: a view of one BrowserPage, which navigates and reads the document.
// It takes the size its window gives it; the view fills it.
class WebBrowser : public QWidget {
    Q_OBJECT

public:
    // Shows a page of its own.
    explicit WebBrowser(QWidget* parent = nullptr);
    // Shows a page that another owns, as the editor's session owns its pages; a page that goes
    // before the browser leaves it empty.
    WebBrowser(BrowserPage& page, QWidget* parent);

    BrowserPage& Page() { return *page_; }

private:
    QWebEngineView* AddView();

    BrowserPage* page_;
};

}  // namespace pictavelo
