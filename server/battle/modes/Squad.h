#pragma once

#include <deque>

#include "server/battle/world/World.h"

namespace server::battle {

/// The enemies of a level, who take the field a few at a time.
class Squad {
public:
    Squad(int atOnce, int level) : m_atOnce(atOnce), m_level(level) {}

    void Enlist(const GuardKind& kind) { m_waiting.push_back(&kind); }
    /// Sends in those whose turn it is, near the first player but not upon them.
    void Reinforce(World& world);

private:
    const int m_atOnce;
    const int m_level;
    std::deque<const GuardKind*> m_waiting;
    std::vector<ObjectId> m_onField;
};

}  // namespace server::battle
