/*
 * Runs one SDL window with an OpenGL context and keeps it in step with Screen. PumpEvents and
 * Present do nothing until Open has succeeded. PumpEvents drains the SDL queue into InputFeed,
 * then ApplyScreenRequests compares Screen with the applied values to find changes the game made
 * and passes them to the window. ReadDrawableSize refreshes the pixel size and scale that pointer
 * positions and resizes are worked out from. Close undoes whatever Open got done, so Open's
 * failure paths use it too.
 */
#include "platform/render/SdlWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <thread>

#include "platform/input/InputFeed.h"
#include "platform/os/PlatformInfo.h"
#include "platform/os/PlatformLog.h"
#include "platform/os/Screen.h"
#include "platform/render/QualitySettings.h"

namespace {

bool Named(const char* variable) {
    const char* v = std::getenv(variable);
    return v != nullptr && v[0] != '\0';
}

}  // namespace

SdlWindow::~SdlWindow() {
    Close();
}

bool SdlWindow::DisplayNamed() {
    return Named("DISPLAY") || Named("WAYLAND_DISPLAY");
}

KeyCode SdlWindow::KeyFromSdl(int sdlKey) {
    // SDL letter codes are consecutive, so the offset from SDLK_a carries over: SDLK_c is 2 past
    // it and gives KeyCode::A + 2. This and the three ranges below need KeyCode to list the same
    // keys consecutively in the same order.
    if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sdlKey - SDLK_a));
    }
    if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sdlKey - SDLK_0));
    }
    if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sdlKey - SDLK_F1));
    }
    // SDL places keypad 0 after keypad 9, so this range starts at 1 and the switch handles 0 by
    // itself.
    if (sdlKey >= SDLK_KP_1 && sdlKey <= SDLK_KP_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (sdlKey - SDLK_KP_1));
    }
    switch (sdlKey) {
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_PAUSE:
            return KeyCode::Pause;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_KP_0:
            return KeyCode::Keypad0;
        case SDLK_KP_PERIOD:
            return KeyCode::KeypadPeriod;
        case SDLK_KP_DIVIDE:
            return KeyCode::KeypadDivide;
        case SDLK_KP_MULTIPLY:
            return KeyCode::KeypadMultiply;
        case SDLK_KP_MINUS:
            return KeyCode::KeypadMinus;
        case SDLK_KP_PLUS:
            return KeyCode::KeypadPlus;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_MINUS:
            return KeyCode::Minus;
        case SDLK_EQUALS:
            return KeyCode::Equals;
        case SDLK_COMMA:
            return KeyCode::Comma;
        case SDLK_PERIOD:
            return KeyCode::Period;
        case SDLK_SLASH:
            return KeyCode::Slash;
        case SDLK_SEMICOLON:
            return KeyCode::Semicolon;
        case SDLK_QUOTE:
            return KeyCode::Quote;
        case SDLK_LEFTBRACKET:
            return KeyCode::LeftBracket;
        case SDLK_RIGHTBRACKET:
            return KeyCode::RightBracket;
        case SDLK_BACKSLASH:
            return KeyCode::Backslash;
        case SDLK_BACKQUOTE:
            return KeyCode::BackQuote;
        default:
            return KeyCode::None;
    }
}

int SdlWindow::MouseButtonFromSdl(int sdlButton) {
    // SDL numbers the middle button 2 and the right one 3, while the engine wants right 1 and
    // middle 2, so plain subtraction would swap them.
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

bool SdlWindow::Open(const Def& def) {
    Close();
    // With only an X display named, X is the one to try (SDL_VIDEODRIVER still overrides).
    if (Named("DISPLAY") && !Named("WAYLAND_DISPLAY")) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_DEFAULT);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        PlatformLog::Write(std::string("window: no video: ") + SDL_GetError());
        return false;
    }
    // Set as soon as the subsystem has started, so that each later failure can call Close and have
    // the start matched by one SDL_QuitSubSystem.
    videoStarted_ = true;
    // Only a desktop display counts; SDL's off-screen and console drivers would open a window
    // nobody sees when the named display is not there.
    const std::string driver =
        SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    if (driver != "x11" && driver != "wayland") {
        PlatformLog::Write("window: no desktop display (SDL video driver '" + driver + "')");
        Close();
        return false;
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both calls.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // Anti-aliasing is chosen when the window is made.
    const int samples = QualitySettings::antiAliasing();
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (def.fullScreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window_ = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               def.width, def.height, flags);
    if (window_ == nullptr) {
        PlatformLog::Write(std::string("window: cannot open: ") + SDL_GetError());
        Close();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        PlatformLog::Write(std::string("window: no OpenGL 3.3 context: ") + SDL_GetError());
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    // Epoxy reports 10 * major + minor, so 3.3 is 33 and 3.2 is 32. It asks the current context,
    // hence SDL_GL_MakeCurrent first.
    if (epoxy_gl_version() < 33) {
        PlatformLog::Write("window: OpenGL " + std::to_string(epoxy_gl_version()) +
                           " is below 3.3");
        Close();
        return false;
    }
    // SDL returns 0 when it accepts the swap interval; otherwise vsync_ is false and Present paces
    // the frames by itself.
    vsync_ = SDL_GL_SetSwapInterval(1) == 0;
    SDL_DisplayMode mode;
    // SDL gives 0 for an unknown refresh rate; refreshRate_ then keeps the value it had.
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 &&
        mode.refresh_rate > 0) {
        refreshRate_ = mode.refresh_rate;
    }
    SDL_StartTextInput();
    // Screen takes the pixel size the window really got, not the one in def: 1280 x 720 units at 2
    // pixels per unit make it 2560 x 1440. The applied values are set to match, so
    // ApplyScreenRequests finds no size or mode change to make.
    ReadDrawableSize();
    appliedFullScreen_ = def.fullScreen;
    Screen::SetResolution(drawableWidth_, drawableHeight_, def.fullScreen);
    appliedWidth_ = drawableWidth_;
    appliedHeight_ = drawableHeight_;
    sleepApplied_ = false;
    ApplyScreenRequests();
    nextFrame_ = std::chrono::steady_clock::now();
    return true;
}

void SdlWindow::Close() {
    // Each step checks its own handle or flag and clears it, so this works on a half-opened window
    // and again from the destructor after an explicit Close. The context goes before its window,
    // and video shuts down last.
    if (context_ != nullptr) {
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
        context_ = nullptr;
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (videoStarted_) {
        SDL_EnableScreenSaver();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        videoStarted_ = false;
    }
    held_.reset();
}

void SdlWindow::ReadDrawableSize() {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    int pw = 0;
    int ph = 0;
    SDL_GetWindowSize(window_, &pw, &ph);
    // Raising 0 to 1 keeps the scale below above zero, which matters because ApplyScreenRequests
    // divides by it. 2560 pixels across 1280 units give a scale of 2, and the width's scale serves
    // both axes.
    drawableWidth_ = w > 0 ? w : 1;
    drawableHeight_ = h > 0 ? h : 1;
    pixelsPerPoint_ = pw > 0 ? static_cast<float>(drawableWidth_) / static_cast<float>(pw) : 1.0f;
}

void SdlWindow::ReleaseEverything() {
    // Keys held when the window loses the keyboard would otherwise stay held for ever.
    for (std::size_t i = 0; i < held_.size(); ++i) {
        if (held_[i]) {
            const auto key = static_cast<KeyCode>(i);
            // Mouse buttons sit in held_ beside the keys, but InputFeed takes them as numbers, so
            // Mouse1 turns back into button 1 here.
            if (key >= KeyCode::Mouse0 && key <= KeyCode::Mouse2) {
                InputFeed::MouseButton(static_cast<int>(key) - static_cast<int>(KeyCode::Mouse0),
                                       false);
            } else {
                InputFeed::KeyUp(key);
            }
        }
    }
    held_.reset();
}

void SdlWindow::PumpEvents() {
    if (window_ == nullptr) {
        return;
    }
    auto toScreen = [this](int x, int y) {
        // Window coordinates count from the top left; the engine's from the bottom left.
        const float px = static_cast<float>(x) * pixelsPerPoint_;
        const float py = static_cast<float>(y) * pixelsPerPoint_;
        // At 2 pixels per unit and a drawable height of 1440, y = 100 becomes 200 and then 1440 -
        // 200 = 1240.
        return Vector2{px, static_cast<float>(drawableHeight_) - py};
    };
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        switch (e.type) {
            case SDL_QUIT:
                PlatformInfo::RequestQuit(0);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const KeyCode key = KeyFromSdl(e.key.keysym.sym);
                if (key == KeyCode::None) {
                    break;
                }
                const bool down = e.type == SDL_KEYDOWN;
                held_[static_cast<std::size_t>(key)] = down;
                if (down) {
                    InputFeed::KeyDown(key);
                } else {
                    InputFeed::KeyUp(key);
                }
                break;
            }
            case SDL_TEXTINPUT:
                InputFeed::Text(e.text.text);
                break;
            case SDL_MOUSEMOTION:
                InputFeed::MouseMove(toScreen(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                const int button = MouseButtonFromSdl(e.button.button);
                if (button < 0) {
                    break;
                }
                const bool down = e.type == SDL_MOUSEBUTTONDOWN;
                // The move goes first so that the press or release is reported at this event's
                // position, not at that of the last motion.
                InputFeed::MouseMove(toScreen(e.button.x, e.button.y));
                InputFeed::MouseButton(button, down);
                held_[static_cast<std::size_t>(KeyCode::Mouse0) +
                      static_cast<std::size_t>(button)] = down;
                break;
            }
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    ReadDrawableSize();
                    const bool full =
                        (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
                    Screen::SetResolution(drawableWidth_, drawableHeight_, full);
                    // Noting these as applied keeps ApplyScreenRequests from taking the user's
                    // resize for one the game asked for.
                    appliedWidth_ = drawableWidth_;
                    appliedHeight_ = drawableHeight_;
                    appliedFullScreen_ = full;
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    ReleaseEverything();
                }
                break;
            default:
                break;
        }
    }
    ApplyScreenRequests();
}

void SdlWindow::ApplyScreenRequests() {
    const bool full = Screen::FullScreen();
    if (full != appliedFullScreen_) {
        SDL_SetWindowFullscreen(window_, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        appliedFullScreen_ = full;
    }
    // A size asked for in full screen is not sent to the window. Screen counts pixels and SDL
    // counts window units, so 1600 x 900 at 2 pixels per unit asks SDL for 800 x 450.
    if (!full && (Screen::Width() != appliedWidth_ || Screen::Height() != appliedHeight_)) {
        SDL_SetWindowSize(window_,
                          static_cast<int>(static_cast<float>(Screen::Width()) / pixelsPerPoint_),
                          static_cast<int>(static_cast<float>(Screen::Height()) / pixelsPerPoint_));
    }
    ReadDrawableSize();
    if (drawableWidth_ != Screen::Width() || drawableHeight_ != Screen::Height() ||
        full != Screen::FullScreen()) {
        // The window may not take every size asked for; Screen says what it got.
        Screen::SetResolution(drawableWidth_, drawableHeight_, full);
    }
    appliedWidth_ = drawableWidth_;
    appliedHeight_ = drawableHeight_;

    // A positive timeout leaves the dimming to the desktop; never-sleep and the system setting
    // (which on the console is to stay awake) keep the screen saver off.
    const int sleep = Screen::SleepTimeout();
    // sleepApplied_ forces the first pass after Open, when appliedSleep_ may already equal the
    // wanted value although SDL has not been told. After that SDL is called only when the timeout
    // changes.
    if (!sleepApplied_ || sleep != appliedSleep_) {
        if (sleep > 0) {
            SDL_EnableScreenSaver();
        } else {
            SDL_DisableScreenSaver();
        }
        appliedSleep_ = sleep;
        sleepApplied_ = true;
    }
}

void SdlWindow::Present() {
    if (window_ == nullptr) {
        return;
    }
    SDL_GL_SwapWindow(window_);
    const int target = Screen::TargetFrameRate();
    // No sleep when the target is not positive or when vsync already holds the rate. The margin of
    // 1 allows for display rates reported as whole numbers: at 59, a target of 60 or 58 is left to
    // vsync, while at 60 a target of 30 goes on to the sleep.
    if (target <= 0 || (vsync_ && target >= refreshRate_ - 1)) {
        return;
    }
    const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / target));
    const auto now = std::chrono::steady_clock::now();
    // Counting from the previous deadline, not from now, keeps small sleep errors from adding up.
    // At a target of 50 the period is 20 ms: 5 ms past the deadline there is no sleep and the next
    // deadline is 15 ms away, but more than 20 ms past it the count restarts.
    nextFrame_ += period;
    if (nextFrame_ < now - period) {
        nextFrame_ = now;  // far behind (a long frame): start counting again from now
    } else if (nextFrame_ > now) {
        std::this_thread::sleep_until(nextFrame_);
    }
}
