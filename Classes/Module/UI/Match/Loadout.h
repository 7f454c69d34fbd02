#pragma once

#include <functional>
#include <map>

#include "engine/ui/Button.h"

struct oSkillConfig;

namespace game {

/// What a player picks in the match room: tank, skin and chip plan, with the tank's picture and skills.
class Loadout {
public:
    /// What the picker needs of the room around it.
    struct Room {
        /// Being ready locks every choice.
        std::function<bool()> isReady;
        std::function<void()> onSkinChosen;
    };

    explicit Loadout(Room room) : m_room(std::move(room)) {}

    void LoadSkillTip();
    /// In an expedition, damaged tanks cannot be picked.
    void Show(engine::Node* root, bool isExpedition);

    int Plan() const { return m_plan; }
    void SetPlan(int plan) { m_plan = plan; }

    void ShowTankTab();
    void ShowSkinTab();
    void ShowTankList();
    void ShowSkinList();
    /// Marks the tank's row as the chosen one.
    void MarkTank(int tankId);
    void ShowSkills(int tankId);
    void VerticalDrawing(int tankId, int skinId);

private:
    using Rows = std::map<int, engine::Ref<engine::Node>>;

    void SwitchTab(bool toTanks);
    /// The action does nothing while the player is ready.
    void BindRow(const engine::Node* row, std::function<void()> action);
    void ChooseSkin(int tankId, int skinId);
    void ShowSkill(engine::Node* holder, const oSkillConfig& skill);
    void ShowPlans();
    void ShowChosenPlan();

    Room m_room;
    bool m_isExpedition = false;
    int m_plan = 1;
    engine::Ref<engine::Node> m_root;
    engine::Ref<engine::Node> m_skillTip;
    Rows m_tankRows;
    Rows m_skinRows;
};

}  // namespace game
