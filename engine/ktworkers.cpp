#include "ktworkers.h"

#include <sched.h>

#include <algorithm>
#include <chrono>

namespace KT {

namespace {

// The cores this process may run on: a process pinned to one core gets one
// thread, not one per core of the machine.
int usableCores()
{
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0)
            return count;
    }
#endif
    return std::max(1, int(std::thread::hardware_concurrency()));
}

// Watches `ready` for about `microseconds` before the caller goes to sleep on its
// condition; true when it became true meanwhile.
template<typename Ready>
bool watchBriefly(Ready &&ready, int microseconds)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(microseconds);
    for (int round = 0;; ++round) {
        if (ready())
            return true;
        if ((round & 63) == 63 && std::chrono::steady_clock::now() >= until)
            return false;
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }
}

// How long a worker watches for the next job, and a caller for the workers' end.
constexpr int watchForJob = 200;
constexpr int watchForEnd = 200;

} // namespace

// ---------------------------------------------------------------------------
// Worker pool

KTWorkerPool::KTWorkerPool(int threads)
{
    const int total = threads > 0 ? threads : usableCores();
    m_shares = std::make_unique<Share[]>(size_t(total));
    m_threads.reserve(size_t(total - 1));
    for (int index = 1; index < total; ++index)
        m_threads.emplace_back([this, index] { workerLoop(index); });
}

KTWorkerPool::~KTWorkerPool()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_started.notify_all();
    for (std::thread &thread : m_threads)
        thread.join();
}

void KTWorkerPool::runShares(int index, const std::function<void(qsizetype, qsizetype)> &work)
{
    const int shares = threadCount();
    for (int k = 0; k < shares; ++k) {
        Share &share = m_shares[size_t((index + k) % shares)];
        for (;;) {
            const qsizetype begin = share.next.fetch_add(chunkSize, std::memory_order_relaxed);
            if (begin >= share.end)
                break;
            work(begin, std::min(begin + chunkSize, share.end));
        }
    }
}

void KTWorkerPool::run(qsizetype count, const std::function<void(qsizetype, qsizetype)> &work)
{
    if (count <= 0)
        return;
    if (m_threads.empty()) {
        work(0, count);
        return;
    }
    // One job at a time: a second caller waits until the pool is free again.
    std::unique_lock lock(m_mutex);
    m_finished.wait(lock, [this] { return !m_busy; });
    m_busy = true;
    m_open = true;
    m_work = &work;
    const int shares = threadCount();
    for (int k = 0; k < shares; ++k) {
        m_shares[size_t(k)].next.store(count * k / shares, std::memory_order_relaxed);
        m_shares[size_t(k)].end = count * (k + 1) / shares;
    }
    ++m_generation;
    lock.unlock();
    m_started.notify_all();

    runShares(0, work);

    // Every chunk is taken: a worker that has not joined yet (still waking up)
    // is not waited for, and skips the job.
    lock.lock();
    m_open = false;
    lock.unlock();
    watchBriefly([this] { return m_joined == 0; }, watchForEnd);
    lock.lock();
    m_finished.wait(lock, [this] { return m_joined == 0; });
    m_work = nullptr;
    m_busy = false;
    lock.unlock();
    // Wakes a second caller that waited for the pool.
    m_finished.notify_all();
}

std::shared_ptr<KTWorkerPool> KTWorkerPool::shared()
{
    static std::mutex mutex;
    static std::weak_ptr<KTWorkerPool> current;
    std::lock_guard lock(mutex);
    std::shared_ptr<KTWorkerPool> pool = current.lock();
    if (!pool) {
        pool = std::make_shared<KTWorkerPool>();
        current = pool;
    }
    return pool;
}

void KTWorkerPool::alert()
{
    if (m_threads.empty())
        return;
    {
        std::lock_guard lock(m_mutex);
        ++m_alerts;
    }
    m_started.notify_all();
}

void KTWorkerPool::workerLoop(int index)
{
    uint64_t done = 0;
    uint64_t alerted = 0;
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (!m_stopping && m_generation == done) {
            lock.unlock();
            watchBriefly([&] { return m_generation != done; }, watchForJob);
            lock.lock();
        }
        m_started.wait(lock, [&] { return m_stopping || m_generation != done || m_alerts != alerted; });
        alerted = m_alerts;
        if (m_stopping)
            return;
        if (m_generation == done)
            continue; // alerted: watch for the job
        done = m_generation;
        if (!m_open)
            continue; // the others took every chunk meanwhile
        ++m_joined;
        const auto *work = m_work;
        lock.unlock();
        runShares(index, *work);
        lock.lock();
        if (--m_joined == 0)
            m_finished.notify_all();
    }
}

// ---------------------------------------------------------------------------
// Task queue

KTTaskQueue::KTTaskQueue()
    : m_thread([this] { loop(); })
{
}

KTTaskQueue::~KTTaskQueue()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void KTTaskQueue::post(std::function<void()> job)
{
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
        m_waiting = qsizetype(m_jobs.size());
    }
    m_wake.notify_one();
}

void KTTaskQueue::clear()
{
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(m_mutex);
        dropped.swap(m_jobs);
        m_waiting = 0;
    }
    if (!dropped.empty())
        m_idle.notify_all();
    // The dropped jobs are destroyed here, outside the lock.
}

void KTTaskQueue::drain()
{
    // A job waiting for the queue it runs on would wait for itself.
    if (std::this_thread::get_id() == m_thread.get_id())
        return;
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_jobs.empty() && !m_running; });
}

void KTTaskQueue::loop()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        if (m_jobs.empty())
            return; // stopping, and every queued job has run
        std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_waiting = qsizetype(m_jobs.size());
        m_running = true;
        lock.unlock();
        job();
        job = nullptr; // what the job holds goes on this thread, before it counts as done
        lock.lock();
        m_running = false;
        if (m_jobs.empty())
            m_idle.notify_all();
    }
}

} // namespace KT
