/*
 * Walks the config tables from each tank in the battle information to the pictures and sounds it
 * may need. A tank leads to its attack and its role's skills, a skill to its views, buffs and
 * launchers, a launcher to its bullet, and next_id to the following stage, where the walk repeats.
 * A missing entry ends its own branch and leaves the others to go on.
 */
#include "Module/Game/Preload.h"

#include <set>

#include "API/ICore.h"
#include "Module/Interface/Attributes.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IResource.h"
#include "Proto/Game.pb.h"

namespace game {
namespace {

constexpr int kNoTank = -1;
constexpr char kNoSound[] = "-1";

void PreLoadPicture(long long resource) {
    g_core->AsyncLoadResouce(tcore::eLoad_Texture, g_resource->GetResourceTexturePath(static_cast<int>(resource)));
}

void PreLoadSound(const std::string& name) {
    // The joined path is a temporary that lives until the end of this call.
    if (name != kNoSound) g_core->AsyncLoadAudio(("audio/" + name).c_str(), 0, nullptr);
}

void PreLoadBuffs(const std::vector<int64_t>& ids) {
    for (const int64_t id : ids) {
        if (const oBuffConfig* buff = g_config->GetAllBuffInfo().Find(id)) PreLoadPicture(buff->effect);
    }
}

// The launcher itself names nothing to load here; the picture, buffs and sound come from its
// bullet.
void PreLoadLauncher(int64_t id) {
    const oLauncherConfig* launcher = g_config->GetAllLauncherInfo().Find(id);
    const oBulletConfig* bullet = launcher ? g_config->GetAllBulletInfo().Find(launcher->bulletid) : nullptr;
    if (!bullet) return;
    PreLoadPicture(bullet->hit_effect);
    PreLoadBuffs(bullet->buff_ids);
    PreLoadSound(bullet->hit_sound);
}

void PreLoadSkill(int id) {
    const oSkillConfig* config = g_config->GetAllSkillConfig().Find(id);
    if (!config) return;
    for (const int64_t viewId : config->views) {
        if (const oSkillViewConfig* view = g_config->GetAllSkillView().Find(viewId)) PreLoadPicture(view->resourceid);
    }
    PreLoadBuffs(config->target_buff);
    PreLoadBuffs(config->self_buff);
    for (const int64_t launcher : config->launchers) PreLoadLauncher(launcher);
    PreLoadSound(config->sound);
}

/// `chain` holds the stages met so far, and ends a chain that leads back to itself.
void PreLoadTankRes(int id, std::set<int>& chain) {
    // For stages 1, 2 and back to 1, the second insert of 1 fails and the walk ends instead of
    // recursing forever.
    if (id == kNoTank || !chain.insert(id).second) return;
    const oTankConfig* tank = g_config->GetAllTankInfo().GetTank(id);
    if (!TCHECK(tank)) return;
    PreLoadPicture(tank->resource);
    PreLoadSkill(tank->attack);
    // The same id serves as key for the tank and the role. A stage without a role still loads its
    // normal attack.
    if (const oRoleConfig* role = g_config->GetAllRoleInfo().GetRole(id)) {
        for (const int skillId : {role->skill1, role->skill2, role->skill3}) PreLoadSkill(skillId);
    }
    PreLoadTankRes(tank->next_id, chain);
}

}  // namespace

void PreLoadBattle(const oSERVER_GAME_INFO& info) {
    for (const oObject& snapshot : info.player()) {
        for (const oAttribute& attribute : snapshot.attrs()) {
            if (attribute.index() != dc::player::use_tank_id.index) continue;
            // The set starts empty for each tank, so two players with the same tank both walk its
            // whole chain.
            std::set<int> chain;
            PreLoadTankRes(static_cast<int>(attribute.value().value_int64()), chain);
        }
    }
}

}  // namespace game
