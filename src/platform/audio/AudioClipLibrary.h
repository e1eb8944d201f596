#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"

// Clips by resource path ("Sound/Language/English/Swing01"), as the game names them.
// Load looks first among the clips registered in code (generated tones, test clips), then for
// the file <assets root>/<path>.wav (16-bit PCM, mono or stereo); a clip loaded from a file
// is kept, so loading the same path again gives the same clip. A missing or unreadable clip
// gives null, and a source given null plays nothing.
//
// Files are read from AppPaths::AssetsFolder(). Registrations survive Engine::Reset(), like
// scene builders.
class AudioClipLibrary {
  public:
    // Registers (or replaces) a clip under `path`, which also becomes the clip's
    // resourcePath. False (nothing registered) for a bad path or a null clip.
    static bool Register(std::string_view path, std::shared_ptr<AudioClip> clip);
    static bool Unregister(std::string_view path);
    // Forgets every registered and loaded clip.
    static void Clear();

    // Null for a missing clip and for a path that is not a resource path (a path never leaves
    // the assets folder).
    static std::shared_ptr<AudioClip> Load(std::string_view path);
};
