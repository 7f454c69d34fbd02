/*
 * Runs queued jobs on a fixed set of threads, which sleep while the queue is empty.
 */
#include "engine/base/Workers.h"

namespace engine {

Workers::Workers(int threads) {
    m_threads.reserve(threads);
    for (int i = 0; i < threads; ++i) m_threads.emplace_back([this] { work(); });
}

Workers::~Workers() {
    {
        const std::lock_guard lock(m_mutex);
        // Set under the mutex, so that no thread misses it between testing the condition and
        // falling asleep.
        m_ending = true;
    }
    m_posted.notify_all();
    for (std::thread& thread : m_threads) thread.join();
}

void Workers::post(std::function<void()> job) {
    {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_posted.notify_one();
}

void Workers::work() {
    for (;;) {
        std::unique_lock lock(m_mutex);
        m_posted.wait(lock, [this] { return m_ending || !m_jobs.empty(); });
        // Reached with an empty queue only when ending, so jobs left over still run first.
        if (m_jobs.empty()) return;
        const std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        job();
    }
}

}  // namespace engine
