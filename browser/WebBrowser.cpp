/*
 * Embeds a page in a widget through a web view that fills it, with the page made here or passed
 * in.
 */
#include "browser/WebBrowser.h"

#include <QVBoxLayout>
#include <QWebEngineView>

namespace pictavelo {

WebBrowser::WebBrowser(QWidget* parent) : QWidget(parent)
{
    auto* view = AddView();
    // The view is its parent and deletes it.
    page_ = new BrowserPage(view);
    view->setPage(page_);
}

WebBrowser::WebBrowser(BrowserPage& page, QWidget* parent) : QWidget(parent), page_(&page)
{
    AddView()->setPage(page_);
}

QWebEngineView* WebBrowser::AddView()
{
    auto* view = new QWebEngineView(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    return view;
}

}  // namespace pictavelo
