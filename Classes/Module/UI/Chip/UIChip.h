#pragma once

#include "Module/Common/WebRequest.h"
#include "Module/Interface/IUIChip.h"
#include "Module/UI/Chip/ChipBoard.h"
#include "Module/UI/Chip/CombinePage.h"

namespace game {

/// What follows once a plan is saved.
enum class ExitPlan { Leave = 1, ChangePage, Stay, Combine };

/// The scene "chip", and its page on which chips are fitted into the slots of a plan.
class UIChip final : public IUIChip, public WebResponder {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

private:
    void on_scene_init(tcore::ICore* core, tcore::ISceneLayer* layer);
    void on_scene_enter(tcore::ICore* core, tcore::ISceneLayer* layer);
    void on_scene_exit(tcore::ICore* core, tcore::ISceneLayer* layer);
    void on_chip_select_page(tcore::ICore* core, int page);
    void on_chip_select_slot(tcore::ICore* core, int slot);
    void on_chip_click_chip(tcore::ICore* core, int chip);
    void on_main_task_compose_chip(tcore::ICore* core);
    void on_btn_back();
    void on_btn_add_diamond();
    void on_btn_add_gold();
    void on_btn_chip_combine();
    void on_btn_chip_equip();
    void on_btn_save();
    void on_btn_remove_all();

    void InitChipEquipPage();
    void InitChipCombinePage();
    void InitChipEquipInfo(int page);
    void OfferSlot(int slot);
    void ShowChipDetail(int chipId);
    void UnassemblyChip();
    void CancelSelectedSlot();
    /// The answer "no" to unlocking a slot.
    void CancelUnlockSlot();
    /// Deselects, and shows the plan as it now is.
    void ShowPlan();

    /// Asks first whether to save a plan that has changed.
    void LeavePlan(ExitPlan exit);
    void Follow(ExitPlan exit);
    void RequestSavePlan(ExitPlan exit);
    void OnPlanSaved(const Reply& reply);
    void RequestUnlockSlot(long long slot);
    void OnSlotUnlocked(const Reply& reply);

    ChipPlan m_plan;
    int m_page = 1;
    int m_requestedPage = 1;
    int m_selectedSlot = chip_board::kNoSlot;
    engine::Ref<engine::Node> m_detail;
    CombinePage m_combinePage;
    bool m_enterAtCombinePage = false;
};

}  // namespace game
