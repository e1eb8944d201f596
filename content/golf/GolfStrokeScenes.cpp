#include <array>
#include <string>

#include "golf/GamePlay_Stroke.h"
#include "golf/GamePlay_StrokeApproach.h"
#include "golf/GamePlay_StrokeCourse.h"
#include "golf/GamePlay_StrokePutting.h"
#include "golf/GamePlay_StrokeUser.h"
#include "golf/GamePlay_StrokeUsers.h"
#include "golf/GolfPlayWidgets.h"
#include "golf/GolfScenes.h"
#include "hud/ClubAnalysisDialog.h"
#include "hud/GolfControls.h"
#include "hud/GolfReadoutPanels.h"
#include "kit/LangCaption.h"
#include "kit/WidgetKit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"

using namespace WidgetKit;

namespace {

constexpr Color kFrameColor{0.05f, 0.08f, 0.12f, 0.85f};
constexpr Color kHighlightColor{0.95f, 0.80f, 0.25f, 0.35f};
constexpr Color kExitColor{0.70f, 0.25f, 0.25f, 1.0f};
constexpr std::array<Color, 3> kTeeColors{Color{0.85f, 0.20f, 0.20f, 1.0f},
                                          Color{0.95f, 0.95f, 0.95f, 1.0f},
                                          Color{0.25f, 0.45f, 0.90f, 1.0f}};
constexpr float kTableWidth = 380.0f;
constexpr float kTableLeft = 10.0f;
constexpr float kTitleHeight = 112.0f;
constexpr float kRowHeight = 36.0f;

// The table's columns, x from the row's centre: name, strokes, distance, score.
struct Column {
    const char* name;
    float x;
    float width;
};
constexpr std::array<Column, 4> kColumns{Column{"Name", -96.0f, 130.0f},
                                         Column{"Shot", 6.0f, 70.0f}, Column{"Dist", 86.0f, 86.0f},
                                         Column{"Score", 157.0f, 56.0f}};

Handle<Text> Label(Transform* at, const std::string& name, Vector2 position, Vector2 size,
                   int fontSize) {
    return Handle<Text>(
        AddLabel(at, {.name = name, .position = position, .size = size}, {.fontSize = fontSize}));
}

// A read-out's panel object hanging from the top of the screen; the read-out sizes it.
Handle<GameObject> ReadoutPanel(Transform* root, const char* name, Vector2 position) {
    return Of(AddWidget(root, {.name = name, .anchor = {0.5f, 1.0f}, .position = position}));
}

// The hole title at the top left: course name, hole line and the column captions.
void AddCourse(GamePlay_StrokeBase& scene, Transform* root) {
    RectTransform* panel = AddWidget(root, {.name = "DlgCourse", .stretch = true});
    scene.m_DlgCourse = Of(panel);
    auto* course = panel->gameObject()->AddComponent<GamePlay_StrokeCourse>();
    Image* mesh = AddPanel(panel->transform(),
                           {.name = "Mesh",
                            .anchor = {0.0f, 1.0f},
                            .position = {kTableLeft, -10.0f},
                            .size = {kTableWidth, kTitleHeight}},
                           kFrameColor);
    course->m_Mesh = Of(mesh);
    Transform* m = mesh->transform();
    course->m_Course = Label(m, "Course", {0.0f, 36.0f}, {kTableWidth - 20.0f, 36.0f}, 24);
    course->m_Hole = Label(m, "Hole", {0.0f, 0.0f}, {kTableWidth - 20.0f, 34.0f}, 22);
    Handle<Text>* captions[] = {&course->m_InfoName, &course->m_InfoShot, &course->m_InfoDist,
                                &course->m_InfoScore};
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        *captions[i] = Label(m, std::string("Info") + kColumns[i].name, {kColumns[i].x, -38.0f},
                             {kColumns[i].width, 28.0f}, 16);
    }
}

// The player table below the title: four rows with a highlight, three tee marks and four
// texts each.
void AddUsers(GamePlay_StrokeBase& scene, Transform* root) {
    RectTransform* panel = AddWidget(root, {.name = "DlgUsers", .stretch = true});
    scene.m_DlgUsers = Of(panel);
    auto* users = panel->gameObject()->AddComponent<GamePlay_StrokeUsers>();
    constexpr float height = kRowHeight * GamePlay_StrokeUsers::kRows + 8.0f;
    Image* mesh = AddPanel(panel->transform(),
                           {.name = "Mesh",
                            .anchor = {0.0f, 1.0f},
                            .position = {kTableLeft, -20.0f - kTitleHeight},
                            .size = {kTableWidth, height}},
                           kFrameColor);
    users->m_Mesh = Of(mesh);
    for (int i = 0; i < GamePlay_StrokeUsers::kRows; ++i) {
        const float y = height / 2.0f - 4.0f - kRowHeight * (static_cast<float>(i) + 0.5f);
        RectTransform* row =
            AddWidget(mesh->transform(), {.name = "User" + std::to_string(i),
                                          .position = {0.0f, y},
                                          .size = {kTableWidth - 8.0f, kRowHeight}});
        auto* line = row->gameObject()->AddComponent<GamePlay_StrokeUser>();
        users->m_Users[i] = Of(row);
        for (int b = 0; b < 2; ++b) {
            Image* back =
                AddPanel(row->transform(), {.name = "Back" + std::to_string(b), .stretch = true},
                         kHighlightColor);
            back->setRaycastTarget(false);
            back->gameObject()->SetActive(false);
            line->m_BackImg[b] = Of(back);
        }
        for (int t = 0; t < 3; ++t) {
            Image* tee = AddPanel(row->transform(),
                                  {.name = "Tee" + std::to_string(t),
                                   .position = {-kTableWidth / 2.0f + 16.0f, 0.0f},
                                   .size = {12.0f, 12.0f}},
                                  kTeeColors[t]);
            tee->setRaycastTarget(false);
            tee->gameObject()->SetActive(false);
            line->m_TeeImg[t] = Of(tee);
        }
        Handle<Text>* texts[] = {&line->m_User_Name, &line->m_User_Shot, &line->m_User_Dist,
                                 &line->m_User_Score};
        for (std::size_t c = 0; c < kColumns.size(); ++c) {
            *texts[c] = Label(row->transform(), kColumns[c].name, {kColumns[c].x, 0.0f},
                              {kColumns[c].width, kRowHeight - 2.0f}, 20);
        }
    }
}

// The golf controls, three quarters size: the setting buttons in two columns at the right edge
// below the touch swing's circle with the lie panel under them, above the hit-mode and exit
// buttons; the club left of the shot results, below the terrain profile's marks. The middle
// stays the result panels' room, where they slide in.
void AddControls(GamePlay_StrokeBase& scene, Transform* root, bool putting) {
    constexpr Vector2 kTopLeft{0.0f, 1.0f};
    constexpr Vector3 kScale{0.75f, 0.75f, 1.0f};
    constexpr std::array<float, 2> kX = {1092.0f, 1178.0f};
    constexpr std::array<float, 4> kRow = {-330.0f, -372.0f, -414.0f, -456.0f};
    auto place = [&](const Handle<GameObject>& panel, void (*add)(GameObject*), float x, float y) {
        add(panel.get());
        GolfControls::Place(panel.get(), kTopLeft, {x, y});
        panel->transform()->setLocalScale(kScale);
    };
    place(scene.m_DlgMulligan, GolfControls::AddMulligan, kX[0], kRow[0]);
    place(AddEmpty(root, "ScoreCard"), GolfControls::AddScoreCard, kX[1], kRow[0]);
    place(AddEmpty(root, "Grid"), GolfControls::AddGrid, kX[0], kRow[1]);
    place(scene.m_DlgGreenSpeed, GolfControls::AddGreenSpeed, kX[1], kRow[1]);
    place(scene.m_DlgBatter, GolfControls::AddBatter, kX[0], kRow[2]);
    place(AddEmpty(root, "AngleCorrection"), GolfControls::AddAngleCorrection, kX[1], kRow[2]);
    place(scene.m_DlgClubAnalysis, GolfControls::AddClubAnalysis, kX[0], kRow[3]);
    place(scene.m_DlgClub, GolfControls::AddClubSelect, 394.0f, -172.0f);
    if (!putting) {
        place(scene.m_DlgArea, GolfControls::AddArea, kX[0], -498.0f);
    }
}

// Every panel of a stroke-game scene; the putting game has no mini map, lie panel and exit.
// The layout keeps the ball (low in the middle of the screen) and the touch-screen swing's
// circle, gauge and help panel clear: the title and table at the top left, the terrain
// profile at the top in the middle, the maps at the top right, the readouts at the bottom.
template <class Scene>
void BuildStrokeScene(bool putting) {
    GameObject* root = CreateCanvasRoot(Scene::kObjectName, kScreenOrder);
    // The controllers take their panels when they are created: the root is switched on once
    // every panel is handed over and laid out.
    root->SetActive(false);
    auto* scene = root->AddComponent<Scene>();
    Transform* r = root->transform();
    // The distances in play or at the ball below the player table, and the last shot's results
    // in the middle, both a little smaller. A result panel stands parked 130 px below where it
    // slides in after a shot: parked it clears the help text at the left and the ball below,
    // slid in it clears the ground profile above and the mini map's rings at the right.
    constexpr Vector3 kDistScale{0.75f, 0.75f, 1.0f};
    scene->m_DlgDist1 = ReadoutPanel(r, "DlgDist1", {-443.0f, -295.0f});
    GolfReadoutPanels::AddStrokeDist(scene->m_DlgDist1.get());
    scene->m_DlgDist1->transform()->setLocalScale(kDistScale);
    scene->m_DlgDist2 = ReadoutPanel(r, "DlgDist2", {-443.0f, -295.0f});
    GolfReadoutPanels::AddStrokeReady(scene->m_DlgDist2.get());
    scene->m_DlgDist2->transform()->setLocalScale(kDistScale);
    scene->m_DlgResult1 = ReadoutPanel(r, "DlgResult1", {15.0f, -215.0f});
    GolfReadoutPanels::AddResult1(scene->m_DlgResult1.get());
    scene->m_DlgResult1->transform()->setLocalScale({0.7f, 0.7f, 1.0f});
    scene->m_DlgResult2 = ReadoutPanel(r, "DlgResult2", {90.0f, -360.0f});
    GolfReadoutPanels::AddResult2(scene->m_DlgResult2.get());
    scene->m_DlgResult2->transform()->setLocalScale({0.8f, 0.8f, 1.0f});
    scene->m_DlgMulligan = AddEmpty(r, "DlgMulligan");
    scene->m_DlgBatter = AddEmpty(r, "DlgBatter");
    scene->m_DlgClubAnalysis = AddEmpty(r, "DlgClubAnalysis");
    scene->m_DlgClub = AddEmpty(r, "DlgClub");
    scene->m_DlgGreenSpeed = AddEmpty(r, "DlgGreenSpeed");
    if (!putting) {
        scene->m_DlgArea = AddEmpty(r, "DlgArea");
    }
    AddControls(*scene, r, putting);
    AddCourse(*scene, r);
    AddUsers(*scene, r);

    RectTransform* green = AddWidget(r, {.name = "DlgGreenMap", .stretch = true});
    scene->m_DlgGreenMap = Of(green);
    GolfPlayWidgets::AddGreenMap(green->transform(), {448.0f, 296.0f});
    if (!putting) {
        RectTransform* mini = AddWidget(r, {.name = "DlgMiniMap", .stretch = true});
        scene->m_DlgMiniMap = Of(mini);
        GolfPlayWidgets::AddMiniMap(mini->transform(), {330.0f, 230.0f});
    }
    RectTransform* side = AddWidget(r, {.name = "DlgTerrainSide", .stretch = true});
    scene->m_DlgTerrainSide = Of(side);
    GolfPlayWidgets::AddTerrainSide(side->transform(), {10.0f, 286.0f});
    RectTransform* hit = AddWidget(r, {.name = "DlgHitMode", .stretch = true});
    scene->m_DlgHitMode = Of(hit);
    GolfPlayWidgets::AddHitMode(hit->transform(), {550.0f, -236.0f});
    GolfPlayWidgets::AddUserInfo(r, {200.0f, -290.0f});
    GolfPlayWidgets::AddInfoResult(r, {-470.0f, -285.0f});
    if (!putting) {
        const ButtonParts exit =
            AddButton(r,
                      {.name = "DlgExit",
                       .anchor = {1.0f, 0.0f},
                       .position = {-20.0f, 20.0f},
                       .size = {140.0f, 56.0f}},
                      kExitColor, {.fontSize = 26},
                      Calls<GamePlay_StrokeBase>(scene, &GamePlay_StrokeBase::ButClick_Exit));
        LangCaption::Keep(exit.caption, _GolfLib::GolfLangString::But_Exit);
        scene->m_DlgExit = Of(exit.button);
    }
    AddClubAnalysisDialog(nullptr);
    SettleLayout(root);
    root->SetActive(true);
}

}  // namespace

void RegisterGolfStrokeScenes() {
    SceneManager::Register(GamePlay_Stroke::kSceneName,
                           [] { BuildStrokeScene<GamePlay_Stroke>(false); });
    SceneManager::Register(GamePlay_StrokeApproach::kSceneName,
                           [] { BuildStrokeScene<GamePlay_StrokeApproach>(false); });
    SceneManager::Register(GamePlay_StrokePutting::kSceneName,
                           [] { BuildStrokeScene<GamePlay_StrokePutting>(true); });
}
