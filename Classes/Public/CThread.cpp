#include "Public/CThread.h"

#include <pthread.h>

#include <chrono>
#include <thread>

#include "Public/MultiSys.h"

namespace tlib {
namespace {

void* RunOwner(void* owner) {
    if (TCHECK(owner, "a null thread owner point")) static_cast<CThread*>(owner)->Run();
    return nullptr;
}

}  // namespace

bool CThread::Start(int count) {
    for (int i = 0; i < count; ++i) {
        pthread_t thread;
        if (pthread_create(&thread, nullptr, RunOwner, this) != 0) return false;
        pthread_detach(thread);
    }
    return true;
}

void CSignal::Raise() {
    const std::lock_guard lock(m_mutex);
    m_raised = true;
    m_condition.notify_one();
}

void CSignal::Wait() {
    std::unique_lock lock(m_mutex);
    m_condition.wait(lock, [this] { return m_raised; });
    m_raised = false;
}

void NapBriefly() {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace tlib
