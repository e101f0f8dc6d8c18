#pragma once

// The engine's threads: a pool that runs one step over every method state, and a
// queue that runs the game changes one after another.
//
// Both are built on the standard library's threads and locks rather than the
// toolkit's pools: a state stays on the same thread from spin to spin (its data
// stays in that core's cache), nothing is allocated per spin, and every hand-off
// is one that thread checkers can follow.

#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace KT {

/// A fixed set of threads, the calling thread one of them, that run one job at a
/// time over a range of indices: each thread takes a fixed contiguous share.
class KTWorkerPool
{
public:
    /// threads counts the calling thread; 0 picks one per core.
    explicit KTWorkerPool(int threads = 0);
    ~KTWorkerPool();
    KTWorkerPool(const KTWorkerPool &) = delete;
    KTWorkerPool &operator=(const KTWorkerPool &) = delete;

    int threadCount() const { return int(m_threads.size()) + 1; }

    /// Runs work(begin, end) over the shares of [0, count) and returns once every
    /// share is done. Share k is the same range for the same count on every call.
    void run(qsizetype count, const std::function<void(qsizetype, qsizetype)> &work);

private:
    void share(int index, qsizetype count, const std::function<void(qsizetype, qsizetype)> &work) const;
    void workerLoop(int index);

    std::mutex m_mutex;
    std::condition_variable m_started;
    std::condition_variable m_finished;
    const std::function<void(qsizetype, qsizetype)> *m_work = nullptr;
    qsizetype m_count = 0;
    // Written under the mutex, but atomic: a thread about to sleep first watches
    // them for a short while without it, as the next job (a spin's pass comes every
    // millisecond or so during an import) or the workers' end is usually that near,
    // and waking a sleeping thread costs more than the wait.
    std::atomic<uint64_t> m_generation{0}; // one per job, so that a worker runs each job once
    std::atomic<int> m_pending{0};         // workers still on the current job
    bool m_busy = false;       // a job is running
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

/// One thread that runs jobs in the order they were queued.
class KTTaskQueue
{
public:
    KTTaskQueue();
    /// Runs the jobs already queued, then stops.
    ~KTTaskQueue();
    KTTaskQueue(const KTTaskQueue &) = delete;
    KTTaskQueue &operator=(const KTTaskQueue &) = delete;

    void post(std::function<void()> job);
    /// Drops the jobs that have not started.
    void clear();
    /// Returns once every job queued before the call has run.
    void drain();

private:
    void loop();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_jobs;
    bool m_running = false; // a job taken from the queue is running
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace KT
