/*
 * Loads a page in the browser engine, runs a script on it and hands back the text the script
 * leaves behind. The engine answers asynchronously, so each step starts something and then runs
 * the event loop until the answer or a time limit comes. Finished navigations reach the waiting
 * code through lastNavigation_, and script errors gather in scriptErrors_; both are cleared at the
 * start of each load, so one page object serves one request at a time.
 */
#include "ProbingPage.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWebEngineLoadingInfo>

#include <memory>

#include "CoreText.h"
#include "EventLoop.h"
#include "generator/PageVocabulary.h"

namespace albumcheck {

namespace {

using namespace std::chrono_literals;
using pictavelo::test::EventLoop::RunUntil;

constexpr auto kLoadPatience = 30s;
constexpr auto kProbePatience = 10s;

// What the probe script looks for on a page, by the names the pages are written with.
QString PageNamesAsJson()
{
    namespace Vocabulary = pictavelo::PageVocabulary;
    const QJsonObject names{
        {"photoId", FromCore(Vocabulary::ElementId::kPhoto)},
        {"photoHolderId", FromCore(Vocabulary::ElementId::kPhotoHolder)},
        {"photoNameId", FromCore(Vocabulary::ElementId::kPhotoName)},
        {"pageTypeMeta", FromCore(Vocabulary::kPageTypeMeta)},
        {"thumbnailPageType", FromCore(Vocabulary::PageType::kThumbnails)},
        {"titleClass", FromCore(Vocabulary::StyleClass::kTitle)},
        {"sectionClass", FromCore(Vocabulary::StyleClass::kSection)},
        {"photoClass", FromCore(Vocabulary::StyleClass::kPhoto)},
    };
    return QString::fromUtf8(QJsonDocument(names).toJson(QJsonDocument::Compact));
}

QString ReadProbeScript()
{
    QFile file(":/albumcheck/probe.js");
    if (!file.open(QIODevice::ReadOnly)) qFatal("The probe script is missing from the resources");
    return QString::fromUtf8(file.readAll());
}

// Compares paths, not whole URLs, so a query or fragment makes no difference. Two URLs that are
// not local files never match, even when equal.
bool SameFile(const QUrl& first, const QUrl& second)
{
    return first.isLocalFile() && second.isLocalFile() && first.toLocalFile() == second.toLocalFile();
}

}  // namespace

// The script file's text is used as a function expression: appending the style probes and the page
// names in parentheses turns it into one call, built once and run on each probed page.
ProbingPage::ProbingPage(const QJsonArray& styleProbes, QObject* parent)
    : QWebEnginePage(parent),
      probeScript_(ReadProbeScript() + "(" + QString::fromUtf8(QJsonDocument(styleProbes).toJson()) + ", " +
                   PageNamesAsJson() + ");")
{
    // Failed loads are recorded too, so that a wait ends at once instead of running into its time
    // limit.
    connect(this, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
        if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus ||
            info.status() == QWebEngineLoadingInfo::LoadFailedStatus)
            lastNavigation_ = Navigation{info.url(), info.status() == QWebEngineLoadingInfo::LoadSucceededStatus};
    });
}

ProbeResult ProbingPage::Probe(const QUrl& url)
{
    ProbeResult result;
    if (!LoadAndWait(url)) {
        result.failure = "page did not load";
        result.scriptErrors = scriptErrors_;
        return result;
    }
    const auto json = ReadReport(probeScript_);
    // Copied only after the script has run, so errors raised up to then are included, and before
    // the next load clears the list.
    result.scriptErrors = scriptErrors_;
    if (!json) {
        result.failure = "the probe script gave no report (load event never ran?)";
        return result;
    }
    result.report = ParsePageReport(*json);
    if (!result.report) result.failure = "the probe script gave an unreadable report";
    return result;
}

std::optional<QString> ProbingPage::RunOnPage(const QUrl& url, const QString& script)
{
    if (!LoadAndWait(url)) return std::nullopt;
    return ReadReport(script);
}

std::optional<QUrl> ProbingPage::FollowRefresh(const QUrl& url, std::chrono::milliseconds patience)
{
    if (!LoadAndWait(url)) return std::nullopt;
    // The page's own load has been recorded by now. Without this reset the wait below would end at
    // once and give back url itself.
    lastNavigation_.reset();
    if (!RunUntil([&] { return lastNavigation_.has_value(); }, patience)) return std::nullopt;
    return lastNavigation_->url;
}

void ProbingPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int lineNumber,
                                           const QString& sourceId)
{
    if (level != ErrorMessageLevel) return;
    scriptErrors_ << QStringLiteral("%1 (%2:%3)").arg(message, sourceId).arg(lineNumber);
}

bool ProbingPage::LoadAndWait(const QUrl& url)
{
    scriptErrors_.clear();
    lastNavigation_.reset();
    load(url);
    // Only the end of this navigation counts, not that of a page it replaced.
    RunUntil([&] { return lastNavigation_ && SameFile(lastNavigation_->url, url); }, kLoadPatience);
    // Checked again because the wait also ends when time runs out, with no navigation recorded or
    // only that of another page.
    return lastNavigation_ && SameFile(lastNavigation_->url, url) && lastNavigation_->succeeded;
}

std::optional<QString> ProbingPage::ReadReport(const QString& script)
{
    Evaluate(script);
    // The script may leave its report only once the page's images have loaded: it is asked
    // for again each time an answer came without it.
    const QDeadlineTimer deadline(kProbePatience);
    // Asks at least once. The deadline is looked at only between answers, so the last question may
    // run past it by its own waiting time.
    do {
        const auto json = Evaluate("window.albumProbeReport");
        if (json && json->typeId() == QMetaType::QString) return json->toString();
    } while (!deadline.hasExpired());
    return std::nullopt;
}

std::optional<QVariant> ProbingPage::Evaluate(const QString& script)
{
    // The answer may come after we stopped waiting, so it must not land in this frame.
    auto value = std::make_shared<std::optional<QVariant>>();
    // The outer optional tells "no answer yet" from an answer without a value: a script result of
    // undefined still fills it, with an invalid QVariant, and ends the wait.
    runJavaScript(script, [value](const QVariant& result) { *value = result; });
    RunUntil([&] { return value->has_value(); }, kProbePatience);
    return *value;
}

}  // namespace albumcheck
