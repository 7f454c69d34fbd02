/*
 * Fills the match room's choice of tank, skin and chip plan, and passes on what the player picks.
 * Show stores the root on which the other methods work, then draws the tanks, the portrait, the
 * skills and the plans. Touching a held row selects it, touching one not held pushes an event to
 * buy it, and neither does anything while the room is ready. The tank and skin lists are rebuilt
 * whenever their tab is opened, and their rows are kept in maps so that a new choice can be marked
 * without a rebuild.
 */
#include "Module/UI/Match/Loadout.h"

#include "API/ICore.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/IUIMatch.h"
#include "Module/UI/Common/GoodsRow.h"
#include "Module/UI/Common/Pictures.h"
#include "Module/UI/Common/Widgets.h"
#include "Public/Tools.h"

namespace game {
namespace {

constexpr int kRowsPerLine = 2;

/// The rows of a list that shows what the player may use before what he would have to buy.
class HeldFirst {
public:
    // m_held marks where the held rows end. Adding A held, B not held and C held gives A, C, B: C
    // goes in at index 1, before B, so each group keeps the order in which it was added.
    void Add(engine::Node* row, bool held) { m_rows.emplace(held ? m_rows.begin() + m_held++ : m_rows.end(), row); }
    void Fill(const engine::Node* panel, const std::string& list) const {
        FillLines(Find(panel, list), Find(panel, list + "_outer"), m_rows, kRowsPerLine);
    }

private:
    std::vector<engine::Ref<engine::Node>> m_rows;
    int m_held = 0;
};

std::string PlanTitle(int plan) {
    return tools::Format("Chip solution%d", plan);
}

}  // namespace

void Loadout::LoadSkillTip() {
    // The qualifier is needed: the bare name would find this method and call it again without end.
    m_skillTip = game::LoadSkillTip();
}

void Loadout::Show(engine::Node* root, bool isExpedition) {
    m_root = root;
    m_isExpedition = isExpedition;
    OnPress(root, "pnl_select_tank_and_skin/btn_switch_tank", [this] { ShowTankTab(); });
    OnPress(root, "pnl_select_tank_and_skin/btn_switch_skin", [this] { ShowSkinTab(); });

    const SelectedTankInfo selected = g_gamedata->GetSelectedTankInfo();
    ShowTankTab();
    VerticalDrawing(selected.tank_id, selected.skin_id);
    // m_tankRows is filled by ShowTankTab above, so this test for a known tank must come after it.
    if (TCHECK(m_tankRows.contains(selected.tank_id), "cant find role : %d", selected.tank_id)) {
        ShowSkills(selected.tank_id);
    }
    ShowPlans();
}

void Loadout::ShowTankTab() {
    SwitchTab(true);
    ShowTankList();
}

void Loadout::ShowSkinTab() {
    SwitchTab(false);
    ShowSkinList();
}

void Loadout::SwitchTab(bool toTanks) {
    SetTabChosen(Find<engine::Widget>(m_root, "pnl_select_tank_and_skin/btn_switch_tank"), toTanks);
    SetTabChosen(Find<engine::Widget>(m_root, "pnl_select_tank_and_skin/btn_switch_skin"), !toTanks);
    SetVisible(m_root, "pnl_select_tank/lsv_tank", toTanks);
    SetVisible(m_root, "pnl_select_skin/lsv_skin", !toTanks);
}

void Loadout::BindRow(const engine::Node* row, std::function<void()> action) {
    OnRowTouch(Find<engine::Widget>(row, "btn_board"), [this, action = std::move(action)] {
        // Asked at each touch, not when the row is bound, so the row need not be rebound when
        // readiness changes.
        if (!m_room.isReady()) action();
    });
}

void Loadout::ShowTankList() {
    m_tankRows.clear();
    HeldFirst rows;
    for (const auto& [id, role] : g_config->GetAllRoleInfo()) {
        const engine::Ref<engine::Node> row = m_tankRows[id] = Find(m_root, "pnl_select_item")->clone();
        const bool held = ShowTankRow(row, role);
        BindRow(row, [this, held, choice = SelectTankObj{role.tank_id, role.skin_default}] {
            if (!held) return g_core->PushEvent(EVENT_TANKS_BUY_TANK, choice.tank_id);
            PlayTankVoice(choice.tank_id);
            VerticalDrawing(choice.tank_id, choice.skin_id);
            g_core->PushEvent(EVENT_MATCH_SELECT_TANK, choice);
        });
        rows.Add(row, held);
    }
    rows.Fill(Find(m_root, "pnl_select_tank"), "lsv_tank");
    MarkTank(g_gamedata->GetSelectedTankInfo().tank_id);
}

void Loadout::MarkTank(int tankId) {
    for (const auto& [id, row] : m_tankRows) {
        SetRowChosen(row, id == tankId);
        if (m_isExpedition) LockDamageTankBtn(row, id);
    }
}

void Loadout::ShowSkinList() {
    const SelectedTankInfo selected = g_gamedata->GetSelectedTankInfo();
    m_skinRows.clear();
    HeldFirst rows;
    for (const auto& [id, skin] : g_config->GetAllSkinInfo()) {
        if (skin.tank_id != selected.tank_id) continue;
        const engine::Ref<engine::Node> row = m_skinRows[id] = Find(m_root, "pnl_select_item")->clone();
        const bool held = ShowSkinRow(row, skin);
        SetRowChosen(row, id == selected.skin_id);
        // The lambda keeps a pointer into the configuration, so the skin's entry must stay where
        // it is for as long as the row can be touched.
        BindRow(row, [this, held, record = &skin] {
            if (!held) return g_core->PushEvent(EVENT_TANKS_BUY_SKIN, *record);
            ChooseSkin(record->tank_id, record->skin_id);
        });
        rows.Add(row, held);
    }
    rows.Fill(Find(m_root, "pnl_select_skin"), "lsv_skin");
}

void Loadout::ChooseSkin(int tankId, int skinId) {
    // Writes through the reference to the shared selection, before onSkinChosen, so the room can
    // already read the new skin there.
    g_gamedata->GetSelectedTankInfo().skin_id = skinId;
    VerticalDrawing(tankId, skinId);
    for (const auto& [id, row] : m_skinRows) SetRowChosen(row, id == skinId);
    m_room.onSkinChosen();
}

void Loadout::VerticalDrawing(int tankId, int skinId) {
    ShowPortrait(Find(m_root, "pnl_bg/pnl_show"), tankId, skinId);
    if (const auto* skin = g_config->GetAllSkinInfo().GetSkinById(skinId)) {
        SetText(m_root, "pnl_bg/txt_value", skin->value_text);
    }
}

void Loadout::ShowSkills(int tankId) {
    const oRoleConfig* role = g_config->GetAllRoleInfo().GetRole(tankId);
    if (!TCHECK(role, "cant find role : %d", tankId)) return;
    // The number rises for a skill that is not found too: if the second is missing, holder 2 is
    // left empty and the third still goes into holder 3.
    for (int number = 1; const int skillId : {role->skill1, role->skill2, role->skill3}) {
        engine::Node* holder =
            Find(m_root, tools::Format("pnl_skill/lsv_skills/pnl_skill_item%d/node_skill_icon", number++));
        holder->removeAllChildren();
        if (const oSkillConfig* skill = g_config->GetAllSkillConfig().Find(skillId)) ShowSkill(holder, *skill);
    }
}

void Loadout::ShowSkill(engine::Node* holder, const oSkillConfig& skill) {
    const auto icon = engine::make<engine::Button>(PicturePath(skill.icon));
    if (!TCHECK(!icon->picture().empty(), "cant load skill icon")) return;
    icon->setName("btn_skill");
    AddCentred(holder, icon);
    // The description is copied, since the tip may be asked for long after this method has
    // returned.
    const auto showTip = [this, holder, description = skill.description] {
        ShowSkillTip(m_skillTip, holder, description);
    };
    OnHold(icon, showTip, [this] { m_skillTip->removeFromParent(); });
}

void Loadout::ShowPlans() {
    const engine::Node* panel = Find(m_root, "pnl_select_chip");
    engine::Node* list = Find(panel, "lsv_plans");
    // Show may run more than once; without this the plans would be listed again below the old
    // ones.
    list->removeAllChildren();
    list->setVisible(false);
    OnPress(panel, "btn_plan_selected", [list] { list->setVisible(!list->isVisible()); });
    ShowChosenPlan();

    // Plans count from 1, so three slots give Chip solution1 to Chip solution3.
    for (int plan = 1; plan <= std::ssize(g_gamedata->GetPlanSlots().slots); ++plan) {
        auto* button = Find<engine::Button>(AddRow(list, Find(panel, "pnl_chip_plan")), "btn_plan");
        button->setTitle(PlanTitle(plan));
        OnPress(button, [this, list, plan] {
            if (m_room.isReady()) return;
            // ShowChosenPlan reads m_plan, so it is set first.
            m_plan = plan;
            ShowChosenPlan();
            list->setVisible(false);
            g_core->PushEvent(EVENT_MATCH_SELECT_PLAN);
        });
    }
}

void Loadout::ShowChosenPlan() {
    SetText(m_root, "pnl_select_chip/btn_plan_selected/txt", PlanTitle(m_plan));
}

}  // namespace game
