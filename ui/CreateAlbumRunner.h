#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <mutex>
#include <string>

#include "generator/AlbumJob.h"
#include "generator/CreateAlbumCommand.h"
#include "generator/ProgressReporter.h"
#include "platform/UserMessages.h"
#include "settings/AlbumSettings.h"

namespace pictavelo {

// Runs Create Album on a worker thread, so that the window keeps painting while the album
// is written. The command's messages and its question are shown on the UI thread while
// the worker waits for the answer. Its progress text is kept as it comes and shown at most
// ten times a second: the eye cannot follow faster, and a hundred thousand photos are not
// slowed down by redrawing for each.
class CreateAlbumRunner : public QObject, private UserMessages, private ProgressReporter {
    Q_OBJECT

public:
    // messages shows the command's messages on the UI thread; programFolder holds the icons.
    CreateAlbumRunner(UserMessages& messages, std::string programFolder, QObject* parent = nullptr);
    // Waits for a running command, which cannot be stopped part-way.
    ~CreateAlbumRunner() override;

    // settings and job belong to the worker until finished() is emitted.
    void Start(AlbumSettings& settings, AlbumJob& job);
    bool IsRunning() const { return watcher_.isRunning(); }

signals:
    void progressDisplayChanged(bool shown);
    void progressTextChanged(const QString& text);
    void finished(const pictavelo::CreateAlbumResult& result);

private:
    // Called by the command on the worker thread.
    void Show(const Message& message) override;
    bool AskYesNo(const Message& question) override;
    void ShowProgressDisplay() override;
    void Report(const WalkProgress& progress) override;
    void HideProgressDisplay() override;

    // Runs work on the UI thread and waits for it.
    template <typename Work>
    void OnUiThread(Work work);
    // UI thread: puts the latest progress text into the row, when it has changed.
    void ShowLatestProgress();

    UserMessages& messages_;
    std::string programFolder_;
    QFutureWatcher<CreateAlbumResult> watcher_;
    QTimer progressTimer_;

    std::mutex progressMutex_;
    std::string latestProgress_;  // guarded by progressMutex_
    bool progressChanged_ = false;  // guarded by progressMutex_
};

}  // namespace pictavelo
