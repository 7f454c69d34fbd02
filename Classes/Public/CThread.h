#pragma once

#include <condition_variable>
#include <mutex>

namespace tlib {

/// The owner of threads that are never joined, so it must outlive them.
class CThread {
public:
    virtual ~CThread() = default;

    virtual void Terminate() = 0;
    virtual void Run() = 0;

    /// Starts `count` threads that each call `Run` once. False at the first that cannot start; earlier ones run on.
    bool Start(int count = 1);
};

/// Wakes one worker thread when there is work. A signal raised while nobody waits is kept for the next wait.
class CSignal {
public:
    void Raise();
    void Wait();

private:
    std::mutex m_mutex;
    std::condition_variable m_condition;
    bool m_raised = false;
};

/// Sleeps for a millisecond of real time, to let another thread catch up.
void NapBriefly();

}  // namespace tlib
