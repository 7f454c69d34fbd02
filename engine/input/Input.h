#pragma once

#include <set>
#include <vector>

#include "engine/input/Listener.h"
#include "engine/scene/Node.h"

namespace engine {

/// Hands touches, keys and text to their listeners: first those of fixed priority, lowest first, then the running
/// scene from front to back.
class Input {
public:
    /// Installs a listener in front of the scene. `priority` is negative.
    void addListener(Listener* listener, int priority);
    void removeListener(Listener* listener);

    /// Gives the focus to a target, or with null to nobody. A target must give it up before it is destroyed.
    /// `area`, in design units, tells an input method where the text is.
    void setTextTarget(TextTarget* target, const Rect& area = {});
    TextTarget* textTarget() const { return m_textTarget; }

    /// Whether a touch that began at `location` now would get as far as `node`, swallowed by nothing in front of it.
    bool reaches(const Node& node, Vec2 location) const;

    // What the window, or whoever plays in its place, reports.

    void touchDown(int id, Vec2 location);
    void touchMove(int id, Vec2 location);
    void touchUp(int id, Vec2 location);
    void wheel(Vec2 location, Vec2 notches);
    void keyDown(Key key);
    void keyUp(Key key);
    void typeText(std::string_view text);
    /// Cancels every touch and releases every key, as when the window loses the focus.
    void releaseAll();
    /// Also ends text entry and forgets every listener of fixed priority: as it was at first.
    void reset();

private:
    /// A listener, and its node unless its priority is fixed.
    struct Entry {
        Ref<Listener> listener;
        Ref<Node> node;
        int priority = 0;

        bool isAlive() const;
    };

    struct Finger {
        Touch touch;
        std::vector<Entry> followers;
    };

    std::vector<Entry> frontToBack() const;
    void report(int id, TouchPhase phase, Vec2 location);
    void reportKey(Key key, std::function<void(Key)> KeyboardListener::*callback);

    std::vector<Entry> m_fixed;
    std::vector<Finger> m_fingers;
    std::set<Key> m_heldKeys;
    TextTarget* m_textTarget = nullptr;
};

Input& input();

}  // namespace engine
