/*
 * Checks the geometry that WidgetDrawer puts into ImGui draw lists, reading triangles and vertex
 * colours instead of rendered pixels. A test builds widgets or an OnGUI component, steps the
 * harness, has the drawer build a 1280 x 720 frame, and then measures everything drawn in one
 * chosen colour. That colour is how a test finds its own widget in the lists, so it must differ
 * from the others in the scene. The drawer's statistics and the platform log complete the picture,
 * with the log cleared before each test so that messages can be counted.
 */
#include "platform/widgets/WidgetDrawer.h"
#include "platform/os/AppPaths.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/os/PlatformLog.h"
#include "platform/render/GlAssets.h"
#include "platform/render/GlImageFile.h"
#include "platform/render/Texture2D.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/GUI.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "support/Harness.h"

namespace {

// The expected coordinates below are worked out from this size: a centred 200 x 200 widget runs
// from x 540 to 740 and from y 260 to 460. Changing it means changing those numbers and the
// overlay's literal 1280 x 720.
constexpr int kW = 1280;
constexpr int kH = 720;

// Rounds to the nearest byte, so {0.2, 0.4, 0.6, 1} becomes 51, 102, 153, 255. CoverageOf compares
// for equality, so a drawer that rounded differently would seem to draw nothing.
ImU32 Packed(const Color& c) {
    auto b = [](float v) { return static_cast<int>(std::lround(v * 255.0f)); };
    return IM_COL32(b(c.r), b(c.g), b(c.b), b(c.a));
}

// What the draw lists hold in one colour: triangle area (pixels) and its centroid, and the
// bounds of its vertices.
struct Coverage {
    double area = 0.0;
    // While CoverageOf is summing, these two hold area-weighted totals; they become a centroid
    // only after its final division.
    double cx = 0.0;
    double cy = 0.0;
    // The bounds start inside out so that the first vertex replaces them. If nothing matches they
    // stay that way, and max minus min is negative.
    ImVec2 min{1e9f, 1e9f};
    ImVec2 max{-1e9f, -1e9f};
    int triangles = 0;
    std::set<int> lists;  // which draw lists it is in
};

// A triangle counts only if all three vertices have exactly the wanted colour, so one that fades
// to transparent at an edge is left out. Overlapping triangles are added twice and clip rectangles
// are not applied: this measures submitted geometry, not visible pixels. For text that means the
// glyphs' quads, not their ink.
Coverage CoverageOf(const ImDrawData& data, const Color& color) {
    const ImU32 want = Packed(color);
    Coverage c;
    for (int l = 0; l < data.CmdListsCount; ++l) {
        const ImDrawList& list = *data.CmdLists[l];
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            // ImGui indices come in threes, one triangle each. Testing i + 2 avoids an unsigned
            // subtraction that would wrap around for a command with no elements.
            for (unsigned i = 0; i + 2 < cmd.ElemCount; i += 3) {
                const ImDrawVert* v[3];
                for (unsigned k = 0; k < 3; ++k) {
                    // Indices are relative to the command's own VtxOffset, which can be non-zero
                    // in a large list; without adding it the wrong vertices would be read.
                    v[k] = &list.VtxBuffer[static_cast<int>(
                        cmd.VtxOffset + list.IdxBuffer[static_cast<int>(cmd.IdxOffset + i + k)])];
                }
                if (v[0]->col != want || v[1]->col != want || v[2]->col != want) {
                    continue;
                }
                // Half the cross product of two edges; the absolute value makes the winding order
                // irrelevant. Corners (0,0), (10,0) and (0,10) give 50.
                const double a = static_cast<double>(std::fabs(
                                     (v[1]->pos.x - v[0]->pos.x) * (v[2]->pos.y - v[0]->pos.y) -
                                     (v[2]->pos.x - v[0]->pos.x) * (v[1]->pos.y - v[0]->pos.y))) *
                                 0.5;
                c.area += a;
                // A triangle's centroid is the mean of its corners, weighted here by area so that
                // the way a shape is cut up does not matter. Areas 50 and 150 centred at x 2 and 6
                // give (100 + 900) / 200 = 5.
                c.cx += a * static_cast<double>(v[0]->pos.x + v[1]->pos.x + v[2]->pos.x) / 3.0;
                c.cy += a * static_cast<double>(v[0]->pos.y + v[1]->pos.y + v[2]->pos.y) / 3.0;
                for (const ImDrawVert* p : v) {
                    c.min.x = std::min(c.min.x, p->pos.x);
                    c.min.y = std::min(c.min.y, p->pos.y);
                    c.max.x = std::max(c.max.x, p->pos.x);
                    c.max.y = std::max(c.max.y, p->pos.y);
                }
                ++c.triangles;
                c.lists.insert(l);
            }
        }
    }
    // Without matching area the centroid stays at 0 instead of becoming NaN through 0 / 0.
    if (c.area > 0.0) {
        c.cx /= c.area;
        c.cy /= c.area;
    }
    return c;
}

// An assets folder of its own holding one white image of w x h at `path` (".png" added),
// gone again with the object.
class TempAssets {
  public:
    // The process id keeps test programs running at the same time apart, and the tag separates the
    // tests within one. The path may contain folders, as in "Ui/Dot", so the file's parent is
    // created, not just the root.
    TempAssets(const std::string& tag, const std::string& path, int w, int h)
        : root_(std::filesystem::temp_directory_path() /
                ("tovarix_" + tag + "_" + std::to_string(getpid()))) {
        const std::filesystem::path file = root_ / (path + ".png");
        std::filesystem::create_directories(file.parent_path());
        GlImage image(w, h);
        std::fill(image.rgba.begin(), image.rgba.end(), std::uint8_t{255});
        // A failed write is kept rather than asserted, because a constructor cannot use
        // GoogleTest's ASSERT macros; the tests check written() before drawing.
        written_ = GlImageFile::WritePng(file.string(), image);
        AppPaths::SetAssetsFolder(root_.string());
    }
    ~TempAssets() {
        // Points the platform away from the folder before the folder is deleted.
        AppPaths::SetAssetsFolder("");
        std::filesystem::remove_all(root_);
    }
    // A copy would delete the folder while the other object still used it.
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;
    bool written() const { return written_; }

  private:
    std::filesystem::path root_;
    bool written_ = false;
};

// Counts lines, not occurrences: a line containing the part twice adds one.
int LogLinesWith(const std::string& part) {
    int n = 0;
    for (const std::string& line : PlatformLog::Tail()) {
        n += line.find(part) != std::string::npos ? 1 : 0;
    }
    return n;
}

// A canvas with one widget of `size` centred on the screen.
GameObject* CentredWidget(const char* name, Vector2 size) {
    // The widget keeps its default anchors and only gets a size, which leaves its centre at (640,
    // 360) on the test screen.
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* go = GameObject::Create(name, canvas->transform());
    RectTransform::Of(go)->setSizeDelta(size);
    return go;
}

class WidgetDrawerTest : public ::testing::Test {
  protected:
    void SetUp() override { PlatformLog::ClearTail(); }
    // The step comes first so that the frame's OnGUI calls are recorded before Build turns them
    // into draw lists. The result belongs to the drawer, so tests that compare frames keep a
    // Coverage of each rather than two references.
    const ImDrawData& Draw() {
        harness_.Step();
        drawer_.Build(kW, kH);
        return *drawer_.drawData();
    }
    Harness harness_;
    // Declared before drawer_, which is constructed with it; members are destroyed in reverse, so
    // the drawer goes first.
    FontAtlas fonts_;
    WidgetDrawer drawer_{fonts_};
};

// Shares of the rectangle keep the table independent of the widget's size. The vertical share
// grows downwards, as draw list coordinates do, so the bottom edge is 1.
struct FillCase {
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    double area;  // share of the rectangle
    double cx;    // centroid, share of the width from the left
    double cy;    // and of the height from the top
};

TEST_F(WidgetDrawerTest, FilledImagesCoverTheirShareFromTheirOrigin) {
    constexpr Color kColor{0.2f, 0.4f, 0.6f, 1.0f};
    // The bottom quarter has its centre at 1 - 0.25 / 2 = 0.875. Three quarters clockwise from the
    // bottom leave out the lower right quadrant, so the centroid is the mean of the other three
    // centres: (0.25 + 0.25 + 0.75) / 3 = 5/12 each way. Half of the 90 degree sweep is the
    // triangle above the diagonal, centred at 1/3, 1/3.
    const FillCase cases[] = {
        {Image::FillMethod::Horizontal, 0, true, 0.3f, 0.3, 0.15, 0.5},
        {Image::FillMethod::Horizontal, 1, true, 0.3f, 0.3, 0.85, 0.5},
        {Image::FillMethod::Vertical, 0, true, 0.25f, 0.25, 0.5, 0.875},
        {Image::FillMethod::Vertical, 1, true, 1.0f, 1.0, 0.5, 0.5},
        // From the bottom, clockwise: the left half first; counter-clockwise the right half.
        {Image::FillMethod::Radial360, 0, true, 0.5f, 0.5, 0.25, 0.5},
        {Image::FillMethod::Radial360, 0, false, 0.5f, 0.5, 0.75, 0.5},
        {Image::FillMethod::Radial360, 2, true, 0.25f, 0.25, 0.75, 0.25},
        {Image::FillMethod::Radial360, 0, true, 0.75f, 0.75, 5.0 / 12.0, 5.0 / 12.0},
        {Image::FillMethod::Radial180, 0, true, 0.5f, 0.5, 0.25, 0.5},
        {Image::FillMethod::Radial90, 0, true, 0.5f, 0.5, 1.0 / 3.0, 1.0 / 3.0},
        {Image::FillMethod::Radial360, 0, true, 0.0f, 0.0, 0.0, 0.0},
    };
    GameObject* go = CentredWidget("Fill", {200.0f, 200.0f});
    auto* image = go->AddComponent<Image>();
    image->setColor(kColor);
    image->setType(Image::Type::Filled);
    // The same image serves all cases, so each pass must set all four fill properties or it would
    // inherit some from the case before.
    for (const FillCase& c : cases) {
        // Packs the case into one number for failure messages: thousands for the method, hundreds
        // for the origin, ten for clockwise, then the amount. Origin 1, clockwise, 0.3 adds 110.3
        // to the method's thousands.
        SCOPED_TRACE(static_cast<int>(c.method) * 1000 + c.origin * 100 + (c.clockwise ? 10 : 0) +
                     c.amount);
        image->setFillMethod(c.method);
        image->setFillOrigin(c.origin);
        image->setFillClockwise(c.clockwise);
        image->setFillAmount(c.amount);
        const Coverage cov = CoverageOf(Draw(), kColor);
        EXPECT_NEAR(cov.area / (200.0 * 200.0), c.area, 1e-3);
        // An empty fill has no centroid: cx would still be 0 and come out as (0 - 540) / 200 =
        // -2.7.
        if (c.area > 0.0) {
            // 540 and 260 are the widget's left and top edges, (1280 - 200) / 2 and (720 - 200) /
            // 2. The first case, with share 0.15, is expected at x 570.
            EXPECT_NEAR((cov.cx - 540.0) / 200.0, c.cx, 0.01);
            EXPECT_NEAR((cov.cy - 260.0) / 200.0, c.cy, 0.01);
        }
    }
}

TEST_F(WidgetDrawerTest, MissingSpriteDrawsAPlainPanelAndSaysSoOnce) {
    constexpr Color kColor{0.9f, 0.5f, 0.1f, 1.0f};
    GameObject* go = CentredWidget("Panel", {160.0f, 90.0f});
    auto* image = go->AddComponent<Image>();
    image->setColor(kColor);
    image->setSprite("Nowhere/NoSuchSprite");
    // Several frames, because a message repeated on every draw would pass a one-frame test. The
    // panel count must be 1 each time, so it describes the last build and is not a running total.
    for (int frame = 0; frame < 3; ++frame) {
        const Coverage cov = CoverageOf(Draw(), kColor);
        EXPECT_NEAR(cov.area, 160.0 * 90.0, 1.0);
        EXPECT_EQ(drawer_.lastStats().panels, 1);
    }
    EXPECT_EQ(LogLinesWith("sprite 'Nowhere/NoSuchSprite'"), 1);
}

TEST_F(WidgetDrawerTest, SpritesComeFromTheAssetsByResourcePath) {
    constexpr Color kColor{0.3f, 0.9f, 0.3f, 1.0f};
    GameObject* go = CentredWidget("Sprite", {200.0f, 200.0f});
    auto* image = go->AddComponent<Image>();
    image->setColor(kColor);
    image->setSprite("Ui/Dot");
    image->setPreserveAspect(true);
    const ImDrawData* drawn = nullptr;
    {
        // The file has to exist while the frame is built, so Draw is called inside this scope. A
        // pointer carries the draw data out, since a reference could not be bound later; the
        // checks then run with the folder already gone.
        const TempAssets assets("sprites", "Ui/Dot", 4, 2);
        ASSERT_TRUE(assets.written());
        drawn = &Draw();
    }
    const ImDrawData& data = *drawn;

    EXPECT_EQ(drawer_.lastStats().panels, 0);
    const Coverage cov = CoverageOf(data, kColor);
    // Kept at the sprite's 2:1 shape inside the square.
    EXPECT_NEAR(cov.max.x - cov.min.x, 200.0f, 0.01f);
    // The 4 x 2 image is scaled by the smaller of 200 / 4 and 200 / 2, which is 50, giving 200 x
    // 100.
    EXPECT_NEAR(cov.max.y - cov.min.y, 100.0f, 0.01f);
    bool spriteTexture = false;
    for (int l = 0; l < data.CmdListsCount; ++l) {
        for (const ImDrawCmd& cmd : data.CmdLists[l]->CmdBuffer) {
            // One command with a texture other than the atlas is enough; a plain panel in place of
            // the sprite is already ruled out by the panel count.
            spriteTexture = spriteTexture || reinterpret_cast<std::intptr_t>(cmd.GetTexID()) !=
                                                 WidgetDrawer::kAtlasTexture;
        }
    }
    EXPECT_TRUE(spriteTexture);
    EXPECT_EQ(LogLinesWith("sprite"), 0);
}

// A texture registered in memory under a sprite's path is drawn before the file there: its
// shape, not the file's, sets the preserved aspect, and nothing is reported missing.
TEST_F(WidgetDrawerTest, RegisteredTexturesComeBeforeSpriteFiles) {
    auto wide = Texture2D::Create(4, 2);
    wide->Fill(Color::white());
    Texture2D::RegisterResource("Hole/Map", wide);
    constexpr Color kColor{0.2f, 0.4f, 0.9f, 1.0f};
    GameObject* go = CentredWidget("Map", {200.0f, 200.0f});
    auto* image = go->AddComponent<Image>();
    image->setColor(kColor);
    image->setSprite("Hole/Map");
    image->setPreserveAspect(true);
    const ImDrawData* drawn = nullptr;
    {
        // The file is 2 x 4 while the registered texture is 4 x 2, so the drawn shape tells which
        // was used: the file would give 100 x 200 instead of 200 x 100.
        const TempAssets assets("registered", "Hole/Map", 2, 4);
        ASSERT_TRUE(assets.written());
        drawn = &Draw();
    }
    // Registration goes through a static call and is not tied to the widget, so it is taken back
    // here, once the frame has been built.
    Texture2D::UnregisterResource("Hole/Map");
    const ImDrawData& data = *drawn;

    EXPECT_EQ(drawer_.lastStats().panels, 0);
    const Coverage cov = CoverageOf(data, kColor);
    EXPECT_NEAR(cov.max.x - cov.min.x, 200.0f, 0.01f);
    EXPECT_NEAR(cov.max.y - cov.min.y, 100.0f, 0.01f);
    EXPECT_EQ(LogLinesWith("sprite"), 0);
}

TEST_F(WidgetDrawerTest, TextDrawsItsMeasuredLinesInItsRunsColoursAndSizes) {
    // The checks below need real glyphs, so the test stops here if no font was found.
    ASSERT_TRUE(fonts_.Available());
    constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
    constexpr Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};
    GameObject* go = CentredWidget("Text", {150.0f, 300.0f});
    auto* text = go->AddComponent<Text>();
    text->setFontSize(20);
    text->setColor(kBlue);
    // Wraps inside 150 units: English words, then Hangul, then a Han run that breaks anywhere.
    text->setText(
        "Swing speed 38.5 <color=#FF0000>스윙 속도</color> <size=40>揮</size>揮桿速度測量完成");
    const ImDrawData& data = Draw();
    const Coverage red = CoverageOf(data, kRed);
    const Coverage blue = CoverageOf(data, kBlue);
    // A placeholder would mean that a character of the Latin, Hangul or Han text had no glyph.
    EXPECT_EQ(drawer_.lastStats().placeholders, 0);
    EXPECT_GT(red.triangles, 0);
    EXPECT_GT(blue.triangles, 0);
    // Inside the rectangle's width (from x 565 to 715), starting at its top (y 210).
    EXPECT_GE(blue.min.x, 565.0f - 1.0f);
    EXPECT_LE(blue.max.x, 715.0f + 1.0f);
    EXPECT_GE(blue.min.y, 210.0f);
    // As many lines as Text measures: the last glyphs end within the last line.
    const float measured = text->preferredHeight();
    // More than three plain lines of size 20, so the text really has wrapped and the line
    // comparison below means something.
    EXPECT_GT(measured, 3.0f * 20.0f * fonts_.LineHeightPerSize());
    EXPECT_LE(blue.max.y, 210.0f + measured);
    // The text ends in blue, so the lowest blue vertex lies in the last line. Together with the
    // check above it must fall within one plain line of the measured end; a drawer that wrapped
    // differently from Text would miss that band.
    EXPECT_GT(blue.max.y, 210.0f + measured - 20.0f * fonts_.LineHeightPerSize());
}

TEST_F(WidgetDrawerTest, TextTurnsWithItsRectangle) {
    ASSERT_TRUE(fonts_.Available());
    constexpr Color kColor{0.0f, 1.0f, 0.0f, 1.0f};
    GameObject* go = CentredWidget("Text", {300.0f, 40.0f});
    auto* text = go->AddComponent<Text>();
    text->setFontSize(24);
    text->setColor(kColor);
    text->setText("WWWWWWWW");
    const Coverage flat = CoverageOf(Draw(), kColor);
    EXPECT_GT(flat.max.x - flat.min.x, 3.0f * (flat.max.y - flat.min.y));
    RectTransform::Of(go)->setRotation(90.0f);
    // Only the rotation changes between the two frames. The long side must swap axes, and the
    // nearly equal area shows that the glyphs were turned and not stretched to fit.
    const Coverage turned = CoverageOf(Draw(), kColor);
    EXPECT_GT(turned.max.y - turned.min.y, 3.0f * (turned.max.x - turned.min.x));
    EXPECT_NEAR(turned.area, flat.area, flat.area * 0.01);
}

// Records one GUI box each frame over the whole screen.
class BoxOverlay : public Component {
  public:
    void OnGUI() override {
        GUI::setColor({1.0f, 1.0f, 1.0f, 1.0f});
        GUI::Box(Rect(0.0f, 0.0f, 1280.0f, 720.0f), "Overlay");
    }
};

TEST_F(WidgetDrawerTest, ImmediateGuiIsDrawnAboveTheWidgets) {
    constexpr Color kWidget{0.5f, 0.5f, 0.9f, 1.0f};
    GameObject* go = CentredWidget("Panel", {400.0f, 400.0f});
    go->AddComponent<Image>()->setColor(kWidget);
    GameObject::Create("Overlay")->AddComponent<BoxOverlay>();
    const ImDrawData& data = Draw();
    EXPECT_EQ(drawer_.lastStats().guiCalls, 1);
    const Coverage widget = CoverageOf(data, kWidget);
    // The widget must be in a single list for its index to be compared with the GUI's; ImGui's
    // lists are drawn in index order, so a later one lies on top.
    ASSERT_EQ(widget.lists.size(), 1u);
    // The GUI's list is drawn after the widgets' list and holds its box.
    const int guiList = data.CmdListsCount - 1;
    EXPECT_LT(*widget.lists.begin(), guiList);
    EXPECT_GT(data.CmdLists[guiList]->VtxBuffer.Size, 0);
}

// Draws a texture at a GUI rect each frame, tinted.
class TextureOverlay : public Component {
  public:
    // Public so that a test can change or clear it between frames; OnGUI passes it on even when it
    // is null.
    std::shared_ptr<Texture2D> texture;
    Rect rect{};
    void OnGUI() override {
        GUI::setColor({0.2f, 0.6f, 1.0f, 1.0f});
        GUI::DrawTexture(rect, texture);
    }
};

// The texture covers exactly its rect (GUI coordinates are the draw lists' own), tinted by the
// GUI colour, in the GUI's list above the widgets and with its own texture, not the atlas; no
// texture draws nothing.
TEST_F(WidgetDrawerTest, GuiTextureIsDrawnInItsBoxWithItsOwnTexture) {
    // Must equal the colour set in TextureOverlay::OnGUI, or CoverageOf would find nothing.
    constexpr Color kTint{0.2f, 0.6f, 1.0f, 1.0f};
    auto* overlay = GameObject::Create("Overlay")->AddComponent<TextureOverlay>();
    overlay->texture = Texture2D::Create(4, 4);
    overlay->rect = Rect(100.0f, 50.0f, 10.0f, 10.0f);
    const ImDrawData& data = Draw();
    EXPECT_EQ(drawer_.lastStats().guiCalls, 1);
    ASSERT_EQ(GUI::calls().size(), 1u);
    EXPECT_EQ(GUI::calls()[0].kind, GUICallKind::Texture);
    const Coverage dot = CoverageOf(data, kTint);
    // Area and bounds together prove an exact fit: 10 x 10 gives 100, and an overlap or a gap
    // would change the area even with the right bounds.
    EXPECT_NEAR(dot.area, 100.0, 1e-3);
    EXPECT_FLOAT_EQ(dot.min.x, 100.0f);
    EXPECT_FLOAT_EQ(dot.min.y, 50.0f);
    EXPECT_FLOAT_EQ(dot.max.x, 110.0f);
    EXPECT_FLOAT_EQ(dot.max.y, 60.0f);
    ASSERT_EQ(dot.lists.size(), 1u);
    const ImDrawList& list = *data.CmdLists[*dot.lists.begin()];
    EXPECT_EQ(*dot.lists.begin(), data.CmdListsCount - 1);
    bool ownTexture = false;
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
        // Commands without elements are passed over, since a texture bound to one draws nothing.
        ownTexture =
            ownTexture || (cmd.ElemCount > 0 && reinterpret_cast<std::intptr_t>(cmd.GetTexID()) !=
                                                    WidgetDrawer::kAtlasTexture);
    }
    EXPECT_TRUE(ownTexture);

    // The same component runs again with no texture. Empty calls also show that the previous
    // frame's recording is not carried over.
    overlay->texture = nullptr;
    Draw();
    EXPECT_EQ(drawer_.lastStats().guiCalls, 0);
    EXPECT_TRUE(GUI::calls().empty());
}

// Draws one styled label each frame.
class StyledLabelOverlay : public Component {
  public:
    GUIStyle style;
    Rect rect{};
    std::string text;
    void OnGUI() override { GUI::Label(rect, text, style); }
};

// A styled GUI text sits where its alignment puts it in its rect, in its style's colour; the
// bold face covers more than the normal one; with markup off the tags are drawn as letters.
TEST_F(WidgetDrawerTest, GuiStyleGivesTheTextItsAlignmentWeightColourAndMarkup) {
    ASSERT_TRUE(fonts_.Available());
    constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
    auto* overlay = GameObject::Create("Overlay")->AddComponent<StyledLabelOverlay>();
    overlay->rect = Rect(100.0f, 100.0f, 400.0f, 60.0f);
    overlay->text = "WWW";
    overlay->style.fontSize = 20;
    overlay->style.textColor = kRed;
    overlay->style.alignment = TextAnchor::MiddleRight;
    const Coverage right = CoverageOf(Draw(), kRed);
    ASSERT_GT(right.triangles, 0);
    // The rect runs from x 100 to 500 and from y 100 to 160, so right-aligned text ends just short
    // of 500 and is centred near y 130. The 8 pixel tolerance allows for glyphs that are not
    // centred exactly within their line.
    EXPECT_GT(right.max.x, 480.0f);
    EXPECT_LE(right.max.x, 500.0f);
    EXPECT_GT(right.min.x, 400.0f);
    EXPECT_NEAR(0.5 * (right.min.y + right.max.y), 130.0, 8.0);

    overlay->style.alignment = TextAnchor::UpperLeft;
    const Coverage left = CoverageOf(Draw(), kRed);
    EXPECT_LT(left.min.x, 110.0f);
    EXPECT_LT(left.min.y, right.min.y - 10.0f);  // at the top, above the middle
    overlay->style.fontStyle = FontStyle::Bold;
    const Coverage bold = CoverageOf(Draw(), kRed);
    // Compared with the frame before, which differs only in weight, so the extra area comes from
    // the bold face.
    EXPECT_GT(bold.area, left.area * 1.05);

    overlay->style.fontStyle = FontStyle::Normal;
    overlay->text = "<b>W</b>";
    const Coverage tagged = CoverageOf(Draw(), kRed);
    overlay->style.richText = false;
    const Coverage literal = CoverageOf(Draw(), kRed);
    // With markup on, one letter is drawn; with it off, all eight characters of "<b>W</b>" are,
    // hence well over three times the width.
    EXPECT_GT(literal.max.x - literal.min.x, 3.0f * (tagged.max.x - tagged.min.x));
}

// Builds its own harness, atlas and drawer instead of using the fixture, so that the font path is
// replaced before the drawer is made. It therefore has to clear the log itself.
TEST(WidgetDrawerNoFont, TextWithoutTheFontDrawsPlaceholderBoxesAndSaysSoOnce) {
    Harness harness;
    PlatformLog::ClearTail();
    FontAtlas fonts;
    fonts.SetFontFiles("/nonexistent/NotoSansCJK-Regular.ttc", "");
    WidgetDrawer drawer(fonts);
    GameObject* go = CentredWidget("Text", {300.0f, 60.0f});
    auto* text = go->AddComponent<Text>();
    text->setText("A 가①");
    for (int frame = 0; frame < 3; ++frame) {
        harness.Step();
        drawer.Build(kW, kH);
        // The text has four characters, but the space gets no box, which leaves three. Repeating
        // the frame shows that the count starts afresh with each build while the log message
        // appears once.
        EXPECT_EQ(drawer.lastStats().placeholders, 3);
        EXPECT_EQ(drawer.lastStats().glyphs, 0);
    }
    EXPECT_EQ(LogLinesWith("font:"), 1);
}

}  // namespace
