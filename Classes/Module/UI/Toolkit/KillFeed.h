#pragma once

#include "API/ISceneLayer.h"
#include "API/ITimer.h"

class oSERVER_DEATH_PUSH;

namespace game {

/// The last few kills, each shown for some seconds.
class KillFeed final : tcore::ITimer {
public:
    void Load();
    void Attach(tcore::ISceneLayer* layer);
    void Add(const std::string& killerName, const std::string& deadName);

private:
    void on_kill_message(tcore::ICore* core, const oSERVER_DEATH_PUSH& push);
    void on_ui_killmessage_over(tcore::ICore* core);
    void OnTimer(tcore::ICore* core, int id, const tcore::IContext& context, long long nowMs) override;
    void RemoveOldest();

    engine::Ref<engine::Node> m_list;
    engine::Ref<engine::Node> m_rowTemplate;
    /// Each row's number is its tag, and the context of its timer.
    int m_lastRow = 0;
};

}  // namespace game
