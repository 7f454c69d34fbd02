#pragma once

#include <map>

#include "Module/Interface/IUIPlotwar.h"
#include "Module/UI/War/WarOverlay.h"

class ISession;
class oSERVER_DEATH_MONSTER_INFO;
class oSERVER_LEAVE_PLOT_AWS;

namespace game {

/// The overlay of a story level: its targets, the lives, and the way out.
class UIPlotwar final : public IUIPlotwar, public WarOverlay {
public:
    UIPlotwar();
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

private:
    void OnInit(tcore::ISceneLayer* layer) override;
    void OnEnter(tcore::ISceneLayer* layer, IObject* host) override;

    void on_player_dead(tcore::ICore* core, long long id);
    void on_player_self_dead(tcore::ICore* core, IObject* killer);
    void OnSERVER_DEATH_MONSTER_INFO(tcore::ICore*, ISession*, const oSERVER_DEATH_MONSTER_INFO& info);
    void OnSERVER_LEAVE_PLOT_AWS(tcore::ICore* core, ISession*, const oSERVER_LEAVE_PLOT_AWS&);

    struct Target {
        int killed = 0;
        int required = 0;
        engine::Ref<engine::Node> row;

        /// A count above what is required is ignored.
        void Count(int kills);
    };

    void InitTargetPanel();

    /// By the id of the guard to destroy.
    std::map<long long, Target> m_targets;
};

}  // namespace game
