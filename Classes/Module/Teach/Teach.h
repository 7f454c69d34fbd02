#pragma once

#include "Module/Interface/ITeach.h"

namespace game {

class Teach final : public ITeach {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    void ShowNewbieGuide(eMatchType) override {}
};

}  // namespace game
