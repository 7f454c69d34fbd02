/*
 * Keeps the list of seen activities and the set of red ones apart: the two Decision methods take
 * an id out of one as they put it into the other. They also redraw the lobby's dot and save the
 * seen list, so other changes go through them.
 */
#include "Module/UI/Activity/RedDots.h"

#include <algorithm>

#include "Module/Interface/IGameData.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Texts.h"
#include "Module/UI/Common/Widgets.h"
#include "engine/io/Settings.h"

namespace game {
namespace {

std::string SeenSetting() {
    return std::to_string(g_gamedata->GetAccountInfo().account);
}

}  // namespace

void RedDots::Restore(const std::vector<int>& openIds) {
    m_rewardsWaiting.clear();
    m_red.clear();
    for (const int id : SplitNumbers(engine::settings().text(SeenSetting()), ';')) {
        if (std::ranges::count(m_seen, id) == 0) m_seen.push_back(id);
    }
    // With 3, 5 and 8 open and 5 seen, 3 and 8 turn red.
    for (const int id : openIds) {
        if (std::ranges::count(m_seen, id) == 0) m_red.insert(id);
    }
    ShowLobbyDot();
}

void RedDots::SetRewardsWaiting(int id, int count) {
    count > 0 ? DecisionRedDotsActivity(id) : DecisionNoRedDotsActivity(id);
    m_rewardsWaiting.emplace(id, count);
}

void RedDots::LookAt(int id) {
    RewardsWaiting(id) > 0 ? DecisionRedDotsActivity(id) : DecisionNoRedDotsActivity(id);
}

void RedDots::JudgeActivtyRedPoint(int id) {
    // Going from 2 to 1 keeps the dot, and from 1 to 0 puts it out. The first test stops the count
    // from falling below 0 and keeps the index operator from adding an entry for an unknown id.
    if (RewardsWaiting(id) > 0 && --m_rewardsWaiting[id] == 0) DecisionNoRedDotsActivity(id);
}

void RedDots::DecisionNoRedDotsActivity(int id) {
    DeleteRedDotsActivity(id);
    if (std::ranges::count(m_seen, id) == 0) m_seen.push_back(id);
    AddUserNoPointActivity();
}

void RedDots::DecisionRedDotsActivity(int id) {
    DeleteNoRedDotsActivity(id);
    m_red.insert(id);
    ShowLobbyDot();
    AddUserNoPointActivity();
}

void RedDots::DeleteRedDotsActivity(int id) {
    m_red.erase(id);
    ShowLobbyDot();
}

// Neither saves nor redraws; the caller does both.
void RedDots::DeleteNoRedDotsActivity(int id) {
    std::erase(m_seen, id);
}

void RedDots::ShowLobbyDot() const {
    // The button is looked up only in the main scene. Elsewhere nothing is drawn, and m_red holds
    // the state for a later call.
    if (InScene("main")) SetVisible(CurrentRoot(), "pnl_btn/btn_activity/img_activity_tip_dot", !m_red.empty());
}

int RedDots::RewardsWaiting(int id) const {
    const auto found = m_rewardsWaiting.find(id);
    return found == m_rewardsWaiting.end() ? 0 : found->second;
}

void RedDots::AddUserNoPointActivity() const {
    if (!m_seen.empty()) engine::settings().setText(SeenSetting(), JoinNumbers(m_seen, ';'));
}

}  // namespace game
