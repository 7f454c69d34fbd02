/*
 * Adds a timer to the overlay, so that the tower alarm can fall silent for a while after each
 * sounding. The scene's entry and the timer raise m_mayAlert, and on_attr_change lowers it when it
 * plays the alarm.
 */
#pragma once

#include "Module/Interface/IUITeamwar.h"
#include "Module/UI/War/ScoreBoard.h"
#include "Module/UI/War/WarOverlay.h"

class oSERVER_ATTR_CHANGE_PUSH;

namespace game {

/// The overlay of the team battle, with the score board and the voices about towers and the standing.
class UITeamwar final : public IUITeamwar, public tcore::ITimer, public WarOverlay {
public:
    UITeamwar();
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    void ChangePlayerExp(tcore::ICore*, IObject* tank) override { ShowExperience(tank); }

private:
    void OnInit(tcore::ISceneLayer* layer) override;
    void OnEnter(tcore::ISceneLayer* layer, IObject* host) override;
    void OnExit() override;
    // Does not look at the timer's id, as the alarm pause is the one timer this class starts.
    void OnTimer(tcore::ICore*, int, const tcore::IContext&, long long) override { m_mayAlert = true; }

    void on_attr_change(tcore::ICore* core, const oSERVER_ATTR_CHANGE_PUSH& push);
    void on_tower_dead(tcore::ICore* core, const oSERVER_MONSTER_DEATH_PUSH& push);
    void on_two_and_four_minute_after_start_war(tcore::ICore* core);

    ScoreBoard m_scores;
    bool m_mayAlert = false;
};

}  // namespace game
