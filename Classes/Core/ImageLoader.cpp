/*
 * Moves picture decoding off the main thread through two rings, one for requests and one for
 * results. `Load` and `Deliver` belong to the main thread, `Run` to the worker.
 */
#include "Core/ImageLoader.h"

#include "API/ICore.h"

namespace tcore {
namespace {

std::optional<engine::Image> Decode(const AsyncLoadImageInfo& request) {
    // Bytes win over a path. With neither, the result is empty and the requester hears of a
    // failure.
    if (request.data && request.length > 0) {
        const std::string_view bytes(static_cast<const char*>(request.data), request.length);
        return engine::Image::decode(bytes, "picture in memory");
    }
    return request.path.empty() ? std::nullopt : engine::Image::load(request.path);
}

}  // namespace

void ImageLoader::Load(AsyncLoadImageInfo request) {
    while (m_requests.IsFull()) {
        CollectResults();  // or the thread could be waiting for us in turn
        tlib::NapBriefly();
    }
    m_underWay.emplace_back();
    m_requests.Push(std::move(request));
    m_wakeUp.Raise();
}

void ImageLoader::CollectResults() {
    for (ImageLoaded result; m_results.Pop(result);) m_collected.push_back(std::move(result));
}

void ImageLoader::Deliver() {
    CollectResults();
    while (!m_collected.empty()) {
        // Taken out before the callback, which may call `Load` and so append to this queue. The
        // image lives only until the callback returns.
        auto [requester, image] = std::move(m_collected.front());
        m_collected.pop_front();
        if (requester) requester->OnImageLoaded(image.has_value(), image ? &*image : nullptr);
        m_underWay.pop_front();
    }
}

bool ImageLoader::Launch() {
    // Set before the start, so that an immediate `Terminate` waits for a thread that has not
    // reached `Run` yet.
    m_threadRunning = true;
    if (!Start(1)) m_threadRunning = false;
    return m_threadRunning;
}

void ImageLoader::Run() {
    while (!m_terminating) {
        AsyncLoadImageInfo request;
        if (!m_requests.Pop(request)) {
            m_wakeUp.Wait();
            continue;
        }
        ImageLoaded result{request.requester};
        if (!m_terminating) result.image = Decode(request);
        m_results.Push(std::move(result));
    }
    m_threadRunning = false;
}

void ImageLoader::Terminate() {
    m_terminating = true;
    m_wakeUp.Raise();
    while (m_threadRunning) tlib::NapBriefly();
}

}  // namespace tcore
