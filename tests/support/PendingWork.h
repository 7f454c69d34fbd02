#pragma once

#include <chrono>
#include <thread>

#include "engine/base/MainThread.h"

namespace test {

/// Runs what other threads post until no work is pending. False when that takes longer than any sound run would.
inline bool FinishPendingWork() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (engine::runPostedTasks(); engine::PendingWork::count() > 0; engine::runPostedTasks()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace test
