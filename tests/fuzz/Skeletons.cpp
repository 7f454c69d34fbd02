// A skeleton's two files: the JSON, a zero byte, then the atlas. What the parser accepts must hold only valid indexes,
// as the animation relies on it.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/scene/SkeletonData.h"
#include "tests/fuzz/Quiet.h"

namespace {

// Calls abort instead of throwing, because a fuzzer records the end of the process as a finding.
// Unlike assert, it also holds in builds with NDEBUG.
void Require(bool holds) {
    if (!holds) std::abort();
}

void CheckIndexes(const engine::SkeletonData& data) {
    using engine::SkeletonData;
    const std::size_t pictures = data.pictures.size();
    const auto isPicture = [pictures](float value) { return value == SkeletonData::kNone || value < pictures; };
    // A parent stands before its child, so a walk up the parents must end: bone 0 can have only a
    // negative parent, bone 3 at most bone 2.
    for (std::size_t bone = 0; bone < data.bones.size(); ++bone) Require(data.bones[bone].parent < int(bone));
    for (const auto& slot : data.slots) Require(slot.bone < data.bones.size());
    // The number of slots is one past the last slot, so this is where the last slot's channels
    // end: the count of all channels.
    const std::size_t channels = data.firstChannelOfSlot(data.slots.size());
    Require(data.restChannels.size() == channels);
    for (std::size_t slot = 0; slot < data.slots.size(); ++slot) {
        Require(isPicture(data.restChannels[data.firstChannelOfSlot(slot) + SkeletonData::kPicture]));
    }
    for (const auto& [name, shown] : data.skins) {
        Require(shown.size() == pictures);
        for (const int picture : shown) Require(isPicture(static_cast<float>(picture)));
    }
    for (const auto& animation : data.animations) {
        for (const auto& timeline : animation.timelines) {
            // The keys must be known to exist before keys.back() is read below.
            Require(timeline.channel < channels && !timeline.keys.empty());
            // Channels ahead of the first slot's belong to no slot. The comparison comes first, so
            // that the remainder is taken only of channels that do.
            const bool ofPicture =
                timeline.channel >= data.firstChannelOfSlot(0) &&
                (timeline.channel - data.firstChannelOfSlot(0)) % SkeletonData::kSlotChannels == SkeletonData::kPicture;
            for (const auto& key : timeline.keys) Require(!ofPicture || isPicture(key.value));
            // Before the start, at it, midway, at the end and at the last key, which need not be
            // at the end.
            for (const float time :
                 {-1.f, 0.f, animation.duration / 2, animation.duration, timeline.keys.back().time}) {
                Require(std::isfinite(timeline.valueAt(time)));
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceTheLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view both(reinterpret_cast<const char*>(data), size);
    // Without a zero byte, find gives npos and the minimum turns it into the size: all of the
    // input is JSON and the atlas is empty. With a zero at byte 2 of 7, the JSON is bytes 0 and 1,
    // the atlas bytes 3 to 6.
    const std::size_t split = std::min(both.find('\0'), both.size());
    const std::string_view atlas = split < both.size() ? both.substr(split + 1) : std::string_view();
    if (const auto skeleton = engine::SkeletonData::parse("fuzz", both.substr(0, split), atlas))
        CheckIndexes(*skeleton);
    return 0;
}
