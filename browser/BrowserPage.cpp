#include "browser/BrowserPage.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWebEngineLoadingInfo>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace pictavelo {

namespace {

// Finds the element as the editor names it: by id or name, whatever the letter case.
constexpr char kElementLookup[] = R"((function (name, text) {
    const wanted = name.toLowerCase();
    const matches = (value) => value !== null && value.toLowerCase() === wanted;
    const element = Array.prototype.find.call(document.getElementsByTagName('*'),
        (candidate) => matches(candidate.getAttribute('id')) || matches(candidate.getAttribute('name')));
    if (element === undefined) return null;
    %1
}))";

// A page's own scripts may size its images to the screen they are shown on (the photo
// page fits its photo); a saved page must not keep that size. The sizes the file gave
// are noted once the document is parsed, before the load event runs those scripts, and
// the serialised root carries them again.
constexpr char kImageSizesAsLoaded[] = R"(
const imageSizesAsLoaded = new WeakMap();
document.addEventListener('DOMContentLoaded', () => {
    for (const image of document.getElementsByTagName('img'))
        imageSizesAsLoaded.set(image, {width: image.getAttribute('width'), height: image.getAttribute('height')});
});
)";

constexpr char kRootAsLoaded[] = R"((function () {
    const root = document.documentElement;
    const copy = root.cloneNode(true);
    const images = root.getElementsByTagName('img');
    const copies = copy.getElementsByTagName('img');
    for (let index = 0; index < images.length; ++index) {
        const size = imageSizesAsLoaded.get(images[index]);
        if (size === undefined) continue;
        for (const attribute of ['width', 'height']) {
            if (size[attribute] === null) copies[index].removeAttribute(attribute);
            else copies[index].setAttribute(attribute, size[attribute]);
        }
    }
    return copy.outerHTML;
})())";

std::optional<QString> TextOf(const QVariant& result)
{
    if (result.typeId() != QMetaType::QString) return std::nullopt;
    return result.toString();
}

}  // namespace

BrowserPage::BrowserPage(QObject* parent) : QWebEnginePage(parent)
{
    QWebEngineScript sizes;
    sizes.setSourceCode(kImageSizesAsLoaded);
    sizes.setInjectionPoint(QWebEngineScript::DocumentCreation);
    sizes.setWorldId(QWebEngineScript::ApplicationWorld);
    sizes.setRunsOnSubFrames(false);
    scripts().insert(sizes);
    connect(this, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& loading) {
        // A stopped load (one that a later navigation replaced) completes nothing.
        if (loading.status() == QWebEngineLoadingInfo::LoadSucceededStatus) emit navigateComplete2(loading.url(), true);
        else if (loading.status() == QWebEngineLoadingInfo::LoadFailedStatus)
            emit navigateComplete2(loading.url(), false);
    });
}

BrowserPage::~BrowserPage() { *alive_ = false; }

void BrowserPage::Navigate(const std::filesystem::path& file)
{
    Navigate(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
}

void BrowserPage::Navigate(const QUrl& location)
{
    BeforeNavigation navigation{location};
    emit beforeNavigate2(navigation);
    if (!navigation.cancel) load(location);
}

bool BrowserPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    // Only Navigate loads a location typed in, and it has asked already.
    if (!isMainFrame || type == NavigationTypeTyped) return true;
    BeforeNavigation navigation{url};
    emit beforeNavigate2(navigation);
    return !navigation.cancel;
}

void BrowserPage::Content(const QString& element, TextThen then)
{
    RunOnElement(element, "return element.getAttribute('content') || '';", {},
                 [then = std::move(then)](const QVariant& result) { then(TextOf(result)); });
}

void BrowserPage::InnerText(const QString& element, TextThen then)
{
    RunOnElement(element, "return element.innerText;", {},
                 [then = std::move(then)](const QVariant& result) { then(TextOf(result)); });
}

void BrowserPage::SetInnerText(const QString& element, const QString& text, FoundThen then)
{
    RunOnElement(element, "element.innerText = text; return true;", text,
                 [then = std::move(then)](const QVariant& result) { then(result.toBool()); });
}

void BrowserPage::SetAltText(const QString& element, const QString& text, FoundThen then)
{
    RunOnElement(element, "element.setAttribute('alt', text); return true;", text,
                 [then = std::move(then)](const QVariant& result) { then(result.toBool()); });
}

void BrowserPage::RootOuterHtml(TextThen then)
{
    RunScript(kRootAsLoaded, [then = std::move(then)](const QVariant& result) { then(TextOf(result)); });
}

void BrowserPage::RunOnElement(const QString& element, const QString& body, const QString& text,
                               std::function<void(const QVariant&)> then)
{
    // The texts go in as JSON, which the script reads as string literals whatever they hold.
    const auto arguments = QString::fromUtf8(QJsonDocument(QJsonArray{element, text}).toJson(QJsonDocument::Compact));
    RunScript(QString(kElementLookup).arg(body) + ".apply(null, " + arguments + ")", std::move(then));
}

void BrowserPage::RunScript(const QString& script, std::function<void(const QVariant&)> then)
{
    // A world of its own: the page's scripts cannot change what the lookup relies on.
    runJavaScript(script, QWebEngineScript::ApplicationWorld,
                  [alive = alive_, then = std::move(then)](const QVariant& result) {
                      if (*alive) then(result);
                  });
}

}  // namespace pictavelo
