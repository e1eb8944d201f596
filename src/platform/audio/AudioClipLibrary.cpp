/*
 * Resolves resource paths to shared clips through two process-wide maps, one filled by code and
 * one by files read from disk. A lookup tries the registered clips first, then the files already
 * decoded, and only then reads and decodes a WAV file and keeps the result. The path test comes
 * first, so a rejected path reaches neither the maps nor the disk.
 */
#include "platform/audio/AudioClipLibrary.h"

#include <filesystem>
#include <functional>
#include <map>

#include "platform/audio/WavDecoder.h"
#include "platform/os/AppPaths.h"
#include "platform/os/FileSystem.h"

namespace {

struct Library {
    // std::less<> lets find take a string_view without building a string.
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> registered;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> loaded;
};

// Built on first use, so registration also works during static initialisation.
Library& library() {
    static Library l;
    return l;
}

// Gives "Swing01" for "Sound/Language/English/Swing01", and the whole path when it has no slash.
std::string LastPart(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

bool AudioClipLibrary::Register(std::string_view path, std::shared_ptr<AudioClip> clip) {
    if (!FileSystem::IsResourcePath(path) || clip == nullptr) {
        return false;
    }
    // Has to come before the move below, which empties `clip`.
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

std::shared_ptr<AudioClip> AudioClipLibrary::Load(std::string_view path) {
    if (!FileSystem::IsResourcePath(path)) {
        return nullptr;
    }
    Library& lib = library();
    if (const auto it = lib.registered.find(path); it != lib.registered.end()) {
        return it->second;
    }
    // Loaded clips are kept by file, so a changed assets folder loads afresh.
    const std::string file = AppPaths::AssetsFolder() + "/" + std::string(path) + ".wav";
    if (const auto it = lib.loaded.find(file); it != lib.loaded.end()) {
        return it->second;
    }
    // Failures are not kept, so a missing file is looked for again on the next call.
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
    lib.loaded.emplace(file, clip);
    return clip;
}
