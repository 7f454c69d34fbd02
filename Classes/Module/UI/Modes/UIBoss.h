#pragma once

#include "Module/Common/WebRequest.h"
#include "Module/Interface/IUIBoss.h"

namespace game {

/// The scene "boss": the reward tiers, the battles left today, and the time until the boss comes or goes.
class UIBoss final : public IUIBoss, public WebResponder, public tcore::ITimer {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    void OnTimer(tcore::ICore*, int, const tcore::IContext&, long long) override { UpdateCountDownTxt(); }

private:
    struct Window {
        /// Seconds from the reply until it opens or closes.
        int remain = 0;
        bool is_open = false;
        int max_times = 0;
        int use_times = 0;
        long long repliedAtMs = 0;

        bool IsUsedUp() const { return max_times == use_times; }
        /// Negative once the time has run out.
        long long SecondsLeft() const;
    };

    void on_scene_init(tcore::ICore* core, tcore::ISceneLayer* layer);
    void on_scene_enter(tcore::ICore* core, tcore::ISceneLayer* layer);
    void on_scene_exit(tcore::ICore* core, tcore::ISceneLayer* layer);
    void on_boss_req_create_team(tcore::ICore* core);
    void on_click_boss_btn_start();

    void request_boss_completion();
    void OnWindowReply(const Reply& reply);
    void OnWindowError();
    void UpdateCountDownTxt();

    Window m_window;
    bool m_isCountingDown = false;
};

}  // namespace game
