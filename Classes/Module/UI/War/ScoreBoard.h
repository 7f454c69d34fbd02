#pragma once

#include <map>

#include "Module/Interface/IDCCenter.h"
#include "engine/scene/Node.h"

namespace game {

/// The team battle's two totals, and the board of all players that shows while its button is held.
class ScoreBoard {
public:
    void Show(engine::Node* root);
    void Forget();
    /// How far the tank's side is ahead.
    long long LeadOf(const IObject* tank) const;

private:
    struct Camp {
        const char* colour;
        long long total = 0;
    };

    void AddPlayer(IObject* tank);
    void ShowTitles(const IObject* host) const;
    void ShowTotal(const Camp& camp) const;
    engine::Node* PanelOf(const Camp& camp) const;
    void OnPlayerNumberChanged(tcore::ICore*, IObject* tank, const dc::layout& attribute, const long long& old,
                               const long long& now, bool);

    engine::Ref<engine::Node> m_root;
    Camp m_red{"red"};
    Camp m_blue{"blue"};
    std::map<long long, engine::Ref<engine::Node>> m_rows;
};

}  // namespace game
