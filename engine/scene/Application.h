#pragma once

#include "engine/render/Window.h"

namespace engine {

/// What the application runs twice in every frame, besides the scene.
class ILoopHandle {
public:
    virtual ~ILoopHandle() = default;
    virtual void Loop() = 0;
};

/// The program as the engine sees it. The game derives its delegate from it; a host launches it and runs its frames.
class Application {
public:
    Application();
    virtual ~Application();

    /// The application that was made or launched last, or null.
    static Application* instance();

    /// Call once, on the thread that will run the frames. False when the delegate could not start.
    bool launch(const WindowOptions& options);
    /// Runs frames at the director's interval until the window is closed or `quit` is called.
    void run();
    /// One frame: window events, posted tasks, the loop handle, the scene, the loop handle again, and the end of
    /// the objects that nobody holds. Without `draw` everything happens but the picture.
    void frame(bool draw = true);
    void quit() { m_quitting = true; }

    void SetLoopHandle(ILoopHandle* handle) { m_loopHandle = handle; }
    /// Calls the loop handle, if one is installed.
    void Loop();

    /// Tells the delegate, once for each change.
    void setInBackground(bool inBackground);

protected:
    /// What the host asked for, with the delegate's context attributes.
    const WindowOptions& windowOptions() const { return m_windowOptions; }

    /// Asked before any window exists.
    virtual ContextAttributes contextAttributes() const { return {}; }
    /// Opens the window and shows the first scene.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() {}
    virtual void onEnterForeground() {}

private:
    WindowOptions m_windowOptions;
    ILoopHandle* m_loopHandle = nullptr;
    bool m_inBackground = false;
    bool m_quitting = false;
};

}  // namespace engine
