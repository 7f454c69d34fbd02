#pragma once

#include <optional>
#include <string>

namespace engine {

/// What a ".plist" file says (docs/animation.md). A spread is how far each particle's own value may lie to either
/// side. Times are in seconds, angles in degrees counter-clockwise.
struct ParticleData {
    /// Nothing, after one line in the log that names `file`, when the text is broken.
    static std::optional<ParticleData> parse(const std::string& file, const std::string& text);

    float maxParticles = 64;
    float burst = 0;      ///< particles at the start
    float rate = 0;       ///< particles a second after that
    float duration = -1;  ///< of the emission; without end when negative
    float life = 1;
    float lifeSpread = 0;
    float xSpread = 0;
    float ySpread = 0;
    float angle = 0;
    float angleSpread = 180;
    float speed = 0;
    float speedSpread = 0;
    float gravityX = 0;
    float gravityY = 0;
    float startSize = 32;
    float endSize = 32;
    float sizeSpread = 0;  ///< as a fraction of the size
    float rotationSpread = 0;
    float spinSpread = 0;
    float startRed = 1;
    float startGreen = 1;
    float startBlue = 1;
    float startAlpha = 1;
    float endRed = 1;
    float endGreen = 1;
    float endBlue = 1;
    float endAlpha = 0;
    bool additive = false;
    bool trail = false;  ///< particles stay behind when the system's parent moves
};

}  // namespace engine
