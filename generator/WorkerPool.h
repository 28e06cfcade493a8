#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace pictavelo {

// Runs jobs on threads of its own, taken in the order they were added. The first job to throw
// stops the pool: the jobs not yet started are dropped, the errors of those still running are
// ignored, and its error is thrown to whoever waits. A template over the job, so that a queued
// job takes no more than its own size: a step may queue one for each photo of a large tree.
template <typename Job>
class WorkerPool {
public:
    // threads: at least one. work runs each job on one of them.
    WorkerPool(unsigned threads, std::function<void(Job)> work);
    // Stops the pool and waits for the jobs still running.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Gives the job's number, how many jobs were added before it; once stopped, the job is dropped.
    std::size_t Add(Job job);
    // Waits until each of the first count jobs has run or been dropped, then throws the first
    // error any job threw.
    void WaitFor(std::size_t count);
    void WaitForAll() { WaitFor(std::numeric_limits<std::size_t>::max()); }
    // Drops the jobs not yet started; those running finish.
    void Stop();

private:
    void Work();
    void StopLocked();

    const std::function<void(Job)> work_;
    std::mutex mutex_;
    std::condition_variable queueChanged_;
    std::condition_variable jobEnded_;
    std::deque<Job> queue_;
    std::size_t added_ = 0;
    std::vector<std::size_t> running_;  // the numbers of the jobs being run
    bool stopped_ = false;
    std::exception_ptr error_;
    std::vector<std::thread> threads_;  // last: they use every member above
};

template <typename Job>
WorkerPool<Job>::WorkerPool(unsigned threads, std::function<void(Job)> work) : work_(std::move(work))
{
    threads_.reserve(threads);
    for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

template <typename Job>
WorkerPool<Job>::~WorkerPool()
{
    Stop();
    for (auto& thread : threads_) thread.join();
}

template <typename Job>
std::size_t WorkerPool<Job>::Add(Job job)
{
    std::lock_guard lock(mutex_);
    if (!stopped_) {
        queue_.push_back(std::move(job));
        queueChanged_.notify_one();
    }
    return added_++;
}

template <typename Job>
void WorkerPool<Job>::WaitFor(std::size_t count)
{
    std::unique_lock lock(mutex_);
    // The queue holds the jobs from number added_ - queue_.size() on.
    jobEnded_.wait(lock, [&] {
        return (queue_.empty() || count <= added_ - queue_.size()) &&
               std::ranges::none_of(running_, [&](std::size_t number) { return number < count; });
    });
    if (error_) std::rethrow_exception(error_);
}

template <typename Job>
void WorkerPool<Job>::Stop()
{
    std::lock_guard lock(mutex_);
    StopLocked();
}

template <typename Job>
void WorkerPool<Job>::StopLocked()
{
    queue_.clear();
    stopped_ = true;
    queueChanged_.notify_all();
    jobEnded_.notify_all();
}

template <typename Job>
void WorkerPool<Job>::Work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        queueChanged_.wait(lock, [this] { return !queue_.empty() || stopped_; });
        if (stopped_) return;
        const auto number = added_ - queue_.size();
        auto job = std::move(queue_.front());
        queue_.pop_front();
        running_.push_back(number);
        lock.unlock();
        std::exception_ptr error;
        try {
            work_(std::move(job));
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        std::erase(running_, number);
        if (error && !error_) {
            error_ = error;
            StopLocked();
        }
        jobEnded_.notify_all();
    }
}

}  // namespace pictavelo
