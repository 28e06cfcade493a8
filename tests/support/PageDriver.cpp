#include "PageDriver.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include "EventLoop.h"

namespace pictavelo::test {

Text InnerText(BrowserPage& page, const QString& element)
{
    return EventLoop::Answer<Text>([&](const auto& then) { page.InnerText(element, then); }).value_or(Text());
}

void Follow(BrowserPage& page, const QString& href)
{
    const auto literal = QJsonDocument(QJsonArray{href}).toJson(QJsonDocument::Compact);
    page.runJavaScript(QString("Array.from(document.links).find((link) => link.getAttribute('href') === %1[0]).click()")
                           .arg(QString::fromUtf8(literal)));
}

bool WaitForDocument(BrowserPage& page, const QUrl& location, const QString& element)
{
    QSignalSpy completed(&page, &BrowserPage::navigateComplete2);
    if (!EventLoop::RunUntil([&] { return page.Url() == location; })) return false;
    // The document is there once it can be read; a load that ends meanwhile is looked at
    // again, or the next one is waited for.
    qsizetype looked = 0;
    while (!InnerText(page, element)) {
        if (!EventLoop::RunUntil([&] { return completed.size() > looked; })) return false;
        looked = completed.size();
    }
    return true;
}

}  // namespace pictavelo::test
