#pragma once

#include <optional>

#include "platform/render/GlImage.h"

// Serves the game's screenshot requests (ScreenCapture) from the OpenGL framebuffer: after a
// frame is drawn and before it is shown, each pending request is written as a PNG file. A
// superSize above 1 repeats each pixel that many times each way (the frame is not drawn again
// at the larger size). A file that cannot be written is logged.
class GlScreenCapture {
  public:
    // Writes the pending requests from the current framebuffer of width x height; returns
    // how many files were written.
    static int Serve(int width, int height);
    // The current framebuffer's pixels, bottom row first; none for a size below 1.
    static std::optional<GlImage> ReadFramebuffer(int width, int height);
    // The image with each pixel repeated `factor` times along each axis (factor below 2: as is).
    static GlImage Enlarge(const GlImage& image, int factor);
};
