#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class PendingImage;
class Workers;

/// The textures by file name or by any other key. Main thread only.
class TextureCache {
public:
    TextureCache();
    ~TextureCache();

    /// The texture of a picture file found through the search paths. Null, after one line in the log, when the file
    /// is missing or broken. A PNG is decoded once it is about to be drawn (`Texture::decodeSoon`) or when it is
    /// first drawn, so that pictures kept for later take no room until then; one whose compressed rows turn out to be
    /// broken draws as nothing, after its line in the log.
    Texture* load(const std::string& file);
    /// Decodes on a worker thread. `done` runs on the main thread, never inside this call, with null for a bad file.
    void loadAsync(const std::string& file, std::function<void(Texture*)> done = {});
    /// Has a worker thread decode the pixels, which whoever needs them first takes.
    void decodeAside(std::shared_ptr<PendingImage> pending);
    /// Has the worker threads decode the large pictures that the first screens showed in the last run, so that they
    /// are under way while the program launches. `load` takes one over only if its file holds the same bytes now.
    void decodeEarlyPictures();
    /// Gives the driver those decoded early, as soon as they are and a window is open: the program still waits for
    /// its first screens then, which would otherwise give the driver their largest pictures in their first frame.
    void uploadEarlyPictures();
    /// Keeps the files of these pictures for the next run, and lets go of those decoded early and not taken.
    void keepEarlyPictures(std::vector<std::string> paths);
    /// Keeps an image under a key, in place of what was there.
    Texture* add(const std::string& key, Image image);
    /// Null when nothing is kept under the key or file name.
    Texture* find(const std::string& key) const;
    /// Forgets all, so that files are read anew. Who holds a texture keeps it.
    void clear() { m_textures.clear(); }
    /// Also lets the decodes posted so far finish and ends the decoding threads; the next decode starts them again.
    void reset();

private:
    struct EarlyPicture {
        std::string path;
        std::string bytes;
        int width = 0;
        int height = 0;
        std::shared_ptr<PendingImage> pending;
        /// Once it is in the driver.
        Ref<Texture> texture = {};
    };

    std::unordered_map<std::string, Ref<Texture>> m_textures;
    /// One thread, so that asynchronous loads end in the order asked.
    std::unique_ptr<Workers> m_decoder;
    std::unique_ptr<Workers> m_pictureWorkers;
    std::vector<EarlyPicture> m_early;
    std::vector<std::string> m_earlyPaths;
};

TextureCache& textures();

}  // namespace engine
