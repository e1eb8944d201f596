#pragma once

#include <optional>
#include <string>

#include "platform/render/GlImage.h"

// Image files for the OpenGL backend: sprites and textures read from the assets (PNG, JPEG,
// BMP or TGA) and screen captures written as PNG. Works without a display.
class GlImageFile {
  public:
    // The image in a file as RGBA, bottom row first; none for a missing or unreadable file.
    static std::optional<GlImage> Read(const std::string& path);
    // Writes the image as a PNG file (the bottom row ends up last in the file, so the picture
    // is the right way up); false for an empty image or a file that cannot be written.
    static bool WritePng(const std::string& path, const GlImage& image);
};
