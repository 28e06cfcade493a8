#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "generator/WorkerPool.h"

namespace pictavelo {
namespace {

// Each job is the work itself, so that a test can hold a job at a gate it opens.
using TestPool = WorkerPool<std::function<void()>>;

void RunJob(const std::function<void()>& job) { job(); }

// A gate a job waits at until the test opens it. Not std::latch: libstdc++ 12 builds it on
// atomic waits, which can miss their wake-up where there is no futex (Windows), and the test
// hangs.
class Gate {
public:
    void Open()
    {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        opened_.notify_all();
    }

    void Wait()
    {
        std::unique_lock lock(mutex_);
        opened_.wait(lock, [this] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

// The numbers of the jobs that ran, in the order they ran.
class RunLog {
public:
    std::function<void()> Job(int number)
    {
        return [this, number] {
            std::lock_guard lock(mutex_);
            numbers_.push_back(number);
        };
    }

    std::vector<int> Numbers() const
    {
        std::lock_guard lock(mutex_);
        return numbers_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<int> numbers_;
};

std::string ErrorOf(const std::function<void()>& wait)
{
    try {
        wait();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no error";
}

struct RunCase {
    const char* name;
    unsigned threads;
    int jobs;
};

class WorkerPoolRunTest : public testing::TestWithParam<RunCase> {};

TEST_P(WorkerPoolRunTest, RunsEveryJobOnce)
{
    RunLog log;
    {
        TestPool pool(GetParam().threads, RunJob);
        for (int number = 0; number < GetParam().jobs; ++number)
            EXPECT_EQ(pool.Add(log.Job(number)), static_cast<std::size_t>(number));
        pool.WaitForAll();
    }
    auto numbers = log.Numbers();
    std::sort(numbers.begin(), numbers.end());
    std::vector<int> expected(static_cast<std::size_t>(GetParam().jobs));
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(numbers, expected);
}

INSTANTIATE_TEST_SUITE_P(Pools, WorkerPoolRunTest,
                         testing::Values(RunCase{"NoJobOneThread", 1, 0}, RunCase{"NoJobThreeThreads", 3, 0},
                                         RunCase{"OneJobOneThread", 1, 1}, RunCase{"OneJobThreeThreads", 3, 1},
                                         RunCase{"ManyJobsOneThread", 1, 40}, RunCase{"ManyJobsThreeThreads", 3, 200}),
                         [](const testing::TestParamInfo<RunCase>& info) { return info.param.name; });

TEST(WorkerPoolTest, OneThreadRunsTheJobsInTheOrderAdded)
{
    RunLog log;
    TestPool pool(1, RunJob);
    for (int number = 0; number < 10; ++number) pool.Add(log.Job(number));
    pool.WaitForAll();
    EXPECT_EQ(log.Numbers(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// The photo copies wait for the earlier photos only, while the thumbnails' jobs end in any order.
TEST(WorkerPoolTest, WaitsForTheFirstJobsOnlyWhateverOrderTheyEndIn)
{
    RunLog log;
    Gate secondEnded;
    Gate gate;
    TestPool pool(2, RunJob);
    pool.Add([&] {
        secondEnded.Wait();
        log.Job(0)();
    });
    pool.Add([&] {
        log.Job(1)();
        secondEnded.Open();
    });
    pool.Add([&] {
        gate.Wait();
        log.Job(2)();
    });

    // The third job is held at the gate, so the wait can't be for every job.
    pool.WaitFor(1);
    EXPECT_EQ(log.Numbers(), (std::vector<int>{1, 0}));
    pool.WaitFor(2);
    EXPECT_EQ(log.Numbers(), (std::vector<int>{1, 0}));
    gate.Open();
    pool.WaitForAll();
    EXPECT_EQ(log.Numbers(), (std::vector<int>{1, 0, 2}));
}

TEST(WorkerPoolTest, KeepsTheFirstErrorAndDropsTheJobsNotYetStarted)
{
    RunLog log;
    Gate secondStarted;
    Gate gate;
    TestPool pool(2, RunJob);
    pool.Add([&] {
        secondStarted.Wait();
        throw std::runtime_error("first");
    });
    pool.Add([&] {
        secondStarted.Open();
        gate.Wait();
        throw std::runtime_error("later");
    });
    pool.Add(log.Job(2));

    EXPECT_EQ(ErrorOf([&] { pool.WaitFor(1); }), "first");
    // The second job was running when the first failed: it ends, and its error is ignored.
    gate.Open();
    EXPECT_EQ(ErrorOf([&] { pool.WaitForAll(); }), "first");
    pool.Add(log.Job(3));
    EXPECT_EQ(ErrorOf([&] { pool.WaitForAll(); }), "first");
    EXPECT_EQ(log.Numbers(), std::vector<int>());
}

// As the photo copies see it: a failed job stops the queue, and any wait after it throws.
TEST(WorkerPoolTest, OneThreadStopsAtTheFirstError)
{
    RunLog log;
    TestPool pool(1, RunJob);
    pool.Add(log.Job(0));
    pool.Add([] { throw std::runtime_error("broken"); });
    pool.Add(log.Job(2));
    EXPECT_EQ(ErrorOf([&] { pool.WaitForAll(); }), "broken");
    EXPECT_EQ(ErrorOf([&] { pool.WaitFor(1); }), "broken");
    EXPECT_EQ(log.Numbers(), std::vector<int>{0});
}

TEST(WorkerPoolTest, StopDropsTheJobsNotYetStarted)
{
    RunLog log;
    Gate started;
    Gate gate;
    TestPool pool(1, RunJob);
    pool.Add([&] {
        started.Open();
        gate.Wait();
        log.Job(0)();
    });
    pool.Add(log.Job(1));
    pool.Add(log.Job(2));
    started.Wait();

    pool.Stop();
    EXPECT_EQ(pool.Add(log.Job(3)), 3u);
    gate.Open();
    // Dropped jobs count as ended, and no job failed.
    pool.WaitForAll();
    EXPECT_EQ(log.Numbers(), std::vector<int>{0});
}

}  // namespace
}  // namespace pictavelo
