/*
 * Holds a texture from the shared cache with its path, and draws it stretched, contained, sliced
 * or cut off at the right; without a texture it draws nothing.
 */
#include "engine/ui/Picture.h"

#include "engine/render/TextureCache.h"

namespace engine {
namespace {

Rect containedIn(Size box, Size picture) {
    // The smaller ratio fits both sides: a 100 by 100 picture in a 200 by 100 box gets scale 1 and
    // starts at x = 50.
    const float scale = std::min(box.width / picture.width, box.height / picture.height);
    const Size size{picture.width * scale, picture.height * scale};
    return {box.centre() - size.centre(), size};
}

}  // namespace

bool Picture::load(const std::string& path) {
    Texture* texture = path.empty() ? nullptr : textures().load(path);
    // Leaves before either member changes, so texture and path stay a pair.
    if (!texture && !path.empty()) return false;
    m_texture = texture;
    m_path = path;
    return true;
}

void Picture::decodeSoon() {
    if (m_texture) m_texture->decodeSoon();
}

Size Picture::naturalSize() const {
    return m_texture ? m_texture->size() : Size{};
}

void Picture::draw(Renderer& renderer, const DrawState& state, Size box, const Framing& framing,
                   const Paint& paint) const {
    if (!m_texture) return;
    const Rect target = framing.fit == Fit::Contain ? containedIn(box, naturalSize()) : Rect{{}, box};
    if (framing.slice == Insets{}) return renderer.drawImage(state, *m_texture, m_texture->whole(), target, paint);
    renderer.drawNineSlice(state, *m_texture, framing.slice, target, paint);
}

void Picture::drawLeftPart(Renderer& renderer, const DrawState& state, Size box, float share,
                           const Paint& paint) const {
    if (!m_texture) return;
    Region region = m_texture->whole();
    // Source and target shrink by the same share, so the visible part keeps its scale.
    region.width *= share;
    renderer.drawImage(state, *m_texture, region, {{}, {box.width * share, box.height}}, paint);
}

}  // namespace engine
