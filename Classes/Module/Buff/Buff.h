#pragma once

#include "Module/Interface/IBuff.h"

class IObject;
class ISession;
class oBuffInfo;
class oSERVER_BUFF_END_PUSH;
class oSERVER_BUFF_LIST_PUSH;
class oSERVER_BUFF_PUSH;

namespace dc {
struct layout;
}

namespace game {

/// Keeps each tank's active buffs as rows of its buff table, and the attributes they stand for. Those that stun, root,
/// blind or hide are counted, and the state machine and the view follow the counters.
class Buff final : public IBuff {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

private:
    void OnSERVER_BUFF_PUSH(tcore::ICore*, ISession*, const oSERVER_BUFF_PUSH& push);
    void OnSERVER_BUFF_LIST_PUSH(tcore::ICore*, ISession*, const oSERVER_BUFF_LIST_PUSH& push);
    void OnSERVER_BUFF_END_PUSH(tcore::ICore*, ISession*, const oSERVER_BUFF_END_PUSH& push);
    static void AddBuff(const oBuffInfo& info);

    void on_player_created(tcore::ICore*, IObject* tank);
    void OnPlayerControledChange(tcore::ICore*, IObject* tank, const dc::layout&, const long long& old,
                                 const long long& now, bool);
    void OnPlayerIsMoveChange(tcore::ICore*, IObject* tank, const dc::layout&, const long long& old,
                              const long long& now, bool);
    void OnPlayerHideChange(tcore::ICore*, IObject* tank, const dc::layout&, const long long& old, const long long& now,
                            bool);
    bool OnDecideExitStateControlled(tcore::ICore*, long long id);
    bool OnDecideEnterMove(tcore::ICore*, long long id);
};

}  // namespace game
