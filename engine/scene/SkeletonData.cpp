/*
 * Turns the two texts of a skeleton, a line-based atlas and a JSON file, into one checked
 * SkeletonData. The atlas is read first, since the JSON refers to its pictures by name.
 * SkeletonReader then fills one m_data in the order bones, slots, skins, animations, and turns
 * each reference by name into an index into what it has already read. The same order fixes how the
 * channels are numbered. A failed check ends the reading, so the caller gets a whole skeleton or
 * nothing.
 */
#include "engine/scene/SkeletonData.h"

#include <json/json.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <span>
#include <sstream>

#include "engine/io/FileFault.h"

namespace engine {
namespace {

using Ease = SkeletonData::Ease;

// Holds for each list of the JSON by itself and for the pictures of the atlas. Indices this small
// are exact in a float, which the picture channels rely on.
constexpr std::size_t kMostItems = 2048;
constexpr float kLargestNumber = 1e6f;
constexpr int kDeepestNesting = 16;

// In the order of their enumerations.
constexpr std::string_view kBoneProperties[] = {"x", "y", "rotation", "scaleX", "scaleY"};
constexpr std::string_view kSlotProperties[] = {"red", "green", "blue", "alpha", "picture"};
constexpr std::string_view kEases[] = {"linear", "step", "in", "out", "inout", "back"};

// The position is what counts: readTimeline adds it to a first channel and readKey casts it to an
// Ease, so moving a word within its table changes what the files mean.
std::size_t indexOfWord(std::span<const std::string_view> words, std::string_view word, std::string_view fault) {
    const auto found = std::ranges::find(words, word);
    require(found != words.end(), fault, word);
    return static_cast<std::size_t>(found - words.begin());
}

template <class Item>
std::size_t indexOfName(const std::vector<Item>& items, const std::string& name, std::string_view fault) {
    const auto found = std::ranges::find(items, name, &Item::name);
    require(found != items.end(), fault, name);
    return static_cast<std::size_t>(found - items.begin());
}

const Json::Value& member(const Json::Value& object, const char* key) {
    require(object.isObject(), "expected an object with", key);
    // Reading through a const value adds nothing: a missing key gives the null value, just as an
    // explicit null does, and callers treat the two alike.
    return object[key];
}

/// An absent list is an empty one.
const Json::Value& list(const Json::Value& object, const char* key) {
    const Json::Value& value = member(object, key);
    require((value.isNull() || value.isArray()) && value.size() <= kMostItems, "bad list", key);
    return value;
}

std::string asText(const Json::Value& value, const char* what) {
    require(value.isString(), "expected a text for", what);
    return value.asString();
}

float asNumber(const Json::Value& value, const char* what) {
    // The limit is tested on the double, before asFloat narrows it.
    require(value.isNumeric() && std::abs(value.asDouble()) <= kLargestNumber, "bad number for", what);
    return value.asFloat();
}

std::string text(const Json::Value& object, const char* key) {
    return asText(member(object, key), key);
}

float number(const Json::Value& object, const char* key, float absent) {
    const Json::Value& value = member(object, key);
    return value.isNull() ? absent : asNumber(value, key);
}

Json::Value parseJson(std::string_view json) {
    Json::CharReaderBuilder builder;
    builder["stackLimit"] = kDeepestNesting;
    builder["failIfExtra"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    // The reader returns false for bad syntax but throws when the nesting passes stackLimit, so
    // the two cases are handled apart.
    try {
        require(reader->parse(json.data(), json.data() + json.size(), &root, nullptr), "not JSON");
    } catch (const Json::Exception&) {
        throw FileFault("nested too deeply");
    }
    return root;
}

SkeletonData::Picture readPicture(const std::string& line) {
    std::istringstream words(line);
    std::string name;
    words >> name;
    const auto next = [&](float least) {
        std::string word;
        words >> word;
        return requireNumber(word, least, kLargestNumber, name);
    };
    // Braces evaluate their items from left to right, and each call of next takes one more word;
    // parentheses would leave that order open. The line "hat 0 0 64 32 -32 -16 64 32" gives a
    // region of 64 by 32 at 0, 0 and a shape of the same size with its origin at -32, -16.
    const Region region{next(0), next(0), next(1), next(1)};
    const Rect shape{{next(-kLargestNumber), next(-kLargestNumber)}, {next(0), next(0)}};
    return {name, region, shape};
}

std::vector<SkeletonData::Picture> readAtlas(std::string_view atlas) {
    std::vector<SkeletonData::Picture> pictures;
    std::istringstream lines{std::string(atlas)};
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.front() == '#') continue;
        require(pictures.size() < kMostItems, "too many pictures");
        pictures.push_back(readPicture(line));
    }
    return pictures;
}

class SkeletonReader {
public:
    explicit SkeletonReader(std::vector<SkeletonData::Picture> pictures) { m_data.pictures = std::move(pictures); }

    SkeletonData read(const Json::Value& root) {
        for (const Json::Value& bone : list(root, "bones")) readBone(bone);
        require(!m_data.bones.empty(), "no bones");
        for (const Json::Value& slot : list(root, "slots")) readSlot(slot);
        for (const Json::Value& skin : list(root, "skins")) readSkin(skin);
        for (const Json::Value& animation : list(root, "animations")) readAnimation(animation);
        // A member is not moved out by a plain return. The reader is used up afterwards, so each
        // skeleton needs a new one.
        return std::move(m_data);
    }

private:
    int picture(const Json::Value& name) const {
        if (name.isNull()) return SkeletonData::kNone;
        return static_cast<int>(indexOfName(m_data.pictures, asText(name, "picture"), "unknown picture"));
    }

    std::size_t bone(const Json::Value& object, const char* key) const {
        return indexOfName(m_data.bones, text(object, key), "unknown bone");
    }

    void readBone(const Json::Value& json) {
        const bool isRoot = member(json, "parent").isNull();
        // The search covers only the bones stored so far, so a parent has to stand earlier in the
        // list. That also rules out cycles.
        m_data.bones.push_back({.name = text(json, "name"),
                                .parent = isRoot ? SkeletonData::kNone : static_cast<int>(bone(json, "parent")),
                                .position = {number(json, "x", 0), number(json, "y", 0)},
                                .rotation = number(json, "rotation", 0),
                                .scale = {number(json, "scaleX", 1), number(json, "scaleY", 1)}});
        // Neutral values in the order of BoneChannel; the pose given in the file stays in the bone
        // itself.
        m_data.restChannels.insert(m_data.restChannels.end(), {0, 0, 0, 1, 1});
    }

    void readSlot(const Json::Value& json) {
        m_data.slots.push_back({text(json, "name"), bone(json, "bone"), member(json, "additive") == true});
        // Slots follow after all the bones, five numbers each: with 3 bones, slot 1 starts at 3 *
        // 5 + 1 * 5 = 20. The picture is kept as a float too, -1 for none.
        m_data.restChannels.insert(m_data.restChannels.end(),
                                   {number(json, "red", 1), number(json, "green", 1), number(json, "blue", 1),
                                    number(json, "alpha", 1), static_cast<float>(picture(member(json, "picture")))});
    }

    void readSkin(const Json::Value& json) {
        // At first each picture stands for itself, then the swaps overwrite some. With hat at 0
        // and cap at 1, showing cap for hat turns {0, 1} into {1, 1}; a swap to null stores kNone.
        std::vector<int> shown(m_data.pictures.size());
        std::iota(shown.begin(), shown.end(), 0);
        const Json::Value& swaps = member(json, "pictures");
        require(swaps.isNull() || swaps.isObject(), "bad pictures of skin", text(json, "name"));
        for (const std::string& name : swaps.getMemberNames())
            shown[indexOfName(m_data.pictures, name, "unknown picture")] = picture(swaps[name]);
        m_data.skins.emplace(text(json, "name"), std::move(shown));
    }

    void readAnimation(const Json::Value& json) {
        SkeletonData::Animation animation{text(json, "name"), number(json, "duration", 0), {}};
        require(animation.duration >= 0, "negative duration of", animation.name);
        for (const Json::Value& timeline : list(json, "timelines"))
            animation.timelines.push_back(readTimeline(timeline));
        m_data.animations.push_back(std::move(animation));
    }

    SkeletonData::Timeline readTimeline(const Json::Value& json) const {
        const std::string property = text(json, "property");
        SkeletonData::Timeline timeline;
        // The slot decides when a timeline names both a slot and a bone. With 2 bones, alpha of
        // slot 1 is channel 2 * 5 + 1 * 5 + 3 = 18.
        if (member(json, "slot").isNull()) {
            timeline.channel = SkeletonData::firstChannelOfBone(bone(json, "bone")) +
                               indexOfWord(kBoneProperties, property, "unknown bone property");
        } else {
            timeline.channel =
                m_data.firstChannelOfSlot(indexOfName(m_data.slots, text(json, "slot"), "unknown slot")) +
                indexOfWord(kSlotProperties, property, "unknown slot property");
        }
        for (const Json::Value& key : list(json, "keys")) timeline.keys.push_back(readKey(key, property == "picture"));
        // valueAt reads the first key without asking whether there is one.
        require(!timeline.keys.empty(), "no keys for", property);
        // Equal times pass and make a jump. valueAt goes from the last key at or before the time
        // to one strictly later, so the time between them is never zero.
        require(std::ranges::is_sorted(timeline.keys, {}, &SkeletonData::Key::time), "keys out of order for", property);
        return timeline;
    }

    SkeletonData::Key readKey(const Json::Value& json, bool ofPicture) const {
        require(json.isArray() && json.size() >= 2, "a key needs a time and a value");
        const float time = asNumber(json[0], "time");
        // A number between two indices would mean some unrelated picture, so Step holds the old
        // one until the next key. An ease in the file is not read here.
        if (ofPicture) return {time, static_cast<float>(picture(json[1])), Ease::Step};
        const std::size_t ease = json[2].isNull() ? 0 : indexOfWord(kEases, asText(json[2], "ease"), "unknown ease");
        return {time, asNumber(json[1], "value"), static_cast<Ease>(ease)};
    }

    SkeletonData m_data;
};

}  // namespace

std::optional<SkeletonData> SkeletonData::parse(const std::string& name, std::string_view json,
                                                std::string_view atlas) {
    // Two separate steps let a fault be reported under the name of the text that has it, and after
    // a refused atlas the JSON is not parsed.
    auto pictures = parseOrRefuse(name + ".atlas", [&] { return readAtlas(atlas); });
    if (!pictures) return std::nullopt;
    return parseOrRefuse(name + ".json", [&] { return SkeletonReader(std::move(*pictures)).read(parseJson(json)); });
}

}  // namespace engine
