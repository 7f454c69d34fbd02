#pragma once

#include "API/ISceneLayer.h"
#include "Module/Interface/IUIDataCount.h"
#include "Module/UI/Results/ModeResults.h"
#include "Module/UI/Results/RankedResults.h"

class ISession;

namespace game {

/// Receives the settlement that ends every battle, and leads from it to the mode's lobby. It has no scene of its own:
/// its pages are loaded once and shown over whichever scene runs.
class UIDataCount final : public IUIDataCount {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    void get_reward_display(tcore::ICore* core, const std::vector<oReward_Display_Params>& rewards,
                            std::function<void()> onDone) override;
    void rank_star_display(int star, engine::ListView* upperRow, engine::ListView* lowerRow, engine::ImageView* badge,
                           int rankId, engine::Text* name) override;
    void on_account_level_up(tcore::ICore* core, int level, std::function<void()> onConfirm) override;

private:
    void on_scene_init(tcore::ICore* core, tcore::ISceneLayer* layer);
    void on_scene_enter(tcore::ICore* core, tcore::ISceneLayer* layer);
    void on_scene_exit(tcore::ICore* core, tcore::ISceneLayer* layer);
    void OnSERVER_GAME_SETTLEMENT(tcore::ICore* core, ISession* session, const oSERVER_GAME_SETTLEMENT& settlement);
    /// False when the battle is not to be wound up yet.
    bool Settle(const oSERVER_GAME_SETTLEMENT& settlement);

    Pages m_pages;
    RankedResults m_ranked{m_pages};
    ModeResults m_modes{m_pages};
    /// From the entry of a battle scene until its settlement.
    bool m_awaitingSettlement = false;
};

}  // namespace game
