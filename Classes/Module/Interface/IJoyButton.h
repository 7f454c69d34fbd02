#pragma once

#include <functional>

#include "Module/Interface/IMultiTouch.h"

struct oSkillConfig;

enum eShape : int { eShape_Rectangle, eShape_Circle };

struct btConfig {
    eShape shape = eShape_Circle;
    const oSkillConfig* skill = nullptr;
};

enum eBtEvent { eBtEvent_Push, eBtEvent_Move, eBtEvent_Release, eBtEvent_Cancel, eBtEvent_Count };

/// Where the finger on a skill button is.
struct ButtonTouch {
    engine::Vec2 point = {};
    float angle = 0;     ///< from the button's centre, in degrees
    float distance = 0;  ///< likewise
    int heldMs = 0;
};

/// The button of one skill. It lies around its origin, which is its place in the layout.
class IJoyButton : public IMultiTouch {
public:
    using Callback = std::function<void(IJoyButton*, eBtEvent, const btConfig&, const ButtonTouch&)>;

    /// A second callback for one event is a failed check, and replaces the first.
    virtual void SetButtonCallBack(eBtEvent event, Callback callback) = 0;
    virtual const btConfig& GetConfig() const = 0;
    /// On the wall clock.
    virtual void SetLastCastTick(long long ms) = 0;
    /// Starts the full cooldown again.
    virtual void FlushCD() = 0;
};
