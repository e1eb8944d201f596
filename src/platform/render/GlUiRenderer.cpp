/*
 * Draws lists of 16-bit indexed triangles in pixel coordinates, each command with its own clip
 * rectangle and texture. Init builds the shader program and records the vertex layout once. Per
 * frame, Begin sets the GL state and binds the vertex array and buffers, Draw uploads one list and
 * issues its commands, and End releases the vertex array. Draw relies on the bindings Begin made,
 * so other GL code must not change them in between.
 */
#include "platform/render/GlUiRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace {

// The attribute locations must match the indices Init enables.
const char* const kVertex = R"(#version 330 core
layout(location = 0) in vec2 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_proj;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_proj * vec4(a_pos, 0.0, 1.0);
}
)";

const char* const kFragment = R"(#version 330 core
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_tex;
out vec4 o_color;
void main() {
    o_color = v_color * texture(u_tex, v_uv);
}
)";

}  // namespace

// One test covers all three objects, since Init generates them together. Deleting them needs the
// context to be current.
GlUiRenderer::~GlUiRenderer() {
    if (vao_ != 0) {
        glDeleteVertexArrays(1, &vao_);
        glDeleteBuffers(1, &vbo_);
        glDeleteBuffers(1, &ebo_);
    }
}

bool GlUiRenderer::Init() {
    // Building first means a failure leaves vao_ at 0, so the destructor has nothing to delete.
    if (!program_.Build("ui", kVertex, kFragment)) {
        return false;
    }
    projLocation_ = program_.Uniform("u_proj");
    texLocation_ = program_.Uniform("u_tex");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    constexpr GLsizei stride = sizeof(GlUiVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(GlUiVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(GlUiVertex, u)));
    glEnableVertexAttribArray(2);
    // Normalised bytes: 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(GlUiVertex, rgba)));
    glBindVertexArray(0);
    return true;
}

void GlUiRenderer::Begin(int width, int height) {
    // Stored before the check, so that after a refused size Draw returns early as well.
    width_ = width;
    height_ = height;
    drawCalls_ = 0;
    if (!program_.valid() || width < 1 || height < 1) {
        return;
    }
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Alpha uses a source factor of one so that coverage accumulates: 0.5 over 0.5 gives 0.75,
    // where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    program_.Use();
    // Pixels, top-left origin, to clip space.
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // Column by column: x becomes 2x/w - 1 and y becomes 1 - 2y/h. On 800 x 600, pixel (400, 150)
    // lands at (0, 0.5).
    const std::array<float, 16> proj{2.0f / w, 0.0f, 0.0f,  0.0f, 0.0f,  -2.0f / h, 0.0f, 0.0f,
                                     0.0f,     0.0f, -1.0f, 0.0f, -1.0f, 1.0f,      0.0f, 1.0f};
    glUniformMatrix4fv(projLocation_, 1, GL_FALSE, proj.data());
    glUniform1i(texLocation_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    // The vertex array does not remember this binding, and the upload in Draw needs it.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
}

void GlUiRenderer::Draw(const void* vertices, std::size_t vertexBytes,
                        std::span<const std::uint16_t> indices,
                        std::span<const GlUiCommand> commands) {
    if (!program_.valid() || width_ < 1 || height_ < 1 || vertexBytes == 0 || indices.empty()) {
        return;
    }
    // Each list replaces the buffer contents, so command offsets count from the start of the
    // current list.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexBytes), vertices, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)), indices.data(),
                 GL_STREAM_DRAW);
    for (const GlUiCommand& c : commands) {
        if (c.indexCount == 0 ||
            static_cast<std::size_t>(c.firstIndex) + c.indexCount > indices.size()) {
            continue;
        }
        const float x0 = std::max(c.clipX0, 0.0f);
        const float y0 = std::max(c.clipY0, 0.0f);
        const float x1 = std::min(c.clipX1, static_cast<float>(width_));
        const float y1 = std::min(c.clipY1, static_cast<float>(height_));
        // Skips empty or inverted rectangles; glScissor rejects negative sizes.
        if (x1 <= x0 || y1 <= y0) {
            continue;
        }
        // Scissor boxes count from the bottom left.
        const auto sx = static_cast<GLint>(std::floor(x0));
        // Rounds outwards to whole pixels. With height 600 and y from 10.5 to 20.5, the box starts
        // at 579 and is 11 high, covering 579.5 to 589.5.
        const auto sy = static_cast<GLint>(std::floor(static_cast<float>(height_) - y1));
        const auto sw = static_cast<GLsizei>(std::ceil(x1) - std::floor(x0));
        const auto sh = static_cast<GLsizei>(std::ceil(y1) - std::floor(y0));
        glScissor(sx, sy, sw, sh);
        glBindTexture(GL_TEXTURE_2D, c.texture);
        // The start is a byte offset, so firstIndex 6 becomes 12. The base vertex is added after
        // the 16-bit index is read, so a list can hold more than 65536 vertices.
        glDrawElementsBaseVertex(
            GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_SHORT,
            reinterpret_cast<const void*>(static_cast<std::size_t>(c.firstIndex) *
                                          sizeof(std::uint16_t)),
            static_cast<GLint>(c.vertexOffset));
        ++drawCalls_;
    }
}

// Depth testing and face culling stay off, so a following 3D pass must enable what it needs.
void GlUiRenderer::End() {
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}
