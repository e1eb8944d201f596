#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/GlImage.h"
#include "platform/render/GlTexture.h"

// The sprites the widget drawer draws, by resource path under the assets root (GlAssets): read
// once, uploaded to OpenGL on first draw. A path without an image file gives null, with one log
// line per path; the drawer then draws a plain panel.
class WidgetDrawerSprites {
  public:
    struct Sprite {
        GlImage image;
        GlTexture texture;  // empty until first drawn
    };

    // The sprite, or null when it has no file (or the path is bad).
    Sprite* Get(std::string_view resourcePath);
    // The OpenGL texture of a sprite, uploaded on first use (needs a context).
    static unsigned TextureOf(Sprite& sprite);
    void Clear() { sprites_.clear(); }
    int missingCount() const;

  private:
    // Null entries remember paths that have no file.
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;
};
