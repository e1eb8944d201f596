/*
 * Turns the command line into an AppOptions value, leaving the defaults in place for options that
 * were not given, and supplies the help text and the camera choice that go with it.
 * ParseAppOptions walks the arguments once, hands numbers to ParseCount and ParseSize, and stops
 * at the first bad argument by returning a one-line error in the result. A later repeat of an
 * option overwrites the earlier value. CameraFor is asked after the window has been tried, since
 * its answer depends on that.
 */
#include "AppOptions.h"

#include <charconv>

namespace {

// Reads a whole decimal number of 0 or more. from_chars takes no leading space or plus sign and
// reports overflow through ec, and ptr has to reach the end, so "12x" fails after its 12. A minus
// sign does parse, which is why out >= 0 is tested last; out may then hold the negative number, so
// use it only when the result is true.
bool ParseCount(const std::string& text, long long& out) {
    if (text.empty()) {
        return false;
    }
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= 0;
}

// Splits at the first lower-case x: "1280x720" gives 1280 and 720, while "1280x720x2" fails
// because its second part, "720x2", is not a number. w and h are written only when both sides
// pass, so a bad size leaves them as they were.
bool ParseSize(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    long long a = 0;
    long long b = 0;
    if (!ParseCount(text.substr(0, x), a) || !ParseCount(text.substr(x + 1), b)) {
        return false;
    }
    constexpr long long kMaxSide = 16384;
    // The bounds are checked in long long, before the casts below, so neither side can lose digits
    // in an int. A side of 0 passes ParseCount and is turned away here.
    if (a < 1 || b < 1 || a > kMaxSide || b > kMaxSide) {
        return false;
    }
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

}  // namespace

AppOptionsResult ParseAppOptions(const std::vector<std::string>& args) {
    AppOptionsResult result;
    AppOptions& o = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Options that take a value accept "--name value" and "--name=value".
        std::string name = arg;
        std::optional<std::string> value;
        // rfind at position 0 is a starts-with test. The first equals sign splits, so "--data=a=b"
        // gives the value "a=b", and "--data=" gives a value that is present but empty.
        if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        // Prefers the value after the equals sign; else it moves i on, so that the loop does not
        // read the value as the next option. The next argument is taken even when it starts with
        // dashes.
        auto take = [&]() -> std::optional<std::string> {
            if (value) {
                return value;
            }
            if (i + 1 < args.size()) {
                return args[++i];
            }
            return std::nullopt;
        };
        auto fail = [&](const std::string& message) {
            result.error = message;
            return result;
        };
        const bool takesValue = name == "--frames" || name == "--data" ||
                                name == "--storage-root" || name == "--sensor" ||
                                name == "--camera" || name == "--size" || name == "--scene" ||
                                name == "--capture";
        if (!takesValue && value) {
            return fail("option " + name + " takes no value");
        }
        if (name == "--headless") {
            o.headless = true;
        } else if (name == "--fullscreen") {
            o.fullscreen = true;
        } else if (name == "--help" || name == "-h") {
            // Parsing goes on after --help, so a bad argument later in the line still ends in an
            // error.
            o.help = true;
        } else if (takesValue) {
            const auto v = take();
            if (!v) {
                return fail("option " + name + " needs a value");
            }
            if (name == "--frames") {
                long long n = 0;
                if (!ParseCount(*v, n)) {
                    return fail("--frames needs a whole number of frames, not '" + *v + "'");
                }
                // 0 is accepted and differs from unset: 0 runs no frames, unset sets no limit.
                o.frames = n;
            } else if (name == "--data") {
                if (v->empty()) {
                    return fail("--data needs a folder");
                }
                o.dataFolder = *v;
            } else if (name == "--storage-root") {
                if (v->empty()) {
                    return fail("--storage-root needs a folder");
                }
                o.storageRoot = *v;
            } else if (name == "--sensor") {
                if (*v == "sim") {
                    o.sensor = SensorBackend::Sim;
                } else if (*v == "bluez") {
                    o.sensor = SensorBackend::Bluez;
                } else {
                    return fail("--sensor must be sim or bluez, not '" + *v + "'");
                }
            } else if (name == "--camera") {
                if (*v == "v4l2") {
                    o.camera = CameraBackendKind::V4l2;
                } else if (*v == "synthetic") {
                    o.camera = CameraBackendKind::Synthetic;
                } else if (*v == "none") {
                    o.camera = CameraBackendKind::None;
                } else {
                    return fail("--camera must be v4l2, synthetic or none, not '" + *v + "'");
                }
            } else if (name == "--scene") {
                if (v->empty()) {
                    return fail("--scene needs a scene name");
                }
                o.scene = *v;
            } else if (name == "--capture") {
                if (v->empty()) {
                    return fail("--capture needs a file");
                }
                o.capturePath = *v;
            } else if (name == "--size") {
                if (!ParseSize(*v, o.width, o.height)) {
                    return fail("--size needs WIDTHxHEIGHT in pixels, not '" + *v + "'");
                }
            }
        } else {
            return fail("unknown option '" + arg + "' (see --help)");
        }
    }
    return result;
}

const char* ProgramName(_GolfLib::_COMPILE_VERSION edition) {
    return edition == _GolfLib::_COMPILE_VERSION::FORMAL ? "tovarix" : "tovarix-dev";
}

std::string AppUsage(_GolfLib::_COMPILE_VERSION edition) {
    const bool formal = edition == _GolfLib::_COMPILE_VERSION::FORMAL;
    return std::string("usage: ") + ProgramName(edition) + " [options]\n" +
           (formal ? "the player's edition of the game\n"
                   : "the developer edition (KEYBOARD): debug log, developer overlay (F9, F10)\n"
                     "and keyboard shots; the same game and options as tovarix\n") +
           "options:\n"
           "  --headless            run without a window, drawing or sound\n"
           "  --frames N            run N frames, then exit\n"
           "  --data DIR            app data folder (default $XDG_DATA_HOME/tovarix)\n"
           "  --storage-root DIR    folder that removable-storage paths are resolved under\n"
           "  --sensor sim|bluez    simulated sensors or the Bluetooth adapter\n"
           "  --camera v4l2|synthetic|none\n"
           "                        the machine's cameras (default with a window), a drawn\n"
           "                        camera (default headless) or none\n"
           "  --fullscreen          full-screen window\n"
           "  --size WxH            window size in pixels (default 1280x720)\n"
           "  --help                this text\n"
           "developer options:\n"
           "  --scene NAME          start in the scene NAME instead of the first scene\n"
           "  --capture FILE        with a window, save the last frame of a --frames run (the\n"
           "                        first frame without --frames) as a PNG file\n";
}

// windowOpen tells whether the window really opened, not whether --headless was given, so a run
// whose window failed also falls back to the synthetic camera.
CameraBackendKind CameraFor(const AppOptions& options, bool windowOpen) {
    if (options.camera) {
        return *options.camera;
    }
    return windowOpen ? CameraBackendKind::V4l2 : CameraBackendKind::Synthetic;
}
