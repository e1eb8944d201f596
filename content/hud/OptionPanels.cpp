/*
 * Builds the in-play option popups as scenes made in code. RegisterOptionPanels ties each scene
 * name to a build function; when run, that function makes a popup root, puts the controller on it,
 * lays the widgets on a body panel and hands the controller the widgets it has to update. Taps
 * come back through Calls for methods without an argument and through Step for those that take a
 * number.
 */
#include "hud/OptionPanels.h"

#include <array>

#include "hud/GameOption_PuttingPractice.h"
#include "hud/GameOption_Type01.h"
#include "hud/GameOption_Type02.h"
#include "kit/WidgetKit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "ui/PopupRoot.h"

using namespace WidgetKit;

namespace {

// Colour of a lie button's plain image; kLitColor is for the image laid over it.
constexpr Color kMarkColor{0.35f, 0.38f, 0.45f, 1.0f};
constexpr Color kLitColor{0.95f, 0.75f, 0.20f, 1.0f};
// Size of the - and + buttons of a row.
constexpr Vector2 kStep{64.0f, 56.0f};

// Turns a method that takes an int into the argument-free callback a button needs, with the value
// fixed when the button is built. It keeps a handle instead of the raw pointer and looks it up at
// every tap, so a tap that comes after the controller is gone does nothing.
template <class T>
std::function<void()> Step(T* controller, void (T::*method)(int), int value) {
    return [h = Handle<T>(controller), method, value] {
        if (T* c = h.get()) {
            (c->*method)(value);
        }
    };
}

// A caption on the left of a row and its value in the middle, with a - and a + button.
template <class T>
std::array<Handle<Text>, 2> AddStepRow(Transform* parent, const char* name, float y, T* panel,
                                       void (T::*tap)(int)) {
    // The row is 640 wide with x counted from its middle: the caption starts at -320 and the +
    // button ends at 240 + 32 = 272. The body panels are 720 wide, which leaves 40 on either side.
    RectTransform* row =
        AddWidget(parent, {.name = name, .position = {0.0f, y}, .size = {640.0f, 60.0f}});
    Text* caption = AddLabel(
        row->transform(), {.name = "Caption", .position = {-200.0f, 0.0f}, .size = {240.0f, 56.0f}},
        {.fontSize = 28, .alignment = TextAnchor::MiddleLeft});
    Text* value = AddLabel(row->transform(),
                           {.name = "Value", .position = {110.0f, 0.0f}, .size = {200.0f, 56.0f}},
                           {.fontSize = 30});
    // Both buttons call the same method and differ only in the sign: -1 here, 1 for the + button.
    AddButton(row->transform(), {.name = "Minus", .position = {-20.0f, 0.0f}, .size = kStep},
              kButtonColor, {.fontSize = 34, .text = "-"}, Step(panel, tap, -1));
    AddButton(row->transform(), {.name = "Plus", .position = {240.0f, 0.0f}, .size = kStep},
              kButtonColor, {.fontSize = 34, .text = "+"}, Step(panel, tap, 1));
    // The order is fixed: [0] is the caption, [1] the value. Both texts are still empty, for the
    // controller to fill.
    return {Handle<Text>(caption), Handle<Text>(value)};
}

// The popup with unit and distance rows, a distance slider and an exit button. The rows stand at y
// 130 and 40, the slider at -50 and the button at -150, inside a half height of 210.
void BuildType01() {
    GameObject* root = CreatePopupRoot(GameOption_Type01::kSceneName);
    Image* body =
        AddPanel(root->transform(), {.name = "Body", .size = {720.0f, 420.0f}}, kPanelColor);
    Transform* t = body->transform();
    auto* panel = root->AddComponent<GameOption_Type01>();
    panel->m_Mesh = Handle<GameObject>(body->gameObject());
    panel->m_Unit = AddStepRow(t, "Unit", 130.0f, panel, &GameOption_Type01::ButClick_Uint);
    panel->m_Distance =
        AddStepRow(t, "Distance", 40.0f, panel, &GameOption_Type01::ButClick_Distance);

    Image* track = AddPanel(
        t, {.name = "Slider", .position = {0.0f, -50.0f}, .size = {560.0f, 24.0f}}, kBackColor);
    // The slider sits on the track panel itself and shows its value by resizing the fill, which
    // starts out stretched over the whole track. Range and value are not set here.
    auto* slider = track->gameObject()->AddComponent<Slider>();
    RectTransform* fill =
        AddPanel(track->transform(), {.name = "Fill", .stretch = true}, kButtonColor)
            ->rectTransform();
    slider->setFillRect(fill);
    panel->m_DistanceSlider = Handle<Slider>(slider);

    const ButtonParts ok =
        AddButton(t, {.name = "ButExit", .position = {0.0f, -150.0f}, .size = {220.0f, 64.0f}},
                  kButtonColor, {.fontSize = 30}, Calls(panel, &GameOption_Type01::ButClick_Exit));
    // The exit caption is handed over so that the controller can set its text.
    panel->m_But_ExitCap = Handle<Text>(ok.caption);
}

// The ball and club popup: two step rows and a button whose OK text is fixed, so its caption needs
// no handle.
void BuildType02() {
    GameObject* root = CreatePopupRoot(GameOption_Type02::kSceneName);
    Image* body =
        AddPanel(root->transform(), {.name = "Body", .size = {720.0f, 340.0f}}, kPanelColor);
    Transform* t = body->transform();
    auto* panel = root->AddComponent<GameOption_Type02>();
    panel->m_Ball = AddStepRow(t, "Ball", 90.0f, panel, &GameOption_Type02::ButClick_Ball);
    panel->m_Club = AddStepRow(t, "Club", 10.0f, panel, &GameOption_Type02::ButClick_Club);
    AddButton(t, {.name = "ButExit", .position = {0.0f, -110.0f}, .size = {220.0f, 64.0f}},
              kButtonColor, {.fontSize = 30, .text = "OK"},
              Calls(panel, &GameOption_Type02::ButClick_Exit));
}

// The lie angle popup: a title, a cross of five 96 x 96 buttons and an exit button. The cross
// reaches from y -158 to 158, between the title's lower edge at 185 and the exit button's upper
// edge at -173, so moving its arms outward soon closes those gaps.
void BuildPuttingPractice() {
    GameObject* root = CreatePopupRoot(GameOption_PuttingPractice::kSceneName);
    Image* body =
        AddPanel(root->transform(), {.name = "Body", .size = {560.0f, 520.0f}}, kPanelColor);
    Transform* t = body->transform();
    auto* panel = root->AddComponent<GameOption_PuttingPractice>();
    panel->m_Title = Handle<Text>(
        AddLabel(t, {.name = "Title", .position = {0.0f, 215.0f}, .size = {520.0f, 60.0f}},
                 {.fontSize = 34}));
    // Slots 0 and 4 up and down, 1 and 3 left and right, 2 the centre.
    const std::array<Vector2, 5> at = {Vector2{0.0f, 110.0f}, Vector2{-120.0f, 0.0f},
                                       Vector2{0.0f, 0.0f}, Vector2{120.0f, 0.0f},
                                       Vector2{0.0f, -110.0f}};
    for (std::size_t i = 0; i < at.size(); ++i) {
        std::function<void()> tap;
        // The numbers passed here are direction flags, not steps: up and right pass 1, down and
        // left pass 0. The centre method takes no argument and so goes through Calls. With five
        // places, default stands for slot 4 alone.
        switch (i) {
            case 0:
                tap = Step(panel, &GameOption_PuttingPractice::LieAngle_ButClick_UpDown, 1);
                break;
            case 1:
                tap = Step(panel, &GameOption_PuttingPractice::LieAngle_ButClick_RightLeft, 0);
                break;
            case 2:
                tap = Calls(panel, &GameOption_PuttingPractice::LieAngle_ButClick_Center);
                break;
            case 3:
                tap = Step(panel, &GameOption_PuttingPractice::LieAngle_ButClick_RightLeft, 1);
                break;
            default:
                tap = Step(panel, &GameOption_PuttingPractice::LieAngle_ButClick_UpDown, 0);
                break;
        }
        const std::string name = "Lie" + std::to_string(i);
        const ButtonParts b =
            AddButton(t, {.name = name, .position = at[i], .size = {96.0f, 96.0f}}, kClearColor,
                      {.fontSize = 34}, std::move(tap));
        // Two full-size images cover the clear button, the lit one over the plain one, so showing
        // or hiding the lit image is enough to change the look.
        Image* plain =
            AddPanel(b.button->transform(), {.name = "Img1", .stretch = true}, kMarkColor);
        Image* lit = AddPanel(b.button->transform(), {.name = "Img2", .stretch = true}, kLitColor);
        // AddButton made the caption before the two images, which would therefore hide it; as the
        // last sibling it is drawn on top of them.
        b.caption->transform()->SetAsLastSibling();
        // The three arrays share the slot index, so entry i of each belongs to the same button, in
        // the order of the places above.
        panel->m_LieAngle_Img1[i] = Handle<Image>(plain);
        panel->m_LieAngle_Img2[i] = Handle<Image>(lit);
        panel->m_LieAngle_Cap[i] = Handle<Text>(b.caption);
    }
    const ButtonParts ok = AddButton(
        t, {.name = "ButExit", .position = {0.0f, -205.0f}, .size = {220.0f, 64.0f}}, kButtonColor,
        {.fontSize = 30}, Calls(panel, &GameOption_PuttingPractice::ButClick_Close));
    panel->m_Button_Exit = Handle<Text>(ok.caption);
}

}  // namespace

// Only stores the build functions under their scene names; no popup exists until its scene is
// loaded. A new popup needs its own line here to be found by name.
void RegisterOptionPanels() {
    SceneManager::Register(GameOption_Type01::kSceneName, BuildType01);
    SceneManager::Register(GameOption_Type02::kSceneName, BuildType02);
    SceneManager::Register(GameOption_PuttingPractice::kSceneName, BuildPuttingPractice);
}
