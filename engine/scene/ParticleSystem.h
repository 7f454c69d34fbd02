#pragma once

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

struct ParticleData;
class Texture;

/// A source of small pictures that fly, turn and fade (docs/animation.md). It emits from its position while it is
/// in the running scene.
class ParticleSystem : public Node {
public:
    /// From a ".plist" file and the ".png" of the same name. Null, after one line in the log, when one is missing
    /// or broken.
    static Ref<ParticleSystem> load(const std::string& file);
    ParticleSystem(std::shared_ptr<const ParticleData> data, Ref<Texture> texture);

    /// Lets time pass. The frame loop does it while the node is running.
    void advance(float seconds);
    std::size_t particleCount() const { return m_particles.size(); }

    /// Drawn in shades of grey, as a sprite can be.
    void setGrey(bool grey) { m_grey = grey; }
    bool isGrey() const { return m_grey; }

protected:
    ~ParticleSystem() override;
    /// Starts afresh, with particles of its own.
    Ref<Node> copy() const override;
    void onEnter() override;
    void update(float seconds) override { advance(seconds); }
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float life = 0;
        float scale = 1;
        float rotation = 0;
        float spin = 0;
    };

    void emit(const Transform& place);
    float vary(float middle, float spread);
    Transform toField() const;

    std::shared_ptr<const ParticleData> m_data;
    Ref<Texture> m_texture;
    std::vector<Particle> m_particles;
    std::minstd_rand m_random;
    float m_elapsed = 0;
    float m_owed = 0;  ///< particles that are due but not yet emitted
    bool m_grey = false;
};

}  // namespace engine
