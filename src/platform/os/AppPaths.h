#pragma once

#include <string>
#include <string_view>

// The folders the app keeps its files in. Set once at start-up from the command line (--data,
// --storage-root) and read from any thread afterwards; every read returns a copy.
//
// - Data folder: the device's persistent data folder. $XDG_DATA_HOME/tovarix when XDG_DATA_HOME
//   is an absolute path, else $HOME/.local/share/tovarix (the home folder of the user database
//   when HOME is unset). SetDataFolder overrides it.
// - System backup folder: "tovarix-backup" beside the data folder (same parent), so a user who
//   clears the data folder keeps the backup copies, as the device keeps them outside the app.
// - Storage root: the folder that stands for the device's file-system root when resolving
//   removable-storage paths ("/storage/sdcard1/...", "/storage/usbdisk1/..."); "/" by default.
//
// - Assets folder: the packaged resources (clips, sprites) looked up by resource path;
//   <repository>/content/assets by default.
//
// Folders are kept absolute and lexically normalised, without a trailing slash ("/" stays "/").
class AppPaths {
  public:
    static std::string DataFolder();
    // An empty text returns to the default; a relative folder is taken from the working folder.
    static void SetDataFolder(std::string_view folder);

    static std::string SystemBackupFolder();

    static std::string StorageRoot();
    // An empty text returns to "/".
    static void SetStorageRoot(std::string_view folder);

    // Maps a device path under "/storage" to the same path under the storage root: with the
    // root "/tmp/x", "/storage/sdcard1/a" gives "/tmp/x/storage/sdcard1/a". The path is
    // normalised lexically ("." and empty components dropped, ".." applied); a ".." that would
    // leave "/storage" is refused with an empty result. A trailing slash is kept. Paths that
    // are not "/storage" or below it (relative ones included) are returned unchanged.
    static std::string ResolveStorage(std::string_view devicePath);

    // The game's content folder: next to the program first (an installed layout,
    // <bin>/assets or <prefix>/share/tovarix/assets), then the source tree it was built from.
    static std::string AssetsFolder();
    // The first of those places that exists for a program in `programFolder`, else empty.
    static std::string FindAssetsFolder(std::string_view programFolder);
    // An empty text returns to the default.
    static void SetAssetsFolder(std::string_view folder);

    // Back to the defaults (tests).
    static void Reset();
};
