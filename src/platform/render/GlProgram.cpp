/*
 * Compiles a vertex and a fragment shader and links them into one program. Build works on local
 * ids and takes the result over only after a successful link, so a failed rebuild leaves the
 * earlier program in place. Whichever step fails first fills the error text that is logged.
 */
#include "platform/render/GlProgram.h"

#include <epoxy/gl.h>

#include <vector>

#include "platform/os/PlatformLog.h"

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The length counts the terminating null, so 1 means an empty log.
    if (length <= 1) {
        return {};
    }
    std::vector<char> text(static_cast<std::size_t>(length));
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return std::string(text.data());
}

GLuint Compile(GLenum stage, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (program_ != 0) {
        glDeleteProgram(program_);
    }
}

bool GlProgram::Build(std::string_view label, const char* vertexSource,
                      const char* fragmentSource) {
    std::string error;
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
    // Skipped after a vertex failure, so the error keeps the first message.
    const GLuint fs = vs != 0 ? Compile(GL_FRAGMENT_SHADER, fragmentSource, error) : 0;
    GLuint program = 0;
    if (vs != 0 && fs != 0) {
        program = glCreateProgram();
        glAttachShader(program, vs);
        glAttachShader(program, fs);
        glLinkProgram(program);
        GLint ok = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (ok != GL_TRUE) {
            error = InfoLog(program, true);
            glDeleteProgram(program);
            program = 0;
        }
    }
    // The linked program keeps its own code, so the shaders can go after success as well as
    // failure; 0 marks one that Compile already deleted or that was not made.
    if (vs != 0) {
        glDeleteShader(vs);
    }
    if (fs != 0) {
        glDeleteShader(fs);
    }
    if (program == 0) {
        PlatformLog::Write("OpenGL program '" + std::string(label) + "' failed: " + error);
        return false;
    }
    if (program_ != 0) {
        glDeleteProgram(program_);
    }
    program_ = program;
    return true;
}

void GlProgram::Use() const {
    glUseProgram(program_);
}

int GlProgram::Uniform(const char* name) const {
    // Locations belong to one linked program, so they must be asked for again after another Build.
    return program_ != 0 ? glGetUniformLocation(program_, name) : -1;
}
