/*
 * Declares the garage's state: an iterator to the tank on show, and references to the widgets of
 * its panel. The selection methods read the tank through Role(), so m_current has to be set and
 * valid before they run.
 */
#pragma once

#include <vector>

#include "API/ISceneLayer.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IUITanks.h"
#include "Module/UI/Tanks/Purchases.h"
#include "engine/ui/Widget.h"

namespace game {

/// The scene "tanks": the garage, which shows one tank at a time with its skins.
class UITanks final : public IUITanks {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

private:
    void on_scene_init(tcore::ICore* core, tcore::ISceneLayer* layer);
    void on_scene_enter(tcore::ICore* core, tcore::ISceneLayer* layer);
    void InitTanks();
    void on_tanks_btn_back();
    void on_tanks_btn_add_diamond();
    void on_tanks_btn_add_gold();
    void on_tanks_btn_buy_tank();
    void on_tanks_btn_pre_tank();
    void on_tanks_btn_next_tank();
    void on_tanks_buy_tank_success(tcore::ICore* core, int tankId);
    void on_tanks_buy_skin_success(tcore::ICore* core, int skinId);

    // Requires at least one configured tank, since end() must not be dereferenced.
    const oRoleConfig& Role() const { return m_current->second; }
    void ShowTankAsItComes();
    void UpdateTankInfo();
    void AddSkinRow(const oSkinConfig& skin);
    void SelectSkin(const oSkinConfig& skin, const engine::Widget* button);
    void MarkSkin(const engine::Widget* chosen);
    void BuySkin(const oSkinConfig& skin);
    void VerticalDrawing(int tankId, int skinId);

    /// The price on the buy button, or the words on how else to get it.
    void ShowOffer(int goodsId, const std::string& howToGain);
    // Call before ShowOffer, to remove what an earlier offer left visible.
    void HideOffer();
    void ShowTrialsLeft(std::optional<int> battles);

    Purchases m_purchases;
    // Points into the configuration's own container and is set back to the first tank whenever the
    // scene is initialised.
    AllRoleInfo::const_iterator m_current;
    engine::Ref<engine::Node> m_root;
    engine::Ref<engine::Node> m_panel;
    engine::Ref<engine::Widget> m_buyButton;
    // One per skin row on show, in row order; rebuilt along with the rows.
    std::vector<engine::Ref<engine::Widget>> m_skinButtons;
};

}  // namespace game
