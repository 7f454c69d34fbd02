#pragma once

#include "Module/Interface/IResource.h"
#include "engine/scene/ParticleSystem.h"

namespace game {

class Resource final : public IResource {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    LoadedResource Load(int, const std::vector<engine::Vec2>&) override { return {}; }
    engine::Ref<engine::ParticleSystem> LoadParticle(const std::string&) override { return nullptr; }
    engine::Ref<ISpine> LoadSpine(const std::string&) override { return nullptr; }
    std::string GetResourceTexturePath(int) override { return {}; }
};

}  // namespace game
