#pragma once

#include <QJsonArray>
#include <QStringList>
#include <QUrl>
#include <QWebEnginePage>

#include <chrono>
#include <optional>

#include "PageReport.h"

namespace albumcheck {

// What came of loading one page: its report, or why there is none. Script errors that the
// page raised while loading are kept either way.
struct ProbeResult {
    std::optional<PageReport> report;
    QString failure;
    QStringList scriptErrors;
};

// The browser side of the checker: loads album pages one at a time and reads them with the
// probe script once their load event has run.
class ProbingPage : public QWebEnginePage {
    Q_OBJECT

public:
    // styleProbes: {className, property} pairs whose computed values every report carries.
    ProbingPage(const QJsonArray& styleProbes, QObject* parent = nullptr);

    ProbeResult Probe(const QUrl& url);

    // Loads a page and runs a script on it that, as the probe script does, leaves JSON text
    // in window.albumProbeReport; gives that text, or nothing when the page or the script failed.
    std::optional<QString> RunOnPage(const QUrl& url, const QString& script);

    // Loads a page and waits for its refresh instruction to navigate; gives where the
    // browser went, or nothing when it stayed.
    std::optional<QUrl> FollowRefresh(const QUrl& url, std::chrono::milliseconds patience);

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int lineNumber,
                                  const QString& sourceId) override;

private:
    struct Navigation {
        QUrl url;
        bool succeeded = false;
    };

    // Loads url and gives whether it loaded; a navigation that the page starts by itself
    // later is recorded in lastNavigation_.
    bool LoadAndWait(const QUrl& url);
    // Runs a script on the loaded page and waits for the report it leaves.
    std::optional<QString> ReadReport(const QString& script);
    std::optional<QVariant> Evaluate(const QString& script);

    QString probeScript_;
    QStringList scriptErrors_;
    std::optional<Navigation> lastNavigation_;
};

}  // namespace albumcheck
