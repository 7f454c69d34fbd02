/*
 * Loads a picture by its url and shows it when it is ready. A known texture is shown at once;
 * otherwise stored bytes are decoded, or downloaded, stored and then decoded. While the core
 * works, the sprite holds a reference to itself, which the final answer lets go.
 */
#include "Module/Component/NetSprite.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"

namespace game {
namespace {

/// The sprites that hold themselves until the core answers them.
std::vector<NetSprite*> g_loading;

}  // namespace

engine::Ref<NetSprite> NetSprite::Create(const std::string& url) {
    engine::Ref<NetSprite> sprite = new NetSprite(url);
    // The reference above comes first, so a hold let go during initialize is not the last one.
    sprite->initialize();
    return sprite;
}

void NetSprite::initialize() {
    if (engine::Texture* known = engine::textures().find(m_url)) return Show(known);
    // The core is given a plain pointer to this sprite, so the hold must be in place before any
    // request.
    Hold();
    if (g_ldb->GetPngDataCache(m_url.c_str(), m_bytes)) return Decode();
    Download();
}

void NetSprite::SetSize(engine::Size size) {
    m_wantedSize = size;
    FitWantedSize();
}

void NetSprite::Download() {
    g_core->GetHttpRequest(tcore::eHttpData_Picture, 0, m_url.c_str(), this)->DoRequest();
}

void NetSprite::OnResponse(int, const void* data, int length, const tcore::IContext&) {
    const int bodyLength = length - 1;  // the core appends a zero byte
    // A length of 1 is only the zero byte: the sprite stops waiting and stays without a picture.
    if (bodyLength <= 0) return LetGo();
    g_ldb->CachePngData(m_url.c_str(), data, bodyLength);
    const auto* body = static_cast<const unsigned char*>(data);
    // The decoder reads from m_bytes after this call returns, so the body is copied.
    m_bytes.assign(body, body + bodyLength);
    Decode();
}

void NetSprite::OnError(int, int, const tcore::IContext&) {
    Download();
}

void NetSprite::Decode() {
    g_core->AsyncLoadImage(m_bytes.data(), static_cast<int>(m_bytes.size()), this);
}

void NetSprite::OnImageLoaded(bool success, engine::Image* image) {
    if (success) Show(engine::textures().add(m_url, std::move(*image)));
    m_bytes = DataCache();
    LetGo();
}

void NetSprite::Hold() {
    m_loadingHold = this;
    g_loading.push_back(this);
}

void NetSprite::LetGo() {
    // Must come before the hold is dropped, which may destroy the sprite.
    std::erase(g_loading, this);
    m_loadingHold = nullptr;  // may be the last hold
}

void NetSprite::ForgetLoading() {
    for (NetSprite* sprite : std::exchange(g_loading, {})) sprite->m_loadingHold = nullptr;
}

void NetSprite::Show(engine::Texture* texture) {
    setTexture(texture);
    FitWantedSize();
}

void NetSprite::FitWantedSize() {
    // Size and picture may come in either order, so both paths end here and the first one does
    // nothing.
    if (m_wantedSize == engine::Size() || size().width <= 0 || size().height <= 0) return;
    setScale({m_wantedSize.width / size().width, m_wantedSize.height / size().height});
}

}  // namespace game
