#pragma once

#include <string>

#include "API/ICore.h"
#include "Module/Interface/IComponent.h"
#include "Module/Interface/ILDB.h"

namespace game {

/// Takes its picture from the texture cache, else from the picture cache, else from the web.
class NetSprite final : public INetSprite, public tcore::IHttpResponse, public tcore::IAsyncLoadImage {
public:
    static engine::Ref<NetSprite> Create(const std::string& url);

    void SetSize(engine::Size size) override;

    void OnResponse(int id, const void* data, int length, const tcore::IContext& context) override;
    void OnError(int id, int code, const tcore::IContext& context) override;
    void OnImageLoaded(bool success, engine::Image* image) override;

    /// Lets go of every sprite that still waits for its picture, as when the game is taken down, which answers none.
    static void ForgetLoading();

private:
    explicit NetSprite(std::string url) : m_url(std::move(url)) {}
    void initialize();
    void Download();
    void Decode();
    void Show(engine::Texture* texture);
    void FitWantedSize();
    void Hold();
    void LetGo();

    std::string m_url;
    DataCache m_bytes;  ///< what the decoder is reading
    engine::Size m_wantedSize;
    /// This very sprite, while the core may still answer it.
    engine::Ref<NetSprite> m_loadingHold;
};

}  // namespace game
