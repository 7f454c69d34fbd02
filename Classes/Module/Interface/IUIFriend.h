#pragma once

#include <string>

#include "API/IModule.h"

namespace tcore {
class ISceneLayer;
}

struct PlayerDetail {
    struct Statistics {
        int games = 0;
        int kills = 0;
        int firsts = 0;
        int best = 0;
    };

    long long id = 0;
    std::string name = {};
    std::string headUrl = {};
    int tankId = 0;  ///< For the head icon.
    int headBoard = 0;
    int level = 0;
    int exp = 0;
    int levelExp = 0;  ///< What fills the bar at this level.
    int rankId = 0;
    int star = 0;
    Statistics season = {};
    Statistics allTime = {};
    int usualTankId = 0;
    int usualSkinId = 0;
    int usualTankUses = 0;
};

/// Friends, and the pop-ups about a player.
class IUIFriend : public IModule {
public:
    /// Fills the player detail and shows it over the current scene.
    virtual void update_player_detail_view(const PlayerDetail& player) = 0;
    /// Shows the chooser of head boards.
    virtual void init_head_board(tcore::ISceneLayer* layer) = 0;
};

inline IUIFriend* g_uifriend = nullptr;
