/*
 * Plays keyframe animations on a tree of bones and draws the pictures attached to them. Time and
 * shape are kept apart: advancing moves the clocks of the tracks and reports completions, while
 * posing turns those clocks into channel values and then into bone transforms. Drawing and
 * measuring pose first and then walk the slots with the channels just computed. The parsed data is
 * shared and constant, and the chosen skin points into it, so it must outlive every use of that
 * pointer.
 */
#include "engine/scene/Skeleton.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Prefetch.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParsedFiles.h"
#include "engine/scene/SkeletonData.h"

namespace engine {
namespace {

std::optional<SkeletonData> readSkeleton(const std::string& name) {
    // The atlas is read only when the json was there, so the first failure ends the attempt.
    const auto json = files().read(name + ".json");
    const auto atlas = json ? files().read(name + ".atlas") : std::nullopt;
    return atlas ? SkeletonData::parse(name, *json, *atlas) : std::nullopt;
}

}  // namespace

Ref<Skeleton> Skeleton::load(const std::string& name) {
    auto data = parsedOnce<SkeletonData>(name, [&] { return readSkeleton(name); });
    Texture* texture = data ? textures().load(name + ".png") : nullptr;
    if (!texture) return nullptr;
    // This has to wait for the texture, whose size the parser is not given. One picture outside it
    // refuses the whole skeleton.
    for (const SkeletonData::Picture& picture : data->pictures) {
        if (picture.region.fitsInto(texture->size())) continue;
        logBadFile(name + ".atlas", picture.name + " lies outside the picture");
        return nullptr;
    }
    return make<Skeleton>(std::move(data), texture);
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data, Ref<Texture> texture)
    : m_data(std::move(data)), m_texture(std::move(texture)), m_bones(m_data->bones.size()) {
    // The rest rotation is copied into the bone, where `setRotation` can replace it; `pose` adds
    // the animated turn to whatever stands there.
    for (std::size_t i = 0; i < m_bones.size(); ++i) m_bones[i].m_rotation = m_data->bones[i].rotation;
    pose();
    setUpdating(true);
}

Skeleton::~Skeleton() = default;

void Skeleton::onEnter() {
    m_texture->decodeSoon();
}

Ref<Node> Skeleton::copy() const {
    // The copied `m_skin` stays valid because both skeletons share the data it points into.
    const Ref<Skeleton> skeleton = new Skeleton(*this);
    skeleton->m_onCompleted = nullptr;
    return skeleton;
}

bool Skeleton::play(int track, std::string_view animation, bool loop) {
    const auto& animations = m_data->animations;
    const auto found = std::ranges::find(animations, animation, &SkeletonData::Animation::name);
    if (found == animations.end()) return false;
    // Only after the name was found, so an unknown animation leaves the present one playing.
    clearTrack(track);
    // Inserting at the lower bound keeps the tracks sorted by number, which `pose` needs for the
    // higher track to win.
    m_tracks.insert(std::ranges::lower_bound(m_tracks, track, {}, &Track::number),
                    {.number = track, .animation = static_cast<std::size_t>(found - animations.begin()), .loop = loop});
    return true;
}

void Skeleton::clearTrack(int track) {
    std::erase_if(m_tracks, [track](const Track& known) { return known.number == track; });
}

void Skeleton::advance(float seconds) {
    for (Track& track : m_tracks) {
        if (track.ended) continue;
        const float duration = m_data->animations[track.animation].duration;
        track.time += seconds;
        if (track.time < duration) continue;
        // An animation without length ends even when it loops, since `fmod` by 0 gives NaN.
        track.ended = !track.loop || duration == 0;
        // A loop keeps what ran over: with a duration of 2, a time of 2.2 becomes 0.2. A step that
        // spans several rounds still reports one completion.
        track.time = track.ended ? duration : std::fmod(track.time, duration);
        track.completionDue = true;
    }
    // Called after the loop because a handler may play or clear tracks, which would invalidate the
    // iteration above.
    reportCompletions();
}

// The handler may change the tracks and replace itself, so the search starts anew after each call.
void Skeleton::reportCompletions() {
    while (true) {
        const auto due = std::ranges::find(m_tracks, true, &Track::completionDue);
        if (due == m_tracks.end()) return;
        // Cleared before the call, or the next search would find the same completion again without
        // end. It is cleared without a handler too, so one set later hears nothing of the past.
        due->completionDue = false;
        // A copy, so that the function stays alive while it runs even if it sets another handler.
        if (const CompletionHandler handler = m_onCompleted)
            handler({due->number, m_data->animations[due->animation].name, due->loop});
    }
}

bool Skeleton::setSkin(std::string_view name) {
    const auto found = m_data->skins.find(name);
    m_skin = found == m_data->skins.end() ? nullptr : &found->second;
    return m_skin != nullptr;
}

Bone* Skeleton::findBone(std::string_view name) {
    // The pointer handed out stays good because `m_bones` keeps its size after construction.
    for (std::size_t i = 0; i < m_bones.size(); ++i)
        if (m_data->bones[i].name == name) return &m_bones[i];
    return nullptr;
}

void Skeleton::pose() {
    // The bones are read once the timelines are done with, and by then they are here.
    prefetch<4>(m_bones.data());
    prefetch<2>(m_data->bones.data());
    // Starting from rest each time is what sends a channel back once no track moves it. Tracks
    // then overwrite in ascending order, without blending.
    m_channels = m_data->restChannels;
    for (const Track& track : m_tracks)
        for (const SkeletonData::Timeline& timeline : m_data->animations[track.animation].timelines)
            m_channels[timeline.channel] = timeline.valueAt(track.time);

    // One pass is enough only if parents stand before their children in the data, as a child
    // multiplies by the transform its parent got in this same pass.
    for (std::size_t i = 0; i < m_bones.size(); ++i) {
        const SkeletonData::Joint& joint = m_data->bones[i];
        const float* moved = &m_channels[SkeletonData::firstChannelOfBone(i)];
        Transform& transform = m_bones[i].m_transform;
        // Timelines add to position and rotation but multiply the scale: a bone at 30 degrees with
        // 15 from a timeline stands at 45.
        transform =
            Transform::of(joint.position + Vec2{moved[SkeletonData::kX], moved[SkeletonData::kY]},
                          m_bones[i].m_rotation + moved[SkeletonData::kRotation],
                          {joint.scale.x * moved[SkeletonData::kScaleX], joint.scale.y * moved[SkeletonData::kScaleY]});
        if (joint.parent != SkeletonData::kNone)
            transform = m_bones[static_cast<std::size_t>(joint.parent)].m_transform * transform;
    }
}

/// Calls `visitor(slot, picture, the slot's channels)` for every slot that shows something, from back to front.
template <class Visitor>
void Skeleton::forEachPicture(Visitor visitor) const {
    for (std::size_t i = 0; i < m_data->slots.size(); ++i) {
        const float* channels = &m_channels[m_data->firstChannelOfSlot(i)];
        int picture = static_cast<int>(channels[SkeletonData::kPicture]);
        // The slot's channel holds an index that the skin maps to a picture of its own. The skin
        // may map it to none, so the test for that comes afterwards.
        if (m_skin && picture != SkeletonData::kNone) picture = (*m_skin)[static_cast<std::size_t>(picture)];
        if (picture == SkeletonData::kNone || channels[SkeletonData::kAlpha] <= 0) continue;
        visitor(m_data->slots[i], m_data->pictures[static_cast<std::size_t>(picture)], channels);
    }
}

Rect Skeleton::poseBounds() {
    pose();
    // Empty at first, so that the first picture sets the rectangle rather than extending one at
    // the origin. When no picture shows, the result is a default `Rect`.
    std::optional<Rect> all;
    forEachPicture([&](const SkeletonData::Slot& slot, const SkeletonData::Picture& picture, const float*) {
        const Rect one = m_bones[slot.bone].m_transform.bounds(picture.shape);
        all = all ? all->unionWith(one) : one;
    });
    return all.value_or(Rect{});
}

void Skeleton::draw(Renderer& renderer, const DrawState& state) {
    // `advance` leaves the bones as they were, so new track times and rotations set by hand take
    // effect here.
    pose();
    forEachPicture([&](const SkeletonData::Slot& slot, const SkeletonData::Picture& picture, const float* channels) {
        DrawState onBone = state;
        // Shapes are given in the space of their bone, so they pass through the bone first and
        // then through the node.
        onBone.transform = state.transform * m_bones[slot.bone].m_transform;
        const Color tint = color().scaled(channels[SkeletonData::kRed], channels[SkeletonData::kGreen],
                                          channels[SkeletonData::kBlue], channels[SkeletonData::kAlpha]);
        renderer.drawImage(onBone, *m_texture, picture.region, picture.shape,
                           {.color = tint, .additive = slot.additive, .grey = m_grey});
    });
}

}  // namespace engine
