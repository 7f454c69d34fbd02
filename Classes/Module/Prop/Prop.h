#pragma once

#include "Module/Interface/IProp.h"

class IObject;
class ISession;
class oPropInfo;
class oSERVER_CREATE_PROP_PUSH;
class oSERVER_PICK_PROP_PUSH;
class oSERVER_PROP_LIST_PUSH;

namespace game {

/// Shows the pick-ups that lie on the map. The server places them and says who takes them.
class Prop final : public IProp {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

private:
    void OnSERVER_CREATE_PROP_PUSH(tcore::ICore*, ISession*, const oSERVER_CREATE_PROP_PUSH& push);
    void OnSERVER_PROP_LIST_PUSH(tcore::ICore*, ISession*, const oSERVER_PROP_LIST_PUSH& push);
    void OnSERVER_PICK_PROP_PUSH(tcore::ICore* core, ISession*, const oSERVER_PICK_PROP_PUSH& push);
    void on_war_end(tcore::ICore*, IObject* battle);

    static void CreateProp(const oPropInfo& info);
};

}  // namespace game
