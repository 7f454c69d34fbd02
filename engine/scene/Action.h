#pragma once

#include <functional>
#include <initializer_list>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Node;

/// A change of a node over time, started with `Node::runAction`. An action runs on one node at a time; it reads its
/// starting values when it begins.
class Action : public RefCounted {
public:
    /// Seconds from start to end; infinite for an endless repeat.
    virtual float duration() const = 0;
    /// Makes the action ready to run from its beginning.
    virtual void rewind() = 0;
    /// Lets `seconds` pass. Returns the time left over once the action has ended, and a negative number before.
    /// `stopped` turns true when a callback has stopped the whole action, and nothing more may happen then.
    virtual float advance(Node& node, float seconds, const bool& stopped) = 0;

private:
    friend class Node;
    bool m_stopped = false;
};

/// Maps the share of time that has passed to the share of the way.
using Easing = float (*)(float);

namespace ease {
float linear(float t);
float exponentialIn(float t);
}  // namespace ease

namespace action {

Ref<Action> moveTo(float seconds, Vec2 position, Easing easing = ease::linear);
Ref<Action> moveBy(float seconds, Vec2 offset, Easing easing = ease::linear);
/// A cubic curve whose three points are offsets from where the node stands.
Ref<Action> bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
Ref<Action> scaleTo(float seconds, float scale, Easing easing = ease::linear);
Ref<Action> scaleTo(float seconds, Vec2 scale, Easing easing = ease::linear);
/// Clockwise.
Ref<Action> rotateBy(float seconds, float degrees);
/// By the shorter way.
Ref<Action> rotateTo(float seconds, float degrees);
Ref<Action> fadeTo(float seconds, int opacity);
Ref<Action> fadeIn(float seconds);
Ref<Action> fadeOut(float seconds);
/// Hides and shows the node `times` times and leaves it as it was.
Ref<Action> blink(float seconds, int times);
Ref<Action> delay(float seconds);
Ref<Action> call(std::function<void()> function);
Ref<Action> removeSelf();

/// Calls `apply` with the share of the way, from 0 to 1; the last call is always with 1.
Ref<Action> tween(float seconds, std::function<void(Node& node, float share)> apply);

/// One after another.
Ref<Action> sequence(std::initializer_list<Ref<Action>> steps);
/// All at once, until the longest has ended.
Ref<Action> spawn(std::initializer_list<Ref<Action>> parts);
Ref<Action> repeat(Ref<Action> body, int times);
Ref<Action> repeatForever(Ref<Action> body);

}  // namespace action
}  // namespace engine
