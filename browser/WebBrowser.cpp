#include "browser/WebBrowser.h"

#include <QVBoxLayout>
#include <QWebEngineView>

namespace pictavelo {

WebBrowser::WebBrowser(QWidget* parent) : QWidget(parent)
{
    auto* view = new QWebEngineView(this);
    page_ = new BrowserPage(view);
    view->setPage(page_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
}

}  // namespace pictavelo
