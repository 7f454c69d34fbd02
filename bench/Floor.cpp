/*
 * Sets SDL up, fills three textures and hands one frame-drawing lambda to `TimeFrames`, which
 * decides how often it runs. Each step of the setup leans on the one before, and SDL's own error
 * text is thrown when the window or `glFinish` cannot be had.
 */
#include "bench/Floor.h"

#include <SDL.h>

#include <stdexcept>

namespace bench {
namespace {

constexpr int kSprites = 600;
constexpr int kSpriteSide = 48;

// Alpha 0xC0 is 192 of 255, so every pixel has to be mixed with what lies beneath it.
SDL_Texture* BlendedTexture(SDL_Renderer* renderer, int width, int height) {
    constexpr Uint32 kTranslucentBlue = 0xC0F1C42E;
    const std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height, kTranslucentBlue);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * static_cast<int>(sizeof(Uint32)));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

Run MeasureFloor() {
    // These hints are read when SDL starts and makes the renderer, so they come first. The
    // override priority wins over an environment variable.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 ||
        SDL_CreateWindowAndRenderer(kScreenWidth, kScreenHeight, 0, &window, &renderer) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    if (!finish) throw std::runtime_error(SDL_GetError());
    SDL_Texture* const backdrops[] = {BlendedTexture(renderer, kScreenWidth, kScreenHeight),
                                      BlendedTexture(renderer, kScreenWidth, kScreenHeight)};
    SDL_Texture* const sprite = BlendedTexture(renderer, kSpriteSide, kSpriteSide);

    int frame = 0;
    const Run run = TimeFrames([&] {
        ++frame;
        SDL_RenderClear(renderer);
        for (SDL_Texture* backdrop : backdrops) SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
        for (int i = 0; i < kSprites; ++i) {
            // The remainder keeps a sprite wholly on the screen: sprite 20 in frame 1 lies at 2621
            // % 1872 = 749 and 1420 % 1032 = 388.
            const SDL_Rect place{(i * 131 + frame) % (kScreenWidth - kSpriteSide),
                                 i * 71 % (kScreenHeight - kSpriteSide), kSpriteSide, kSpriteSide};
            SDL_RenderCopy(renderer, sprite, nullptr, &place);
        }
        SDL_RenderPresent(renderer);
        // Without this the clock would stop while the GPU still had work queued.
        finish();
        return FrameCost{};
    });
    // This frees the renderer's textures too.
    SDL_DestroyRenderer(renderer);
    SDL_Quit();
    return run;
}

}  // namespace bench
