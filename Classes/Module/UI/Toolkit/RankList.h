#pragma once

#include <vector>

#include "API/ISceneLayer.h"

namespace game {

/// The chaos battle's best five, and the host's own place below them.
class RankList {
public:
    void Load();
    /// Until the first refresh it shows the players in the order the battle lists them.
    void Attach(tcore::ISceneLayer* layer);
    void Refresh();

private:
    void ShowLeaders(const std::vector<long long>& ids);
};

}  // namespace game
