#pragma once

#include "Module/Interface/IJoyButton.h"
#include "Module/Skill/Indicators.h"

class ITank;

namespace game {

/// Turns a press on a skill button into a cast request. A tap aims at the target; a drag aims by hand.
class SkillPress {
public:
    void Bind(IJoyButton& button);
    void OnWarStart();

private:
    struct Aiming {
        long long pushTick = 0;
        bool inCancelArea = false;
        bool dragged = false;
        float angle = 0;
        engine::Vec2 offset = {};  ///< from the host
    };

    void OnPushSkillBtn(IJoyButton* button, eBtEvent, const btConfig& config, const ButtonTouch&);
    void OnMoveSkillBtn(IJoyButton*, eBtEvent, const btConfig& config, const ButtonTouch& touch);
    void OnReleaseSkillBtn(IJoyButton*, eBtEvent, const btConfig& config, const ButtonTouch&);

    void AimAtTarget(const oSkillConfig& config);
    void AimByDrag(const oSkillConfig& config, const ButtonTouch& touch);
    /// False when nothing went out.
    bool RequestCast(const oSkillConfig& config, const ITank& view) const;

    Indicators m_indicators;
    Aiming m_aiming;
};

}  // namespace game
