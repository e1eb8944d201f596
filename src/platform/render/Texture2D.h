#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Color32.h"

// How texture coordinates outside 0..1 are read.
enum class TextureWrapMode { Repeat, Clamp, Mirror, MirrorOnce };
// How texels are sampled between their centres.
enum class FilterMode { Point, Bilinear, Trilinear };

// An RGBA image of bytes, shared through std::shared_ptr. Pixel (0, 0) is the bottom-left one;
// x runs right, y up. Pixels change in memory at once and reach the backend at Apply().
class Texture2D {
  public:
    // A texture of width x height clear pixels; a size below 1 gives an empty 0 x 0 texture.
    Texture2D(int width, int height);
    static std::shared_ptr<Texture2D> Create(int width, int height);
    // The texture at a resource path: the one registered in memory under it when there is
    // one, else a texture that stands for the image file under the assets root (as the
    // backend finds it), whose pixels stay empty until the backend loads the file. Null for an
    // empty path.
    static std::shared_ptr<Texture2D> LoadFromResource(std::string_view path);

    // Textures made in code and registered under a resource path ("Hole/11000_01H/GreenMap").
    // Every lookup by path (LoadFromResource, the backend's file textures, sprites) finds a
    // registered texture before any file. Registering again replaces the earlier texture; a
    // null texture or an empty path registers nothing. The texture takes the path and its
    // last part as its name. Main thread only, as the rest of the engine.
    static void RegisterResource(std::string_view path, std::shared_ptr<Texture2D> texture);
    static void UnregisterResource(std::string_view path);
    // The texture registered under `path`, or null.
    static std::shared_ptr<Texture2D> FindResource(std::string_view path);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // Resource path it was loaded from; empty for a texture made in code.
    const std::string& resourcePath() const { return resourcePath_; }

    int width() const { return width_; }
    int height() const { return height_; }

    // Out-of-range pixels are ignored when set and read as clear (0, 0, 0, 0). Colours are
    // stored as bytes (Color32), so a read gives the colour rounded to 1/255.
    void SetPixel(int x, int y, const Color& c);
    Color GetPixel(int x, int y) const;
    void SetPixel32(int x, int y, const Color32& c);
    Color32 GetPixel32(int x, int y) const;
    // Every pixel, row by row from the bottom.
    const std::vector<Color32>& pixels32() const { return pixels_; }
    // Copies every pixel in, row by row from the bottom, into the storage the texture already
    // has (no allocation); false (nothing changed) unless there is one per pixel.
    bool SetPixels32(std::span<const Color32> pixels);
    // A new size with every pixel clear, keeping the object (and whoever shows it); a size
    // below 1 gives an empty 0 x 0 texture.
    void Reinitialize(int width, int height);
    // Paints every pixel with one colour.
    void Fill(const Color& c);

    // Marks the current pixels for upload; the backend re-uploads when the revision moves.
    void Apply() { ++revision_; }
    std::uint64_t revision() const { return revision_; }

    TextureWrapMode wrapMode() const { return wrapMode_; }
    void setWrapMode(TextureWrapMode m) { wrapMode_ = m; }
    FilterMode filterMode() const { return filterMode_; }
    void setFilterMode(FilterMode m) { filterMode_ = m; }

  private:
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    std::string name_;
    std::string resourcePath_;
    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> pixels_;
    std::uint64_t revision_ = 0;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
    FilterMode filterMode_ = FilterMode::Bilinear;
};
