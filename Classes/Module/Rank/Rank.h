/*
 * Declares a ranking kept as a linked list of ids beside a map from id to list position, so an
 * entry can be reached and moved without walking the list. Both containers have to hold the same
 * ids.
 */
#pragma once

#include <list>
#include <map>

#include "API/ISceneLayer.h"
#include "Module/Interface/IObject.h"
#include "Module/Interface/IRank.h"

namespace game {

class Rank final : public IRank {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    const std::list<long long>& GetRank() override { return m_order; }
    int GetHostRank() override;

private:
    using Entry = std::list<long long>::iterator;

    void on_scene_exit(tcore::ICore* core, tcore::ISceneLayer* layer);
    void on_war_end(tcore::ICore* core);
    void on_player_created(tcore::ICore* core, IObject* object);
    void on_player_score_change(tcore::ICore* core, IObject* object, const dc::layout& attribute, const long long& old,
                                const long long& now, bool flag);

    void Rise(Entry entry);
    void Sink(Entry entry);
    /// Exchanges two neighbours when the one behind has the higher score.
    bool Overtake(Entry front, Entry back);

    std::list<long long> m_order;
    // List iterators stay valid while other elements are inserted, moved or erased. Erasing an id
    // from m_order invalidates its iterator here, so the two must go together.
    std::map<long long, Entry> m_entries;
};

}  // namespace game
