/*
 * Creates display nodes from configuration records and takes some of them down again. Load() finds
 * the record by id and lets its type choose the loader. Two timers meet in OnTimer(): a single one
 * for each lightning, which m_lightnings holds until then, and a repeating one started in
 * Launch(), which empties g_recover_list.
 */
#include "Module/Resource/Resource.h"

#include "API/ICore.h"
#include "Module/Common/MapEffects.h"
#include "Module/Interface/IConfig.h"
#include "Module/Resource/LightLineRender.h"
#include "Module/Resource/TSpine.h"
#include "engine/base/Immortal.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

namespace game {
namespace {

constexpr int kLightningTimer = 24;
constexpr int kRecoverTimer = 25;
constexpr long long kLightningLifeMs = 200;
constexpr long long kRecoverIntervalMs = 100;

// Launch() and CreateLight() must name the same file, or loading it ahead is of no use.
constexpr const char* kLightningTexture = "texture/lighting.png";
// Members not named here keep their defaults: no fade, no taper, smooth noise.
constexpr LightLineRender::Settings kLightningSettings{.animate = true,
                                                       .width = 256,
                                                       .segmentLength = 10,
                                                       .textureLength = 512,
                                                       .amplitudes = {8, 4},
                                                       .frequencies = {500, 400},
                                                       .speed = 0.5f};

struct RecoverList {
    std::vector<engine::Ref<engine::Node>> nodes;
};

const oResourcesConfig* FindRecord(int id) {
    const oResourcesConfig* record = g_config->GetAllResources().Find(id);
    return TCHECK(record) ? record : nullptr;
}

}  // namespace

// Bound while this file's globals are initialised, so initialisers of globals in other files must
// not use it.
std::vector<engine::Ref<engine::Node>>& g_recover_list = engine::immortal<RecoverList>().nodes;

Resource::~Resource() {
    // Drops the references only; the nodes are not taken off their parents here.
    g_recover_list.clear();
}

bool Resource::Initialize(tcore::ICore*) {
    g_resource = this;
    return true;
}

bool Resource::Launch(tcore::ICore* core) {
    // Runs without limit, so a node may be put on the list at any time and goes with the next
    // tick.
    core->StartTimer(this, kRecoverTimer, kRecoverIntervalMs, tcore::kUnlimited, kRecoverIntervalMs);
    engine::textures().loadAsync(kLightningTexture);
    return true;
}

// Gives an empty result for an unknown id, an unknown type or a lightning without points. When the
// loader itself fails, the kind is set but the node is null, so callers have to check the node.
LoadedResource Resource::Load(int id, const std::vector<engine::Vec2>& points) {
    const oResourcesConfig* record = FindRecord(id);
    if (!record) return {};

    const auto kind = static_cast<eResourceKind>(record->type);
    engine::Ref<engine::Node> node;
    switch (kind) {
        case eResourceKind::Picture: node = engine::Sprite::load(record->res + ".png"); break;
        case eResourceKind::Spine: node = LoadPlaying(record->res, record->actionname, record->loop); break;
        // Returns at once, so the record's zorder is not applied to particles.
        case eResourceKind::Particle: return {kind, LoadParticle(record->res + ".plist")};
        case eResourceKind::Lightning:
            // CreateLight() reads points[0], so an empty list has to stop here.
            if (!TCHECK(!points.empty())) return {};
            node = CreateLight(points);
            break;
        default: TFAIL(); return {};
    }
    // The record's zorder counts from kTankZ: -1 lies one below it.
    if (node) node->setLocalZ(record->zorder + kTankZ);
    return {kind, node};
}

engine::Ref<engine::ParticleSystem> Resource::LoadParticle(const std::string& file) {
    return engine::ParticleSystem::load(file);
}

engine::Ref<ISpine> Resource::LoadSpine(const std::string& name) {
    return TSpine::create(name);
}

std::string Resource::GetResourceTexturePath(int id) {
    // kNoResource is an accepted input and skips the lookup, so it does not trip the check in
    // FindRecord().
    const oResourcesConfig* record = id == kNoResource ? nullptr : FindRecord(id);
    if (!record) return {};
    const auto kind = static_cast<eResourceKind>(record->type);
    // Relies on the order of the enumerators: a kind inserted between Picture and Particle would
    // get a .png path as well.
    return kind >= eResourceKind::Picture && kind <= eResourceKind::Particle ? record->res + ".png" : "";
}

void Resource::OnTimer(tcore::ICore*, int id, const tcore::IContext& context, long long) {
    if (id == kRecoverTimer) {
        // The list is emptied before the loop, since removing a node may run code that adds to it.
        // Such additions wait for the next tick instead of disturbing the iteration.
        for (const auto& node : std::exchange(g_recover_list, {})) node->removeFromParent();
    } else if (const auto lightning = m_lightnings.extract(context.As<const engine::Node*>())) {
        // The extracted handle still owns its reference during the removal and releases it
        // afterwards.
        lightning.mapped()->removeFromParent();
    }
}

engine::Ref<ISpine> Resource::LoadPlaying(const std::string& name, const std::string& action, bool loop) {
    engine::Ref<ISpine> spine = LoadSpine(name);
    // Passing true lets the next LoadAction() clear this action's track, except for "move", which
    // TSpine has already registered as not clean.
    if (TCHECK(spine)) spine->LoadAction(action, loop, true);
    return spine;
}

engine::Ref<engine::Node> Resource::CreateLight(const std::vector<engine::Vec2>& points) {
    const engine::Ref<LightLineRender> light = LightLineRender::create(kLightningTexture);
    if (!light) return nullptr;
    std::vector<LightLineRender::Line> lines;
    // Lines are relative to the first point, where the node itself is placed. Points (10, 10),
    // (30, 10), (30, 50) give (0, 0) to (20, 0) and (20, 0) to (20, 40). A single point gives no
    // line.
    for (std::size_t i = 1; i < points.size(); ++i) lines.push_back({points[i - 1] - points[0], points[i] - points[0]});
    light->setSettings(kLightningSettings);
    light->setLines(std::move(lines));
    light->setPosition(points[0]);

    // The timer's context carries this pointer as a mere key, and OnTimer() reads it back as the
    // same type, so the two must change together.
    const engine::Node* key = light;
    m_lightnings.emplace(key, light);
    g_core->StartTimer(this, kLightningTimer, kLightningLifeMs, 1, kLightningLifeMs, tcore::IContext::Of(key));
    return light;
}

}  // namespace game
