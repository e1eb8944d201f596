#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/GolfCompile.h"

enum class SensorBackend { Sim, Bluez };
enum class CameraBackendKind { V4l2, Synthetic, None };

// Command-line options of tovarix.
struct AppOptions {
    bool headless = false;
    std::optional<long long> frames;          // run this many frames, then exit 0
    std::string dataFolder;                   // empty: the default app data folder
    std::string storageRoot;                  // empty: "/"
    std::optional<SensorBackend> sensor;      // unset: simulated unless an adapter answers
    std::optional<CameraBackendKind> camera;  // unset: see CameraFor
    bool fullscreen = false;
    int width = 1280;
    int height = 720;
    bool help = false;
    // Developer options.
    std::string scene;        // start in this scene; empty: the first scene
    std::string capturePath;  // PNG of the last frame of a --frames run (window only)
};

struct AppOptionsResult {
    AppOptions options;
    std::string error;  // one line; empty when the command line was good
};

// Parses argv[1..]; never exits.
AppOptionsResult ParseAppOptions(const std::vector<std::string>& args);

// The program's name and its --help text, which names the edition.
const char* ProgramName(_GolfLib::_COMPILE_VERSION edition);
std::string AppUsage(_GolfLib::_COMPILE_VERSION edition);

// The cameras a run uses: the one asked for, else the machine's (V4L2) with a window and the
// synthetic camera headless.
CameraBackendKind CameraFor(const AppOptions& options, bool windowOpen);
