/*
 * Empties SDL's event queue and turns each event of interest into a call to `input()` or the
 * application. Mouse and finger positions pass through `toDesign`, so listeners see design units
 * with y pointing up. In the other direction, `Input::setTextTarget` calls `startTextEntry` and
 * `stopTextEntry` to switch SDL's text input, which needs the director's window.
 */
#include "engine/input/WindowEvents.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr int kMouseFinger = 0;

/// From shares of the window, counted from its top left, to design units.
Vec2 toDesign(float shareX, float shareY) {
    // The share counts downwards and design units upwards: 0.25 from the top of a height of 600
    // gives 450.
    return {shareX * windowSize().width, (1 - shareY) * windowSize().height};
}

Vec2 mouseLocation(const Window& window, int x, int y) {
    // SDL gives the mouse in the window's desktop units, so dividing by that size yields shares:
    // 200 of 800 is 0.25.
    const Size size = window.desktopSize();
    return toDesign(static_cast<float>(x) / size.width, static_cast<float>(y) / size.height);
}

Key toKey(SDL_Keycode code) {
    // SDL's letter codes are the lower-case characters: 'e' is 101, and 65 + 101 - 97 gives 69,
    // 'E'. Digits already have the right value.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>('A' + code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(code);
    switch (code) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        // `Input::keyDown` ignores this value, so it is never held and its release is dropped as
        // well.
        default: return Key::Unknown;
    }
}

void onKeyDown(const SDL_Keysym& key) {
    // Ctrl+V becomes typed text and is not reported as a key. With no text target, `typeText`
    // drops it.
    if (key.sym != SDLK_v || !(key.mod & KMOD_CTRL)) return input().keyDown(toKey(key.sym));
    // The text belongs to the caller and has to be released by SDL's own function.
    const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
    if (pasted) input().typeText(pasted.get());
}

void onWheel(const Window& window, const SDL_MouseWheelEvent& event) {
    int x = 0;
    int y = 0;
    // The place is the mouse's current one, not read from the event.
    SDL_GetMouseState(&x, &y);
    input().wheel(mouseLocation(window, x, y), {event.preciseX, event.preciseY});
}

void onFinger(const SDL_TouchFingerEvent& event) {
    // Masking the wide SDL id to 24 bits makes it fit an `int` and never negative. Adding 1 keeps
    // it apart from the mouse: finger 0 becomes 1.
    const int id = kMouseFinger + 1 + static_cast<int>(event.fingerId & 0xFFFFFF);
    // SDL already gives finger positions as shares of the window, so they skip the division the
    // mouse needs.
    const Vec2 location = toDesign(event.x, event.y);
    if (event.type == SDL_FINGERDOWN) input().touchDown(id, location);
    if (event.type == SDL_FINGERMOTION) input().touchMove(id, location);
    if (event.type == SDL_FINGERUP) input().touchUp(id, location);
}

void onWindowEvent(const SDL_WindowEvent& event, Application& application) {
    switch (event.event) {
        // Releases that happen while another window has the focus may not arrive here, which would
        // leave keys and touches held.
        case SDL_WINDOWEVENT_FOCUS_LOST: return input().releaseAll();
        case SDL_WINDOWEVENT_MINIMIZED: return application.setInBackground(true);
        // A minimized window can come back maximized, so both events end the background state.
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return application.setInBackground(false);
        default: return;
    }
}

void dispatch(const SDL_Event& event, const Window& window, Application& application) {
    switch (event.type) {
        case SDL_QUIT: return application.quit();
        case SDL_WINDOWEVENT: return onWindowEvent(event.window, application);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) return;
            const Vec2 location = mouseLocation(window, event.button.x, event.button.y);
            if (event.type == SDL_MOUSEBUTTONDOWN) return input().touchDown(kMouseFinger, location);
            return input().touchUp(kMouseFinger, location);
        }
        case SDL_MOUSEMOTION:
            // Sent whether or not the button is down; `Input::report` drops moves of a finger that
            // is not.
            return input().touchMove(kMouseFinger, mouseLocation(window, event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL: return onWheel(window, event.wheel);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return onFinger(event.tfinger);
        case SDL_KEYDOWN: return onKeyDown(event.key.keysym);
        case SDL_KEYUP: return input().keyUp(toKey(event.key.keysym.sym));
        case SDL_TEXTINPUT: return input().typeText(event.text.text);
        case SDL_TEXTEDITING:
            if (TextTarget* target = input().textTarget()) target->setComposition(event.edit.text);
            return;
        default: return;
    }
}

}  // namespace

void dispatchWindowEvents(const Window& window, Application& application) {
    // Each event is handled in full before the next is taken, so its effects are in place for the
    // one after it.
    for (SDL_Event event; SDL_PollEvent(&event);) dispatch(event, window, application);
}

void startTextEntry(const Rect& area) {
    const Window* window = director().window();
    // Without a window the focus still changes in `Input`, but SDL is left alone.
    if (!window) return;
    // Desktop units per design unit: 1600 over 800 gives 2.
    const float scaleX = window->desktopSize().width / windowSize().width;
    const float scaleY = window->desktopSize().height / windowSize().height;
    // SDL counts from the top, so the area's upper edge is flipped: at design height 600 and scale
    // 2, a top of 500 gives y = 200.
    SDL_Rect onDesktop{static_cast<int>(area.left() * scaleX),
                       static_cast<int>((windowSize().height - area.top()) * scaleY),
                       static_cast<int>(area.size.width * scaleX), static_cast<int>(area.size.height * scaleY)};
    SDL_SetTextInputRect(&onDesktop);
    SDL_StartTextInput();
}

void stopTextEntry() {
    if (director().window()) SDL_StopTextInput();
}

}  // namespace engine
