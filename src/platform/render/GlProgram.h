#pragma once

#include <string>
#include <string_view>

// A linked OpenGL shader program (vertex and fragment stage), deleted with the object. Needs a
// current OpenGL 3.3 context; a program that failed to build stays invalid and its compile log
// goes to the platform log once.
class GlProgram {
  public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; false (with one log line naming `label`) when either stage or the
    // link fails.
    bool Build(std::string_view label, const char* vertexSource, const char* fragmentSource);
    bool valid() const { return program_ != 0; }
    unsigned id() const { return program_; }
    void Use() const;
    // Location of a uniform, -1 when the program has none of that name (setting -1 is a no-op
    // in OpenGL, so callers need not test).
    int Uniform(const char* name) const;

  private:
    unsigned program_ = 0;
};
