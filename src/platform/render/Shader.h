#pragma once

#include <memory>
#include <string>
#include <string_view>

// A shader known by name. Headless, a shader is only its name: the backend maps names to its
// own programs and draws unknown ones with its default. Find gives the same shader for the
// same name, so materials can be compared and re-bound by name.
class Shader {
  public:
    explicit Shader(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    // The shader of that name; null for an empty name.
    static std::shared_ptr<Shader> Find(std::string_view name);

  private:
    std::string name_;
};
