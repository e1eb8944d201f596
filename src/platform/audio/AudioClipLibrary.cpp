#include "platform/audio/AudioClipLibrary.h"

#include <filesystem>
#include <functional>
#include <map>

#include "platform/audio/WavDecoder.h"
#include "platform/os/FileSystem.h"

namespace {

struct Library {
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> registered;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> loaded;
    std::string root;  // empty: the default
};

Library& library() {
    static Library l;
    return l;
}

std::string DefaultRoot() {
    // This file sits at <repo>/src/platform/audio/.
    const std::filesystem::path here(__FILE__);
    if (!here.is_absolute()) {
        return "content/assets";
    }
    return (here.parent_path().parent_path().parent_path().parent_path() / "content" / "assets")
        .string();
}

bool GoodPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

std::string LastPart(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

bool AudioClipLibrary::Register(std::string_view path, std::shared_ptr<AudioClip> clip) {
    if (!GoodPath(path) || clip == nullptr) {
        return false;
    }
    clip->setResourcePath(std::string(path));
    library().registered.insert_or_assign(std::string(path), std::move(clip));
    return true;
}

bool AudioClipLibrary::Unregister(std::string_view path) {
    auto& reg = library().registered;
    const auto it = reg.find(path);
    if (it == reg.end()) {
        return false;
    }
    reg.erase(it);
    return true;
}

void AudioClipLibrary::Clear() {
    library().registered.clear();
    library().loaded.clear();
}

std::string AudioClipLibrary::AssetsRoot() {
    const std::string& root = library().root;
    return root.empty() ? DefaultRoot() : root;
}

void AudioClipLibrary::SetAssetsRoot(std::string_view folder) {
    library().root = std::string(folder);
    library().loaded.clear();
}

std::shared_ptr<AudioClip> AudioClipLibrary::Load(std::string_view path) {
    if (!GoodPath(path)) {
        return nullptr;
    }
    Library& lib = library();
    if (const auto it = lib.registered.find(path); it != lib.registered.end()) {
        return it->second;
    }
    if (const auto it = lib.loaded.find(path); it != lib.loaded.end()) {
        return it->second;
    }
    const std::string file = AssetsRoot() + "/" + std::string(path) + ".wav";
    const auto bytes = FileSystem::ReadAllText(file);
    if (!bytes) {
        return nullptr;
    }
    auto sound = WavDecoder::Decode(*bytes);
    if (!sound) {
        return nullptr;
    }
    auto clip = AudioClip::FromSamples(LastPart(path), std::move(sound->samples), sound->channels,
                                       sound->frequency);
    if (clip == nullptr) {
        return nullptr;
    }
    clip->setResourcePath(std::string(path));
    lib.loaded.emplace(std::string(path), clip);
    return clip;
}
