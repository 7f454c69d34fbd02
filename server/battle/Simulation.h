#pragma once

#include "server/battle/Battle.h"
#include "server/battle/ai/Brain.h"
#include "server/battle/modes/Mode.h"

namespace server::battle {

/// A battle: the world, the brains of its bots and guards, and the rules of its mode, advanced in fixed steps. The same
/// match, given the same messages at the same times, always goes the same way.
class Simulation : public Battle {
public:
    /// Throws `std::runtime_error` when the resources do not allow that battle.
    explicit Simulation(const Setting& setting);

    void Join(std::int64_t account, MessageSink& sink) override;
    void Leave(std::int64_t account) override;
    void OnMessage(std::int64_t account, int id, std::string_view body) override;
    void AdvanceTo(std::int64_t nowMs) override;
    bool IsOver() const override { return m_isFinished || m_mode->IsAbandoned(); }
    bool IsDone(std::int64_t /*account*/) const override { return IsOver(); }

    World& GetWorld() { return m_world; }

private:
    /// Null unless a human drives that tank.
    Unit* Member(ObjectId account);
    void SendSnapshot(const Unit& member);
    void Step();
    void Decide();
    void Finish();

    const std::unique_ptr<Mode> m_mode;
    World& m_world;
    Brains m_brains;
    Time m_endsAt;
    /// Made at the moment the battle is decided, and sent when it ends.
    std::optional<oSERVER_GAME_SETTLEMENT> m_settlement;
    bool m_isFinished = false;
};

}  // namespace server::battle
