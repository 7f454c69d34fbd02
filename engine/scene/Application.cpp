#include "engine/scene/Application.h"

#include <chrono>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/base/MainThread.h"
#include "engine/base/Ref.h"
#include "engine/input/WindowEvents.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

Application* g_application = nullptr;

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
    runPostedTasks();  // makes this the main thread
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
