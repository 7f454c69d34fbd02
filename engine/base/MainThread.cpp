/*
 * Carries tasks from any thread to the one that runs the frames, and counts work still under way
 * elsewhere.
 */
#include "engine/base/MainThread.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Immortal.h"

namespace engine {
namespace {

struct Mailbox {
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
};

std::atomic<std::thread::id> g_mainThread{std::this_thread::get_id()};
std::atomic<int> g_pendingWork{0};

}  // namespace

void postToMainThread(std::function<void()> task) {
    auto& mailbox = immortal<Mailbox>();
    const std::lock_guard lock(mailbox.mutex);
    mailbox.tasks.push_back(std::move(task));
}

void runPostedTasks() {
    g_mainThread = std::this_thread::get_id();
    auto& mailbox = immortal<Mailbox>();
    std::vector<std::function<void()>> tasks;
    {
        const std::lock_guard lock(mailbox.mutex);
        // Swapped out so that tasks run without the lock and may post more; those wait for the
        // next call.
        tasks.swap(mailbox.tasks);
    }
    for (const auto& task : tasks) task();
}

bool isMainThread() {
    return g_mainThread == std::this_thread::get_id();
}

PendingWork::PendingWork() {
    ++g_pendingWork;
}

// Each copy counts as well, since each destructor subtracts one. The count can therefore exceed
// the number of jobs.
PendingWork::PendingWork(const PendingWork&) : PendingWork() {}

PendingWork::~PendingWork() {
    --g_pendingWork;
}

int PendingWork::count() {
    return g_pendingWork;
}

}  // namespace engine
