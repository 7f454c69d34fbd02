/*
 * Declares the object behind IUIMain, which owns the lobby's panels by value. The overrides are
 * what other modules call; several of them only forward to a panel, while the private handlers are
 * given to the scene, event and connection registrations in Launch. Two pieces of state span
 * calls: the queue of waiting pop-ups and the flag for a reward list on show.
 */
#pragma once

#include <deque>

#include "Module/Interface/IUIMain.h"
#include "Module/UI/Main/FirstChargePanel.h"
#include "Module/UI/Main/GiftCodePanel.h"
#include "Module/UI/Main/Mailbox.h"
#include "Module/UI/Main/RankInfoPanel.h"
#include "Module/UI/Main/RankListPanel.h"
#include "Module/UI/Main/RookieRewardPanel.h"
#include "Module/UI/Main/SeasonRewardPanel.h"
#include "Module/UI/Main/SharePanel.h"
#include "Module/UI/Main/SignInCalendar.h"
#include "Module/UI/Main/TaskPanel.h"
#include "Module/UI/Main/TipDots.h"

// Declared outside the namespace, where the generated class is; a forward declaration is enough,
// since the header only takes it by reference.
class oSERVER_CREATE_TEAM_AWS;

namespace game {

/// The scene "main": the way to every mode and screen, and the owner of the panels that open over it.
class UIMain final : public IUIMain {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    void response_reward_deal(const JsonNode& rewards, std::function<void()> onDone) override;
    void TransferActivityTaskType(eLobbyAction type) override;
    void request_first_charge(tcore::ICore*) override { m_firstCharge.request_first_charge(); }
    void push_view_into_list(engine::Node* view) override;
    void display_view_from_list() override;
    void request_have_rookie() override { m_rookieReward.request_have_rookie(); }
    void request_get_season_reward(tcore::ICore*) override { m_seasonReward.request_get_season_reward(); }
    void showstorereward() override;
    void request_share_activity_action(tcore::ICore*) override { m_share.request_share_activity_action(); }

private:
    void on_scene_init(tcore::ICore* core, tcore::ISceneLayer* layer);
    void BindButtons(tcore::ISceneLayer* layer);
    void on_scene_enter(tcore::ICore* core, tcore::ISceneLayer* layer);
    void on_scene_exit(tcore::ICore* core, tcore::ISceneLayer* layer);
    void on_account_level_up(tcore::ICore* core);
    void on_switch_account(tcore::ICore* core);
    void OnSERVER_CREATE_TEAM_AWS(tcore::ICore* core, ISession* session, const oSERVER_CREATE_TEAM_AWS& answer);

    TipDots m_tipDots;
    Mailbox m_mailbox;
    GiftCodePanel m_giftCode;
    SignInCalendar m_calendar;
    RookieRewardPanel m_rookieReward;
    RankListPanel m_rankList;
    RankInfoPanel m_rankInfo;
    // m_rankInfo is declared above this member, so it is constructed before it is handed over.
    SeasonRewardPanel m_seasonReward{m_rankInfo};
    // TaskPanel keeps a reference to m_tipDots, which must therefore stay declared before it:
    // members are destroyed in reverse order, so the dots outlive the panel.
    TaskPanel m_tasks{m_tipDots};
    SharePanel m_share;
    FirstChargePanel m_firstCharge;
    /// Oldest first.
    std::deque<engine::Ref<engine::Node>> m_waitingPopUps;
    /// A list of the store's rewards is on show.
    bool m_handingOutStoreReward = false;
};

}  // namespace game
