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
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace KT {

/// A fixed set of threads, the calling thread one of them, that run one job at a
/// time over a range of indices: each thread takes a fixed contiguous share,
/// chunk by chunk, and a thread done with its own helps with the others' rest
/// (a thread woken late, or a share of slower indices, would otherwise keep
/// the others waiting).
class KTWorkerPool
{
public:
    /// threads counts the calling thread; 0 picks one per core.
    explicit KTWorkerPool(int threads = 0);
    ~KTWorkerPool();
    KTWorkerPool(const KTWorkerPool &) = delete;
    KTWorkerPool &operator=(const KTWorkerPool &) = delete;

    int threadCount() const { return int(m_threads.size()) + 1; }
    /// The process's pool, one thread per core, shared by every engine: two
    /// engines with pools of their own would run twice as many threads as
    /// cores. Made on first use, gone with its last holder.
    static std::shared_ptr<KTWorkerPool> shared();
    /// Tells the workers that a job is near: a sleeping worker wakes and watches
    /// for it as it does after a job, so that it is already running when the job
    /// comes (waking a thread takes tens of microseconds, a good share of a job).
    void alert();

    /// Runs work(begin, end) over chunks of [0, count), each index once, and returns
    /// once every chunk is done. Share k is the same range for the same count on
    /// every call, and thread k runs it unless it finishes its own first.
    void run(qsizetype count, const std::function<void(qsizetype, qsizetype)> &work);

    /// Indices a thread takes at a time.
    static constexpr qsizetype chunkSize = 32;

private:
    // Where the rest of a share starts; on a line of its own, as the owner moves
    // it every chunk and the other threads only once they help.
    struct alignas(64) Share {
        std::atomic<qsizetype> next{0};
        qsizetype end = 0;
    };

    /// Runs the chunks of the thread's own share, then what is left of the others.
    void runShares(int index, const std::function<void(qsizetype, qsizetype)> &work);
    void workerLoop(int index);

    std::mutex m_mutex;
    std::condition_variable m_started;
    std::condition_variable m_finished;
    const std::function<void(qsizetype, qsizetype)> *m_work = nullptr;
    // Written under the mutex, but atomic: a thread about to sleep first watches
    // them for a short while without it, as the next job (a spin's pass comes every
    // millisecond or so during an import) or the workers' end is usually that near,
    // and waking a sleeping thread costs more than the wait.
    std::atomic<uint64_t> m_generation{0}; // one per job, so that a worker runs each job once
    std::atomic<int> m_joined{0};          // workers running chunks of the current job
    uint64_t m_alerts = 0;                 // one per alert, so that each wakes a worker once
    bool m_busy = false;       // a job is running
    bool m_open = false;       // workers may still join the job (chunks are left)
    bool m_stopping = false;
    std::unique_ptr<Share[]> m_shares; // one per thread, set by run under the mutex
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
    /// Whether a job waits for its turn (read without the lock: a job that runs
    /// long asks it between its steps, to give way).
    bool hasWaiting() const { return m_waiting.load(std::memory_order_relaxed) > 0; }

private:
    void loop();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_jobs;
    std::atomic<qsizetype> m_waiting{0}; // m_jobs.size(), for hasWaiting
    bool m_running = false; // a job taken from the queue is running
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace KT
