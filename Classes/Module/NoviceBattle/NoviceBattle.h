#pragma once

#include "API/ICore.h"
#include "Module/Interface/Config/GuideTables.h"
#include "Module/Interface/INoviceBattle.h"
#include "Module/Interface/IObject.h"
#include "Module/Interface/IResource.h"
#include "Module/NoviceBattle/ArrowTrail.h"
#include "Module/UI/Common/GuidePanel.h"

class oSERVER_PICK_PROP_PUSH;

namespace game {

/// The tutorial of a story level: steps that each end when the player has done what they ask.
class NoviceBattle final : public INoviceBattle, public tcore::ITimer {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore* core) override;

    void OnTimer(tcore::ICore* core, int id, const tcore::IContext& context, long long nowMs) override;

private:
    /// The "step_type": what a step waits for.
    enum Goal { kTouch, kNothing, kAttack, kSkill, kKills, kPlace, kPickUp, kAim };

    void on_scene_enter(tcore::ICore* core, tcore::ISceneLayer* layer);
    void on_war_start(tcore::ICore* core);
    void on_war_end(tcore::ICore* core);
    void on_player_created(tcore::ICore* core, IObject* tank);
    void on_player_moved(tcore::ICore* core, IObject* tank, const dc::layout& attribute, const float& old,
                         const float& now, bool flag);
    void on_player_dead(tcore::ICore* core, long long id);
    void on_aim(tcore::ICore* core);
    void on_pickup_prop(tcore::ICore* core, const oSERVER_PICK_PROP_PUSH& push);
    void on_cast_skill_success(tcore::ICore* core, int skillId);

    bool Swallows(engine::Vec2 touch) const;
    void onNoviceBegan(engine::Vec2 touch);

    bool WaitsFor(Goal goal) const { return m_step && m_step->step_type == goal && m_delayMs <= 0; }
    void StartStep(size_t index);
    void MarkTheMap();
    void FinishStep();
    void CloseStep();

    GuidePanel m_panel;
    engine::Ref<GuideLayer> m_layer;
    engine::Ref<ISpine> m_marker;
    ArrowTrail m_trail;

    /// Of the level being played; either may be null.
    const oNoviceBattleConfig* m_guide = nullptr;
    const oNoviceBattleStep* m_step = nullptr;
    size_t m_index = 0;
    int m_killsToGo = 0;
    /// Above 0 between the end of a step and the start of the next.
    int m_delayMs = 0;
};

}  // namespace game
