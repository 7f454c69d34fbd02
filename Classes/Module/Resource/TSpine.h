/*
 * Declares the spine node, which maps action names to skeleton tracks and forwards the remaining
 * calls to the skeleton.
 */
#pragma once

#include <map>

#include "Module/Interface/IResource.h"
#include "engine/scene/Skeleton.h"

namespace game {

class TSpine final : public ISpine {
public:
    /// Null when the skeleton cannot be loaded.
    static engine::Ref<TSpine> create(const std::string& name);
    // The skeleton must not be null, as the constructor uses it at once; create() checks this
    // first.
    TSpine(std::string name, engine::Ref<engine::Skeleton> skeleton);

    void LoadSkin(const std::string& name) override { m_skeleton->setSkin(name); }
    void LoadAction(const std::string& name, bool loop, bool clean) override;
    float GetActionDuration(const std::string&) override { return 0; }
    void StopAction(const std::string& name) override;
    engine::Bone* FindBone(const std::string& name) override { return m_skeleton->findBone(name); }
    void UpdateWorldTransform() override { m_skeleton->pose(); }
    void SetCompletedCall(CompletedCall call) override { m_completedCall = std::move(call); }
    engine::Size GetSize() override { return m_skeleton->poseBounds().size; }
    void DelayRelease() override;

private:
    struct ActionTrack {
        int track = 0;
        // Whether the next LoadAction(), for whatever name, clears this track.
        bool clean = false;
    };

    // Private, so a spine cannot live on the stack or be deleted directly; its references decide
    // when it goes.
    ~TSpine() override;

    std::string m_name;
    engine::Ref<engine::Skeleton> m_skeleton;
    CompletedCall m_completedCall;
    // "move" owns track 0 and is not clean, so it keeps running while other actions start and end
    // on higher tracks.
    std::map<std::string, ActionTrack> m_tracks{{"move", {.track = 0, .clean = false}}};
    // Each new name takes the next number, the first one 1, and keeps it for the life of the node.
    int m_nextTrack = 1;
};

}  // namespace game
