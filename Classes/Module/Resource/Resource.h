#pragma once

#include <map>

#include "API/ITimer.h"
#include "Module/Interface/IResource.h"

namespace game {

/// The nodes that will be taken off their parents within 100 ms.
extern std::vector<engine::Ref<engine::Node>>& g_recover_list;

class Resource final : public IResource, public tcore::ITimer {
public:
    /// Forgets the nodes it was to take off, which the process keeps for it.
    ~Resource() override;

    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    LoadedResource Load(int id, const std::vector<engine::Vec2>& points) override;
    engine::Ref<engine::ParticleSystem> LoadParticle(const std::string& file) override;
    engine::Ref<ISpine> LoadSpine(const std::string& name) override;
    std::string GetResourceTexturePath(int id) override;

    void OnTimer(tcore::ICore* core, int id, const tcore::IContext& context, long long nowMs) override;

private:
    engine::Ref<ISpine> LoadPlaying(const std::string& name, const std::string& action, bool loop);
    engine::Ref<engine::Node> CreateLight(const std::vector<engine::Vec2>& points);

    std::map<const engine::Node*, engine::Ref<engine::Node>> m_lightnings;
};

}  // namespace game
