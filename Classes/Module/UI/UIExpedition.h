/*
 * Implements IUIExpedition without any state: lifecycle calls report success, and requesting an
 * expedition's completion has no effect.
 */
#pragma once

#include "Module/Interface/IUIExpedition.h"

namespace game {

class UIExpedition final : public IUIExpedition {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    void request_expedition_completion() override {}
};

}  // namespace game
