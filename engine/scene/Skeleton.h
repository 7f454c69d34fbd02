#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

struct SkeletonData;
class Texture;

/// A joint of a skeleton. It lives as long as its skeleton.
class Bone {
public:
    /// Degrees, counter-clockwise, against the parent bone. Animations turn the bone on top of it and never change it.
    float rotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }
    /// From the bone's space to the skeleton's, as of the last `Skeleton::pose`.
    const Transform& transform() const { return m_transform; }

private:
    friend class Skeleton;

    float m_rotation = 0;
    Transform m_transform;
};

/// An animation that is set on a track.
struct TrackEntry {
    int track = 0;
    std::string_view animation = {};
    bool loop = false;
};

/// Pictures on a tree of bones, moved by keyframes (docs/animation.md). The node has no size: the origin of the
/// skeleton lies at its position.
class Skeleton : public Node {
public:
    using CompletionHandler = std::function<void(const TrackEntry&)>;

    /// From `name` + ".json", ".atlas" and ".png". Null, after one line in the log, when one is missing or broken.
    static Ref<Skeleton> load(const std::string& name);
    Skeleton(std::shared_ptr<const SkeletonData> data, Ref<Texture> texture);

    /// Starts an animation in place of the track's present one; false when there is none of that name. Where tracks
    /// move the same thing the higher one wins. An animation that does not loop stays on its last frame.
    bool play(int track, std::string_view animation, bool loop);
    /// What only this track moved goes back to rest.
    void clearTrack(int track);
    /// Called when an animation reaches its end; for one that loops, in every frame in which it does.
    void setCompletionHandler(CompletionHandler handler) { m_onCompleted = std::move(handler); }
    /// Lets time pass on all tracks. The frame loop does it while the node is running.
    void advance(float seconds);

    /// An unknown name answers false and shows the pictures of no skin.
    bool setSkin(std::string_view name);
    /// Null when there is none of that name.
    Bone* findBone(std::string_view name);
    /// Works out where bones and pictures are now. Drawing does it by itself.
    void pose();
    /// The upright rectangle around the pictures as they are now, in this node's space.
    Rect poseBounds();

    const SkeletonData& data() const { return *m_data; }

    /// Drawn in shades of grey, as a sprite can be.
    void setGrey(bool grey) { m_grey = grey; }
    bool isGrey() const { return m_grey; }

protected:
    ~Skeleton() override;
    /// Plays on from the same moment, without the completion handler, which speaks of the original.
    Ref<Node> copy() const override;
    void onEnter() override;
    void update(float seconds) override { advance(seconds); }
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Track {
        int number = 0;
        std::size_t animation = 0;
        bool loop = false;
        float time = 0;
        bool ended = false;
        bool completionDue = false;
    };

    void reportCompletions();
    template <class Visitor>
    void forEachPicture(Visitor visitor) const;

    std::shared_ptr<const SkeletonData> m_data;
    Ref<Texture> m_texture;
    std::vector<Bone> m_bones;
    std::vector<float> m_channels;  ///< the present value of everything a timeline can move
    std::vector<Track> m_tracks;    ///< in ascending order of their numbers
    bool m_grey = false;
    const std::vector<int>* m_skin = nullptr;
    CompletionHandler m_onCompleted;
};

}  // namespace engine
