#pragma once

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

}  // namespace engine
