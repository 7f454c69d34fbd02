/*
 * Turns the text of a plist into a set of particle settings. The parser walks the keys of the top
 * dict and hands each one, with the element that follows it, to a reader that either sets a flag
 * or finds the key in a table of members and ranges. A key that is absent leaves the member's
 * default in place, and one that comes twice keeps its last value. An unknown key or a missing
 * value refuses the whole file, not just that entry.
 */
#include "engine/scene/ParticleData.h"

#include <tinyxml.h>

#include <algorithm>

#include "engine/io/XmlFile.h"

namespace engine {
namespace {

// Also bounds memory, as the constructor of `ParticleSystem` reserves room for `maxParticles` at
// once.
constexpr float kMostParticles = 4096;
constexpr float kLargest = 1e5f;

struct NumberKey {
    std::string_view name;
    float ParticleData::*member;
    float least;
    float most;
};

// A new number needs a row here besides its member; flags are handled in `readEntry`. `sizeSpread`
// ends at 1 because a particle's scale is drawn from 1 - spread to 1 + spread and must not become
// negative.
constexpr NumberKey kNumberKeys[] = {
    {"maxParticles", &ParticleData::maxParticles, 1, kMostParticles},
    {"burst", &ParticleData::burst, 0, kMostParticles},
    {"rate", &ParticleData::rate, 0, kLargest},
    {"duration", &ParticleData::duration, -1, kLargest},
    {"life", &ParticleData::life, 0, kLargest},
    {"lifeSpread", &ParticleData::lifeSpread, 0, kLargest},
    {"xSpread", &ParticleData::xSpread, 0, kLargest},
    {"ySpread", &ParticleData::ySpread, 0, kLargest},
    {"angle", &ParticleData::angle, -360, 360},
    {"angleSpread", &ParticleData::angleSpread, 0, 180},
    {"speed", &ParticleData::speed, -kLargest, kLargest},
    {"speedSpread", &ParticleData::speedSpread, 0, kLargest},
    {"gravityX", &ParticleData::gravityX, -kLargest, kLargest},
    {"gravityY", &ParticleData::gravityY, -kLargest, kLargest},
    {"startSize", &ParticleData::startSize, 0, kLargest},
    {"endSize", &ParticleData::endSize, 0, kLargest},
    {"sizeSpread", &ParticleData::sizeSpread, 0, 1},
    {"rotationSpread", &ParticleData::rotationSpread, 0, 180},
    {"spinSpread", &ParticleData::spinSpread, 0, kLargest},
    {"startRed", &ParticleData::startRed, 0, 1},
    {"startGreen", &ParticleData::startGreen, 0, 1},
    {"startBlue", &ParticleData::startBlue, 0, 1},
    {"startAlpha", &ParticleData::startAlpha, 0, 1},
    {"endRed", &ParticleData::endRed, 0, 1},
    {"endGreen", &ParticleData::endGreen, 0, 1},
    {"endBlue", &ParticleData::endBlue, 0, 1},
    {"endAlpha", &ParticleData::endAlpha, 0, 1},
};

bool readFlag(const TiXmlElement& value, std::string_view key) {
    // A flag is told by the name of the element itself, not by text inside it.
    const std::string_view word = value.Value();
    require(word == "true" || word == "false", "expected true or false for", key);
    return word == "true";
}

void readEntry(ParticleData& data, std::string_view key, const TiXmlElement& value) {
    if (key == "additive") {
        data.additive = readFlag(value, key);
    } else if (key == "trail") {
        data.trail = readFlag(value, key);
    } else {
        const NumberKey* known = std::ranges::find(kNumberKeys, key, &NumberKey::name);
        require(known != std::end(kNumberKeys), "unknown key", key);
        data.*known->member = requireNumber(textOf(value), known->least, known->most, key);
    }
}

}  // namespace

std::optional<ParticleData> ParticleData::parse(const std::string& file, const std::string& text) {
    return parseOrRefuse(file, [&] {
        TiXmlDocument document;
        const TiXmlElement& entries = requireChild(requireXml(document, text, "plist"), "dict");
        ParticleData data;
        for (auto* key = entries.FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
            // Any kind of element may follow the key here; `readEntry` checks whether it suits the
            // key.
            const TiXmlElement* value = key->NextSiblingElement();
            require(value != nullptr, "no value for", textOf(*key));
            readEntry(data, textOf(*key), *value);
        }
        return data;
    });
}

}  // namespace engine
