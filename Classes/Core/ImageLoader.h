#pragma once

#include <atomic>
#include <deque>
#include <optional>
#include <string>

#include "Public/CThread.h"
#include "Public/TQueue.h"
#include "engine/base/MainThread.h"
#include "engine/render/Image.h"

namespace tcore {

class IAsyncLoadImage;

/// Bytes in memory, or without them a file.
struct AsyncLoadImageInfo {
    IAsyncLoadImage* requester = nullptr;
    const void* data = nullptr;
    int length = 0;
    std::string path = {};
};

struct ImageLoaded {
    IAsyncLoadImage* requester = nullptr;
    std::optional<engine::Image> image = {};  ///< nothing after a failure
};

/// Decodes pictures on a thread of its own, in the order they were asked for.
class ImageLoader final : public tlib::CThread {
public:
    /// Waits while the ring of requests is full.
    void Load(AsyncLoadImageInfo request);
    /// Hands every finished picture to its requester.
    void Deliver();

    /// Starts the thread.
    bool Launch();
    /// Returns when the thread has ended; no decode begins after it. What was asked for and not delivered is dropped.
    void Terminate() override;
    void Run() override;

private:
    static constexpr int kRingSize = 4096;

    void CollectResults();

    tlib::TQueue<AsyncLoadImageInfo, kRingSize> m_requests;
    tlib::TQueue<ImageLoaded, kRingSize> m_results;
    tlib::CSignal m_wakeUp;
    std::atomic<bool> m_terminating{false};
    std::atomic<bool> m_threadRunning{false};

    // Main thread only.
    std::deque<ImageLoaded> m_collected;
    std::deque<engine::PendingWork> m_underWay;
};

}  // namespace tcore
