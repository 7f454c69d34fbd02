#pragma once

#include <memory>
#include <string>

#include "engine/base/Geometry.h"

struct SDL_Window;

namespace engine {

/// The least number of bits that the OpenGL context has for each buffer.
struct ContextAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 0;
    int stencil = 0;
};

struct WindowOptions {
    std::string title = {};
    int width = 1280;
    int height = 720;
    /// A real OpenGL ES context that needs no display and shows nothing.
    bool offscreen = false;
    ContextAttributes context = {};
};

/// The window with its OpenGL ES 2 context, which is current on the thread that opened it.
class Window {
public:
    /// Null, after one line in the log, when there is no display or no context.
    static std::unique_ptr<Window> open(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In pixels.
    Size frameSize() const;
    /// In the units of the desktop, which the mouse reports.
    Size desktopSize() const;
    /// Shows what was drawn.
    void present();

private:
    Window(SDL_Window* window, void* context) : m_window(window), m_context(context) {}

    SDL_Window* m_window;
    void* m_context;
};

}  // namespace engine
