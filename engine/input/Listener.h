#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

/// One finger, in design units. The mouse is finger 0.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A key: the letters and digits have their upper-case character as value (`Key{'E'}`).
enum class Key { Unknown = 0, Space = ' ', Enter = 256, Escape, Backspace, Delete, Left, Right, Home, End };

/// Hears input, either at a node's place in the scene (`Node::addListener`) or in front of the whole scene
/// (`Input::addListener`). Callbacks that are not set are skipped.
class Listener : public RefCounted {
public:
    /// Whether it is installed anywhere. A listener that is taken out in the middle of a touch hears no more of it;
    /// one whose node leaves the scene hears the end as cancelled.
    bool isInstalled() const { return m_installed; }

private:
    friend class Input;
    friend class Node;
    bool m_installed = false;
};

/// Follows single touches. One whose hit test passes is claimed: the listener hears it to its end.
class TouchListener : public Listener {
public:
    /// Claims and swallows every touch, as a pop-up does.
    static Ref<TouchListener> blocker();

    /// Whether a touch that begins there is claimed; everywhere when not set. It must change nothing.
    std::function<bool(Vec2 location)> hitTest;
    /// A swallowed touch reaches no listener behind this one.
    bool swallows = false;
    /// Holes in a swallowing listener, where a claimed touch still goes on. It must change nothing.
    std::function<bool(Vec2 location)> letsThrough;
    std::function<void(TouchPhase phase, const Touch& touch)> onTouch;
    /// A turn of the mouse wheel over the hit area, in notches (y up). True when it was used; an unused turn goes
    /// on only to the nodes above this listener's, if the listener swallows.
    std::function<bool(Vec2 notches)> onWheel;
};

/// Hears, all at once, every touch that no `TouchListener` has swallowed.
class MultiTouchListener : public Listener {
public:
    std::function<void(TouchPhase phase, std::span<const Touch> touches)> onTouches;
};

/// Hears keys going down and up, without repeats. Nothing arrives while a text is being edited.
class KeyboardListener : public Listener {
public:
    std::function<void(Key key)> onPressed;
    std::function<void(Key key)> onReleased;
};

/// What takes typed text while it has the focus (`Input::setTextTarget`).
class TextTarget {
public:
    /// Typed, pasted or committed by an input method, in UTF-8.
    virtual void insertText(std::string_view text) = 0;
    /// What an input method is composing at the caret; empty when it has finished.
    virtual void setComposition(std::string_view text) = 0;
    /// A key that went down or repeats.
    virtual void pressKey(Key key) = 0;
    virtual void onFocusLost() = 0;

protected:
    ~TextTarget() = default;
};

}  // namespace engine
