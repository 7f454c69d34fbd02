#pragma once

#include <map>
#include <optional>

#include "API/ITimer.h"
#include "Module/Interface/ISkill.h"
#include "Module/Skill/SkillPress.h"

class IObject;
class ISession;
class oSERVER_CAST_SKILL_AWS;
struct oSkillViewConfig;

namespace game {

/// Casts the skills of the host's buttons, and shows every cast that the server confirms, whoever made it.
class Skill final : public ISkill, public tcore::ITimer {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    void OnTimer(tcore::ICore* core, int id, const tcore::IContext& context, long long nowMs) override;

private:
    void On_game_ui_create_skill_btn(tcore::ICore*, IJoyButton* button);
    void on_war_start(tcore::ICore*);
    void OnSERVER_CAST_SKILL_AWS(tcore::ICore*, ISession*, const oSERVER_CAST_SKILL_AWS& answer);

    void LockGun(const IObject& caster, ITank& view, int lockMs);
    void ShowView(const oSkillViewConfig& config, const oSERVER_CAST_SKILL_AWS& answer, ITank& casterView);
    /// Adds the view's effect, if it has one, for its time. False when the effect cannot be built.
    bool ShowEffect(const oSkillViewConfig& config, engine::Node* parent, engine::Vec2 position = {});

    std::optional<SkillPress> m_press;  ///< from the launch on
    std::map<const engine::Node*, engine::Ref<engine::Node>> m_effects;
};

}  // namespace game
