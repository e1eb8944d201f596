/*
 * Turns pending screenshot requests into PNG files from a single framebuffer read. Serve takes the
 * queue first, so a frame without requests costs no pixel transfer, then passes the same pixels
 * through Enlarge to the PNG writer for each request. A failed write is logged and the loop goes
 * on to the next request.
 */
#include "platform/render/GlScreenCapture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

#include "platform/os/PlatformLog.h"
#include "platform/render/GlImageFile.h"
#include "platform/render/ScreenCapture.h"

namespace {
// Keeps an enlarged capture within what a PNG writer and memory comfortably take.
constexpr int kMaxSide = 16384;
}  // namespace

std::optional<GlImage> GlScreenCapture::ReadFramebuffer(int width, int height) {
    if (width < 1 || height < 1) {
        return std::nullopt;
    }
    GlImage image(width, height);
    // Pack state belongs to the context, so values left by other code could pad or stretch the
    // rows; these two keep them tightly packed, as the image buffer expects.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // The screen is opaque; what the blending left in alpha is not part of the picture.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
        image.rgba[i] = 255;
    }
    return image;
}

GlImage GlScreenCapture::Enlarge(const GlImage& image, int factor) {
    // The longer side limits the factor: 4000x3000 at 8 gives 16384 / 4000 = 4, so 16000x12000.
    // The 1 avoids dividing by zero for an empty image.
    factor = std::min(factor, kMaxSide / std::max({image.width, image.height, 1}));
    if (factor < 2 || image.empty()) {
        return image;
    }
    GlImage out(image.width * factor, image.height * factor);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            // Integer division picks the source pixel: at factor 3, output columns 0 to 2 read
            // column 0 and 3 to 5 read column 1.
            std::memcpy(&out.rgba[out.offset(x, y)],
                        &image.rgba[image.offset(x / factor, y / factor)], 4);
        }
    }
    return out;
}

int GlScreenCapture::Serve(int width, int height) {
    std::vector<ScreenCapture::Request> requests = ScreenCapture::TakeRequests();
    if (requests.empty()) {
        return 0;
    }
    const std::optional<GlImage> frame = ReadFramebuffer(width, height);
    if (!frame) {
        return 0;
    }
    int written = 0;
    for (const ScreenCapture::Request& r : requests) {
        if (GlImageFile::WritePng(r.path, Enlarge(*frame, r.superSize))) {
            ++written;
        } else {
            PlatformLog::Write("screen capture: cannot write '" + r.path + "'");
        }
    }
    return written;
}
