/*
 * Enters each texture in the texture store as it is built and takes it out as it dies, counting
 * those alive.
 */
#include "engine/render/Texture.h"

#include "engine/render/TextureStore.h"

namespace engine {
namespace {

int g_liveTextures = 0;

}  // namespace

Texture::Texture(Image image, std::string file)
    : m_width(image.width()),
      m_height(image.height()),
      m_file(std::move(file)),
      m_pixels(std::move(image)),
      m_survey(m_pixels) {
    textureStore().enrol(*this);
    ++g_liveTextures;
}

Texture::Texture(int width, int height, std::string file, std::shared_ptr<PendingImage> pixels)
    : m_width(width), m_height(height), m_file(std::move(file)), m_pending(std::move(pixels)) {
    textureStore().enrol(*this);
    ++g_liveTextures;
}

Texture::~Texture() {
    --g_liveTextures;
    // Frees the driver's copy and gives up a pending decode, which needs the members still alive.
    textureStore().forget(*this);
}

void Texture::decodeSoon() {
    textureStore().decodeSoon(*this);
}

int Texture::liveCount() {
    return g_liveTextures;
}

}  // namespace engine
