/*
 * Applies one attribute push to a tank in a fixed order: kills, stage, experience, hit points,
 * score, and last the period. The helpers compare the push with what the object still holds to
 * decide which views, bars and events need a change, so a value is written only after the
 * comparisons that need its old state.
 */
#include "Module/Game/Growth.h"

#include <cmath>

#include "API/ICore.h"
#include "Module/Common/BattleObjects.h"
#include "Module/Game/Players.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/ITank.h"
#include "Module/Interface/IUIChaosWar.h"
#include "Module/Interface/IUITeamwar.h"
#include "Proto/Game.pb.h"
#include "Public/Numbers.h"

namespace game {
namespace {

// Must run before the new tank_id is written, because the row to take out is found through the
// config of the tank's present stage.
void SwapNormalAttack(const IObject* host, const oTankConfig& next) {
    ITable* skills = host->FindTable(dc::player::kSkillTable);
    if (!skills) return;
    if (const oTankConfig* present = TankConfigOf(host)) {
        const IRow* row = skills->FindRow(present->attack);
        if (TCHECK(row)) skills->DelRowBySwap(*row);
    }
    skills->AddRowKeyInt64(next.attack);
}

/// The host grows only once it has room, or it would be stuck in the wall beside it.
void Resize(IObject* tank, float radius) {
    // A host of radius 40 that is to become 50 keeps 40 and notes 50 in new_radius. One that
    // shrinks, or any other tank, changes at once, and new_radius becomes 0, which stands for
    // nothing to wait for.
    const bool mustWait = IsHost(tank) && radius > tank->GetAttrFloat(dc::player::radius);
    if (!mustWait) tank->SetAttrFloat(dc::player::radius, radius);
    tank->SetAttrFloat(dc::player::new_radius, mustWait ? radius : 0);
}

void ChangeTank(IObject* tank, const oTankConfig& next, const oSERVER_ATTR_CHANGE_PUSH& push) {
    if (IsHost(tank)) SwapNormalAttack(tank, next);
    Resize(tank, next.radius);
    tank->SetAttrInt64(dc::player::tank_id, push.tank_id());
    tank->SetAttrFloat(dc::player::speed_base, tools::Finite(push.speed_base()));
    if (ITank* view = tank->GetView<ITank>()) {
        // The object still has its former period here. A new tank within the same period changes
        // the view without the level-up animation.
        if (push.period() > tank->GetAttrInt64(dc::player::period)) view->LoadAnimation(eTankAnimation::LevelUp);
        view->ChangeTankView(push.tank_id(), tank->GetAttrInt64(dc::player::skin_id));
    }
    tank->SetAttrInt64(dc::player::max_energy, push.max_energy());
    tank->SetAttrInt64(dc::player::cur_energy, push.cur_energy());
}

// Compares the filled share, not the numbers: going from 50 of 100 to 100 of 200 leaves the bar at
// one half, so the answer is false. It is false too when either level has no config.
bool ExperienceBarMoves(int oldExp, int oldLevel, const oSERVER_ATTR_CHANGE_PUSH& push) {
    const oLevelConfig* before = g_config->GetAllInGameLevelInfo().Find(oldLevel);
    const oLevelConfig* after = g_config->GetAllInGameLevelInfo().Find(push.ingame_level());
    return TCHECK(before && after) &&
           tools::Ratio(oldExp, before->exp_total) != tools::Ratio(push.exp(), after->exp_total);
}

void ChangeExperience(IObject* tank, const oSERVER_ATTR_CHANGE_PUSH& push) {
    // Both are kept from before the writes below, as the test for the bar needs the old and the
    // new values.
    const int oldExp = tank->GetAttrInt(dc::player::exp);
    const int oldLevel = tank->GetAttrInt(dc::player::ingame_level);
    if (oldExp == push.exp() && oldLevel == push.ingame_level()) return;

    if (ITank* view = tank->GetView<ITank>()) view->SetLevel(push.ingame_level());
    tank->SetAttrInt64(dc::player::exp, push.exp());
    tank->SetAttrInt64(dc::player::ingame_level, push.ingame_level());
    if (tank->GetAttrInt64(dc::player::player_type) == ePlayerType::player) {
        g_core->PushEvent(EVENT_PLAYER_EXP_CHANGE, tank);
    }
    if (IsHost(tank) && ExperienceBarMoves(oldExp, oldLevel, push)) {
        g_uichaoswar->ChangePlayerExp(g_core, tank);
        g_uiteamwar->ChangePlayerExp(g_core, tank);
    }
}

void ChangeHitPoints(IObject* tank, float current, float most) {
    // Only the whole part of the held value counts: with 120.7 held and 120 pushed, and the same
    // maximum, nothing is written and the fraction stays.
    if (current == std::trunc(tank->GetAttrFloat(dc::player::cur_hp)) && most == tank->GetAttrFloat(dc::player::hp))
        return;
    tank->SetAttrFloat(dc::player::cur_hp, current);
    tank->SetAttrFloat(dc::player::hp, most);
    ShowHitPoints(tank);
}

}  // namespace

void ApplyAttributeChange(IObject* tank, const oSERVER_ATTR_CHANGE_PUSH& push) {
    // A count of 0 leaves the object's own as it is, so a push cannot set the kills back.
    if (push.kill_num() != 0) tank->SetAttrInt64(dc::player::kill_num, push.kill_num());
    const oTankConfig* config = g_config->GetAllTankInfo().GetTank(push.tank_id());
    // With an unknown tank_id only the change of stage is left out; the rest of the push still
    // applies.
    if (TCHECK(config) && push.tank_id() != tank->GetAttrInt64(dc::player::tank_id)) ChangeTank(tank, *config, push);
    ChangeExperience(tank, push);
    ChangeHitPoints(tank, tools::Finite(push.cur_hp()), tools::Finite(push.max_hp()));
    tank->SetAttrInt64(dc::player::score, push.score());
    // The handlers tell a new stage by comparing the push with the object.
    g_core->PushEvent(EVENT_ATTR_CHANGE, push);
    tank->SetAttrInt64(dc::player::period, push.period());
}

}  // namespace game
