/*
 * Keeps one shared Shader per non-empty name, made on the first request and held by a static map
 * until the program ends.
 */
#include "platform/render/Shader.h"

#include <functional>
#include <map>

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    if (name.empty()) {
        return nullptr;
    }
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> known;
    auto it = known.find(name);
    if (it == known.end()) {
        it = known.emplace(std::string(name), std::make_shared<Shader>(std::string(name))).first;
    }
    return it->second;
}
