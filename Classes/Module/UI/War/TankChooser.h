#pragma once

#include <map>

#include "API/ITimer.h"
#include "engine/scene/Node.h"

namespace game {

/// After a death in the expedition: the tanks to fight on with, the seconds left to choose, and giving up.
class TankChooser final : tcore::ITimer {
public:
    static constexpr int kSecondsToChoose = 20;

    void Load();
    /// The panel follows a little later, unless no tank is left to choose.
    void OpenAfterDeath();
    /// At once, for a host who comes into the scene dead.
    void Open(int secondsLeft);
    void Close();
    void UpdateTankinfo();

private:
    void OnTimer(tcore::ICore* core, int id, const tcore::IContext& context, long long nowMs) override;
    void StartChoosing(int seconds);
    void ShowCountdown() const;
    void UpdateTankBtn(int tankId);
    void on_click_expeditionwar_btn_reborn() const;
    void on_click_expeditionwar_btn_give_up();

    engine::Ref<engine::Node> m_panel;
    std::map<int, engine::Ref<engine::Node>> m_rows;
    int m_chosenTank = 0;
    int m_secondsLeft = 0;
};

/// Has the camera follow the last living team mate, if there is one.
void FollowTeamMate();

}  // namespace game
