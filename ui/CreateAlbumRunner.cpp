#include "ui/CreateAlbumRunner.h"

#include <QMetaObject>
#include <QtConcurrent/QtConcurrentRun>

#include <chrono>

namespace pictavelo {

namespace {

constexpr std::chrono::milliseconds kProgressInterval(100);

}  // namespace

CreateAlbumRunner::CreateAlbumRunner(UserMessages& messages, std::string programFolder, QObject* parent)
    : QObject(parent), messages_(messages), programFolder_(std::move(programFolder))
{
    progressTimer_.setInterval(kProgressInterval);
    connect(&progressTimer_, &QTimer::timeout, this, &CreateAlbumRunner::ShowLatestProgress);
    connect(&watcher_, &QFutureWatcher<CreateAlbumResult>::finished, this,
            [this] { emit finished(watcher_.result()); });
}

CreateAlbumRunner::~CreateAlbumRunner() { watcher_.waitForFinished(); }

void CreateAlbumRunner::Start(AlbumSettings& settings, AlbumJob& job)
{
    watcher_.setFuture(QtConcurrent::run([this, &settings, &job] {
        CreateAlbumCommand command(*this, *this, programFolder_);
        return command.Run(settings, job);
    }));
}

template <typename Work>
void CreateAlbumRunner::OnUiThread(Work work)
{
    QMetaObject::invokeMethod(this, work, Qt::BlockingQueuedConnection);
}

void CreateAlbumRunner::Show(const Message& message)
{
    OnUiThread([&] {
        // The row shows the last photo while the message is up.
        ShowLatestProgress();
        messages_.Show(message);
    });
}

bool CreateAlbumRunner::AskYesNo(const Message& question)
{
    bool answer = false;
    OnUiThread([&] { answer = messages_.AskYesNo(question); });
    return answer;
}

void CreateAlbumRunner::ShowProgressDisplay()
{
    {
        const std::lock_guard lock(progressMutex_);
        latestProgress_.clear();
        progressChanged_ = true;
    }
    OnUiThread([this] {
        ShowLatestProgress();
        emit progressDisplayChanged(true);
        progressTimer_.start();
    });
}

void CreateAlbumRunner::Report(const WalkProgress& progress)
{
    const std::lock_guard lock(progressMutex_);
    latestProgress_ = progress.text;
    progressChanged_ = true;
}

void CreateAlbumRunner::HideProgressDisplay()
{
    OnUiThread([this] {
        progressTimer_.stop();
        emit progressDisplayChanged(false);
    });
}

void CreateAlbumRunner::ShowLatestProgress()
{
    QString text;
    {
        const std::lock_guard lock(progressMutex_);
        if (!progressChanged_) return;
        progressChanged_ = false;
        text = QString::fromStdString(latestProgress_);
    }
    emit progressTextChanged(text);
}

}  // namespace pictavelo
