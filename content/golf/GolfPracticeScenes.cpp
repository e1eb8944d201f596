#include "golf/GolfPracticeScenes.h"

#include <string>

#include "golf/GamePlay_HitMode.h"
#include "golf/GamePlay_Long.h"
#include "golf/GamePlay_MiniPutHoleDist.h"
#include "golf/GamePlay_MiniPutHoleIn.h"
#include "golf/GamePlay_MiniUser1.h"
#include "golf/GamePlay_MiniUsers1.h"
#include "golf/GamePlay_PuttingPractice.h"
#include "golf/GamePlay_PuttingPracticeOption.h"
#include "golf/GolfPlayWidgets.h"
#include "golf/GolfSetupText.h"
#include "hud/ClubAnalysisDialog.h"
#include "hud/GameModeDlg_LongLocus.h"
#include "hud/GameModeDlg_UserLevel.h"
#include "hud/GolfControls.h"
#include "hud/GolfReadoutPanels.h"
#include "hud/HudPanels.h"
#include "hud/LongLocusPanel.h"
#include "kit/WidgetKit.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"

using namespace WidgetKit;
using _GolfLib::GolfDocment;

namespace {

constexpr Color kHighlightColor{0.95f, 0.80f, 0.25f, 0.45f};
constexpr Color kFrameColor{0.05f, 0.08f, 0.12f, 0.85f};
constexpr Color kCaptionColor{0.95f, 0.80f, 0.25f, 1.0f};
constexpr Vector2 kExitSize{120.0f, 56.0f};
constexpr float kRowHeight = 40.0f;
constexpr float kTableWidth = 420.0f;

// A named panel object at a place on the screen that a read-out builder sizes and fills.
GameObject* Placed(Transform* at, const char* name, Vector2 anchor, Vector2 position) {
    return AddWidget(at, {.name = name, .anchor = anchor, .position = position, .size = {}})
        ->gameObject();
}

// A panel object at a corner of the screen that a widget fills.
RectTransform* Holder(Transform* at, const char* name, Vector2 anchor, Vector2 position,
                      Vector2 size) {
    return AddWidget(at, {.name = name, .anchor = anchor, .position = position, .size = size});
}

// The exit button at the lower right, calling the scene's ButClick_Exit.
template <class Scene>
Handle<GameObject> ExitButton(Transform* at, Scene* scene) {
    const ButtonParts b = AddButton(
        at,
        {.name = "DlgExit", .anchor = {1.0f, 0.0f}, .position = {-20.0f, 20.0f}, .size = kExitSize},
        kButtonColor, {.fontSize = 24}, Calls(scene, &Scene::ButClick_Exit));
    b.caption->setText(_GolfLib::GolfLangString::But_Exit(GolfDocment::gPlay.GetLangMode()));
    return Of(b.button);
}

// The hit-mode toggle on its panel at the lower left.
Handle<GameObject> HitModePanel(Transform* at) {
    RectTransform* panel = Holder(at, "DlgHitMode", {0.0f, 0.0f}, {20.0f, 20.0f}, {140.0f, 56.0f});
    GolfPlayWidgets::AddHitMode(panel->transform(), {});
    return Of(panel);
}

// The player's name and last shot beside the ball, right of it, as in stroke play.
void UserInfo(Transform* at) {
    RectTransform* panel = Holder(at, "Player", {0.5f, 0.0f}, {200.0f, 0.0f}, {360.0f, 120.0f});
    GolfPlayWidgets::AddUserInfo(panel->transform(), {});
}

// The ground profile to the cup, clear of the touch swing's help text at the left; its
// distance marks run below it.
void TerrainSide(Transform* at, Vector2 anchor, Vector2 position) {
    constexpr Vector2 kSize{2.0f * GolfPlayWidgets::kProfileWidth,
                            2.0f * GolfPlayWidgets::kProfileHeight};
    RectTransform* panel = Holder(at, "DlgTerrainSide", anchor, position, kSize);
    GolfPlayWidgets::AddTerrainSide(panel->transform(), {});
}

// The mini games' player table at the top left: captions and four rows, each with its
// highlight behind the three texts.
void MiniUsers(Transform* at) {
    const float height = kRowHeight * (GamePlay_MiniUsers1::kRows + 1);
    RectTransform* holder =
        Holder(at, "MiniUsers", {0.0f, 1.0f}, {20.0f, -20.0f}, {kTableWidth, height});
    auto* table = holder->gameObject()->AddComponent<GamePlay_MiniUsers1>();
    Image* dialog = AddPanel(holder->transform(), {.name = "Dialog", .stretch = true}, kFrameColor);
    table->m_Dialog = Of(dialog);
    const float columns[3] = {-110.0f, 60.0f, 160.0f};
    const float widths[3] = {180.0f, 110.0f, 90.0f};
    const float top = height * 0.5f - kRowHeight * 0.5f;
    for (int c = 0; c < 3; ++c) {
        table->m_ColumnCap[static_cast<std::size_t>(c)] =
            Handle<Text>(AddLabel(dialog->transform(),
                                  {.name = "Caption" + std::to_string(c),
                                   .position = {columns[c], top},
                                   .size = {widths[c], kRowHeight - 4.0f}},
                                  {.fontSize = 22, .color = kCaptionColor}));
    }
    for (int r = 0; r < GamePlay_MiniUsers1::kRows; ++r) {
        RectTransform* row = AddWidget(
            dialog->transform(), {.name = "User" + std::to_string(r),
                                  .position = {0.0f, top - kRowHeight * static_cast<float>(r + 1)},
                                  .size = {kTableWidth - 8.0f, kRowHeight - 4.0f}});
        auto* line = row->gameObject()->AddComponent<GamePlay_MiniUser1>();
        for (std::size_t i = 0; i < line->m_BackImg.size(); ++i) {
            Image* back =
                AddPanel(row->transform(), {.name = "BackImg" + std::to_string(i), .stretch = true},
                         kHighlightColor);
            back->setRaycastTarget(false);
            back->gameObject()->SetActive(false);
            line->m_BackImg[i] = Of(back);
        }
        Handle<Text>* texts[3] = {&line->m_User_Name, &line->m_User_Shot, &line->m_User_Score};
        for (int c = 0; c < 3; ++c) {
            *texts[c] = Handle<Text>(AddLabel(row->transform(),
                                              {.name = "Text" + std::to_string(c),
                                               .position = {columns[c], 0.0f},
                                               .size = {widths[c], kRowHeight - 6.0f}},
                                              {.fontSize = 22}));
        }
        table->m_Users[static_cast<std::size_t>(r)] = Of(row);
    }
}

// A golf control built into its panel object and put at `position` from `anchor`.
void Control(const Handle<GameObject>& panel, void (*add)(GameObject*), Vector2 anchor,
             Vector2 position) {
    add(panel.get());
    GolfControls::Place(panel.get(), anchor, position);
}

// The mini games' panels and widgets on the scene's canvas; the controls down the right edge
// below the sensor overlay's corner, the title under the player panel.
void MiniPanels(GamePlay_MiniPut* scene, Transform* t) {
    // The controls down the right edge below the touch swing's circle, the title between the
    // player's name and the distance read-out.
    constexpr Vector2 kTopRight{1.0f, 1.0f};
    scene->m_DlgMode = AddEmpty(t, "DlgMode");
    Control(scene->m_DlgMode, GolfControls::AddMiniModeTitle, {0.5f, 1.0f}, {75.0f, -255.0f});
    GameObject* dist = Placed(t, "DlgDist", {0.5f, 1.0f}, {75.0f, -185.0f});
    GolfReadoutPanels::AddMiniDist1(dist);
    scene->m_DlgDist = Handle<GameObject>(dist);
    scene->m_DlgClub = AddEmpty(t, "DlgClub");
    Control(scene->m_DlgClub, GolfControls::AddClubSelect, kTopRight, {-20.0f, -442.0f});
    scene->m_DlgBatter = AddEmpty(t, "DlgBatter");
    Control(scene->m_DlgBatter, GolfControls::AddBatter, kTopRight, {-20.0f, -330.0f});
    scene->m_DlgSpeed = AddEmpty(t, "DlgSpeed");
    Control(scene->m_DlgSpeed, GolfControls::AddSpeed, kTopRight, {-20.0f, -386.0f});
    scene->m_DlgHitMode = HitModePanel(t);
    scene->m_DlgExit = ExitButton(t, scene);
    MiniUsers(t);
    UserInfo(t);
    // Above the green, clear of the ball and the player table.
    TerrainSide(t, {0.5f, 1.0f}, {75.0f, -10.0f});
}

// The putting practice's info panel at the lower left: the lie picture, the distance picture
// with its number, the green speed with its caption.
void PuttingInfo(Transform* t) {
    RectTransform* holder =
        Holder(t, "PuttingInfo", {0.0f, 0.0f}, {20.0f, 20.0f}, {360.0f, 120.0f});
    auto* info = holder->gameObject()->AddComponent<GamePlay_PuttingPracticeOption>();
    Image* mesh = AddPanel(holder->transform(), {.name = "Mesh", .stretch = true}, kFrameColor);
    info->m_Mesh = Of(mesh);
    Transform* m = mesh->transform();
    Image* lie = AddPanel(m, {.name = "Lie", .position = {-122.0f, 0.0f}, .size = {96.0f, 96.0f}},
                          Color::white());
    lie->setRaycastTarget(false);
    lie->gameObject()->SetActive(false);
    info->m_Lie_Image = Handle<Image>(lie);
    Image* dist = AddPanel(m, {.name = "Dist", .position = {-10.0f, 22.0f}, .size = {96.0f, 48.0f}},
                           Color::white());
    dist->setRaycastTarget(false);
    dist->gameObject()->SetActive(false);
    info->m_Dist_Image = Handle<Image>(dist);
    info->m_Dist_Text = Handle<Text>(
        AddLabel(m, {.name = "DistText", .position = {-10.0f, -32.0f}, .size = {110.0f, 34.0f}},
                 {.fontSize = 24}));
    const int lang = GolfDocment::gPlay.GetLangMode();
    AddLabel(m, {.name = "SpeedCap", .position = {112.0f, 24.0f}, .size = {124.0f, 60.0f}},
             {.fontSize = 18, .text = GolfSetupText::GreenSpeed(lang)});
    info->m_Speed_Text = Handle<Text>(
        AddLabel(m, {.name = "SpeedText", .position = {112.0f, -30.0f}, .size = {124.0f, 48.0f}},
                 {.fontSize = 30}));
}

}  // namespace

void RegisterGolfPracticeScenes() {
    SceneManager::Register(GamePlay_Long::kSceneName, BuildGamePlayLong);
    SceneManager::Register(GamePlay_PuttingPractice::kSceneName, BuildGamePlayPutting);
    SceneManager::Register(GamePlay_MiniPutHoleIn::kSceneName, BuildGamePlayMiniPutHoleIn);
    SceneManager::Register(GamePlay_MiniPutHoleDist::kSceneName, BuildGamePlayMiniPutHoleDist);
}

// The range's controller with its panels: the level label and the flight traces at the upper
// left, the shot's results and its distance in flight at the top, the hit mode and the exit at
// the bottom.
void BuildGamePlayLong() {
    GameObject* root = GameObject::Create(GamePlay_Long::kObjectName);
    GameObject* hud = CreateCanvas(root->transform(), "HudPanels", kScreenOrder);
    GameModeDlg_UserLevel* level = AddUserLevel(hud->transform());
    GameModeDlg_LongLocus* locus = AddLongLocusPanel(root);
    // The traces at the upper left, under the level label: the touch swing's circle holds the
    // right of the screen.
    if (Transform* back = locus->transform()->Find("Back")) {
        RectTransform* rt = RectTransform::Of(back->gameObject());
        rt->setAnchorMin({0.0f, 1.0f});
        rt->setAnchorMax({0.0f, 1.0f});
        rt->setPivot({0.0f, 1.0f});
        rt->setAnchoredPosition({20.0f, -90.0f});
    }
    GameObject* canvas = CreateCanvas(root->transform(), "Dialogs", kScreenOrder);
    Transform* t = canvas->transform();
    auto* scene = root->AddComponent<GamePlay_Long>();
    scene->m_DlgUserLevel = level->m_Mesh;
    scene->m_DlgLocus = Of(locus);
    // The shot count beside the level label, the title low beside the ball, the setting
    // buttons down the right edge below the touch swing's circle with the club beside them.
    constexpr Vector2 kTopRight{1.0f, 1.0f};
    scene->m_DlgPlayer = AddEmpty(t, "DlgPlayer");
    Control(scene->m_DlgPlayer, GolfControls::AddLongPlayer, {0.5f, 0.0f}, {220.0f, 25.0f});
    GameObject* result = Placed(t, "DlgResult", {0.5f, 1.0f}, {0.0f, -20.0f});
    GolfReadoutPanels::AddResult1(result);
    scene->m_DlgResult = Handle<GameObject>(result);
    GameObject* dist = Placed(t, "DlgDist", {0.5f, 1.0f}, {0.0f, -150.0f});
    GolfReadoutPanels::AddLongDist(dist);
    scene->m_DlgDist = Handle<GameObject>(dist);
    scene->m_DlgClub = AddEmpty(t, "DlgClub");
    Control(scene->m_DlgClub, GolfControls::AddClubSelect, kTopRight, {-136.0f, -330.0f});
    scene->m_DlgBatter = AddEmpty(t, "DlgBatter");
    Control(scene->m_DlgBatter, GolfControls::AddBatter, kTopRight, {-20.0f, -330.0f});
    scene->m_DlgClubAnalysis = AddEmpty(t, "DlgClubAnalysis");
    Control(scene->m_DlgClubAnalysis, GolfControls::AddClubAnalysis, kTopRight, {-20.0f, -386.0f});
    scene->m_DlgClubSpin = AddEmpty(t, "DlgClubSpin");
    Control(scene->m_DlgClubSpin, GolfControls::AddClubSpin, kTopRight, {-20.0f, -442.0f});
    scene->m_DlgGreenSpeed = AddEmpty(t, "DlgGreenSpeed");
    Control(scene->m_DlgGreenSpeed, GolfControls::AddGreenSpeed, kTopRight, {-20.0f, -498.0f});
    scene->m_DlgShotCount = AddEmpty(t, "DlgShotCount");
    Control(scene->m_DlgShotCount, GolfControls::AddShotCount, {0.0f, 1.0f}, {150.0f, -20.0f});
    scene->m_DlgHitMode = HitModePanel(t);
    scene->m_DlgExit = ExitButton(t, scene);
    AddClubAnalysisDialog(nullptr);
}

// The putting practice with its bars at the lower right (the green button opens the putting
// green panel), the info panel at the lower left and the read-outs above.
void BuildGamePlayPutting() {
    GameObject* root = GameObject::Create(GamePlay_PuttingPractice::kObjectName);
    GameObject* hud = CreateCanvas(root->transform(), "HudPanels", kScreenOrder);
    AddStatusBar02(hud->transform(), true);
    AddStatusBar03(hud->transform());
    GameObject* canvas = CreateCanvas(root->transform(), "Dialogs", kScreenOrder);
    Transform* t = canvas->transform();
    PuttingInfo(t);
    GolfReadoutPanels::AddPuttingPracticePanels(root);
    root->AddComponent<GamePlay_PuttingPractice>();
    AddClubAnalysisDialog(nullptr);
}

void BuildGamePlayMiniPutHoleIn() {
    GameObject* root = GameObject::Create(GamePlay_MiniPutHoleIn::kObjectName);
    GameObject* canvas = CreateCanvas(root->transform(), "Dialogs", kScreenOrder);
    auto* scene = root->AddComponent<GamePlay_MiniPutHoleIn>();
    MiniPanels(scene, canvas->transform());
    AddClubAnalysisDialog(nullptr);
}

void BuildGamePlayMiniPutHoleDist() {
    GameObject* root = GameObject::Create(GamePlay_MiniPutHoleDist::kObjectName);
    GameObject* canvas = CreateCanvas(root->transform(), "Dialogs", kScreenOrder);
    auto* scene = root->AddComponent<GamePlay_MiniPutHoleDist>();
    MiniPanels(scene, canvas->transform());
    AddClubAnalysisDialog(nullptr);
}
