/*
 * Builds the changes of a node over time from a timed action and from sequences, spawns and
 * repeats that hold other actions. Time is passed down through `advance`, and what an ended action
 * did not use comes back up, so the next step starts within the same frame and long chains do not
 * fall behind. A negative result means that the action goes on. `rewind` only resets state; a
 * timed action reads the node's starting values at its first `advance` after that.
 */
#include "engine/scene/Action.h"

#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr float kUnfinished = -1;
constexpr int kForever = -1;
/// Frame times that add up to a duration but for rounding end the action.
constexpr float kTimeSlack = 1e-4f;

/// A change over a fixed time. `plan` looks at the node when the action begins and returns what to do at each share.
/// Both keep their own types, so that beginning again, as a repeat does, allocates nothing.
template <class Plan>
class Timed final : public Action {
public:
    using Apply = std::invoke_result_t<Plan&, Node&>;

    // A negative, infinite or NaN duration becomes 0, and the action then ends at its first
    // `advance`.
    Timed(float seconds, Plan plan)
        : m_duration(std::isfinite(seconds) && seconds > 0 ? seconds : 0), m_plan(std::move(plan)) {}

    float duration() const override { return m_duration; }
    void rewind() override { m_begun = false; }

    float advance(Node& node, float seconds, const bool&) override {
        if (!std::exchange(m_begun, true)) {
            m_elapsed = 0;
            // Planning waits until here rather than happening in `rewind`, so a later step of a
            // sequence starts from what the earlier ones left.
            m_apply.emplace(m_plan(node));
        }
        m_elapsed += seconds;
        const float over = m_elapsed - m_duration;
        // With a duration of 0.5 and 0.49995 elapsed, `over` is -0.00005, which counts as ended. A
        // duration of 0 also ends here, so the division below never sees it.
        const bool ended = over >= -kTimeSlack;
        (*m_apply)(node, ended ? 1 : m_elapsed / m_duration);
        return ended ? std::max(over, 0.f) : kUnfinished;
    }

private:
    float m_duration;
    Plan m_plan;
    std::optional<Apply> m_apply;
    float m_elapsed = 0;
    bool m_begun = false;
};

template <class Plan>
Ref<Action> timed(float seconds, Plan plan) {
    return make<Timed<Plan>>(seconds, std::move(plan));
}

class Sequence final : public Action {
public:
    // Null steps are dropped, so callers can leave out an optional step. With no steps at all,
    // `advance` gives back all its time.
    explicit Sequence(std::initializer_list<Ref<Action>> steps) : m_steps(steps) { std::erase(m_steps, nullptr); }

    float duration() const override {
        float total = 0;
        for (const auto& step : m_steps) total += step->duration();
        return total;
    }

    void rewind() override {
        m_current = 0;
        if (!m_steps.empty()) m_steps.front()->rewind();
    }

    // With steps of 0.2 and 0.5 seconds, a frame of 0.3 ends the first, which returns 0.1; the
    // second is rewound, advances by 0.1 and returns a negative number, which ends the loop.
    // `stopped` is checked before the next step is touched, since a callback in this one may have
    // set it.
    float advance(Node& node, float seconds, const bool& stopped) override {
        while (m_current < m_steps.size()) {
            seconds = m_steps[m_current]->advance(node, seconds, stopped);
            if (seconds < 0 || stopped) break;
            if (++m_current < m_steps.size()) m_steps[m_current]->rewind();
        }
        return seconds;
    }

private:
    std::vector<Ref<Action>> m_steps;
    std::size_t m_current = 0;
};

class Spawn final : public Action {
public:
    explicit Spawn(std::initializer_list<Ref<Action>> parts) {
        for (const auto& part : parts) {
            if (part) m_parts.push_back({part});
        }
    }

    float duration() const override {
        float longest = 0;
        for (const auto& part : m_parts) longest = std::max(longest, part.action->duration());
        return longest;
    }

    void rewind() override {
        for (auto& part : m_parts) {
            part.action->rewind();
            part.ended = false;
        }
    }

    // Each part gets the whole frame. The least rest is the result: parts of 0.2 and 0.5 in a
    // frame of 0.6 leave 0.4 and 0.1, so 0.1 is returned, and one unfinished part makes it
    // negative. Parts that ended in earlier frames are skipped and do not count.
    float advance(Node& node, float seconds, const bool& stopped) override {
        float leastLeft = seconds;
        for (auto& part : m_parts) {
            if (part.ended || stopped) continue;
            const float left = part.action->advance(node, seconds, stopped);
            part.ended = left >= 0;
            leastLeft = std::min(leastLeft, left);
        }
        return leastLeft;
    }

private:
    struct Strand {
        Ref<Action> action;
        bool ended = false;
    };
    std::vector<Strand> m_parts;
};

class Repeat final : public Action {
public:
    // The body must not be null. `m_left` stays 0 until `rewind`, so without that call the action
    // would end at once.
    Repeat(Ref<Action> body, int times) : m_body(std::move(body)), m_times(times) {}

    float duration() const override {
        return m_times == kForever ? std::numeric_limits<float>::infinity() : m_body->duration() * m_times;
    }

    void rewind() override {
        m_left = m_times;
        m_body->rewind();
    }

    // One frame can hold several runs: a body of 0.2 in a frame of 0.5 runs twice and begins a
    // third time with 0.1. An endless repeat never counts down, so it leaves the loop when the
    // body is unfinished, takes no time, or is stopped.
    float advance(Node& node, float seconds, const bool& stopped) override {
        while (m_left != 0 && !stopped) {
            seconds = m_body->advance(node, seconds, stopped);
            if (seconds < 0) break;
            m_body->rewind();
            if (m_left != kForever) {
                --m_left;
            } else if (m_body->duration() <= kTimeSlack) {
                return kUnfinished;  // what takes no time repeats once a frame
            }
        }
        return seconds;
    }

private:
    Ref<Action> m_body;
    int m_times;
    int m_left = 0;
};

/// Moves by steps along `path`, which gives the offset at each share, so that several moves of one node add up.
template <class Path>
auto follow(Path path) {
    // `reached` is the offset applied so far, and just the difference is added. A linear move by
    // 10 adds 2.5 at share 0.25 and another 2.5 at 0.5, whatever else moves the node meanwhile.
    // Each run needs a fresh closure, so that `reached` starts at zero.
    return [path, reached = Vec2{}](Node& node, float share) mutable {
        const Vec2 offset = path(share);
        node.setPosition(node.position() + offset - std::exchange(reached, offset));
    };
}

auto turn(float from, float degrees) {
    return [from, degrees](Node& node, float share) { node.setRotation(from + degrees * share); };
}

Vec2 mix(Vec2 from, Vec2 to, float share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

}  // namespace

float ease::linear(float t) {
    return t;
}

// The formula alone would give about 0.001 at 0, so the start is set to 0 outright. Halfway it
// gives 2^-5, about 0.03, and at 1 exactly 1.
float ease::exponentialIn(float t) {
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

namespace action {

// Sets the position outright, so unlike `moveBy` it overrides other moves of the node instead of
// adding to them.
Ref<Action> moveTo(float seconds, Vec2 position, Easing easing) {
    return timed(seconds, [=](Node& start) {
        return [=, from = start.position()](Node& node, float t) { node.setPosition(mix(from, position, easing(t))); };
    });
}

Ref<Action> moveBy(float seconds, Vec2 offset, Easing easing) {
    return timed(seconds, [=](Node&) { return follow([=](float t) { return offset * easing(t); }); });
}

// The curve starts at offset zero, so its first term drops out. At share 0.5 the weights are
// 0.375, 0.375 and 0.125.
Ref<Action> bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    const auto curve = [=](float t) {
        const float rest = 1 - t;
        return control1 * (3 * t * rest * rest) + control2 * (3 * t * t * rest) + end * (t * t * t);
    };
    return timed(seconds, [curve](Node&) { return follow(curve); });
}

Ref<Action> scaleTo(float seconds, float scale, Easing easing) {
    return scaleTo(seconds, {scale, scale}, easing);
}

Ref<Action> scaleTo(float seconds, Vec2 scale, Easing easing) {
    return timed(seconds, [=](Node& start) {
        return [=, from = start.scale()](Node& node, float t) { node.setScale(mix(from, scale, easing(t))); };
    });
}

Ref<Action> rotateBy(float seconds, float degrees) {
    return timed(seconds, [=](Node& start) { return turn(start.rotation(), degrees); });
}

Ref<Action> rotateTo(float seconds, float degrees) {
    return timed(seconds, [=](Node& start) {
        // The remainder lies between -180 and 180. From 350 to 10 it is 20, so the node ends at
        // 370, which looks the same as 10.
        return turn(start.rotation(), std::remainder(degrees - start.rotation(), 360.f));
    });
}

Ref<Action> fadeTo(float seconds, int opacity) {
    return timed(seconds, [=](Node& start) {
        return [=, from = start.opacity()](Node& node, float t) {
            node.setOpacity(from + static_cast<int>(std::lround(static_cast<float>(opacity - from) * t)));
        };
    });
}

Ref<Action> fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Ref<Action> fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Ref<Action> blink(float seconds, int times) {
    return timed(seconds, [=](Node& start) {
        return [=, wasVisible = start.isVisible()](Node& node, float t) {
            node.setVisible(t < 1 ? std::fmod(t * static_cast<float>(times), 1.f) >= 0.5f : wasVisible);
        };
    });
}

Ref<Action> delay(float seconds) {
    return tween(seconds, [](Node&, float) {});
}

// Having no duration, it calls the function once in each run and hands the whole frame time on to
// the next step.
Ref<Action> call(std::function<void()> function) {
    return tween(0, [function = std::move(function)](Node&, float) {
        if (function) function();
    });
}

Ref<Action> removeSelf() {
    return tween(0, [](Node& node, float) { node.removeFromParent(); });
}

// `apply` must not be empty, as it is called without a check.
Ref<Action> tween(float seconds, std::function<void(Node& node, float share)> apply) {
    // The plan lives as long as the action, so each run can call the one function without copying it.
    return timed(seconds, [apply = std::move(apply)](Node&) { return std::cref(apply); });
}

Ref<Action> sequence(std::initializer_list<Ref<Action>> steps) {
    return make<Sequence>(steps);
}

Ref<Action> spawn(std::initializer_list<Ref<Action>> parts) {
    return make<Spawn>(parts);
}

Ref<Action> repeat(Ref<Action> body, int times) {
    // Negative counts become 0, since -1 would otherwise be taken for `kForever`.
    return make<Repeat>(std::move(body), std::max(times, 0));
}

Ref<Action> repeatForever(Ref<Action> body) {
    return make<Repeat>(std::move(body), kForever);
}

}  // namespace action
}  // namespace engine
