/*
 * Builds the stroke and mini-game setup screens and registers them by name, together with the
 * stroke and practice mode scenes. A screen builder makes the canvas and its controller, lets
 * BuildFrame add the title, exit and tab bar, then fills the area BuildFrame answers with one
 * builder per tab. The tab builders need that area, so the frame has to come first. Presses reach
 * the screen's controller for moves between tabs, and a tab's or a player row's own component for
 * choices; the argument bound to the button tells which.
 */
#include <array>
#include <string>

#include "golf/GameSetupDlg_User1.h"
#include "golf/GameSetup_Mini01.h"
#include "golf/GameSetup_MiniOption1.h"
#include "golf/GameSetup_MiniPlayer01.h"
#include "golf/GameSetup_Stroke.h"
#include "golf/GameSetup_StrokeCourse.h"
#include "golf/GameSetup_StrokeOption.h"
#include "golf/GameSetup_StrokePlayer.h"
#include "golf/GolfPracticeScenes.h"
#include "golf/GolfScenes.h"
#include "kit/WidgetKit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

using namespace WidgetKit;

namespace {

constexpr Color kTabColor{0.18f, 0.26f, 0.40f, 1.0f};
constexpr Color kHighlightColor{0.95f, 0.80f, 0.25f, 1.0f};
constexpr Color kRowColor{0.10f, 0.14f, 0.23f, 0.92f};
constexpr Color kShadowColor{0.0f, 0.0f, 0.0f, 0.8f};
constexpr Color kMarkColor{0.35f, 0.85f, 0.45f, 1.0f};
// The index is the tee type handed to ButClick_TeeType: 0 is red, 1 white, 2 blue.
constexpr std::array<Color, 3> kTeeColors{Color{0.85f, 0.20f, 0.20f, 1.0f},
                                          Color{0.95f, 0.95f, 0.95f, 1.0f},
                                          Color{0.20f, 0.35f, 0.90f, 1.0f}};
// The rows stand 80 units apart from y = 110 down to -130. A fifth would be centred on -210 and
// run into the Next button at -230.
constexpr int kPlayerRows = 4;

template <class T>
Handle<T> Hold(T* widget) {
    return Handle<T>(widget);
}

// Without a caption the button starts blank; its caller then keeps the caption's handle for the
// controller to write.
ButtonParts Small(Transform* at, const std::string& name, Vector2 position, Vector2 size,
                  std::function<void()> onClick, const std::string& caption = {},
                  int fontSize = 24) {
    return AddButton(at, {.name = name, .position = position, .size = size}, kTabColor,
                     {.fontSize = fontSize, .text = caption}, std::move(onClick));
}

// A highlight drawn under the widgets built after it; it takes no touches.
Handle<GameObject> Highlight(Transform* at, const std::string& name, Vector2 position,
                             Vector2 size) {
    Image* image =
        AddPanel(at, {.name = name, .position = position, .size = size}, kHighlightColor);
    image->setRaycastTarget(false);
    return Of(image);
}

// The screen's frame: the background, the title and the exit button across the top, the tab
// buttons under them with their highlights, and the area the tabs fill, answered.
struct Frame {
    Transform* at = nullptr;
    Transform* tabs = nullptr;
};
// Works for both controllers although they name their tab fields differently: the handle arrays
// and the method to call come in as arguments, while the title, exit and tab title are taken from
// fields both have. Array sizes are tied to T::kTabs, so a mismatch does not compile.
template <class T>
Frame BuildFrame(T* frame, Image* back, std::array<Handle<GameObject>, T::kTabs>& buttons,
                 std::array<Handle<GameObject>, T::kTabs>& highlights,
                 std::array<Handle<Text>, T::kTabs>& captions, void (T::*open)(int)) {
    Frame f;
    f.at = back->transform();
    frame->m_TitleCap = Hold(AddLabel(f.at,
                                      {.name = "Title",
                                       .anchor = {0.5f, 1.0f},
                                       .position = {0.0f, -40.0f},
                                       .size = {700.0f, 60.0f}},
                                      {.fontSize = 36}));
    const ButtonParts exit =
        AddButton(f.at,
                  {.name = "Exit",
                   .anchor = {0.0f, 1.0f},
                   .position = {110.0f, -40.0f},
                   .size = {180.0f, 56.0f}},
                  kTabColor, {.fontSize = 24}, Calls(frame, &T::ButClick_Exit));
    frame->m_Button_Exit = Hold(exit.caption);
    // Centres the tab buttons whatever their number: with three, middle is 1 and x runs -320, 0,
    // 320; with two, it is 0.5 and x is -160 and 160.
    const float middle = 0.5f * static_cast<float>(T::kTabs - 1);
    for (int i = 0; i < T::kTabs; ++i) {
        const ButtonParts tab =
            AddButton(f.at,
                      {.name = std::string("Tab") + std::to_string(i),
                       .anchor = {0.5f, 1.0f},
                       .position = {(static_cast<float>(i) - middle) * 320.0f, -110.0f},
                       .size = {300.0f, 56.0f}},
                      kTabColor, {.fontSize = 26}, CallsWith(frame, open, i));
        Image* highlight = AddPanel(tab.button->transform(), {.name = "Selected", .stretch = true},
                                    kHighlightColor);
        highlight->setRaycastTarget(false);
        // The highlight was added after the caption, so the caption moves to the end to be drawn
        // over it.
        tab.caption->transform()->SetAsLastSibling();
        buttons[i] = Of(tab.button);
        highlights[i] = Of(highlight);
        captions[i] = Hold(tab.caption);
    }
    RectTransform* tabs =
        AddWidget(f.at, {.name = "Tabs", .position = {0.0f, -60.0f}, .size = {1280.0f, 580.0f}});
    f.tabs = tabs->transform();
    // One title label serves all tabs; it sits in the shared area, not in a tab's content, so
    // switching tabs does not hide it.
    frame->m_TabMode_Title = Hold(
        AddLabel(f.tabs, {.name = "TabTitle", .position = {0.0f, 224.0f}, .size = {600.0f, 44.0f}},
                 {.fontSize = 28, .color = kHighlightColor}));
    return f;
}

// A row of a players tab for one slot: play mark, name, batting side and, where asked, the
// three levels and the three tee colours, each with its highlight.
void BuildPlayerRow(Transform* at, int slot, bool levelAndTee) {
    Image* line = AddPanel(at,
                           {.name = "User" + std::to_string(slot),
                            .position = {0.0f, 110.0f - 80.0f * static_cast<float>(slot)},
                            .size = {1180.0f, 70.0f}},
                           kRowColor);
    auto* row = line->gameObject()->AddComponent<GameSetupDlg_User1>();
    // The row's buttons pass only the choice made, so the component must know its slot from here.
    row->m_SlotNum = slot;
    Transform* r = line->transform();

    const ButtonParts enable =
        AddButton(r, {.name = "Enable", .position = {-545.0f, 0.0f}, .size = {56.0f, 56.0f}},
                  kTabColor, {}, Calls(row, &GameSetupDlg_User1::ButClick_Enable));
    Image* mark =
        AddPanel(enable.button->transform(), {.name = "Mark", .size = {34.0f, 34.0f}}, kMarkColor);
    mark->setRaycastTarget(false);
    row->m_Enable = {Of(enable.button), Of(mark)};
    // The name over its shadow: the shadow is drawn first, the name as its child.
    Text* shadow =
        AddLabel(r, {.name = "NameShadow", .position = {-378.0f, -2.0f}, .size = {260.0f, 60.0f}},
                 {.fontSize = 26, .color = kShadowColor});
    row->m_Player[0] = Hold(shadow);
    // The child's offset (-2, 2) undoes the shadow's, so the name lands at (-380, 0), under its
    // column caption. Moving the shadow moves both.
    row->m_Player[1] = Hold(AddLabel(
        shadow->transform(), {.name = "Name", .position = {-2.0f, 2.0f}, .size = {260.0f, 60.0f}},
        {.fontSize = 26}));

    // Built before the buttons so it lies under them, at the first button's place and larger by 6
    // units at each side and 5 above and below, which shows as a border. The level and tee
    // highlights are built in the same order.
    row->m_BatSel = Highlight(r, "BatSel", {-140.0f, 0.0f}, {112.0f, 62.0f});
    constexpr std::array<const char*, 2> kBats{"R", "L"};
    for (int i = 0; i < 2; ++i) {
        // The argument runs against the index: R is m_BatObj[0] but sends 1, and L is m_BatObj[1]
        // but sends 0. The value sent is therefore no index into m_BatObj as it stands.
        const ButtonParts bat = Small(
            r, std::string("Bat") + kBats[i], {-140.0f + 120.0f * static_cast<float>(i), 0.0f},
            {100.0f, 52.0f}, CallsWith(row, &GameSetupDlg_User1::ButClick_Batter, 1 - i), kBats[i]);
        row->m_BatObj[i] = Of(bat.button);
    }
    // The mini-game setup passes false; its rows end here and their level and tee handles are
    // never filled.
    if (!levelAndTee) {
        return;
    }
    row->m_LevelSel = Highlight(r, "LevelSel", {110.0f, 0.0f}, {102.0f, 62.0f});
    for (int i = 0; i < 3; ++i) {
        const ButtonParts level =
            Small(r, "Level" + std::to_string(i), {110.0f + 100.0f * static_cast<float>(i), 0.0f},
                  {90.0f, 52.0f}, CallsWith(row, &GameSetupDlg_User1::ButClick_Level, i), {}, 22);
        row->m_LevelStr[i] = Hold(level.caption);
    }
    row->m_TeeSel = Highlight(r, "TeeSel", {420.0f, 0.0f}, {66.0f, 62.0f});
    for (int i = 0; i < 3; ++i) {
        const ButtonParts tee =
            AddButton(r,
                      {.name = "Tee" + std::to_string(i),
                       .position = {420.0f + 65.0f * static_cast<float>(i), 0.0f},
                       .size = {56.0f, 52.0f}},
                      kTeeColors[i], {}, CallsWith(row, &GameSetupDlg_User1::ButClick_TeeType, i));
        row->m_TeeObj[i] = Of(tee.button);
    }
}

// The column captions over the rows: name, bats, level, tee position.
void BuildColumns(Transform* at, std::array<Handle<Text>, 4>& columns) {
    // Each x is the middle of the group below it: the bats at -140 and -20 give -80, the levels
    // from 110 to 310 give 210, the tees from 420 to 550 give 485. Moving a group means changing
    // its number here too.
    constexpr std::array<float, 4> kX{-380.0f, -80.0f, 210.0f, 485.0f};
    constexpr std::array<float, 4> kWidth{300.0f, 260.0f, 280.0f, 250.0f};
    for (std::size_t i = 0; i < columns.size(); ++i) {
        columns[i] = Hold(AddLabel(at,
                                   {.name = "Column" + std::to_string(i),
                                    .position = {kX[i], 180.0f},
                                    .size = {kWidth[i], 44.0f}},
                                   {.fontSize = 24}));
    }
}

// Here Frame is the screen's controller type and hides the struct of that name. T is the tab's
// component; the controller must have m_TabMode_Mesh, with the players tab at index 0.
template <class T, class Frame>
void BuildPlayersTab(Transform* at, Frame* frame, bool levelAndTee, std::function<void()> next) {
    auto* players = AddTab<T>(at, "Players", frame->m_TabMode_Mesh[0]);
    Transform* content = frame->m_TabMode_Mesh[0].get()->transform();
    BuildColumns(content, players->m_Column_Cap);
    for (int slot = 0; slot < kPlayerRows; ++slot) {
        BuildPlayerRow(content, slot, levelAndTee);
    }
    players->m_Button_Next =
        Hold(Small(content, "Next", {500.0f, -230.0f}, {180.0f, 56.0f}, std::move(next)).caption);
}

void BuildCourseTab(Transform* at, GameSetup_Stroke* frame) {
    auto* course = AddTab<GameSetup_StrokeCourse>(at, "Course", frame->m_TabMode_Mesh[1]);
    Transform* content = frame->m_TabMode_Mesh[1].get()->transform();
    course->m_Column_Course = Hold(AddLabel(
        content, {.name = "ColumnCourse", .position = {-330.0f, 180.0f}, .size = {520.0f, 44.0f}},
        {.fontSize = 26}));
    course->m_Course_Back = Highlight(content, "CourseSel", {-330.0f, 120.0f}, {540.0f, 62.0f});
    for (int i = 0; i < GameSetup_StrokeCourse::kRows; ++i) {
        const ButtonParts row =
            Small(content, "Course" + std::to_string(i),
                  {-330.0f, 120.0f - 64.0f * static_cast<float>(i)}, {520.0f, 54.0f},
                  CallsWith(course, &GameSetup_StrokeCourse::ButClick_CourseSlot, i));
        course->m_Course_Mesh[i] = Of(row.button);
        course->m_Course_Name[i] = Hold(row.caption);
    }

    course->m_Column_Hole = Hold(AddLabel(
        content, {.name = "ColumnHole", .position = {300.0f, 180.0f}, .size = {560.0f, 44.0f}},
        {.fontSize = 26}));
    course->m_Setup_PlayCap = Hold(AddLabel(
        content, {.name = "PlayCap", .position = {300.0f, 128.0f}, .size = {560.0f, 40.0f}},
        {.fontSize = 22}));
    course->m_Setup_PlaySel = Highlight(content, "PlaySel", {105.0f, 78.0f}, {128.0f, 58.0f});
    for (std::size_t i = 0; i < GameSetup_StrokeCourse::kPlayMax.size(); ++i) {
        const int holes = GameSetup_StrokeCourse::kPlayMax[i];
        // Sends the number of holes itself, while the button's handle is stored under its place in
        // kPlayMax.
        const ButtonParts play =
            Small(content, "Play" + std::to_string(holes),
                  {105.0f + 130.0f * static_cast<float>(i), 78.0f}, {118.0f, 48.0f},
                  CallsWith(course, &GameSetup_StrokeCourse::ButClick_HolePlayMax, holes),
                  std::to_string(holes));
        course->m_Setup_PlayMax[i] = Of(play.button);
    }
    course->m_Setup_HoleCap = Hold(
        AddLabel(content, {.name = "HoleCap", .position = {300.0f, 20.0f}, .size = {560.0f, 40.0f}},
                 {.fontSize = 22}));
    course->m_Setup_HoleSel = Highlight(content, "HoleSel", {52.0f, -30.0f}, {60.0f, 56.0f});
    for (int i = 0; i < GameSetup_StrokeCourse::kHoleButtons; ++i) {
        // Nine buttons to a line: index 10 falls in column 1 of the second line, at (114, -92). It
        // reads 11, but the call gets the index 10, so hole numbers sent from here start at 0.
        const ButtonParts hole = Small(
            content, "Hole" + std::to_string(i),
            {52.0f + 62.0f * static_cast<float>(i % 9), -30.0f - 62.0f * static_cast<float>(i / 9)},
            {54.0f, 48.0f}, CallsWith(course, &GameSetup_StrokeCourse::ButClick_HoleStart, i),
            std::to_string(i + 1), 22);
        course->m_Setup_HoleNum[i] = Of(hole.button);
    }
    // The bound number is the tab to go to, not the one being left: 0 is the players tab, 2 the
    // options, in the order of m_TabMode_Mesh.
    course->m_Button_Prev = Hold(Small(content, "Prev", {200.0f, -230.0f}, {180.0f, 56.0f},
                                       CallsWith(frame, &GameSetup_Stroke::ButClick_Prev, 0))
                                     .caption);
    course->m_Button_Next = Hold(Small(content, "Next", {460.0f, -230.0f}, {180.0f, 56.0f},
                                       CallsWith(frame, &GameSetup_Stroke::ButClick_Next, 2))
                                     .caption);
}

// One option line: caption, the step-down button, the value and the step-up button. Answers
// the line.
template <class T>
RectTransform* OptionLine(Transform* at, const char* name, int index, T* option,
                          void (T::*step)(int), std::array<Handle<Text>, 2>& texts, int by = 1) {
    // Lines stand 95 units apart: index 0 is at y = 170 and index 3 at -115, the last that clears
    // the buttons at -230.
    RectTransform* line =
        AddWidget(at, {.name = name,
                       .position = {0.0f, 170.0f - 95.0f * static_cast<float>(index)},
                       .size = {1040.0f, 80.0f}});
    Transform* l = line->transform();
    texts[0] =
        Hold(AddLabel(l, {.name = "Label", .position = {-300.0f, 0.0f}, .size = {400.0f, 60.0f}},
                      {.fontSize = 28}));
    texts[1] =
        Hold(AddLabel(l, {.name = "Value", .position = {200.0f, 0.0f}, .size = {300.0f, 60.0f}},
                      {.fontSize = 28}));
    // The two buttons call the same method with opposite steps, so it gets a change and not a new
    // value; nothing here limits the result.
    Small(l, "Down", {10.0f, 0.0f}, {70.0f, 60.0f}, CallsWith(option, step, -by), "-");
    Small(l, "Up", {390.0f, 0.0f}, {70.0f, 60.0f}, CallsWith(option, step, by), "+");
    return line;
}

// The way back comes from the caller because the two setups use different methods for it; Start is
// bound to the controller's ButClick_Start in both. `prev` is moved into the first button and must
// not be used after that.
template <class T, class Frame>
void PrevAndStart(Transform* content, T* option, Frame* frame, std::function<void()> prev) {
    option->m_Button_Prev =
        Hold(Small(content, "Prev", {200.0f, -230.0f}, {180.0f, 56.0f}, std::move(prev)).caption);
    option->m_Button_Start = Hold(Small(content, "Start", {460.0f, -230.0f}, {220.0f, 56.0f},
                                        Calls(frame, &Frame::ButClick_Start))
                                      .caption);
}

void BuildStrokeOptionTab(Transform* at, GameSetup_Stroke* frame) {
    auto* option = AddTab<GameSetup_StrokeOption>(at, "Option", frame->m_TabMode_Mesh[2]);
    Transform* content = frame->m_TabMode_Mesh[2].get()->transform();
    using O = GameSetup_StrokeOption;
    OptionLine(content, "DistUnit", 0, option, &O::ButClick_DistUnit, option->m_DistUnit);
    // A press moves the concede ring by 0.1 m, one step of the value shown.
    OptionLine(content, "Concede", 1, option, &O::ButClick_Concede, option->m_Concede, 10);
    OptionLine(content, "GreenSpeed", 2, option, &O::ButClick_Green, option->m_GreenSpeed);
    // The only option line whose object is kept, which lets the component reach caption, value and
    // buttons as a whole.
    option->m_DoubleParMesh = Of(OptionLine(content, "DoublePar", 3, option, &O::ButClick_DoublePar,
                                            option->m_DoubleParCap));
    PrevAndStart(content, option, frame, CallsWith(frame, &GameSetup_Stroke::ButClick_Prev, 1));
}

void BuildMiniOptionTab(Transform* at, GameSetup_Mini01* frame) {
    // This setup has no course tab, so its options are tab 1 and going back leads to tab 0.
    auto* option = AddTab<GameSetup_MiniOption1>(at, "Option", frame->m_TabMode_Mesh[1]);
    Transform* content = frame->m_TabMode_Mesh[1].get()->transform();
    using O = GameSetup_MiniOption1;
    OptionLine(content, "DistUnit", 0, option, &O::ButClick_DistUnit, option->m_DistUnit);
    OptionLine(content, "ShotCount", 1, option, &O::ButClick_ShotCount, option->m_ShotCount);
    PrevAndStart(content, option, frame,
                 CallsWith(frame, &GameSetup_Mini01::ButClick_TabModeChange, 0));
}

}  // namespace

// Registering only ties a scene's name to its builder; nothing is built here. This one call also
// brings in the stroke and practice mode scenes.
void RegisterGolfScenes() {
    SceneManager::Register(GameSetup_Stroke::kSceneName, BuildGameSetupStroke);
    SceneManager::Register(GameSetup_Mini01::kSceneName, BuildGameSetupMini01);
    RegisterGolfStrokeScenes();
    RegisterGolfPracticeScenes();
}

// The stroke setup over its background picture: players, course and options.
void BuildGameSetupStroke() {
    GameObject* root = CreateCanvasRoot(GameSetup_Stroke::kSceneName, kScreenOrder);
    auto* frame = root->AddComponent<GameSetup_Stroke>();
    // White leaves the picture's own colours unchanged. The image is kept in the controller,
    // unlike the mini-game setup's plain background.
    Image* back = AddPanel(root->transform(), {.name = "BackImg", .stretch = true}, Color::white());
    frame->m_Company_BackImg = Hold(back);
    // BuildFrame wants a place for the tab buttons' handles, but this screen does not pass them on
    // to its controller, so they end with this function.
    std::array<Handle<GameObject>, GameSetup_Stroke::kTabs> buttons;
    // The tab buttons and the Next buttons share ButClick_Next, so pressing tab 1 and pressing
    // Next on the players tab make the same call.
    const Frame f = BuildFrame(frame, back, buttons, frame->m_TabMode_Back, frame->m_TabMode_Cap,
                               &GameSetup_Stroke::ButClick_Next);
    BuildPlayersTab<GameSetup_StrokePlayer>(f.tabs, frame, true,
                                            CallsWith(frame, &GameSetup_Stroke::ButClick_Next, 1));
    BuildCourseTab(f.tabs, frame);
    BuildStrokeOptionTab(f.tabs, frame);
}

// The mini-game setup: players and options.
void BuildGameSetupMini01() {
    GameObject* root = CreateCanvasRoot(GameSetup_Mini01::kSceneName, kScreenOrder);
    auto* frame = root->AddComponent<GameSetup_Mini01>();
    Image* back = AddPanel(root->transform(), {.name = "BackImg", .stretch = true}, kBackColor);
    const Frame f = BuildFrame(frame, back, frame->m_TabBut_Obj, frame->m_TabBut_Sel,
                               frame->m_TabBut_Cap, &GameSetup_Mini01::ButClick_TabModeChange);
    BuildPlayersTab<GameSetup_MiniPlayer01>(
        f.tabs, frame, false, CallsWith(frame, &GameSetup_Mini01::ButClick_TabModeChange, 1));
    BuildMiniOptionTab(f.tabs, frame);
}
