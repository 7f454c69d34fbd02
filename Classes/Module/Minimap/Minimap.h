#pragma once

#include "Module/Interface/IMinimap.h"

namespace game {

class Minimap final : public IMinimap {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    void InitMinimap() override {}
    void ReleaseMinimap() override {}
    void InsertShower(IObject*, eMiniShowType) override {}
    void Show(IObject*) override {}
    void Hide(IObject*) override {}
    void ShowVendetta(IObject*) override {}
};

}  // namespace game
