/*
 * Runs the expedition ladder, which is rebuilt from stored data each time the scene is entered. A
 * reply fills m_enemies and writes the progress and the damaged tanks to the shared game data; it
 * doesn't redraw the rows itself, but replaces the scene when the account's reopen flag asks for
 * it. Pressing a row's button only stores the enemy's number. The team is requested later, by an
 * event that carries no enemy, so the stored number links the two steps.
 */
#include "Module/UI/Modes/UIExpedition.h"

#include "Module/Interface/IConfig.h"
#include "Module/Interface/IGameData.h"
#include "Module/UI/Common/Modes.h"
#include "Module/UI/Common/Money.h"
#include "Module/UI/Common/Notices.h"
#include "Module/UI/Common/Pictures.h"
#include "Module/UI/Common/Rewards.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"

namespace game {
namespace {

constexpr const char* kScene = "expedition";
constexpr int kGetLadder = 55;
constexpr engine::Color kBeatenTint{77, 77, 77};
constexpr float kRisingArrowDegrees = -25;

// The number is both the card's title and the key of its config record: enemy 3 is titled
// "Expedition3" and takes its level and reward from record 3, while the name and tank come from
// the reply.
void DescribeEnemy(const engine::Node* card, int number, const ExpeditionInfo& enemy) {
    SetText(card, "txt_conquer_id", tools::Format("Expedition%d", number));
    SetText(card, "txt_enemy_name", enemy.name);
    if (const oRoleConfig* role = g_config->GetAllRoleInfo().GetRole(enemy.tank_id)) {
        SetPicture(card, "img_enemy_head", PicturePath(role->icon));
    }
    const oExpeditionConfig* step = g_config->GetAllExpeditionConfig().Find(number);
    // Without a record the level and the reward slot stay as the layout has them.
    if (!step) return;
    SetText(card, "txt_enemy_level", tools::Format("Lv.%d", step->enemy_level));
    ShowRewardSlot(ParseReward(step->reward).value_or(Reward{}), ChipSource::RandomPack,
                   Find<engine::ImageView>(card, "img_reward_icon"), Find<engine::Text>(card, "txt_reward_count"));
}

}  // namespace

bool UIExpedition::Initialize(tcore::ICore*) {
    g_uiexpedition = this;
    return true;
}

bool UIExpedition::Launch(tcore::ICore* core) {
    RegisterScene(kScene, HANDLER(UIExpedition::on_scene_init), HANDLER(UIExpedition::on_scene_enter));
    // The id must be the one that request_expedition_completion sends, as it ties the reply to its
    // handler.
    RegisterReply(kGetLadder, HANDLER(UIExpedition::OnLadderReply), [this] { request_expedition_completion(); });
    FollowGoldExchange(kScene);
    core->RegisterEvent(EVENT_EXPEDITION_REQ_CREATE_TEAM, HANDLER(UIExpedition::on_expedition_req_create_team));
    return true;
}

void UIExpedition::request_expedition_completion() {
    WebRequest(kGetLadder, "/tank/battle/get_expedition_info", this)
        .Account()
        .Token()
        .Send("Obtaining expedition progress");
}

void UIExpedition::OnLadderReply(const Reply& reply) {
    const JsonNode enemies = reply.Value()["expedition_boss"];
    JsonFields result(reply.Value()["expedition_res"]);
    const int progress = result.TextInt("complete_id");
    const JsonNode damaged = result.Array("tank_id");
    // Leaves before anything is changed, so an unreadable reply keeps the former ladder, progress
    // and damaged tanks, and the reopen flag stays set for a later reply.
    if (!enemies.IsArray() || !result.Complete()) return;

    m_enemies.clear();
    int number = 0;
    for (const JsonNode& entry : enemies.Items()) {
        // Counted before the entry is checked, so that a bad entry leaves a gap instead of
        // renumbering those after it. With the second of three unreadable, the map holds 1 and 3.
        ++number;
        JsonFields fields(entry);
        const ExpeditionInfo enemy{.tank_id = fields.TextInt("tank_id"), .name = fields.Text("name")};
        if (fields.Complete()) m_enemies.emplace(number, enemy);
    }

    auto& damagedTanks = g_gamedata->GetAccountTanks().damaged_tanks;
    // The reply's list replaces the old one, so a tank it no longer names counts as undamaged
    // again.
    damagedTanks.clear();
    for (const JsonNode& entry : damaged.Items()) {
        if (const auto id = entry.TextInt()) damagedTanks[*id] = {*id};
    }

    AccountInfo& account = g_gamedata->GetAccountInfo();
    account.expedition_progress = progress;
    // Comes last because the scene builds its rows from the data stored above. The exchange clears
    // the flag, so one request to reopen replaces the scene once.
    if (std::exchange(account.flags.reopen_expedition, false)) g_core->ReplaceScene(kScene);
}

void UIExpedition::on_scene_init(tcore::ICore*, tcore::ISceneLayer* layer) {
    BindModeButtons(layer, expedition);
}

void UIExpedition::on_scene_enter(tcore::ICore*, tcore::ISceneLayer*) {
    UpdateMoney();
    expedition_list_display();
}

void UIExpedition::expedition_list_display() {
    const int beaten = std::max(0, g_gamedata->GetAccountInfo().expedition_progress);
    engine::Node* ladder = Find(CurrentRoot(), "pnl_expedition/lsv_expedition_list");
    for (const auto& [number, enemy] : m_enemies) {
        const engine::Node* row = AddRow(ladder, Find(CurrentRoot(), "pnl_conquer"));
        engine::Node* card = Find(row, "pnl_bias");
        DescribeEnemy(card, number, enemy);
        // Only the enemy right after the last beaten one can be fought. With 3 beaten, cards 1 to
        // 3 are tinted, card 4 has the button, and card 5 has neither. A negative progress was
        // raised to 0 above, which offers enemy 1.
        SetVisible(card, "btn_start", number - 1 == beaten);
        OnPress(card, "btn_start", [this, chosen = number] { on_click_expedition_btn_start(chosen); });
        // The arrow leads to the next enemy, so the highest number in the map goes without one.
        SetVisible(card, "img_arrow_up", number != m_enemies.rbegin()->first);
        // Even cards are shifted by a fifth of the row's height and their arrows turned, which
        // makes the ladder zigzag. In a row 100 high the card moves by 20.
        if (number % 2 == 0) {
            Find(card, "img_arrow_up")->setRotation(kRisingArrowDegrees);
            card->setPosition(card->position() - engine::Vec2{0, row->size().height / 5});
        }
        if (number > beaten) continue;
        for (const auto& part : card->children()) part->setColor(kBeatenTint);
    }
}

void UIExpedition::on_click_expedition_btn_start(int enemy) {
    // Has to be stored before the mode starts, since on_expedition_req_create_team reads it from
    // here.
    m_chosenEnemy = enemy;
    StartModeAfterGuide(expedition);
}

void UIExpedition::on_expedition_req_create_team(tcore::ICore*) {
    const AccountTank* tank = g_gamedata->GetAccountTanks().GetExpeditionFirstUndamageTank();
    if (!tank) return ShowNotice("The tanks you owned have all damaged, expedition disabled");
    const oRoleConfig* role = g_config->GetAllRoleInfo().GetRole(tank->tank_id);
    if (!role) return;
    // Overwrites the player's selected tank with the first undamaged one, in its default skin.
    g_gamedata->GetSelectedTankInfo() = {.tank_id = role->tank_id, .skin_id = role->skin_default};
    RequestTeam(expedition, "Matching", m_chosenEnemy);
}

}  // namespace game
