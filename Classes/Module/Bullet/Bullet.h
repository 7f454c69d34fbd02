/*
 * Declares the flight of bullets on the client: pushes start and end it, and OnTimer drives it in
 * between. The state of a single bullet lives in its own object, found by id, so the class holds
 * nothing per bullet.
 */
#pragma once

#include "API/ITimer.h"
#include "Module/Interface/IBullet.h"
#include "Public/Random.h"

class IObject;
class ISession;
class oSERVER_BULLET_HIT_PUSH;
class oSERVER_FIRE_PUSH;
class oSERVER_TRACE_TEST;
struct oBulletConfig;

namespace game {

/// The server decides every shot and every hit; in between, a bullet is flown here.
class Bullet final : public IBullet, public tcore::ITimer {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    // Shows the hit effect, then removes the bullet with its table row, timers and view.
    void RecoverBullet(long long id) override;

    void OnTimer(tcore::ICore* core, int id, const tcore::IContext& context, long long nowMs) override;

private:
    void OnSERVER_FIRE_PUSH(tcore::ICore*, ISession*, const oSERVER_FIRE_PUSH& push);
    void OnSERVER_BULLET_HIT_PUSH(tcore::ICore*, ISession*, const oSERVER_BULLET_HIT_PUSH& push);
    void OnSERVER_TRACE_TEST(tcore::ICore*, ISession*, const oSERVER_TRACE_TEST& push);

    void StartFlight(const IObject& bullet, const oBulletConfig& config, const oSERVER_FIRE_PUSH& push);
    void Home(IObject& bullet, long long nowMs);
    void KillTimers(long long id);

    // Bends the curved flights; the bend is chosen here and does not come from the server.
    tools::Random m_random;
};

}  // namespace game
