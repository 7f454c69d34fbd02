/*
 * Simulates and draws particles from settings and a texture that copies of a system share. Each
 * step first moves and ages the living particles, then removes the expired ones, and then emits
 * what the rate has made due. Particles are stored in a space of their own, the field, which is
 * this node's space or, for a trail, the one its parent moves in; emission converts into it and
 * drawing converts back out. Size and colour are not stored but worked out from a particle's age
 * at each draw.
 */
#include "engine/scene/ParticleSystem.h"

#include <filesystem>

#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParsedFiles.h"
#include "engine/scene/ParticleData.h"

namespace engine {
namespace {

/// Systems differ from each other, yet a run can be repeated.
unsigned nextSeed() {
    // Seeded with the default value, so the order in which systems are made and copied decides
    // their seeds.
    static std::mt19937 seeds;
    return static_cast<unsigned>(seeds());
}

}  // namespace

Ref<ParticleSystem> ParticleSystem::load(const std::string& file) {
    // Only a success is kept: a file that failed is read again at the next load.
    auto data = parsedOnce<ParticleData>(file, [&] {
        const auto text = files().read(file);
        return text ? ParticleData::parse(file, *text) : std::nullopt;
    });
    Texture* texture = data ? textures().load(std::filesystem::path(file).replace_extension(".png")) : nullptr;
    if (!texture) return nullptr;
    return make<ParticleSystem>(std::move(data), texture);
}

// `m_owed` reads the burst through `m_data`, as `data` has been moved from by then. This relies on
// `m_data` being declared before it.
ParticleSystem::ParticleSystem(std::shared_ptr<const ParticleData> data, Ref<Texture> texture)
    : m_data(std::move(data)), m_texture(std::move(texture)), m_random(nextSeed()), m_owed(m_data->burst) {
    m_particles.reserve(static_cast<std::size_t>(m_data->maxParticles));
    setUpdating(true);
}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::onEnter() {
    m_texture->decodeSoon();
}

Ref<Node> ParticleSystem::copy() const {
    const Ref<ParticleSystem> particles = new ParticleSystem(*this);
    // The copy constructor brings the running state along with the shared data, so everything that
    // belongs to one run is reset here.
    particles->m_particles.clear();
    particles->m_random.seed(nextSeed());
    particles->m_elapsed = 0;
    particles->m_owed = m_data->burst;
    return particles;
}

void ParticleSystem::advance(float seconds) {
    for (Particle& particle : m_particles) {
        particle.age += seconds;
        particle.velocity += Vec2{m_data->gravityX, m_data->gravityY} * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Done before emitting, so that the places of expired particles can be filled in the same
    // step. It also keeps age below life, which `draw` needs for its blend.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    // Only the part of the step that lies within the duration counts: with a duration of 2, 1.9
    // elapsed and a step of 0.25, it emits for 0.1 seconds. Once the duration is over the clamp
    // gives 0.
    const float emitting = m_data->duration < 0 ? seconds : std::clamp(m_data->duration - m_elapsed, 0.f, seconds);
    m_elapsed += seconds;
    m_owed += m_data->rate * emitting;
    const Transform place = toField();
    for (; m_owed >= 1 && m_particles.size() < static_cast<std::size_t>(m_data->maxParticles); --m_owed) emit(place);
    // The fraction carries over, so low rates still add up: 0.7 owed plus 2.5 new emits 3 and
    // leaves 0.2. Whole particles that found no room are dropped, or they would burst out later.
    m_owed -= std::floor(m_owed);
}

/// From this node's space to the one its particles live in: its own, or for a trail the one its parent moves in.
Transform ParticleSystem::toField() const {
    return m_data->trail && parent() ? parent()->transform() * transform() : Transform{};
}

float ParticleSystem::vary(float middle, float spread) {
    return middle + spread * std::uniform_real_distribution<float>(-1, 1)(m_random);
}

void ParticleSystem::emit(const Transform& place) {
    const ParticleData& data = *m_data;
    const float angle = toRadians(vary(data.angle, data.angleSpread));
    // For a trail the axes carry the turn and scale of the node and its parent, so these affect
    // direction and speed too.
    const Vec2 heading = place.xAxis * std::cos(angle) + place.yAxis * std::sin(angle);
    const Particle particle{.position = place.apply({vary(0, data.xSpread), vary(0, data.ySpread)}),
                            .velocity = heading * vary(data.speed, data.speedSpread),
                            .life = vary(data.life, data.lifeSpread),
                            .scale = vary(1, data.sizeSpread),
                            .rotation = vary(0, data.rotationSpread),
                            .spin = vary(0, data.spinSpread)};
    // A spread wider than the life can give zero or less, as a life of 1 with a spread of 2 ranges
    // from -1 to 3. Such a particle is skipped but still counts as emitted, and `draw` can divide
    // by the life.
    if (particle.life > 0) m_particles.push_back(particle);
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
    const ParticleData& data = *m_data;
    // For a trail the inverse cancels the present transforms of node and parent, so particles
    // already out do not follow them.
    const Transform field = state.transform * toField().inverse();
    const Rect shape{-m_texture->size().centre(), m_texture->size()};
    for (const Particle& particle : m_particles) {
        const auto now = [&](float start, float end) { return std::lerp(start, end, particle.age / particle.life); };
        // Sizes are widths: a size of 32 on a picture 64 wide gives a scale of 0.5, and the height
        // keeps its proportion.
        const float scale = now(data.startSize, data.endSize) * particle.scale / shape.size.width;
        const Color tint = color().scaled(now(data.startRed, data.endRed), now(data.startGreen, data.endGreen),
                                          now(data.startBlue, data.endBlue), now(data.startAlpha, data.endAlpha));
        DrawState placed = state;
        placed.transform = field * Transform::of(particle.position, particle.rotation, {scale, scale});
        renderer.drawImage(placed, *m_texture, m_texture->whole(), shape,
                           {.color = tint, .additive = data.additive, .grey = m_grey});
    }
}

}  // namespace engine
