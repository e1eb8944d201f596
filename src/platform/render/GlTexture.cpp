/*
 * Owns one OpenGL texture name and keeps its size and mipmap state beside it. Upload creates the
 * name on first use, fills level 0, builds mipmaps if asked and ends in SetSampling, which can
 * also be called alone later. A name of 0 means nothing is uploaded, and Reset returns the object
 * to that state. Upload and SetSampling leave this texture bound to GL_TEXTURE_2D on the active
 * unit.
 */
#include "platform/render/GlTexture.h"

#include <epoxy/gl.h>

#include <utility>

namespace {

GLint WrapOf(TextureWrapMode wrap) {
    switch (wrap) {
        case TextureWrapMode::Repeat:
            return GL_REPEAT;
        case TextureWrapMode::Clamp:
            return GL_CLAMP_TO_EDGE;
        case TextureWrapMode::Mirror:
            return GL_MIRRORED_REPEAT;
        case TextureWrapMode::MirrorOnce:
            // No mirror-once mode in core 3.3: one mirrored copy, then the edge, is closest to
            // clamping.
            return GL_CLAMP_TO_EDGE;
    }
    return GL_REPEAT;
}

}  // namespace

GlTexture::~GlTexture() {
    Reset();
}

// The source is left with name 0, so its destructor deletes nothing and the texture has one owner.
GlTexture::GlTexture(GlTexture&& other) noexcept
    : texture_(std::exchange(other.texture_, 0)),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      mipmapped_(std::exchange(other.mipmapped_, false)) {}

GlTexture& GlTexture::operator=(GlTexture&& other) noexcept {
    if (this != &other) {
        // Frees the texture held so far before its name is overwritten; the self-assignment test
        // keeps this from deleting the very texture being moved.
        Reset();
        texture_ = std::exchange(other.texture_, 0);
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
        mipmapped_ = std::exchange(other.mipmapped_, false);
    }
    return *this;
}

void GlTexture::Reset() {
    if (texture_ != 0) {
        glDeleteTextures(1, &texture_);
        texture_ = 0;
    }
    width_ = 0;
    height_ = 0;
    mipmapped_ = false;
}

bool GlTexture::Upload(int width, int height, const unsigned char* rgba, FilterMode filter,
                       TextureWrapMode wrap) {
    if (width < 1 || height < 1 || rgba == nullptr) {
        return false;
    }
    if (texture_ == 0) {
        glGenTextures(1, &texture_);
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // Storage of the same size is refilled in place; another size needs new storage. After Reset
    // the recorded size is 0x0, which no accepted upload matches, so a new name always gets its
    // storage from glTexImage2D.
    if (width == width_ && height == height_) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    }
    width_ = width;
    height_ = height;
    // Must be set before SetSampling, which reads it to choose the minifying filter. The mipmaps
    // are rebuilt on each Trilinear upload because they derive from level 0.
    mipmapped_ = filter == FilterMode::Trilinear;
    if (mipmapped_) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    SetSampling(filter, wrap);
    return true;
}

bool GlTexture::Upload(const GlImage& image, FilterMode filter, TextureWrapMode wrap) {
    // Widening before multiplying keeps the expected byte count from overflowing int; a buffer
    // shorter than that would make OpenGL read past its end.
    if (image.empty() || image.rgba.size() != static_cast<std::size_t>(image.width) *
                                                  static_cast<std::size_t>(image.height) * 4) {
        return false;
    }
    return Upload(image.width, image.height, image.rgba.data(), filter, wrap);
}

void GlTexture::SetSampling(FilterMode filter, TextureWrapMode wrap) {
    if (texture_ == 0) {
        return;
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    const GLint mag = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLint min = mag;
    // A mipmap filter on a texture without its mipmap levels makes it incomplete, so Trilinear set
    // after a plain upload stays at GL_LINEAR until an upload builds them.
    if (filter == FilterMode::Trilinear && mipmapped_) {
        min = GL_LINEAR_MIPMAP_LINEAR;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapOf(wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapOf(wrap));
}
