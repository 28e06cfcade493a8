#pragma once

#include <QString>
#include <QUrl>
#include <QWebEnginePage>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "browser/BeforeNavigation.h"

namespace pictavelo {

// The page of an embedded browser: where it goes, what it lets through, and the loaded
// document's elements. Handlers of its signals decide; the windows that own them show the
// message boxes.
//
// The document lives in another process, so reading or changing it takes a continuation
// that runs once the answer is there (never before the call returns, and not at all when
// the page has gone meanwhile). An element is named by its id or its name, whatever the
// letter case; the first such element in document order is meant. A continuation given no
// value found no such element (or no document to look in).
class BrowserPage : public QWebEnginePage {
    Q_OBJECT

public:
    using TextThen = std::function<void(std::optional<QString>)>;
    using FoundThen = std::function<void(bool found)>;

    explicit BrowserPage(QObject* parent = nullptr);
    ~BrowserPage() override;

    // Raises beforeNavigate2 before it returns; unless that cancels, the page loads afterwards.
    void Navigate(const std::filesystem::path& file);
    // A location as the page reports it (Url(), a before-navigation target).
    void Navigate(const QUrl& location);

    // The loaded document's location; a local file's is a file: URL.
    QUrl Url() const { return url(); }

    // The content attribute of a meta element (empty when it has none).
    void Content(const QString& element, TextThen then);
    void InnerText(const QString& element, TextThen then);
    // Replaces the element's content with the text.
    void SetInnerText(const QString& element, const QString& text, FoundThen then);
    // Makes the text the one that stands for the element, an image, where it isn't shown (its alt).
    void SetAltText(const QString& element, const QString& text, FoundThen then);
    // The root html element and everything in it as HTML, with every change made to it,
    // except that its images have the width and height that the file gave them: the
    // page's scripts size them for the screen they are shown on.
    void RootOuterHtml(TextThen then);

signals:
    // Before every navigation of the page as a whole: those that Navigate starts and those
    // the page starts itself (a followed link, a timed refresh).
    void beforeNavigate2(pictavelo::BeforeNavigation& navigation);
    // A navigation has ended; when loaded, the new document can be read, its head included.
    void navigateComplete2(const QUrl& location, bool loaded);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    // Runs the body with `element` bound to the named element; no value when there is none.
    void RunOnElement(const QString& element, const QString& body, const QString& text,
                      std::function<void(const QVariant&)> then);
    void RunScript(const QString& script, std::function<void(const QVariant&)> then);

    // Cleared when the page goes: WebEngine answers pending scripts while it is destroyed.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pictavelo
