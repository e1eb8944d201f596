/*
 * Tells OpenGL where each vertex attribute lies inside GlVertex, so shader inputs 0 to 3 read the
 * right bytes.
 */
#include "platform/render/GlVertex.h"

#include <epoxy/gl.h>

#include <cstddef>

// The vertex buffer must already be bound to GL_ARRAY_BUFFER, because each pointer call captures
// that binding.
void GlVertex::DescribeAttributes() {
    constexpr GLsizei stride = sizeof(GlVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(GlVertex, px)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(GlVertex, nx)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(GlVertex, u)));
    glEnableVertexAttribArray(3);
    // Normalised, so byte 255 reads as 1.0.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(GlVertex, r)));
}
