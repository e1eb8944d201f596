/*
 * Keeps image files by resource path: the first lookup reads the pixels into memory, and the
 * texture is uploaded only when a draw asks for its id.
 */
#include "platform/widgets/WidgetDrawerSprites.h"
#include "platform/os/AppPaths.h"

#include "platform/os/PlatformLog.h"
#include "platform/render/GlAssets.h"
#include "platform/render/GlImageFile.h"

WidgetDrawerSprites::Sprite* WidgetDrawerSprites::Get(std::string_view resourcePath) {
    if (const auto it = sprites_.find(resourcePath); it != sprites_.end()) {
        return it->second.get();
    }
    const auto file = GlAssets::FindImage(resourcePath);
    auto image = file ? GlImageFile::Read(*file) : std::nullopt;
    std::unique_ptr<Sprite> sprite;
    if (image) {
        sprite = std::make_unique<Sprite>();
        sprite->image = std::move(*image);
    } else {
        PlatformLog::Write("sprite '" + std::string(resourcePath) + "' has no image under " +
                           AppPaths::AssetsFolder() + "; drawn as a plain panel");
    }
    // Taken before the move below empties `sprite`; the object itself stays at the same heap
    // address until Clear.
    Sprite* raw = sprite.get();
    // A failed lookup is stored as null too, so the next call returns early without another file
    // search or log line.
    sprites_.emplace(std::string(resourcePath), std::move(sprite));
    return raw;
}

unsigned WidgetDrawerSprites::TextureOf(Sprite& sprite) {
    if (sprite.texture.id() == 0) {
        sprite.texture.Upload(sprite.image, FilterMode::Bilinear, TextureWrapMode::Clamp);
    }
    return sprite.texture.id();
}

int WidgetDrawerSprites::missingCount() const {
    int n = 0;
    for (const auto& [path, sprite] : sprites_) {
        n += sprite == nullptr ? 1 : 0;
    }
    return n;
}
