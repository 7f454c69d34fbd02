#pragma once

#include "Module/Interface/IActivity.h"

namespace game {

class Activity final : public IActivity {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    void ShowActivity(bool) override {}
    void request_activity_red_point() override {}
};

}  // namespace game
