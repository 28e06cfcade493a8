#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "generator/CreateAlbumCommand.h"
#include "generator/ProgressReporter.h"
#include "generator/TimeLeft.h"
#include "messages/UserMessages.h"
#include "platform/CancelFlag.h"
#include "platform/Clock.h"
#include "settings/AlbumSettings.h"
#include "ui/Desktop.h"

namespace pictavelo {

// Runs Create Album on a worker thread, so that the window keeps painting while the album
// is written. The run gets its own copy of the settings. The command's messages and its
// question are shown on the UI thread while the worker waits for the answer; nothing else
// makes the worker wait for the UI thread. Its progress is kept as it comes and shown at
// most ten times a second: the eye cannot follow faster, and a hundred thousand photos are
// not slowed down by redrawing for each.
class CreateAlbumRunner : public QObject, private UserMessages, private ProgressReporter {
    Q_OBJECT

public:
    // messages shows the command's messages on the UI thread; desktop opens the album made
    // when its last message is answered so; programFolder holds the icons. workerProgress,
    // when given, is told of the progress as well, on the worker thread. clock times the run
    // for its estimate of the time left.
    CreateAlbumRunner(UserMessages& messages, Desktop& desktop, std::string programFolder,
                      ProgressReporter* workerProgress = nullptr, const Clock& clock = Clock::Steady(),
                      QObject* parent = nullptr);
    // Waits for a running command to finish its album, unless it was cancelled. What the run still asks
    // of the window is answered at once: messages are dropped and the question is answered
    // No. So the wait never waits on the worker waiting on this thread.
    ~CreateAlbumRunner() override;

    void Start(AlbumSettings settings);
    // From Start until finished() has been emitted.
    bool IsRunning() const { return running_; }
    // Stops the run after the photo at hand; it finishes as Cancelled, unless it was past its
    // last photo already.
    void Cancel() { cancel_.Raise(); }

signals:
    void progressDisplayChanged(bool shown);
    // text: "Pass: " N and the photo's path. photo: the photo at hand, counted from 1 in its pass;
    // photoCount: 0 while the first pass counts them. timeLeft: empty until it can be told.
    void progressChanged(const QString& text, int photo, int photoCount, const QString& timeLeft);
    void finished(const pictavelo::CreateAlbumResult& result);

private:
    // Called by the command on the worker thread.
    void Show(const Message& message) override;
    bool AskYesNo(const Message& question) override;
    void ShowAlbumCreated(const Message& message, const std::string& homePage) override;
    void ShowProgressDisplay() override;
    void Report(const WalkProgress& progress) override;
    void HideProgressDisplay() override;

    // Worker thread: the run, with every exception turned into a failed result.
    CreateAlbumResult Run(AlbumSettings settings);
    // Worker thread: queues work for the UI thread, unless the runner is going away.
    void Post(std::function<void()> work);
    // Worker thread: runs the question on the UI thread and waits for its answer; false
    // when the runner goes away first.
    bool Ask(std::function<bool()> question);
    // Worker thread: shows a message on the UI thread, over the latest progress, and waits
    // until it is closed.
    void ShowMessage(std::function<void()> show);
    // Worker thread: hides the progress row, also after a run that a throw ended.
    void HideRow();
    // UI thread: puts the latest progress text into the row, when it has changed.
    void ShowLatestProgress();

    UserMessages& messages_;
    Desktop& desktop_;
    std::string programFolder_;
    ProgressReporter* workerProgress_;
    const Clock& clock_;
    CancelFlag cancel_;
    QFutureWatcher<CreateAlbumResult> watcher_;
    QTimer progressTimer_;
    bool running_ = false;

    std::mutex progressMutex_;
    WalkProgress latestProgress_;       // guarded by progressMutex_
    std::optional<TimeLeft> timeLeft_;  // guarded by progressMutex_; made anew for each run
    bool progressChanged_ = false;      // guarded by progressMutex_

    std::mutex callMutex_;
    std::condition_variable callAnswered_;
    bool closing_ = false;  // guarded by callMutex_
};

}  // namespace pictavelo
