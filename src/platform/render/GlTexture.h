#pragma once

#include "platform/render/GlImage.h"
#include "platform/render/Texture2D.h"

// One OpenGL 2D texture, deleted with the object. Needs a current context.
class GlTexture {
  public:
    GlTexture() = default;
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    GlTexture(GlTexture&& other) noexcept;
    GlTexture& operator=(GlTexture&& other) noexcept;

    // Uploads RGBA bytes, bottom row first (texture coordinate t 0 at the bottom row), and sets
    // sampling: filter (Trilinear builds mipmaps) and wrap. False for an empty image or one whose
    // byte count does not match its size.
    bool Upload(int width, int height, const unsigned char* rgba, FilterMode filter,
                TextureWrapMode wrap);
    bool Upload(const GlImage& image, FilterMode filter, TextureWrapMode wrap);
    // Changes only the sampling of an uploaded texture.
    void SetSampling(FilterMode filter, TextureWrapMode wrap);

    unsigned id() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void Reset();

  private:
    unsigned texture_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool mipmapped_ = false;
};
