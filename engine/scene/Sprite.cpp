/*
 * Shows a region of a texture, takes the node's size from that region, and asks for the picture to
 * be decoded before the first draw needs it.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/TextureCache.h"

namespace engine {

Sprite::Sprite(Texture* texture) {
    setAnchor(kCentre);
    setTexture(texture);
}

Ref<Sprite> Sprite::load(const std::string& file) {
    Texture* const texture = textures().load(file);
    return texture ? make<Sprite>(texture) : nullptr;
}

void Sprite::setTexture(Texture* texture) {
    setTexture(texture, texture ? texture->whole() : Region{});
}

void Sprite::setTexture(Texture* texture, const Region& region) {
    // Before the node runs, onEnter makes this request instead.
    if (texture && isRunning()) texture->decodeSoon();
    m_texture = texture;
    m_region = region;
    setSize(region.size());
}

bool Sprite::setPicture(const std::string& file) {
    Texture* const texture = textures().load(file);
    if (texture) setTexture(texture);
    return texture != nullptr;
}

Ref<Node> Sprite::copy() const {
    return make<Sprite>(*this);
}

void Sprite::onEnter() {
    if (m_texture) m_texture->decodeSoon();
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (!m_texture) return;
    // The node's colour is fetched anew for each draw, while grey and additive stay in the paint
    // between draws.
    m_paint.color = color();
    renderer.drawImage(state, *m_texture, m_region, {{}, size()}, m_paint);
}

}  // namespace engine
