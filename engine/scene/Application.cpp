#include "engine/scene/Application.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <chrono>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/base/MainThread.h"
#include "engine/base/Ref.h"
#include "engine/input/WindowEvents.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

Application* g_application = nullptr;

/// Pictures are decoded into buffers of megabytes that live for an upload or a scene. Mapped on their own, they go back
/// to the system when freed. glibc would otherwise raise this bound on the first such free, and from then on keep them
/// in its heap, which they split into holes that it cannot give back.
constexpr int kLargestHeapBlock = 256 * 1024;
/// Threads that decode pictures and sounds would each be given a heap of their own, whose free memory is of no use to
/// the main thread. Two heaps for all keep what one thread frees at hand for the others.
constexpr int kHeaps = 2;

}  // namespace

Application::Application() {
    g_application = this;
}

Application::~Application() {
    if (g_application == this) g_application = nullptr;
}

Application* Application::instance() {
    return g_application;
}

bool Application::launch(const WindowOptions& options) {
    g_application = this;  // one that was made earlier and is launched again is the one that runs
    runPostedTasks();      // makes this the main thread
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_ARENA_MAX, kHeaps);
#endif
    // Under way while the window opens and the first screens are made.
    textures().decodeEarlyPictures();
    m_windowOptions = options;
    m_windowOptions.context = contextAttributes();
    return onLaunch();
}

void Application::run() {
    using Clock = std::chrono::steady_clock;
    auto nextFrame = Clock::now();
    while (!m_quitting) {
        frame();
        const std::chrono::duration<float> interval(director().frameInterval());
        nextFrame = std::max(nextFrame + std::chrono::duration_cast<Clock::duration>(interval), Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

void Application::frame(bool draw) {
    if (const Window* window = director().window()) dispatchWindowEvents(*window, *this);
    runPostedTasks();
    if (director().window()) textures().uploadEarlyPictures();
    audio().update();
    Loop();
    director().step();
    if (draw) director().draw();
    Loop();
    RefCounted::collect();
}

void Application::Loop() {
    if (m_loopHandle) m_loopHandle->Loop();
}

void Application::setInBackground(bool inBackground) {
    if (std::exchange(m_inBackground, inBackground) == inBackground) return;
    inBackground ? onEnterBackground() : onEnterForeground();
}

}  // namespace engine
