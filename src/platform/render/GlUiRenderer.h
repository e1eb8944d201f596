#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/render/GlProgram.h"

// Draws 2D triangle lists over the whole screen with OpenGL: the widget and GUI layers. Vertices
// are in screen pixels with the origin at the top left, y down (the layout of GlUiVertex, which
// Dear ImGui's draw vertices share), colours straight (not premultiplied) alpha. Needs a
// current context.
struct GlUiVertex {
    float x = 0.0f;
    float y = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
    std::uint32_t rgba = 0xFFFFFFFFu;  // bytes r, g, b, a in memory order
};

// One draw of a list: its clip rectangle (pixels, top-left origin), texture and index range.
struct GlUiCommand {
    float clipX0 = 0.0f;
    float clipY0 = 0.0f;
    float clipX1 = 0.0f;
    float clipY1 = 0.0f;
    unsigned texture = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    std::uint32_t vertexOffset = 0;  // added to every index of the command
};

class GlUiRenderer {
  public:
    GlUiRenderer() = default;
    ~GlUiRenderer();
    GlUiRenderer(const GlUiRenderer&) = delete;
    GlUiRenderer& operator=(const GlUiRenderer&) = delete;

    bool Init();
    // Sets up blending and the pixel projection for a screen of width x height.
    void Begin(int width, int height);
    // One list: `vertexBytes` bytes of GlUiVertex-laid-out vertices, 16-bit indices, and the
    // commands that draw ranges of them.
    void Draw(const void* vertices, std::size_t vertexBytes, std::span<const std::uint16_t> indices,
              std::span<const GlUiCommand> commands);
    void End();

    int drawCalls() const { return drawCalls_; }

  private:
    GlProgram program_;
    int projLocation_ = -1;
    int texLocation_ = -1;
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    unsigned ebo_ = 0;
    int width_ = 0;
    int height_ = 0;
    int drawCalls_ = 0;
};
