/*
 * Carries a run between two threads. Start hands the settings to a pool thread, where the command
 * calls back into this object, and whatever touches the window goes as a queued call to the
 * runner's own thread. Messages and questions pass through Ask, which holds the worker until the
 * answer is in; progress is only stored under progressMutex_ and picked up by a timer. callMutex_
 * guards the answers and closing_, so once the destructor has set the flag nothing more is queued
 * and no worker stays waiting.
 */
#include "ui/CreateAlbumRunner.h"

#include <QMetaObject>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <chrono>
#include <exception>
#include <memory>

#include "ui/AlbumCreatedMessage.h"

namespace pictavelo {

namespace {

constexpr std::chrono::milliseconds kProgressInterval(100);

// The answer to one question of the worker, shared by the worker and the UI thread's queue.
struct PendingAnswer {
    bool answered = false;  // guarded by the runner's callMutex_
    bool yes = false;
};

}  // namespace

CreateAlbumRunner::CreateAlbumRunner(UserMessages& messages, Desktop& desktop, std::string programFolder,
                                     ProgressReporter* workerProgress, const Clock& clock, QObject* parent)
    : QObject(parent),
      messages_(messages),
      desktop_(desktop),
      programFolder_(std::move(programFolder)),
      workerProgress_(workerProgress),
      clock_(clock)
{
    progressTimer_.setInterval(kProgressInterval);
    connect(&progressTimer_, &QTimer::timeout, this, &CreateAlbumRunner::ShowLatestProgress);
    connect(&watcher_, &QFutureWatcher<CreateAlbumResult>::finished, this, [this] {
        // Cleared before the signal, so that a slot finds IsRunning() false: Main closes its
        // window from there, and its closeEvent would refuse during a run.
        running_ = false;
        emit finished(watcher_.result());
    });
}

CreateAlbumRunner::~CreateAlbumRunner()
{
    {
        // Set under the mutex, or a worker that had just found closing_ false and was about to
        // wait would miss the wake-up and hold the wait below for ever.
        const std::lock_guard lock(callMutex_);
        closing_ = true;
    }
    callAnswered_.notify_all();
    watcher_.waitForFinished();
}

void CreateAlbumRunner::Start(AlbumSettings settings)
{
    running_ = true;
    // Lowered before the worker starts; a cancel raised during the last run would otherwise still
    // stand.
    cancel_.Lower();
    watcher_.setFuture(QtConcurrent::run(&CreateAlbumRunner::Run, this, std::move(settings)));
}

CreateAlbumResult CreateAlbumRunner::Run(AlbumSettings settings)
{
    // An exception must not reach the event loop, which would end the program.
    CreateAlbumResult result;
    try {
        return CreateAlbumCommand(*this, *this, programFolder_, cancel_).Run(std::move(settings));
    } catch (const std::exception& error) {
        result = FailedResult(error.what());
    } catch (...) {
        result = FailedResult("An unexpected error occurred.");
    }
    Show({.text = result.message, .icon = MessageIcon::Warning});
    HideRow();
    return result;
}

void CreateAlbumRunner::Post(std::function<void()> work)
{
    const std::lock_guard lock(callMutex_);
    // The lock is held across the check and the queueing, so closing_ cannot be set between the
    // two.
    if (!closing_) QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

bool CreateAlbumRunner::Ask(std::function<bool()> question)
{
    // Shared because either side may let go first: a closing runner ends the worker's wait while
    // the queued call still holds the answer.
    auto answer = std::make_shared<PendingAnswer>();
    std::unique_lock lock(callMutex_);
    if (closing_) return false;
    QMetaObject::invokeMethod(
        this,
        [this, question = std::move(question), answer] {
            const bool yes = question();
            {
                const std::lock_guard answered(callMutex_);
                answer->answered = true;
                answer->yes = yes;
            }
            callAnswered_.notify_all();
        },
        Qt::QueuedConnection);
    // The wait releases callMutex_, which the UI thread needs to store the answer. An answer that
    // is already there, or a wake-up without one, is handled by the condition.
    callAnswered_.wait(lock, [&] { return answer->answered || closing_; });
    return answer->answered && answer->yes;
}

void CreateAlbumRunner::ShowMessage(std::function<void()> show)
{
    Ask([this, show = std::move(show)] {
        // The row shows the last photo while the message is up.
        ShowLatestProgress();
        show();
        return true;
    });
}

void CreateAlbumRunner::Show(const Message& message)
{
    ShowMessage([this, message] { messages_.Show(message); });
}

void CreateAlbumRunner::ShowAlbumCreated(const Message& message, const std::string& homePage)
{
    ShowMessage([this, message, homePage] { AlbumCreatedMessage::Show(messages_, desktop_, message, homePage); });
}

bool CreateAlbumRunner::AskYesNo(const Message& question)
{
    return Ask([this, question] { return messages_.AskYesNo(question); });
}

void CreateAlbumRunner::ShowProgressDisplay()
{
    {
        const std::lock_guard lock(progressMutex_);
        latestProgress_ = {};
        timeLeft_.emplace(clock_);
        // Marks the emptied progress as new, so that the queued call below replaces the last run's
        // text before the row appears.
        progressChanged_ = true;
    }
    Post([this] {
        ShowLatestProgress();
        emit progressDisplayChanged(true);
        // A QTimer must be started and stopped on its own thread, hence from within the queued
        // call.
        progressTimer_.start();
    });
    if (workerProgress_) workerProgress_->ShowProgressDisplay();
}

void CreateAlbumRunner::Report(const WalkProgress& progress)
{
    {
        const std::lock_guard lock(progressMutex_);
        latestProgress_ = progress;
        // Timed as the photo comes, not as the row shows it.
        if (timeLeft_) timeLeft_->Update(progress);
        progressChanged_ = true;
    }
    if (workerProgress_) workerProgress_->Report(progress);
}

void CreateAlbumRunner::HideProgressDisplay()
{
    HideRow();
    if (workerProgress_) workerProgress_->HideProgressDisplay();
}

void CreateAlbumRunner::HideRow()
{
    Post([this] {
        progressTimer_.stop();
        emit progressDisplayChanged(false);
    });
}

void CreateAlbumRunner::ShowLatestProgress()
{
    WalkProgress progress;
    std::optional<std::chrono::seconds> left;
    {
        // Copied under the lock and emitted after it, so that slots redrawing the window never
        // hold up the worker in Report.
        const std::lock_guard lock(progressMutex_);
        if (!progressChanged_) return;
        progressChanged_ = false;
        progress = latestProgress_;
        if (timeLeft_) left = timeLeft_->Estimate();
    }
    // With 12 photos, number 0 shows as 1 and number 11 as 12; number 12 would give 13 and is cut
    // to 12. While the count is still 0 nothing is cut.
    auto photo = progress.photoNumber + 1;
    // The cover photo, which the walk skips, is reported with the number of the photo after it,
    // and after the last photo there is none.
    if (progress.photoCount > 0) photo = std::min(photo, progress.photoCount);
    emit progressChanged(QString::fromStdString(progress.text), int(photo), int(progress.photoCount),
                         left ? QString::fromStdString(TimeLeft::Text(*left)) : QString());
}

}  // namespace pictavelo
