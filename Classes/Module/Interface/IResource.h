#pragma once

#include <functional>
#include <string>
#include <vector>

#include "API/IModule.h"
#include "engine/scene/Node.h"

namespace engine {
class Bone;
class ParticleSystem;
struct TrackEntry;
}  // namespace engine

/// A skeletal animation whose actions play on tracks of their own, so that a looping motion and one-shot actions
/// overlap. Its origin lies at its position.
class ISpine : public engine::Node {
public:
    using CompletedCall = std::function<void(ISpine* spine, const engine::TrackEntry& entry)>;

    virtual void LoadSkin(const std::string& name) = 0;
    /// An action first loaded with `clean` is ended by every later `LoadAction`; "move" never is.
    virtual void LoadAction(const std::string& name, bool loop, bool clean) = 0;
    /// Always 0.
    virtual float GetActionDuration(const std::string& name) = 0;
    virtual void StopAction(const std::string& name) = 0;
    /// Null when there is none. A bone lives as long as this node.
    virtual engine::Bone* FindBone(const std::string& name) = 0;
    virtual void UpdateWorldTransform() = 0;
    /// Called whenever an action reaches its end.
    virtual void SetCompletedCall(CompletedCall call) = 0;
    /// Of the rectangle around the present pose.
    virtual engine::Size GetSize() = 0;
    /// Takes the node off its parent within 100 ms.
    virtual void DelayRelease() = 0;

    /// Makes this a one-shot effect, which goes away when its action ends.
    void ReleaseWhenCompleted() {
        SetCompletedCall([](ISpine* spine, const engine::TrackEntry&) { spine->DelayRelease(); });
    }
};

/// The "type" of a record of the resources table.
enum class eResourceKind { Picture, Spine, Particle, Lightning, None };

struct LoadedResource {
    eResourceKind kind = eResourceKind::None;
    engine::Ref<engine::Node> node = {};  ///< without a parent; null when it could not be built

    /// The node when it is a skeletal animation, else null.
    ISpine* Spine() const { return dynamic_cast<ISpine*>(node.get()); }
};

/// Turns the ids of the resources table into nodes.
class IResource : public IModule {
public:
    /// A skeletal animation comes playing its action. Only a lightning needs `points`: it runs through them and
    /// removes itself after 200 ms.
    virtual LoadedResource Load(int id, const std::vector<engine::Vec2>& points = {}) = 0;
    virtual engine::Ref<engine::ParticleSystem> LoadParticle(const std::string& file) = 0;
    /// `name` has no extension. Null when the animation cannot be built.
    virtual engine::Ref<ISpine> LoadSpine(const std::string& name) = 0;
    /// The picture to preload for a resource; empty when it has none and for the id -1.
    virtual std::string GetResourceTexturePath(int id) = 0;
};

inline IResource* g_resource = nullptr;
