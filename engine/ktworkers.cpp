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

void KTWorkerPool::share(int index, qsizetype count, const std::function<void(qsizetype, qsizetype)> &work) const
{
    const qsizetype shares = threadCount();
    const qsizetype begin = count * index / shares;
    const qsizetype end = count * (index + 1) / shares;
    if (begin < end)
        work(begin, end);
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
    m_work = &work;
    m_count = count;
    ++m_generation;
    m_pending = int(m_threads.size());
    lock.unlock();
    m_started.notify_all();

    share(0, count, work);

    watchBriefly([this] { return m_pending == 0; }, watchForEnd);
    lock.lock();
    m_finished.wait(lock, [this] { return m_pending == 0; });
    m_work = nullptr;
    m_busy = false;
    lock.unlock();
    // Wakes a second caller that waited for the pool.
    m_finished.notify_all();
}

void KTWorkerPool::workerLoop(int index)
{
    uint64_t done = 0;
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (!m_stopping && m_generation == done) {
            lock.unlock();
            watchBriefly([&] { return m_generation != done; }, watchForJob);
            lock.lock();
        }
        m_started.wait(lock, [&] { return m_stopping || m_generation != done; });
        if (m_stopping)
            return;
        done = m_generation;
        const auto *work = m_work;
        const qsizetype count = m_count;
        lock.unlock();
        share(index, count, *work);
        lock.lock();
        if (--m_pending == 0)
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
    }
    m_wake.notify_one();
}

void KTTaskQueue::clear()
{
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(m_mutex);
        dropped.swap(m_jobs);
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
