// Starts tovarix in a window under Xvfb with Mesa's software OpenGL, renders the front-end
// fixture scene, captures the screen to a PNG and checks that each part of the scene shows in
// its place by sampling regions of the picture. Places come from the fixture itself, built
// headless in this process (camera projections, widget rectangles, font metrics), so the
// check needs no stored image. A second test opens the window in a run of this program under
// Xvfb and checks that its events reach the game's input.

#include <SDL2/SDL.h>
#include <ft2build.h>
#include <gtest/gtest.h>
#include FT_FREETYPE_H

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ContentRegistry.h"
#include "XvfbSelfRun.h"
#include "fixtures/FixtureScenes.h"
#include "fixtures/FrontendFixture.h"
#include "fixtures/VideoReplayFixture.h"
#include "platform/camera/SyntheticCamera.h"
#include "platform/core/Utf8.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/os/PlatformInfo.h"
#include "platform/os/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/GlImageFile.h"
#include "platform/render/SdlWindow.h"
#include "platform/widgets/FontAtlas.h"
#include "platform/widgets/RectTransform.h"
#include "support/Harness.h"
#include "support/TestFolder.h"
#include "ui/PopVideo1.h"

namespace {

namespace fs = std::filesystem;
namespace fx = FrontendFixture;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

struct Rgb {
    float r = 0.0f, g = 0.0f, b = 0.0f;  // 0..1
};

float Distance(const Rgb& a, const Rgb& b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) +
                     (a.b - b.b) * (a.b - b.b));
}

Rgb Of(const Color& c) {
    return {c.r, c.g, c.b};
}

// The captured screen, read with screen coordinates (pixels, origin bottom left).
class Shot {
  public:
    explicit Shot(GlImage image) : image_(std::move(image)) {}
    Rgb At(int x, int y) const {
        x = std::clamp(x, 0, image_.width - 1);
        y = std::clamp(y, 0, image_.height - 1);
        const std::size_t o = image_.offset(x, y);
        return {image_.rgba[o] / 255.0f, image_.rgba[o + 1] / 255.0f, image_.rgba[o + 2] / 255.0f};
    }
    // Mean over the (2r+1)^2 pixels around a point.
    Rgb Mean(Vector2 p, int r = 2) const {
        Rgb sum;
        int n = 0;
        for (int dy = -r; dy <= r; ++dy) {
            for (int dx = -r; dx <= r; ++dx) {
                const Rgb c = At(static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy);
                sum.r += c.r;
                sum.g += c.g;
                sum.b += c.b;
                ++n;
            }
        }
        return {sum.r / n, sum.g / n, sum.b / n};
    }
    int width() const { return image_.width; }
    int height() const { return image_.height; }

  private:
    GlImage image_;
};

using frontend_test::Quote;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

int CountOccurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos;
         at = text.find(part, at + part.size())) {
        ++n;
    }
    return n;
}

// A pixel at least half covered by `ink` over `ground`: on the blend between the two (other
// colours lie off it) and past its middle.
bool HalfCovered(const Rgb& p, const Rgb& ground, const Rgb& ink) {
    const Rgb d{ink.r - ground.r, ink.g - ground.g, ink.b - ground.b};
    const float len2 = d.r * d.r + d.g * d.g + d.b * d.b;
    const float a =
        ((p.r - ground.r) * d.r + (p.g - ground.g) * d.g + (p.b - ground.b) * d.b) / len2;
    const Rgb onBlend{ground.r + a * d.r, ground.g + a * d.g, ground.b + a * d.b};
    return a >= 0.5f && Distance(p, onBlend) < 0.08f;
}

// Pixels of a glyph run FreeType paints at least half covered, at the pixel size the drawer
// bakes: what the line's ink should add up to.
int ExpectedInk(FT_Face face, std::string_view text, int px) {
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px));
    int ink = 0;
    for (char32_t cp : Utf8::Decode(text)) {
        if (cp == U' ' || FT_Load_Char(face, cp, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
            continue;
        }
        const FT_Bitmap& bm = face->glyph->bitmap;
        for (unsigned y = 0; y < bm.rows; ++y) {
            for (unsigned x = 0; x < bm.width; ++x) {
                ink += bm.buffer[y * static_cast<unsigned>(bm.pitch) + x] >= 128 ? 1 : 0;
            }
        }
    }
    return ink;
}

class FrontendWindow : public ::testing::Test {
  protected:
    // Runs tovarix on a fixture scene under Xvfb for `frames` frames; the exit status.
    int RunTovarix(const std::string& scene = fx::kScene, int frames = 5,
                   const std::string& extra = {}) {
        // SDL's D-Bus use and Mesa leave a little memory at exit, which an address-sanitised
        // build would report as leaks of ours.
        const std::string cmd =
            "xvfb-run -a -s '-screen 0 1280x720x24' env "
            "ASAN_OPTIONS=detect_leaks=0 LIBGL_ALWAYS_SOFTWARE=1 " +
            Quote(TOVARIX_BINARY) + " --scene " + scene + " --frames " + std::to_string(frames) +
            " " + extra + " --size 1280x720 --capture " + Quote((dir_ / "shot.png").string()) +
            " --data " + Quote((dir_ / "data").string()) + " --storage-root " +
            Quote(dir_.string()) + " 2> " + Quote((dir_ / "stderr.txt").string());
        const int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TestFolder dir_{"tovarix_frontend"};
};

TEST_F(FrontendWindow, FixtureShowsEachPartInItsPlace) {
    ASSERT_EQ(std::system("command -v xvfb-run > /dev/null"), 0)
        << "xvfb-run is missing (packages xvfb and xauth, see scripts/setup.sh)";
    ASSERT_EQ(RunTovarix(), 0) << ReadAll(dir_ / "stderr.txt");
    auto image = GlImageFile::Read((dir_ / "shot.png").string());
    ASSERT_TRUE(image.has_value()) << ReadAll(dir_ / "stderr.txt");
    ASSERT_EQ(image->width, kWidth);
    ASSERT_EQ(image->height, kHeight);
    const Shot shot(std::move(*image));
    const std::string log = ReadAll(dir_ / "stderr.txt");
    EXPECT_EQ(CountOccurrences(log, "sprite '" + std::string(fx::kMissingSprite) + "'"), 1) << log;
    EXPECT_EQ(CountOccurrences(log, "font:"), 0) << log;

    // The same scene, headless, says where things are.
    Harness harness;
    RegisterAllContent();
    RegisterFixtureScenes();
    ASSERT_TRUE(harness.LoadScene(fx::kScene));
    harness.Step();
    const Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    auto screen = [&](const Vector3& world) {
        const Vector3 s = cam->WorldToScreenPoint(world);
        return Vector2{s.x, s.y};
    };

    // Ground: the lit ground colour (ambient plus the sun at its angle) near the camera.
    const Vector3 toSun = (-fx::kSunDirection).normalized();
    const float groundLight = 0.25f + std::max(0.0f, toSun.y);
    const Rgb litGround{fx::kGroundColor.r * groundLight, fx::kGroundColor.g * groundLight,
                        fx::kGroundColor.b * groundLight};
    const Rgb nearGround = shot.Mean(screen({0.0f, 0.0f, -3.0f}));
    EXPECT_LT(Distance(nearGround, litGround), 0.05f)
        << nearGround.r << " " << nearGround.g << " " << nearGround.b;
    // Far ground fades into the fog.
    const Rgb farGround = shot.Mean(screen({0.0f, 0.0f, 50.0f}));
    EXPECT_LT(Distance(farGround, Of(fx::kFogColor)), 0.08f);
    // The sky above: towards its top colour from the horizon's.
    // The sky: from the horizon's colour towards the top colour with the view's elevation.
    const Vector2 skyPoint{640.0f, 700.0f};
    const float elevation =
        std::clamp(cam->ScreenPointToRay({skyPoint.x, skyPoint.y, 0.0f}).direction.y, 0.0f, 1.0f);
    const Color skyWant = Color::Lerp(fx::kFogColor, fx::kSkyTopColor, elevation);
    EXPECT_LT(Distance(shot.Mean(skyPoint), Of(skyWant)), 0.04f);

    // Sphere: red where it is, lit from the sun's side, not beyond its outline.
    const Vector3 c = fx::kSphereCentre;
    const float r = fx::kSphereRadius;
    const Rgb centre = shot.Mean(screen(c));
    EXPECT_GT(centre.r, 2.0f * centre.g);
    EXPECT_GT(centre.r, 2.0f * centre.b);
    const Rgb sunSide = shot.Mean(screen(c + Vector3{-0.6f * r, 0.3f * r, 0.0f}));
    const Rgb farSide = shot.Mean(screen(c + Vector3{0.6f * r, -0.3f * r, 0.0f}));
    EXPECT_GT(sunSide.r, 1.5f * farSide.r);
    const Rgb outside = shot.Mean(screen(c + Vector3{1.4f * r, 0.0f, 0.0f}));
    EXPECT_LT(outside.r, outside.g);

    // Line: its unlit colour along its middle, the ground just beside it.
    const Vector3 mid = (fx::kLineStart + fx::kLineEnd) * 0.5f;
    EXPECT_LT(Distance(shot.Mean(screen(mid), 1), Of(fx::kLineColor)), 0.06f);
    const Vector2 a = screen(fx::kLineStart);
    const Vector2 b = screen(fx::kLineEnd);
    const Vector2 across = Vector2{-(b.y - a.y), b.x - a.x}.normalized();
    const Rgb beside = shot.Mean(screen(mid) + across * 30.0f, 1);
    EXPECT_GT(Distance(beside, Of(fx::kLineColor)), 0.4f);

    // Widgets: the half-filled radial gauge (from the bottom, clockwise: the left half), the
    // plain panel of the missing sprite, the immediate GUI box on top.
    const auto corners = [](const char* name) {
        return RectTransform::Of(GameObject::Find(name))->GetWorldCorners();
    };
    const auto gauge = corners(fx::kGaugeName);
    const Vector2 gaugeLeft{gauge[0].x + (gauge[2].x - gauge[0].x) * 0.25f,
                            (gauge[0].y + gauge[2].y) * 0.5f};
    const Vector2 gaugeRight{gauge[0].x + (gauge[2].x - gauge[0].x) * 0.75f, gaugeLeft.y};
    EXPECT_LT(Distance(shot.Mean(gaugeLeft), Of(fx::kGaugeColor)), 0.05f);
    EXPECT_GT(Distance(shot.Mean(gaugeRight), Of(fx::kGaugeColor)), 0.4f);
    const auto missing = corners(fx::kMissingSpriteName);
    const Vector2 missingCentre{(missing[0].x + missing[2].x) * 0.5f,
                                (missing[0].y + missing[2].y) * 0.5f};
    EXPECT_LT(Distance(shot.Mean(missingCentre), Of(fx::kMissingSpriteColor)), 0.05f);
    const Vector2 boxInside{fx::kGuiBoxX + 20.0f,
                            kHeight - (fx::kGuiBoxY + fx::kGuiBoxHeight - 12.0f)};
    const Vector2 aboveBox{boxInside.x, kHeight - (fx::kGuiBoxY - 8.0f)};
    EXPECT_LT(shot.Mean(boxInside).b, shot.Mean(aboveBox).b - 0.25f);

    // Text: each line's ink, in its own colour, in its own line of the text's rectangle, as
    // wide as the font's advances make it and as much of it as the glyphs' bitmaps hold.
    FontAtlas fonts;
    ASSERT_TRUE(fonts.Available());
    FT_Library ft = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&ft), 0);
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Face(ft, fonts.regularFile().c_str(), 0, &face), 0);
    const auto panel = corners("Panel");
    const auto text = corners(fx::kTextName);
    const float perSize = fonts.LineHeightPerSize();
    float top = text[1].y;
    for (const fx::Line& line : fx::kLines) {
        SCOPED_TRACE(std::string(line.text));
        const int size = line.size > 0 ? line.size : fx::kTextSize;
        const float bottom = top - static_cast<float>(size) * perSize;
        float width = 0.0f;
        for (char32_t cp : Utf8::Decode(line.text)) {
            width += fonts.Advance(cp, static_cast<float>(size), false);
        }
        Color want;
        ASSERT_TRUE(Color::TryParseHtml(line.color, want));
        const Rgb ink = Of(want);
        const Rgb ground = Of(fx::kPanelColor);
        int inSlot = 0;
        int inExtent = 0;
        int elsewhere = 0;
        for (int y = static_cast<int>(panel[0].y); y < static_cast<int>(panel[1].y); ++y) {
            for (int x = static_cast<int>(panel[0].x); x < static_cast<int>(panel[2].x); ++x) {
                const Rgb p = shot.At(x, y);
                if (!HalfCovered(p, ground, ink)) {
                    continue;
                }
                const auto fy = static_cast<float>(y);
                const auto fx2 = static_cast<float>(x);
                if (fy < top && fy >= bottom) {
                    ++inSlot;
                    if (fx2 >= text[1].x - 2.0f && fx2 <= text[1].x + width + 2.0f) {
                        ++inExtent;
                    }
                } else {
                    ++elsewhere;
                }
            }
        }
        const int expected = ExpectedInk(face, line.text, size);

        ASSERT_GT(expected, 0);
        EXPECT_GT(inSlot, expected * 9 / 10) << "expected about " << expected;
        EXPECT_LT(inSlot, expected * 11 / 10) << "expected about " << expected;
        EXPECT_GE(inExtent, inSlot * 98 / 100);
        EXPECT_LT(elsewhere, inSlot / 50);
        top = bottom;
    }
    FT_Done_Face(face);
    FT_Done_FreeType(ft);
}

// The replay on the synthetic camera: once the ring holds the swing, the replay shows the
// camera's green in the picture's place; below the picture the screen is not green.
TEST_F(FrontendWindow, ReplayShowsTheSyntheticCamerasPictureInItsPlace) {
    ASSERT_EQ(std::system("command -v xvfb-run > /dev/null"), 0)
        << "xvfb-run is missing (packages xvfb and xauth, see scripts/setup.sh)";
    // 240 frames at the window's 60 a second: the 45 frames of a 30 fps camera fit twice.
    ASSERT_EQ(RunTovarix(VideoReplayFixture::kScene, 240, "--camera synthetic"), 0)
        << ReadAll(dir_ / "stderr.txt");
    auto image = GlImageFile::Read((dir_ / "shot.png").string());
    ASSERT_TRUE(image.has_value()) << ReadAll(dir_ / "stderr.txt");
    const Shot shot(std::move(*image));

    // The picture's place, from the popup built headless.
    Harness harness;
    RegisterAllContent();
    RegisterFixtureScenes();
    ASSERT_TRUE(harness.LoadScene(PopVideo1::kSceneName));
    harness.Step();
    const std::optional<Vector2> centre = harness.WidgetCentre("PopVideo1/Picture");
    ASSERT_TRUE(centre.has_value());
    const auto corners =
        GameObject::Find("PopVideo1/Picture")->GetComponent<RectTransform>()->GetWorldCorners();
    const float bottom = corners[0].y;
    const float height = corners[1].y - corners[0].y;
    const float width = corners[2].x - corners[0].x;
    const Color32 g = SyntheticCamera::GreenOf(0);
    const Rgb green{g.r / 255.0f, g.g / 255.0f, g.b / 255.0f};
    // The camera's bottom fifth is all green, whatever the stick does.
    for (const float across : {-0.4f, 0.0f, 0.4f}) {
        const Vector2 p{centre->x + across * width, bottom + 0.1f * height};
        EXPECT_LT(Distance(shot.Mean(p), green), 0.05f) << p.x << "," << p.y;
    }
    EXPECT_GT(Distance(shot.Mean({centre->x, bottom - 30.0f}), green), 0.3f);
}

// The window's own events: the test program runs itself again under Xvfb with
// kInnerVariable set, which registers WindowEventsInner.ReachTheInput (and only then, so the
// test list holds it once, here).
constexpr const char* kInnerVariable = "TOVARIX_WINDOW_EVENTS_INNER";

TEST(FrontendWindowEvents, MouseKeysTextAndCloseReachTheGame) {
    if (std::getenv(kInnerVariable) != nullptr) {
        GTEST_SKIP() << "running inside the Xvfb run";
    }
    frontend_test::RunSelfUnderXvfb(kInnerVariable, "WindowEventsInner.*");
}

class WindowEventsInner : public ::testing::Test {
  public:
    void TestBody() override {
        Harness harness;
        SdlWindow window;
        ASSERT_TRUE(window.Open({640, 360, false, "events"}));
        // Screen follows the window.
        EXPECT_EQ(Screen::Width(), window.drawableWidth());
        EXPECT_EQ(Screen::Height(), window.drawableHeight());
        const int height = window.drawableHeight();
        // The pointer's own events (entering the new window) come first; then it is moved
        // where the pushed button events say, so the server's motion agrees with them.
        window.PumpEvents();
        SDL_Window* sdlWindow = SDL_GL_GetCurrentWindow();
        ASSERT_NE(sdlWindow, nullptr);
        SDL_WarpMouseInWindow(sdlWindow, 100, 50);

        auto key = [](Uint32 type, SDL_Keycode sym) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.sym = sym;
            e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            SDL_PushEvent(&e);
        };
        auto button = [](Uint32 type, Uint8 which, int x, int y) {
            SDL_Event e{};
            e.type = type;
            e.button.button = which;
            e.button.x = x;
            e.button.y = y;
            SDL_PushEvent(&e);
        };
        key(SDL_KEYDOWN, SDLK_ESCAPE);
        key(SDL_KEYDOWN, SDLK_LEFT);
        button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50);
        SDL_Event text{};
        text.type = SDL_TEXTINPUT;
        std::snprintf(text.text.text, sizeof text.text.text, "%s", "가a");
        SDL_PushEvent(&text);
        window.PumpEvents();
        Engine::Step(1.0f / 60.0f);
        EXPECT_TRUE(Input::GetBackKeyDown());
        EXPECT_TRUE(Input::GetKey(KeyCode::LeftArrow));
        EXPECT_TRUE(Input::GetMouseButtonDown(0));
        // Window rows count from the top, the engine's from the bottom.
        EXPECT_EQ(Input::mousePosition(), Vector2(100.0f, static_cast<float>(height - 50)));
        EXPECT_EQ(Input::inputString(), "가a");

        SDL_WarpMouseInWindow(sdlWindow, 120, 60);
        key(SDL_KEYUP, SDLK_ESCAPE);
        button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 120, 60);
        button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 120, 60);
        window.PumpEvents();
        Engine::Step(1.0f / 60.0f);
        EXPECT_TRUE(Input::GetBackKeyUp());
        EXPECT_TRUE(Input::GetMouseButtonUp(0));
        EXPECT_FALSE(Input::GetMouseButton(1));
        EXPECT_EQ(Input::mousePosition(), Vector2(120.0f, static_cast<float>(height - 60)));
        EXPECT_FALSE(PlatformInfo::QuitRequested());

        // Losing the keyboard lets go of what was held; closing asks the game to quit.
        SDL_Event focus{};
        focus.type = SDL_WINDOWEVENT;
        focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        SDL_PushEvent(&focus);
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        window.PumpEvents();
        Engine::Step(1.0f / 60.0f);
        EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftArrow));
        EXPECT_TRUE(PlatformInfo::QuitRequested());
        EXPECT_EQ(PlatformInfo::ExitCode(), 0);
    }
};

const bool kInnerRegistered = [] {
    if (std::getenv(kInnerVariable) != nullptr) {
        ::testing::RegisterTest("WindowEventsInner", "ReachTheInput", nullptr, nullptr, __FILE__,
                                __LINE__,
                                []() -> ::testing::Test* { return new WindowEventsInner; });
    }
    return true;
}();

}  // namespace
