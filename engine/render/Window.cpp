/*
 * Opens a window through SDL with an OpenGL ES 2 context and ties the life of both to one
 * `Window`. Hints must be set before the video subsystem starts, and context attributes before the
 * window is made, because those steps read them. A step that fails logs SDL's error and yields
 * null. The destructor takes things down in reverse: graphics objects, context, window.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

void requestContext(const ContextAttributes& bits) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, bits.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, bits.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, bits.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, bits.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, bits.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, bits.stencil);
}

std::nullptr_t refuse() {
    log(LogLevel::Error, "engine", std::string("cannot open a window: ") + SDL_GetError());
    return nullptr;
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options) {
    // Left to itself SDL would fall back to a window that nobody can see.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, options.offscreen ? "offscreen" : "x11,wayland",
                            options.offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
    // Nobody can close an offscreen window, so signals keep their usual meaning instead of asking for that.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Without this SDL would report each touch a second time, as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return refuse();

    requestContext(options.context);
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return refuse();
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        // Logs first, since destroying the window could replace SDL's error text.
        refuse();
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // With 1 a swap waits for the display's refresh; offscreen there is none to wait for.
    SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
    // SDL may turn text input on by itself when video starts.
    SDL_StopTextInput();
    return std::unique_ptr<Window>(new Window(window, context));
}

Window::~Window() {
    // Driver objects belong to the context, so they must be released while it still exists.
    renderer().releaseGraphics();
    SDL_GL_DeleteContext(m_context);
    SDL_DestroyWindow(m_window);
}

Size Window::frameSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    return {width, height};
}

Size Window::desktopSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    return {width, height};
}

void Window::present() {
    SDL_GL_SwapWindow(m_window);
}

}  // namespace engine
