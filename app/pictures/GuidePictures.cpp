// Draws the pictures of the two guides with the game's own renderer and writes them as PNG
// files under the assets folder: the rule cases as top-down court views with the numbered
// balls, their paths, the gates and the goal pole; the equipment as close views with their
// dimensions; the sensor and app pages as diagrams of the sensor and of the screens.
//
// Usage: tovarix_guide_pictures <assets folder>   (needs a display; see scripts)

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "courts/CourtScenes.h"
#include "courts/GateBallBall.h"
#include "courts/GateBallCourtLayout.h"
#include "kit/WidgetKit.h"
#include "model/GolfDef.h"
#include "platform/core/NumberFormat.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/os/AppPaths.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/GlImageFile.h"
#include "platform/render/GlSceneRenderer.h"
#include "platform/render/GlScreenCapture.h"
#include "platform/render/GlUiRenderer.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/SdlWindow.h"
#include "platform/render/Shader.h"
#include "platform/widgets/FontAtlas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/WidgetDrawer.h"
#include "ui/GuidePages.h"
#include "ui/GuideScenes.h"

using namespace WidgetKit;

namespace {

constexpr int kScreenW = 1280;
constexpr int kScreenH = 720;
// The picture size comes from the guide's own kGuidePictureSize. It has to fit inside the 1280 x
// 720 screen, because Crop cuts it from the middle of the frame.
constexpr int kPicW = static_cast<int>(kGuidePictureSize.x);
constexpr int kPicH = static_cast<int>(kGuidePictureSize.y);
constexpr const char* kSceneName = "GuidePicture";

constexpr Color kGround{0.10f, 0.12f, 0.16f, 1.0f};
constexpr Color kCourt{0.24f, 0.55f, 0.27f, 1.0f};
constexpr Color kLine{0.96f, 0.96f, 0.96f, 1.0f};
constexpr Color kGate{0.92f, 0.92f, 0.92f, 1.0f};
constexpr Color kPole{0.95f, 0.80f, 0.25f, 1.0f};
constexpr Color kRedBall{0.85f, 0.12f, 0.12f, 1.0f};
constexpr Color kWhiteBall{0.97f, 0.97f, 0.97f, 1.0f};
constexpr Color kPath{1.0f, 0.88f, 0.20f, 1.0f};
constexpr Color kPath2{0.35f, 0.80f, 1.0f, 1.0f};
constexpr Color kDim{0.95f, 0.95f, 0.60f, 1.0f};
constexpr Color kBody{0.18f, 0.20f, 0.24f, 1.0f};
constexpr Color kScreen{0.06f, 0.09f, 0.16f, 1.0f};

// The picture's canvas: a frame of the picture size in the middle of the screen.
Transform* g_Frame = nullptr;

// This scale ties the widgets to the court scene: main sets the camera so that one metre covers 24
// pixels, and OnPicture and OnCourt convert with the same number. Changing it also calls for new
// kHalfW and kHalfH, which are written out as pixels.
constexpr float kPixelsPerMetre = 24.0f;
// Index 0 is gate 1. These places are starting values that TakeCourtLayout replaces before the
// first picture is painted; the painters read them when they run, not when they are made.
Vector2 kGates[3] = {{150.0f, -120.0f}, {170.0f, 110.0f}, {-150.0f, 40.0f}};
Vector2 kPoleAt{0.0f, 0.0f};
Vector2 kStart{200.0f, -196.0f};
// True while a picture is drawn over the court scene: balls are the game's ball objects, paths
// are line renderers, and the widgets only label them.
bool g_OnCourt = false;
// Balls, gates and the goal pole are drawn this many times their size over the court.
constexpr float kMarkScale = 6.0f;

// Looks straight down: world x becomes picture x, world z becomes picture y, and the height is
// dropped. The point (5, 0, -2.5) lands on (120, -60).
Vector2 OnPicture(const Vector3& world) {
    return {world.x * kPixelsPerMetre, world.z * kPixelsPerMetre};
}
// The inverse of OnPicture; the height, lost on the way there, has to come from the caller.
Vector3 OnCourt(Vector2 at, float height) {
    return {at.x / kPixelsPerMetre, height, at.y / kPixelsPerMetre};
}

// The court scene's gates, pole and start area on the picture.
void TakeCourtLayout() {
    const GateBallCourtLayout& c = GateBallCourtLayout::ForCourtType(0);
    kGates[0] = OnPicture(c.gate1);
    kGates[1] = OnPicture(c.gate2);
    kGates[2] = OnPicture(c.gate3);
    kPoleAt = OnPicture(c.pole);
    kStart = OnPicture(c.startPoint());
}

// Entry n - 1 holds the sign for number n. There are ten, so users of a running number take it
// modulo 10.
constexpr const char* kCircled[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩"};

// Adds a panel centred on a point of the picture, turned by an angle in degrees. It hangs under
// g_Frame, so it can be called only while a picture's scene is being built, after g_Frame is set.
void Rect(Vector2 at, Vector2 size, Color color, float angle = 0.0f) {
    Image* panel = AddPanel(g_Frame, {.position = at, .size = size}, color);
    panel->gameObject()->transform()->setLocalEulerAngles({0.0f, 0.0f, angle});
}

void Label(Vector2 at, const std::string& text, int size, Color color = Color::white(),
           Vector2 box = {260.0f, 60.0f}) {
    AddLabel(g_Frame, {.position = at, .size = box},
             {.fontSize = size, .color = color, .text = text});
}

// A straight line as a thin turned rectangle.
void Line(Vector2 a, Vector2 b, Color color, float width = 4.0f) {
    // The rectangle is laid along the line by its length, centred on the midpoint and turned by
    // the slope; 57.29578 converts radians to degrees. From (0, 0) to (30, 40) that gives a length
    // of 50, a centre of (15, 20) and a turn of about 53 degrees.
    const Vector2 d{b.x - a.x, b.y - a.y};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    const float angle = std::atan2(d.y, d.x) * 57.29578f;
    Rect({(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f}, {length, width}, color, angle);
}

// A path through its points, with an arrow head at the end.
void Path(const std::vector<Vector2>& points, Color color) {
    if (g_OnCourt) {
        std::vector<Vector3> world;
        for (Vector2 p : points) {
            // The line lies 0.06 m above height zero, so that it does not share the plane of the
            // ground.
            world.push_back(OnCourt(p, 0.06f));
        }
        if (points.size() >= 2) {
            const Vector2 a = points[points.size() - 2];
            const Vector2 b = points.back();
            const float angle = std::atan2(b.y - a.y, b.x - a.x);
            // A line renderer draws one unbroken strip, so the head is traced as tip, one barb,
            // tip, other barb, tip. The barbs are 14 pixels long, turned back into metres by
            // OnCourt.
            for (float side : {2.6f, -2.6f}) {
                world.push_back(OnCourt(
                    {b.x + 14.0f * std::cos(angle + side), b.y + 14.0f * std::sin(angle + side)},
                    0.06f));
                world.push_back(OnCourt(b, 0.06f));
            }
        }
        auto* line = GameObject::Create("Path")->AddComponent<LineRenderer>();
        line->SetPositions(std::move(world));
        // Widths are in metres here: 0.1 m shows as 2.4 pixels at 24 pixels a metre.
        line->setStartWidth(0.1f);
        line->setEndWidth(0.1f);
        line->setStartColor(color);
        line->setEndColor(color);
        line->setSharedMaterial(std::make_shared<Material>(Shader::Find("Sprites/Default")));
        return;
    }
    // Starting at 1 joins each point to the one before it, so an empty path or a single point
    // draws nothing.
    for (std::size_t i = 1; i < points.size(); ++i) {
        Line(points[i - 1], points[i], color);
    }
    if (points.size() >= 2) {
        const Vector2 a = points[points.size() - 2];
        const Vector2 b = points.back();
        const float angle = std::atan2(b.y - a.y, b.x - a.x);
        // 2.6 radians is about 149 degrees from the direction of travel, so both barbs point back.
        // For a path that ends going right, they end about 13.7 pixels behind the tip and 8.2
        // above or below it.
        for (float side : {2.6f, -2.6f}) {
            Line(b, {b.x + 16.0f * std::cos(angle + side), b.y + 16.0f * std::sin(angle + side)},
                 color);
        }
    }
}

// Ball n (1..10) at a point: red with a white number for odd numbers, white with a red one for
// even numbers, and its circled number beside it.
void Ball(int n, Vector2 at) {
    if (g_OnCourt) {
        // Templates count from 0 and balls from 1. When the template cannot be made the ball is
        // left out, but its number is still written below.
        if (GameObject* ball = Resources::Instantiate(GateBallBall::TemplatePath(n - 1))) {
            // Drawn larger than life so that a ball reads at the court's scale.
            ball->transform()->setLocalScale(Vector3::one() * kMarkScale);
            // The centre is raised by the enlarged radius, not the real one, so that the scaled
            // ball rests on height zero instead of sinking into it.
            ball->transform()->setPosition(
                OnCourt(at, _GolfLib::GolfDef::BALL_RADIUS2 * kMarkScale));
            if (auto* body = ball->GetComponent<Rigidbody>()) {
                // A kinematic body is not moved by gravity or contacts, so the ball keeps its
                // place through the engine steps that run before the picture is read.
                body->setIsKinematic(true);
            }
        }
        Label({at.x + 16.0f, at.y + 16.0f}, kCircled[(n - 1) % 10], 26, kLine, {44.0f, 38.0f});
        return;
    }
    const bool odd = n % 2 == 1;
    Label(at, "●", 40, odd ? kRedBall : kWhiteBall, {60.0f, 60.0f});
    Label(at, std::to_string(n), 15, odd ? kWhiteBall : kRedBall, {40.0f, 30.0f});
    Label({at.x + 22.0f, at.y + 22.0f}, kCircled[(n - 1) % 10], 26, kLine, {44.0f, 38.0f});
}

// The court seen from above (20 x 15 m at 24 px a metre), its gates and the goal pole.
constexpr float kHalfW = 240.0f;
constexpr float kHalfH = 180.0f;
// Over the court scene only the gate numbers are added, as the scene itself shows the ground,
// gates and pole. Elsewhere the whole court is built from widgets, with a margin of 20 pixels
// outside the lines.
void Court() {
    if (g_OnCourt) {
        for (int g = 0; g < 3; ++g) {
            Label({kGates[g].x - 24.0f, kGates[g].y}, std::to_string(g + 1), 20, kLine,
                  {30.0f, 30.0f});
        }
        return;
    }
    Rect({0.0f, 0.0f}, {kHalfW * 2.0f + 40.0f, kHalfH * 2.0f + 40.0f}, kCourt);
    Line({-kHalfW, -kHalfH}, {kHalfW, -kHalfH}, kLine, 3.0f);
    Line({-kHalfW, kHalfH}, {kHalfW, kHalfH}, kLine, 3.0f);
    Line({-kHalfW, -kHalfH}, {-kHalfW, kHalfH}, kLine, 3.0f);
    Line({kHalfW, -kHalfH}, {kHalfW, kHalfH}, kLine, 3.0f);
    Rect({kStart.x, kStart.y}, {48.0f, 14.0f}, {0.95f, 0.85f, 0.3f, 0.8f});
    for (int g = 0; g < 3; ++g) {
        const Vector2 at = kGates[g];
        Rect(at, {4.0f, 30.0f}, kGate);
        Rect({at.x - 3.0f, at.y - 14.0f}, {6.0f, 4.0f}, kGate);
        Rect({at.x - 3.0f, at.y + 14.0f}, {6.0f, 4.0f}, kGate);
        Label({at.x - 24.0f, at.y}, std::to_string(g + 1), 18, kLine, {30.0f, 30.0f});
    }
    Label(kPoleAt, "●", 22, kPole, {40.0f, 40.0f});
}

// One rule case drawn from the events of its heading: the hitter's ball ① runs to the ball it
// meets, through the next gate, out over the line or to the goal pole, in the heading's order.
void CasePicture(int tab, int page, const std::string& heading) {
    Court();
    const auto has = [&](const char* word) { return heading.find(word) != std::string::npos; };
    // Tab 2 stays at the first gate and the other tabs go round the three gates by page, so page 4
    // uses index 1, the second gate.
    const int gate = tab == 2 ? 0 : (page % 3);
    // The ball starts just below the start area on tab 2, and otherwise 110 pixels left of and 40
    // below its gate, which leaves room for a touch on the way.
    Vector2 me = tab == 2 ? Vector2{kStart.x, kStart.y - 24.0f}
                          : Vector2{kGates[gate].x - 110.0f, kGates[gate].y - 40.0f};
    std::vector<Vector2> path{me};
    std::vector<Vector2> other;
    int hitter = 1;
    const bool spark = tab == 4;
    // On this tab ball 1 lies beside the hitter: ball 2 is placed 26 pixels to its right and makes
    // the run, so the path starts again from there and the ball it meets is number 3.
    if (spark) {
        Ball(1, me);
        me = {me.x + 26.0f, me.y};
        hitter = 2;
        path = {me};
    }
    Ball(hitter, me);
    const Vector2 target{kGates[gate].x - 40.0f, kGates[gate].y - 10.0f};
    // The heading's length stands for "not in the heading": it is larger than the position of any
    // word found, so comparing positions also orders a missing event last.
    const std::size_t events = heading.size();
    std::size_t touchAt =
        has("Touch") || has("Move") ? heading.find(has("Touch") ? "Touch" : "Move") : events;
    std::size_t gateAt = has("Gate") || has("Pass") || has("Fail")
                             ? heading.find(has("Gate") ? "Gate" : "Pass")
                             : events;
    // Fail takes over the position from Gate or Pass. It also replaces the npos left by the search
    // above when Fail is the only one of the three words there.
    if (has("Fail")) {
        gateAt = heading.find("Fail");
    }
    const bool touchFirst = touchAt < gateAt;
    const Vector2 gateThrough{kGates[gate].x + 40.0f, kGates[gate].y};
    // Adds the meeting with the next ball. Before the gate the hitter goes to target; once past
    // it, from 40 pixels right of the gate, it goes on by 60 and 50 to a point 100 right and 50
    // above. The other ball sits 18 and 8 pixels further on, and its own path starts there.
    const auto addTouch = [&] {
        const Vector2 at = path.back().x < target.x
                               ? target
                               : Vector2{path.back().x + 60.0f, path.back().y + 50.0f};
        Ball(hitter + 1, {at.x + 18.0f, at.y + 8.0f});
        path.push_back(at);
        other = {{at.x + 18.0f, at.y + 8.0f}, {at.x + 90.0f, at.y + 70.0f}};
        // The three tests from here on move only the end of the other ball's path, and the last
        // one that holds wins. Pages count from 0, so page 11 is the tab's twelfth.
        if (has("Touch ball ☞ Out") || (tab == 4 && page == 11)) {
            other.back() = {kHalfW + 30.0f, at.y + 80.0f};
        }
        if (has("Touch ball ☞ Gate")) {
            other.back() = {kGates[gate].x + 50.0f, kGates[gate].y};
        }
        if (has("Touch ball ☞ Completed") || (tab == 4 && page == 13)) {
            other.back() = kPoleAt;
        }
    };
    const auto addGate = [&] {
        // A failed pass ends beside the gate, 30 pixels below its centre and so clear of its
        // 30-pixel bar. A good one lines up with the gate first and then crosses it level, from 30
        // pixels left to 40 right.
        if (has("Fail")) {
            path.push_back({kGates[gate].x - 6.0f, kGates[gate].y - 30.0f});
        } else {
            path.push_back({kGates[gate].x - 30.0f, kGates[gate].y});
            path.push_back(gateThrough);
        }
    };
    // At most one of the two addTouch calls runs, on the side of addGate that matches the heading.
    // With "Touch" before "Gate" the path meets the ball and then goes through; with the order
    // turned round it goes through first.
    if (touchAt < events && touchFirst) {
        addTouch();
    }
    if (gateAt < events) {
        addGate();
    }
    if (touchAt < events && !touchFirst) {
        addTouch();
    }
    if (has("Collide")) {
        path.push_back(has("GOAL POLE") ? kPoleAt : Vector2{kGates[gate].x - 4.0f, kGates[gate].y});
    }
    // The hitter goes to the pole only when the finish is its own; with "Touch ball ☞ Completed"
    // the other ball's path already ends there.
    if (has("Completed") && !has("Touch ball ☞ Completed")) {
        path.push_back(kPoleAt);
    }
    // These phrases send the hitter itself out, to 28 pixels beyond the right-hand line. "Touch
    // ball ☞ Out" is not among them, as addTouch deals with it. The bare heading is compared
    // whole, with its line break, because a search for "Out" would match too many headings.
    if (has("My ball ☞ Out") || has("Gate ☞ Out") || has("Pass ☞ Out") || heading == "◈ Out\n" ||
        has(": Out") || has("In ☞ Out") || has("Pass ☞ Touch ☞ Out")) {
        path.push_back({kHalfW + 28.0f, path.back().y + 40.0f});
    }
    // On this tab the path begins outside the court, 26 pixels past the right-hand line. For the
    // inball headings a point 60 pixels inside the line and 40 higher is added, so x goes from 266
    // to 180.
    if (tab == 5) {
        const Vector2 out{kHalfW + 26.0f, path.front().y};
        path.front() = out;
        if (has("Inball") || has("In ☞")) {
            path.push_back({kHalfW - 60.0f, out.y + 40.0f});
        }
    }
    // With no event found the path has one point, and Path would show nothing, so it gets an end
    // 60% of the way to the gate. A start 110 left of and 40 below the gate ends 44 left and 16
    // below.
    if (path.size() == 1) {
        const Vector2 from = path.front();
        const Vector2 to = kGates[gate];
        path.push_back({from.x + (to.x - from.x) * 0.6f, from.y + (to.y - from.y) * 0.6f});
    }
    Path(path, kPath);
    if (!other.empty()) {
        Path(other, kPath2);
    }
    if (has("10cm")) {
        Label({me.x, me.y - 34.0f}, "10cm", 18, kDim, {80.0f, 30.0f});
    }
}

// Close views of the equipment and the other explained pages, with their figures.
void Dimension(Vector2 a, Vector2 b, const std::string& text, Vector2 labelAt) {
    Line(a, b, kDim, 2.0f);
    Label(labelAt, text, 22, kDim, {140.0f, 34.0f});
}

// The drawn lengths follow no common scale, so the figures have to be read from the labels: 180
// pixels stand for 22cm across and 190 for 19cm up. The crossbar is 192 wide, the 180 between the
// post centres plus one post width of 12, so it ends flush with both posts.
void GatePicture() {
    Rect({0.0f, -40.0f}, {560.0f, 120.0f}, kCourt);
    Rect({-90.0f, 40.0f}, {12.0f, 190.0f}, kGate);
    Rect({90.0f, 40.0f}, {12.0f, 190.0f}, kGate);
    Rect({0.0f, 130.0f}, {192.0f, 12.0f}, kGate);
    Dimension({-90.0f, 170.0f}, {90.0f, 170.0f}, "22cm", {0.0f, 190.0f});
    Dimension({130.0f, -55.0f}, {130.0f, 135.0f}, "19cm", {190.0f, 40.0f});
    Dimension({-140.0f, 100.0f}, {-96.0f, 100.0f}, "1cm", {-190.0f, 100.0f});
}

// The height is drawn at 10 pixels a centimetre and the thickness at 15, which keeps the thin pole
// visible.
void PolePicture() {
    Rect({0.0f, -120.0f}, {560.0f, 100.0f}, kCourt);
    Rect({0.0f, 20.0f}, {30.0f, 200.0f}, kPole);
    Dimension({60.0f, -80.0f}, {60.0f, 120.0f}, "20cm", {120.0f, 20.0f});
    Dimension({-15.0f, 150.0f}, {15.0f, 150.0f}, "2cm", {0.0f, 175.0f});
}

void StickPicture() {
    Rect({0.0f, -120.0f}, {200.0f, 50.0f}, {0.55f, 0.35f, 0.20f, 1.0f});
    Rect({0.0f, 40.0f}, {16.0f, 280.0f}, {0.75f, 0.60f, 0.40f, 1.0f});
    Rect({0.0f, 150.0f}, {22.0f, 70.0f}, kBody);
    Dimension({60.0f, -95.0f}, {60.0f, 180.0f}, "> 50cm", {130.0f, 40.0f});
}

void BallPicture() {
    Label({0.0f, 60.0f}, "●", 180, kRedBall, {260.0f, 240.0f});
    Label({0.0f, 60.0f}, "1", 60, kWhiteBall, {100.0f, 90.0f});
    Dimension({-75.0f, -50.0f}, {75.0f, -50.0f}, "7.5cm", {0.0f, -75.0f});
    Label({180.0f, 60.0f}, "230g", 30, kDim, {120.0f, 50.0f});
    // Ten balls, 50 pixels apart, run from -225 to 225, which centres the row under the large
    // ball.
    for (int n = 1; n <= 10; ++n) {
        Ball(n, {-225.0f + 50.0f * static_cast<float>(n - 1), -150.0f});
    }
}

void StadiumPicture() {
    Court();
    Dimension({-kHalfW, kHalfH + 14.0f}, {kHalfW, kHalfH + 14.0f}, "20m", {0.0f, kHalfH - 6.0f});
    Dimension({-kHalfW - 14.0f, -kHalfH}, {-kHalfW - 14.0f, kHalfH}, "15m",
              {-kHalfW + 40.0f, 0.0f});
}

void StartAreaPicture() {
    Court();
    // The marker is 48 pixels wide because 2 m at 24 pixels a metre is 48; the dimension line
    // above it has the same width.
    Rect({kStart.x, kStart.y + 6.0f}, {48.0f, 26.0f}, kPath);
    Dimension({kStart.x - 24.0f, kStart.y + 30.0f}, {kStart.x + 24.0f, kStart.y + 30.0f}, "2m",
              {kStart.x - 70.0f, kStart.y + 30.0f});
}

void DocumentPicture(const std::string& title, const std::string& line) {
    Rect({0.0f, 0.0f}, {300.0f, 360.0f}, kWhiteBall);
    // The eight text lines go down from 60 to -122 in steps of 26, between the title at 130 and
    // the bottom line at -150.
    for (int i = 0; i < 8; ++i) {
        Rect({0.0f, 60.0f - 26.0f * static_cast<float>(i)}, {220.0f, 6.0f},
             {0.7f, 0.7f, 0.7f, 1.0f});
    }
    Label({0.0f, 130.0f}, title, 26, kBody, {280.0f, 50.0f});
    Label({0.0f, -150.0f}, line, 24, kRedBall, {280.0f, 40.0f});
}

// The sensor: its body, buttons ① and ②, the clip on the shaft, the mode display.
void SensorPicture(int page) {
    // The page number also carries the kind of view: below 10 the sensor stands alone, and from 10
    // on it is mounted on the shaft. GameGuidePicture adds 10 for tab 1 and 20 for tab 2, so page
    // 10 is the first page of tab 1; it shows just the shaft, the clip and a path, and returns
    // before the body is drawn.
    if (page >= 10) {
        Rect({-120.0f, 0.0f}, {14.0f, 380.0f}, {0.75f, 0.60f, 0.40f, 1.0f});
        Rect({-120.0f, 40.0f}, {44.0f, 60.0f}, {0.45f, 0.45f, 0.50f, 1.0f});
        // The clip's jaws round the shaft.
        Rect({-120.0f, 75.0f}, {60.0f, 8.0f}, kDim);
        Rect({-120.0f, 5.0f}, {60.0f, 8.0f}, kDim);
        if (page == 10) {
            Path({{-120.0f, -120.0f}, {-120.0f, 10.0f}}, kPath);
            return;
        }
    }
    const Vector2 at = page >= 10 ? Vector2{-120.0f, 40.0f} : Vector2{0.0f, 30.0f};
    Rect(at, {120.0f, 200.0f}, kBody);
    Rect({at.x, at.y + 50.0f}, {90.0f, 50.0f}, kScreen);
    Label({at.x - 25.0f, at.y - 40.0f}, "①", 30, kPath, {50.0f, 40.0f});
    Label({at.x + 25.0f, at.y - 40.0f}, "②", 30, kPath, {50.0f, 40.0f});
    if (page == 2) {
        // The sensor talks to the phone beside it.
        Rect({at.x + 170.0f, at.y}, {70.0f, 130.0f}, kBody);
        Rect({at.x + 170.0f, at.y + 5.0f}, {56.0f, 100.0f}, kScreen);
        Label({at.x + 95.0f, at.y}, "◀ ▶", 22, kPath2, {70.0f, 30.0f});
    }
    if (page == 0) {
        // Two sensors side by side: one sensor for each of two players' sticks.
        Rect({150.0f, -120.0f}, {60.0f, 100.0f}, kBody);
        Rect({-150.0f, -120.0f}, {60.0f, 100.0f}, kBody);
    }
}

// A screen of the app as the page shows it: a title bar carrying one mark for each tab up to
// the page's, a panel with the page's step number and, for touch play, the start circle with
// the pull down.
void ScreenPicture(int tab, int step, bool touchCircle) {
    Rect({0.0f, 0.0f}, {540.0f, 400.0f}, kScreen);
    Rect({0.0f, 178.0f}, {540.0f, 44.0f}, kButtonColor);
    for (int i = 0; i <= tab; ++i) {
        Rect({-240.0f + 30.0f * static_cast<float>(i), 178.0f}, {18.0f, 18.0f}, kLine);
    }
    Rect({0.0f, 10.0f}, {360.0f, 200.0f}, kPanelColor);
    // Steps count from 0, so step 0 shows ① and step 9 shows ⑩.
    Label({0.0f, 10.0f}, kCircled[step % 10], 96, kLine, {200.0f, 150.0f});
    if (touchCircle) {
        Label({200.0f, -80.0f}, "●", 80, {0.9f, 0.9f, 0.9f, 0.8f}, {120.0f, 120.0f});
        Path({{200.0f, -60.0f}, {200.0f, -160.0f}}, kPath);
    }
}

using Painter = std::function<void()>;

// Chooses the painter for a page of the game guide; pages of tab 0 after the third are shown as
// app screens. The lambdas copy tab and page, because they run long after this call has returned.
Painter GameGuidePicture(int tab, int page) {
    if (tab == 0 && page <= 2) {
        return [page] { SensorPicture(page); };
    }
    if (tab == 1) {
        return [page] { SensorPicture(10 + page); };
    }
    if (tab == 2) {
        return [page] {
            SensorPicture(20 + page);
            // The path's end moves 80 pixels left for each page, from 150 on page 0 to -170 on
            // page 4, so the pages of this tab differ.
            Path({{150.0f, 120.0f}, {150.0f - 80.0f * static_cast<float>(page), -120.0f}}, kPath);
        };
    }
    if (tab == 3) {
        return [page] { ScreenPicture(3, page, true); };
    }
    return [tab, page] { ScreenPicture(tab, page, false); };
}

Painter GateGuidePicture(int tab, int page, const std::string& heading) {
    if (tab == 0) {
        switch (page) {
            case 0:
                return [] { DocumentPicture("●  ∩", "2015"); };
            case 1:
                return StadiumPicture;
            case 2:
                return GatePicture;
            case 3:
                return PolePicture;
            case 4:
                return StickPicture;
            case 5:
                return BallPicture;
            // Page 6, and any later one, gets the start area. Pages 1 and 6 must stay in step with
            // the onCourt test in AllPictures, which decides whether they are drawn over the court
            // scene.
            default:
                return StartAreaPicture;
        }
    }
    if (tab == 1) {
        return [page] {
            Court();
            for (int n = 1; n <= 10; ++n) {
                Ball(n,
                     {-200.0f + 44.0f * static_cast<float>(n - 1), -140.0f + (page % 2) * 20.0f});
            }
        };
    }
    if (tab == 6) {
        return [page] { DocumentPicture(page == 0 ? "○ ⇒ ●" : "©", page == 0 ? "@" : "♥"); };
    }
    // The heading is copied into the painter; a reference would dangle, since the caller's string
    // lasts for one turn of its loop.
    return [tab, page, heading] { CasePicture(tab, page, heading); };
}

// What makes each page's picture its own, in numbers and symbols: the page's number in the
// top corner, and along the bottom the numbered balls its text names, in the order named.
void PageMarks(int page, const std::string& text) {
    const float halfW = kGuidePictureSize.x * 0.5f;
    const float halfH = kGuidePictureSize.y * 0.5f;
    // The box is 56 x 36 and its centre is 34 and 24 pixels from the edges, which leaves 6 pixels
    // free at the right and at the top.
    Rect({halfW - 34.0f, halfH - 24.0f}, {56.0f, 36.0f}, kBody);
    Label({halfW - 34.0f, halfH - 24.0f}, std::to_string(page + 1), 24, kDim, {56.0f, 36.0f});
    std::vector<std::string> named;
    // One search is made for each circled number, so a number named several times gets one mark,
    // and the row runs from low numbers to high.
    for (const char* mark : kCircled) {
        const std::size_t at = text.find(mark);
        if (at != std::string::npos) {
            named.emplace_back(mark);
        }
    }
    for (std::size_t i = 0; i < named.size(); ++i) {
        const Vector2 at{-halfW + 30.0f + 40.0f * static_cast<float>(i), -halfH + 24.0f};
        Rect(at, {34.0f, 34.0f}, kBody);
        Label(at, named[i], 24, kPath, {34.0f, 34.0f});
    }
}

// The English text of a page, its rows joined.
std::string PageText(const GuideTab& tab, std::size_t page) {
    std::string text;
    // Nothing is put between the rows, so any line breaks in the result are the rows' own.
    for (std::string_view line : tab[page][0]) {
        text += std::string(line);
    }
    return text;
}

// A painter followed by the page's own marks.
Painter WithMarks(Painter paint, int page, std::string text) {
    // The returned painter owns both the wrapped painter and the text. The marks are added after
    // the picture, so they are the later children of the frame.
    return [paint = std::move(paint), page, text = std::move(text)] {
        paint();
        PageMarks(page, text);
    };
}

// One PNG to write. The path has neither the assets folder nor the ending; main adds both.
struct Picture {
    std::string path;  // resource path
    Painter paint;
    bool onCourt = false;  // drawn over the court scene
};

std::vector<Picture> AllPictures() {
    std::vector<Picture> pictures;
    const GuideTab& (*game[])() = {GameGuideTab0, GameGuideTab1, GameGuideTab2, GameGuideTab3,
                                   GameGuideTab4};
    // The last page index of each tab, counted in, hence the <= below: 6 gives Img00 to Img06.
    // Raising a number needs a guide page to go with it, as PageText indexes the tab with it. The
    // gate guide takes its page count from the tab itself.
    const int gameMax[] = {6, 3, 4, 2, 9};
    for (int t = 0; t < 5; ++t) {
        for (int p = 0; p <= gameMax[t]; ++p) {
            const auto page = static_cast<std::size_t>(p);
            pictures.push_back(
                {"03_GameGuide/" + FormatNumber(t, "00") + "/Img" + FormatNumber(p, "00"),
                 WithMarks(GameGuidePicture(t, p), p, PageText(game[t](), page))});
        }
    }
    const GuideTab& (*gate[])() = {GateGuideTab0, GateGuideTab1, GateGuideTab2, GateGuideTab3,
                                   GateGuideTab4, GateGuideTab5, GateGuideTab6};
    for (int t = 0; t < 7; ++t) {
        const GuideTab& tab = gate[t]();
        for (std::size_t p = 0; p < tab.size(); ++p) {
            const std::string heading(tab[p][0][0]);
            // The rule cases of tabs 2 to 5 are drawn over the court scene, and so are the stadium
            // and start area pages of tab 0. Tab 1 calls Court as well but stays off it, so its
            // court and balls are widgets.
            const bool onCourt = (t >= 2 && t <= 5) || (t == 0 && (p == 1 || p == 6));
            pictures.push_back({"05_GateBallGuide/" + FormatNumber(t, "00") + "/Img" +
                                    FormatNumber(static_cast<int>(p), "00"),
                                WithMarks(GateGuidePicture(t, static_cast<int>(p), heading),
                                          static_cast<int>(p), PageText(tab, p)),
                                onCourt});
        }
    }
    return pictures;
}

// The picture's part of the framebuffer, its rows from the bottom as the PNG writer takes them.
GlImage Crop(const GlImage& frame) {
    GlImage out(kPicW, kPicH);
    // Half of the spare width and height is cut from each side, which matches the frame panel in
    // the middle of the screen. The framebuffer must be at least as large as the picture, or these
    // offsets turn negative.
    const int x0 = (frame.width - kPicW) / 2;
    const int y0 = (frame.height - kPicH) / 2;
    for (int y = 0; y < kPicH; ++y) {
        for (int x = 0; x < kPicW; ++x) {
            for (int c = 0; c < 4; ++c) {
                out.rgba[out.offset(x, y) + c] = frame.rgba[frame.offset(x0 + x, y0 + y) + c];
            }
            // Overwrites the alpha just copied, so that the PNG is opaque whatever blending left
            // in the framebuffer.
            out.rgba[out.offset(x, y) + 3] = 255;
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tovarix_guide_pictures <assets folder>\n");
        return 2;
    }
    const std::string root = argv[1];
    SdlWindow window;
    if (!window.Open({kScreenW, kScreenH, false, "guide pictures"})) {
        std::fprintf(stderr, "tovarix_guide_pictures: no window (run it under Xvfb)\n");
        return 1;
    }
    GlSceneRenderer scene;
    GlUiRenderer ui;
    if (!scene.Init() || !ui.Init()) {
        return 1;
    }
    FontAtlas fonts;
    // A fixed region keeps the character forms in the pictures the same from one machine to the
    // next.
    fonts.SetRegion(FontAtlas::Region::Korean);
    WidgetDrawer widgets(fonts);
    RegisterCourtScenes();
    TakeCourtLayout();
    const std::vector<Picture> pictures = AllPictures();
    const Picture* current = nullptr;
    // The builder holds current by reference and reads it at each load, so one registered scene
    // serves every picture, provided that current is set before the load. The pointers stay valid
    // because the pictures vector does not change after it is made.
    SceneManager::Register(kSceneName, [&current] {
        GameObject* canvas = CreateCanvasRoot(kSceneName, kScreenOrder);
        // Both globals have to be set before paint runs: the drawing helpers choose between
        // widgets and court objects by g_OnCourt and hang their widgets under g_Frame.
        g_OnCourt = current->onCourt;
        Image* back =
            AddPanel(canvas->transform(), {.stretch = true}, g_OnCourt ? kClearColor : kBackColor);
        Image* frame = AddPanel(back->transform(), {.size = kGuidePictureSize},
                                g_OnCourt ? kClearColor : kGround);
        g_Frame = frame->transform();
        current->paint();
    });
    int written = 0;
    for (const Picture& picture : pictures) {
        current = &picture;
        if (picture.onCourt) {
            // The court from straight above, 24 px a metre, as the picture's coordinates.
            SceneManager::LoadSceneNow(kGateBallCourtSmallScene);
            GameObject* eye = GameObject::Find("09_CAMERA/Camera");
            if (Camera* camera = eye != nullptr ? eye->GetComponent<Camera>() : nullptr) {
                camera->setOrthographic(true);
                // The orthographic size is half the visible height in metres: 720 / (2 x 24) = 15,
                // so 30 m fill the 720 rows at 24 pixels each.
                camera->setOrthographicSize(static_cast<float>(kScreenH) /
                                            (2.0f * kPixelsPerMetre));
                camera->transform()->setPosition({0.0f, 30.0f, 0.0f});
                // Turned 90 degrees about x, the camera looks straight down and world z runs up
                // the picture, as OnPicture assumes.
                camera->transform()->setLocalEulerAngles({90.0f, 0.0f, 0.0f});
                camera->setFarClipPlane(100.0f);
            }
            for (const char* mark : {"21_TERRAIN/Gate01", "21_TERRAIN/Gate02", "21_TERRAIN/Gate03",
                                     "21_TERRAIN/Gate04"}) {
                if (GameObject* object = GameObject::Find(mark)) {
                    object->transform()->setLocalScale(Vector3::one() * kMarkScale);
                }
            }
            // Loaded on top, so that the court stays underneath. The plain load of the court above
            // clears away the picture before it, which is why the camera and the gate scale are
            // set again each time.
            SceneManager::LoadSceneNow(kSceneName, LoadSceneMode::Additive);
        } else {
            SceneManager::LoadSceneNow(kSceneName);
        }
        for (int i = 0; i < 2; ++i) {
            window.PumpEvents();
            Engine::Step(1.0f / 60.0f);
            const int w = window.drawableWidth();
            const int h = window.drawableHeight();
            scene.Render(w, h);
            widgets.Build(w, h);
            widgets.Render(ui, scene.textures());
        }
        // The frame is read before Present, because the contents of the back buffer are not
        // defined after a swap.
        const auto frame =
            GlScreenCapture::ReadFramebuffer(window.drawableWidth(), window.drawableHeight());
        window.Present();
        const std::string file = root + "/" + picture.path + ".png";
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        // The empty frame is tested first, so it is never dereferenced. The first failure ends the
        // run with exit code 1 and leaves the files already written in place.
        if (!frame || !GlImageFile::WritePng(file, Crop(*frame))) {
            std::fprintf(stderr, "tovarix_guide_pictures: %s not written\n", file.c_str());
            return 1;
        }
        ++written;
    }
    std::printf("%d pictures written under %s\n", written, root.c_str());
    return 0;
}
