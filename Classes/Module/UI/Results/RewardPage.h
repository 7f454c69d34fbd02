#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "Module/Interface/IUIDataCount.h"
#include "engine/scene/Node.h"

namespace game {

/// The page on which rewards pop in one after another.
class RewardPage {
public:
    void Load();

    /// `onDone`, which may be empty, runs when the player continues.
    void Show(const std::vector<oReward_Display_Params>& rewards, std::function<void()> onDone);
    /// After a battle, with the rewarded battles left today; at 0 there are no rewards. The button stays as it is.
    void ShowAfterBattle(int gold, int exp, int chipId, int battlesLeft, std::function<void()> onDone);
    void SetButtonVisible(bool visible);

private:
    void Open(bool afterBattle, std::function<void()> onDone);
    void AddRows(const oReward_Display_Params& reward);
    void AddRow(const std::string& picture, std::string text, float scale = 1);
    void StartRows();
    void PopNextRow();
    void reward_action_callback(tcore::ICore* core, int tag, engine::Node* node, long long context);

    engine::Ref<engine::Node> m_page;
    engine::Ref<engine::Node> m_list;
    engine::Ref<engine::Node> m_rowTemplate;
    float m_widestList = 0;
    std::deque<engine::Ref<engine::Node>> m_pendingRows;
};

}  // namespace game
