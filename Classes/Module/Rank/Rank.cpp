/*
 * Keeps the tanks of one scene ordered by score. m_order holds the ids, best first, and m_entries
 * maps an id to its place there, so the two must change together. A new tank joins at the end and
 * climbs by Rise; a changed score moves its tank by Rise or Sink, which use Overtake to pass one
 * neighbour at a time.
 */
#include "Module/Rank/Rank.h"

#include <iterator>
#include <utility>

#include "API/ICore.h"
#include "Module/Common/BattleObjects.h"
#include "Proto/Common.pb.h"

namespace game {
namespace {

constexpr char kRankedScene[] = "chaoswar";

long long ScoreOf(long long id) {
    const IObject* object = g_dccenter->FindObject(id);
    return object ? object->GetAttrInt64(dc::player::score) : 0;
}

}  // namespace

bool Rank::Initialize(tcore::ICore*) {
    g_rank = this;
    return true;
}

bool Rank::Launch(tcore::ICore* core) {
    core->RegisterSceneEvent(kRankedScene, tcore::eScene_Exit, HANDLER(Rank::on_scene_exit));
    core->RegisterEvent(EVENT_WAR_END, HANDLER(Rank::on_war_end));
    core->RegisterEvent(EVENT_PLAYER_CREATED, HANDLER(Rank::on_player_created));
    return true;
}

// Ranks start at 1. A host without an entry gets the number of ranked tanks, which is 0 for an
// empty order.
int Rank::GetHostRank() {
    const auto host = m_entries.find(HostId());
    if (host == m_entries.end()) return static_cast<int>(m_order.size());
    return static_cast<int>(std::distance(m_order.begin(), host->second)) + 1;
}

void Rank::on_scene_exit(tcore::ICore* core, tcore::ISceneLayer*) {
    on_war_end(core);
}

void Rank::on_war_end(tcore::ICore*) {
    m_entries.clear();
    m_order.clear();
}

void Rank::on_player_created(tcore::ICore* core, IObject* object) {
    if (!IsPlayerTank(object) || !tools::SafeStrcmp(core->GetCurrentSceneLayer()->GetSceneName(), kRankedScene)) return;
    const long long id = object->GetID();
    if (!m_entries.contains(id)) m_entries[id] = m_order.insert(m_order.end(), id);
    Rise(m_entries[id]);
    core->PushEvent(EVENT_RANK_VIEW_REFRESH);
    object->TRegAttrModifyCall(dc::player::score, HANDLER(Rank::on_player_score_change));
}

void Rank::on_player_score_change(tcore::ICore* core, IObject* object, const dc::layout&, const long long& old,
                                  const long long& now, bool) {
    TCHECK(IsPlayerTank(object));
    if (const auto ranked = m_entries.find(object->GetID()); ranked != m_entries.end()) {
        if (now > old) {
            Rise(ranked->second);
        } else {
            Sink(ranked->second);
        }
    }
    core->PushEvent(EVENT_RANK_VIEW_REFRESH);
}

// With scores of 50, 30 and 40, the last passes 30 and stops at 50. The entry is a copy, because
// Overtake rewrites m_entries while the loop steps along.
void Rank::Rise(Entry entry) {
    while (entry != m_order.begin() && Overtake(std::prev(entry), entry)) --entry;
}

void Rank::Sink(Entry entry) {
    while (std::next(entry) != m_order.end() && Overtake(entry, std::next(entry))) ++entry;
}

// Swaps the ids and not the places, so both entries must be pointed anew. Equal scores don't swap:
// whoever was ahead stays ahead.
bool Rank::Overtake(Entry front, Entry back) {
    if (ScoreOf(*back) <= ScoreOf(*front)) return false;
    std::swap(*front, *back);
    m_entries[*front] = front;
    m_entries[*back] = back;
    // Also reached when the former first sinks, so the host's own score needn't have changed.
    if (front == m_order.begin() && *front == HostId()) g_core->PushEvent(EVENT_CHAOSWAR_HOST_BECOME_FIRST);
    return true;
}

}  // namespace game
