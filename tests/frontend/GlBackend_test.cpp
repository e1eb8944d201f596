// The parts of the OpenGL backend and the window that need no display: image files, asset
// paths, capture enlarging, and the mapping of SDL's keys and buttons.

#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_mouse.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/input/Input.h"
#include "platform/os/AppPaths.h"
#include "platform/render/GlAssets.h"
#include "platform/render/GlImageFile.h"
#include "platform/render/GlScreenCapture.h"
#include "platform/render/SdlWindow.h"

namespace {

namespace fs = std::filesystem;

// Checks the backend's display-free helpers against small made-up inputs and tables of cases.
// Tests that touch the disk share a folder object which empties its directory on construction and
// deletes it on destruction; its name holds only the process id, so two such objects must not live
// at once in one process. A tiny sample image serves the file and enlarging tests, where the
// position of each pixel matters. The assets folder and the display variables belong to the whole
// process, so the tests changing them set them back or away before they end.
class TempFolder {
  public:
    TempFolder() : path_(fs::temp_directory_path() / ("tovarix_gl_" + std::to_string(getpid()))) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// A 3 x 2 image whose every pixel differs, so a flipped or mirrored copy shows.
GlImage Sample() {
    GlImage image(3, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            const std::size_t o = image.offset(x, y);
            // Red tells the column, green the row and blue both: pixel (2, 1) becomes 80, 100, 15.
            // The largest value is 100, so the casts lose nothing.
            image.rgba[o] = static_cast<std::uint8_t>(40 * x);
            image.rgba[o + 1] = static_cast<std::uint8_t>(100 * y);
            image.rgba[o + 2] = static_cast<std::uint8_t>(10 + x + 3 * y);
            image.rgba[o + 3] = 255;
        }
    }
    return image;
}

TEST(GlImageFile, PngRoundTripKeepsEveryPixelInPlace) {
    TempFolder dir;
    const GlImage image = Sample();
    ASSERT_TRUE(GlImageFile::WritePng(dir / "a.png", image));
    const auto back = GlImageFile::Read(dir / "a.png");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->rgba, image.rgba);
}

TEST(GlImageFile, BadFilesAndImagesAreRefused) {
    TempFolder dir;
    EXPECT_FALSE(GlImageFile::WritePng("", Sample()));
    // The writer is expected to fail when the parent folder is absent, not to create it.
    EXPECT_FALSE(GlImageFile::WritePng(dir / "no/such/folder/a.png", Sample()));
    EXPECT_FALSE(GlImageFile::WritePng(dir / "empty.png", GlImage()));
    GlImage shortImage = Sample();
    // A 3 x 2 image needs 3 * 2 * 4 = 24 bytes; with 23 left the size no longer matches the
    // dimensions, and writing must be refused before reading past the end.
    shortImage.rgba.pop_back();
    EXPECT_FALSE(GlImageFile::WritePng(dir / "short.png", shortImage));
    EXPECT_FALSE(GlImageFile::Read("").has_value());
    EXPECT_FALSE(GlImageFile::Read(dir / "missing.png").has_value());
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // next line reads it.
    std::ofstream(dir / "text.png") << "not an image";
    EXPECT_FALSE(GlImageFile::Read(dir / "text.png").has_value());
}

TEST(GlAssets, ResourcePathsStayUnderTheRootAndFindTheirFile) {
    TempFolder dir;
    fs::create_directories(dir.path() / "UI");
    ASSERT_TRUE(GlImageFile::WritePng(dir / "UI/Back.png", Sample()));
    // The file is called Given.jpg.png but is asked for as UI/Given.jpg, which shows that a name
    // already holding another extension still gets .png added.
    ASSERT_TRUE(GlImageFile::WritePng(dir / "UI/Given.jpg.png", Sample()));
    AppPaths::SetAssetsFolder(dir.path().string());
    // The refused paths are turned down for their form, not just because nothing is there:
    // UI/../UI/Back and UI//Back would both lead to the existing picture if the file system were
    // left to resolve them.
    const struct {
        const char* path;
        bool found;
    } cases[] = {
        {"UI/Back", true},
        {"UI/Back.png", true},
        {"UI/Given.jpg", true},
        {"UI/Missing", false},
        {"", false},
        {"/UI/Back", false},
        {"../UI/Back", false},
        {"UI/../UI/Back", false},
        {"UI//Back", false},
        {"UI/./Back", false},
        {"UI\\Back", false},
        {"UI/", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(GlAssets::FindImage(c.path).has_value(), c.found);
    }
    EXPECT_EQ(*GlAssets::FindImage("UI/Back"), dir / "UI/Back.png");
    // The setting is static and outlives the test, so it is moved off the temporary folder before
    // that folder is deleted.
    AppPaths::SetAssetsFolder("");
    EXPECT_NE(AppPaths::AssetsFolder(), dir.path().string());
}

TEST(GlScreenCapture, EnlargingRepeatsEachPixel) {
    const GlImage image = Sample();
    EXPECT_EQ(GlScreenCapture::Enlarge(image, 1).rgba, image.rgba);
    // A factor of 0 counts as 1 and gives the picture back unchanged instead of an empty one.
    EXPECT_EQ(GlScreenCapture::Enlarge(image, 0).rgba, image.rgba);
    const GlImage big = GlScreenCapture::Enlarge(image, 3);
    ASSERT_EQ(big.width, 9);
    ASSERT_EQ(big.height, 6);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 9; ++x) {
            for (int k = 0; k < 4; ++k) {
                // Integer division maps the enlarged pixel to its source: x = 0..2 give column 0,
                // 3..5 column 1 and 6..8 column 2. The assertion ends the test at the first
                // difference, where up to 9 * 6 * 4 = 216 failures could otherwise be printed.
                ASSERT_EQ(big.rgba[big.offset(x, y) + k],
                          image.rgba[image.offset(x / 3, y / 3) + k]);
            }
        }
    }
}

TEST(SdlWindow, KeysAndButtonsMapToTheEngineCodes) {
    // Letters, digits, function keys and keypad digits are tried at both ends of their ranges,
    // where an offset mistake would show. F13 lies just past the last mapped function key and must
    // give None, not a neighbouring code.
    const struct {
        int sdl;
        KeyCode key;
    } keys[] = {
        {SDLK_a, KeyCode::A},
        {SDLK_z, KeyCode::Z},
        {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},
        {SDLK_F1, KeyCode::F1},
        {SDLK_F12, KeyCode::F12},
        {SDLK_KP_0, KeyCode::Keypad0},
        {SDLK_KP_9, KeyCode::Keypad9},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_PAUSE, KeyCode::Pause},
        {SDLK_g, KeyCode::G},
        {SDLK_BACKQUOTE, KeyCode::BackQuote},
        {SDLK_F13, KeyCode::None},
        {SDLK_UNKNOWN, KeyCode::None},
        {SDLK_CAPSLOCK, KeyCode::None},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.sdl);
        EXPECT_EQ(SdlWindow::KeyFromSdl(k.sdl), k.key);
    }
    // Escape is the Android back key.
    EXPECT_EQ(SdlWindow::KeyFromSdl(SDLK_ESCAPE), Input::BackKey);
    // SDL numbers the buttons left 1, middle 2, right 3, while the engine has right as 1 and
    // middle as 2, so subtracting one would swap those two. Other numbers give -1.
    EXPECT_EQ(SdlWindow::MouseButtonFromSdl(SDL_BUTTON_LEFT), 0);
    EXPECT_EQ(SdlWindow::MouseButtonFromSdl(SDL_BUTTON_RIGHT), 1);
    EXPECT_EQ(SdlWindow::MouseButtonFromSdl(SDL_BUTTON_MIDDLE), 2);
    EXPECT_EQ(SdlWindow::MouseButtonFromSdl(SDL_BUTTON_X1), -1);
    EXPECT_EQ(SdlWindow::MouseButtonFromSdl(0), -1);
}

TEST(SdlWindow, ADisplayIsNamedByEitherVariable) {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // The values are copied because setenv and unsetenv may invalidate what getenv returned. The
    // old pointers are used later only to tell whether a variable was set at all.
    const std::string savedDisplay = display != nullptr ? display : "";
    const std::string savedWayland = wayland != nullptr ? wayland : "";
    const struct {
        const char* x11;
        const char* wl;
        bool named;
    } cases[] = {
        {nullptr, nullptr, false},
        {"", "", false},
        {":0", nullptr, true},
        {nullptr, "wayland-0", true},
    };
    // Each case sets or unsets both variables, so nothing carries over from the case before. A
    // variable that is set but empty must count the same as one that is absent.
    for (const auto& c : cases) {
        c.x11 != nullptr ? setenv("DISPLAY", c.x11, 1) : unsetenv("DISPLAY");
        c.wl != nullptr ? setenv("WAYLAND_DISPLAY", c.wl, 1) : unsetenv("WAYLAND_DISPLAY");
        EXPECT_EQ(SdlWindow::DisplayNamed(), c.named);
    }
    // A variable that was absent is removed again instead of being left empty, so later tests in
    // this process find the environment as it was.
    display != nullptr ? setenv("DISPLAY", savedDisplay.c_str(), 1) : unsetenv("DISPLAY");
    wayland != nullptr ? setenv("WAYLAND_DISPLAY", savedWayland.c_str(), 1)
                       : unsetenv("WAYLAND_DISPLAY");
}

}  // namespace
