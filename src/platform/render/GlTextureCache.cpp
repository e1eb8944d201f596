/*
 * Gives each Texture2D an OpenGL texture, made on first request and brought up to date when the
 * source changes. Get looks the texture up by address, then creates, refills or resamples the
 * entry, and falls back to the shared white pixel when there is nothing to draw. Entries hold
 * their Texture2D only weakly, so the cache doesn't keep it alive; Sweep drops the entries whose
 * owner is gone. Calls that create or delete textures need the context current.
 */
#include "platform/render/GlTextureCache.h"
#include "platform/os/AppPaths.h"

#include "platform/os/PlatformLog.h"
#include "platform/render/GlAssets.h"
#include "platform/render/GlImageFile.h"

namespace {

// Color32 is four bytes in r, g, b, a order, so a pixel list is already RGBA bytes.
static_assert(sizeof(Color32) == 4);

}  // namespace

unsigned GlTextureCache::White() {
    if (white_.id() == 0) {
        const unsigned char pixel[4] = {255, 255, 255, 255};
        white_.Upload(1, 1, pixel, FilterMode::Point, TextureWrapMode::Repeat);
    }
    return white_.id();
}

unsigned GlTextureCache::Get(const std::shared_ptr<Texture2D>& texture) {
    if (texture == nullptr) {
        return White();
    }
    if (texture->width() == 0 && !texture->resourcePath().empty()) {
        // A texture named by path before one was registered there draws the registered one.
        const std::shared_ptr<Texture2D> registered =
            Texture2D::FindResource(texture->resourcePath());
        if (registered != nullptr && registered != texture && registered->width() > 0) {
            // Recurses at most once, since the registered texture has a width above 0 and skips
            // this branch. Both objects then share one entry and one upload.
            return Get(registered);
        }
    }
    const Texture2D* key = texture.get();
    auto it = entries_.find(key);
    // The address alone doesn't identify a texture, as memory can be reused after a free. An
    // expired owner locks to null, which differs from the live texture, so the stale entry is
    // dropped instead of showing the old picture.
    if (it != entries_.end() && it->second.owner.lock() != texture) {
        // Another texture now lives at the address of one that is gone.
        entries_.erase(it);
        it = entries_.end();
    }
    const bool fromFile = texture->width() == 0 && !texture->resourcePath().empty();
    if (it == entries_.end()) {
        Entry entry;
        entry.owner = texture;
        entry.fromFile = fromFile;
        entry.revision = texture->revision();
        if (fromFile) {
            const auto file = GlAssets::FindImage(texture->resourcePath());
            const auto image = file ? GlImageFile::Read(*file) : std::nullopt;
            if (image) {
                entry.gl.Upload(*image, texture->filterMode(), texture->wrapMode());
            } else if (missingLogged_.insert(texture->resourcePath()).second) {
                PlatformLog::Write("texture '" + texture->resourcePath() + "' has no image under " +
                                   AppPaths::AssetsFolder() + "; drawn plain");
            }
        } else if (texture->width() > 0) {
            entry.gl.Upload(texture->width(), texture->height(),
                            reinterpret_cast<const unsigned char*>(texture->pixels32().data()),
                            texture->filterMode(), texture->wrapMode());
        }
        entry.width = texture->width();
        entry.height = texture->height();
        entry.filter = texture->filterMode();
        entry.wrap = texture->wrapMode();
        // Stored even when no image was found: later calls find the entry with id 0 and return
        // white without searching for the file again.
        it = entries_.emplace(key, std::move(entry)).first;
    } else if (!it->second.fromFile &&
               (it->second.revision != texture->revision() ||
                it->second.width != texture->width() || it->second.height != texture->height())) {
        // Pixels or size changed since the last upload. If revision 3 is stored and the texture
        // now reports 4, its pixels are sent again and 4 is recorded, so the next call uploads
        // nothing.
        Entry& e = it->second;
        e.revision = texture->revision();
        e.width = texture->width();
        e.height = texture->height();
        e.filter = texture->filterMode();
        e.wrap = texture->wrapMode();
        if (texture->width() > 0) {
            e.gl.Upload(texture->width(), texture->height(),
                        reinterpret_cast<const unsigned char*>(texture->pixels32().data()),
                        texture->filterMode(), texture->wrapMode());
        } else {
            // A texture that has shrunk to nothing gives up its OpenGL texture, and the return
            // below then yields white.
            e.gl.Reset();
        }
    } else if (it->second.filter != texture->filterMode() ||
               it->second.wrap != texture->wrapMode()) {
        // Only filter or wrap differs, so the sampling parameters are changed without sending the
        // pixels again.
        it->second.filter = texture->filterMode();
        it->second.wrap = texture->wrapMode();
        it->second.gl.SetSampling(texture->filterMode(), texture->wrapMode());
    }
    return it->second.gl.id() != 0 ? it->second.gl.id() : White();
}

void GlTextureCache::Sweep() {
    // Erasing an entry also deletes its OpenGL texture. Until a sweep, textures of destroyed
    // owners keep their video memory.
    std::erase_if(entries_, [](const auto& kv) { return kv.second.owner.expired(); });
}

void GlTextureCache::Clear() {
    entries_.clear();
    // White is made anew by the next call that needs it, because its id is 0 again; the record of
    // logged paths is kept.
    white_.Reset();
}
