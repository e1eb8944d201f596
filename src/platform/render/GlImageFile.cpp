/*
 * Reads image files into a GlImage and writes one out as PNG through the stb libraries, turning
 * the row order round on the way. Read flips the rows in memory after decoding, while WritePng
 * leaves the image untouched and walks its rows backwards.
 */
#include "platform/render/GlImageFile.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <memory>

namespace {

// Swaps the row order in place: files list the top row first, GlImage the bottom one.
void FlipRows(std::uint8_t* rows, int width, int height) {
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::unique_ptr<std::uint8_t[]> spare(new std::uint8_t[stride]);
    // The two ends walk inwards and stop when they meet; with 5 rows, 0 and 4 then 1 and 3 are
    // swapped and the middle row stays.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::uint8_t* a = rows + stride * static_cast<std::size_t>(top);
        std::uint8_t* b = rows + stride * static_cast<std::size_t>(bottom);
        std::memcpy(spare.get(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, spare.get(), stride);
    }
}

}  // namespace

std::optional<GlImage> GlImageFile::Read(const std::string& path) {
    if (path.empty()) {
        return std::nullopt;
    }
    int w = 0;
    int h = 0;
    int channels = 0;
    // The last argument asks for 4 channels whatever the file holds, so the decoded size matches
    // the w * h * 4 bytes copied below.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(path.c_str(), &w, &h, &channels, 4),
                                                     stbi_image_free);
    if (pixels == nullptr || w < 1 || h < 1) {
        return std::nullopt;
    }
    GlImage image(w, h);
    std::memcpy(image.rgba.data(), pixels.get(), image.rgba.size());
    FlipRows(image.rgba.data(), w, h);
    return image;
}

bool GlImageFile::WritePng(const std::string& path, const GlImage& image) {
    if (path.empty() || image.empty() ||
        image.rgba.size() !=
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
        return false;
    }
    // A negative stride from the last row hands the rows over top first without a copy.
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    const std::uint8_t* lastRow =
        image.rgba.data() + stride * static_cast<std::size_t>(image.height - 1);
    return stbi_write_png(path.c_str(), image.width, image.height, 4, lastRow,
                          -static_cast<int>(stride)) != 0;
}
