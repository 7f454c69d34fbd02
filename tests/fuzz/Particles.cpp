// A particle system's ".plist" file. What the parser accepts is run for a few frames, within its number of particles.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/scene/ParticleData.h"
#include "engine/scene/ParticleSystem.h"
#include "tests/fuzz/Quiet.h"

namespace {

constexpr float kFrameSeconds = 1 / 60.f;
constexpr int kFrames = 30;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceTheLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto parsed = engine::ParticleData::parse("fuzz.plist", std::string(reinterpret_cast<const char*>(data), size));
    if (!parsed) return 0;
    const auto particles = std::make_shared<const engine::ParticleData>(*parsed);
    const auto system = engine::make<engine::ParticleSystem>(particles, nullptr);
    for (int frame = 0; frame < kFrames; ++frame) {
        system->advance(kFrameSeconds);
        if (static_cast<float>(system->particleCount()) > particles->maxParticles) std::abort();
    }
    return 0;
}
