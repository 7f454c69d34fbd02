#pragma once

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// What the files of a skeleton say (docs/animation.md), shared by all its nodes. Every index in it is valid.
struct SkeletonData {
    static constexpr int kNone = -1;

    /// Everything that moves is a channel: one number. A bone and a slot each own a run of them, in these orders.
    enum BoneChannel { kX, kY, kRotation, kScaleX, kScaleY, kBoneChannels };
    enum SlotChannel { kRed, kGreen, kBlue, kAlpha, kPicture, kSlotChannels };

    enum class Ease { Linear, Step, In, Out, InOut, Back };

    struct Picture {
        std::string name;
        Region region;
        Rect shape;  ///< in units, around the pivot
    };

    struct Joint {
        std::string name;
        int parent = kNone;  ///< comes before its children
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};
    };

    struct Slot {
        std::string name;
        std::size_t bone = 0;
        bool additive = false;
    };

    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::Linear;  ///< of the way from the key before to this one
    };

    struct Timeline {
        std::size_t channel = 0;
        std::vector<Key> keys;  ///< at least one, in the order of time

        float valueAt(float time) const;
    };

    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<Timeline> timelines;
    };

    /// How far a value has come on its way from one key to the next when a share `t` of the time between them has
    /// passed.
    static float eased(Ease ease, float t);

    /// Nothing, after one line in the log that names the file, when a text is broken.
    static std::optional<SkeletonData> parse(const std::string& name, std::string_view json, std::string_view atlas);

    static std::size_t firstChannelOfBone(std::size_t bone) { return bone * kBoneChannels; }
    std::size_t firstChannelOfSlot(std::size_t slot) const {
        return firstChannelOfBone(bones.size()) + slot * kSlotChannels;
    }

    std::vector<Picture> pictures;
    std::vector<Joint> bones;
    std::vector<Slot> slots;  ///< from back to front
    /// For each picture the one that the skin shows in its place, or `kNone`.
    std::map<std::string, std::vector<int>, std::less<>> skins;
    std::vector<Animation> animations;
    std::vector<float> restChannels;
};

// Both are here to be inlined: every skeleton on the screen reads every timeline of its animations each frame.

inline float SkeletonData::eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.7f;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Step: return 0;
        case Ease::In: return t * t;
        case Ease::Out: return 1 - left * left;
        case Ease::InOut: return t * t * (3 - 2 * t);
        case Ease::Back: return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
    }
    return t;
}

inline float SkeletonData::Timeline::valueAt(float time) const {
    // Most timelines have a few keys, which a scan goes through faster than a search.
    constexpr std::size_t kScanned = 8;
    auto next = keys.begin();
    if (keys.size() > kScanned) {
        next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    } else {
        while (next != keys.end() && !(time < next->time)) ++next;
    }
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return last.value + (next->value - last.value) * eased(next->ease, (time - last.time) / (next->time - last.time));
}

}  // namespace engine
