/*
 * Builds the in-game dialogs and registers each builder under its popup's scene name. Every
 * builder follows one path: create the popup root, add the controller component, lay out a panel,
 * then store handles to the widgets in the controller's fields. Buttons call the controller's
 * methods through callbacks bound to its pointer, so the component always comes before them. Most
 * texts are left empty for the controller, which gets the labels. Positions are offsets from the
 * parent's centre unless an anchor is given, so several numbers depend on one another and have to
 * be changed together.
 */
#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "kit/WidgetKit.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"
#include "ui/PopExitGame.h"
#include "ui/PopInfo01.h"
#include "ui/PopMsgBox02.h"
#include "ui/PopMsgHitMode.h"
#include "ui/PopMsgMethod.h"
#include "ui/PopMsgSafety.h"
#include "ui/PopMulligan.h"
#include "ui/PopResult1.h"
#include "ui/PopScoreCard3.h"
#include "ui/PopScoreCardUser3.h"
#include "ui/PopupRoot.h"
#include "ui/UiScenes.h"

using namespace WidgetKit;
using _GolfLib::GolfDocment;

namespace {

constexpr Color kFieldColor{0.08f, 0.11f, 0.18f, 1.0f};
// Partly transparent, for the marks laid behind a choice; kGoldColor is the same hue at full
// opacity, for text.
constexpr Color kMarkColor{0.95f, 0.75f, 0.20f, 0.45f};
constexpr Color kWarnColor{0.95f, 0.35f, 0.25f, 1.0f};
constexpr Color kGoldColor{0.95f, 0.75f, 0.20f, 1.0f};

// A label as the controllers hold it.
Handle<Text> Label(Transform* at, const WidgetDef& def, const LabelDef& label) {
    return Handle<Text>(AddLabel(at, def, label));
}

// The player rows of one team's table: slots of that team's parity among the match's slots.
void BuildScoreRows(Transform* table, int firstSlot, int playCount) {
    // Index 0 is the name and the score cells start at index 1, so m_UserScore may hold at most
    // five entries. The score positions repeat the caption positions that BuildPopScoreCard3
    // computes as -130 + 90 * i (-130, -40, 50, 140, 230); change both together.
    static constexpr std::array<float, 6> kColumnX{-230.0f, -130.0f, -40.0f, 50.0f, 140.0f, 230.0f};
    int row = 0;
    // Steps by two to stay on one parity, while row counts the lines without gaps. With playCount
    // 5, firstSlot 0 gives slots 0, 2, 4 at y 110, 54, -2 and firstSlot 1 gives slots 1 and 3.
    // With playCount 0 or 1 the second table stays empty. Five rows end at y -139, above the total
    // line's top edge at -180; a sixth would reach -195.
    for (int slot = firstSlot; slot < playCount; slot += 2, ++row) {
        Image* line = AddPanel(table,
                               {.name = "User" + std::to_string(slot),
                                .position = {0.0f, 110.0f - 56.0f * static_cast<float>(row)},
                                .size = {560.0f, 50.0f}},
                               kFieldColor);
        // Each line carries its own component, which learns from m_UserSlot which slot of the
        // match it stands for, not which row of the table.
        auto* user = line->gameObject()->AddComponent<PopScoreCardUser3>();
        user->m_UserSlot = slot;
        user->m_UserName =
            Label(line->transform(),
                  {.name = "Name", .position = {kColumnX[0], 0.0f}, .size = {80.0f, 46.0f}},
                  {.fontSize = 26, .text = " "});
        for (std::size_t i = 0; i < user->m_UserScore.size(); ++i) {
            user->m_UserScore[i] = Label(line->transform(),
                                         {.name = "Score" + std::to_string(i),
                                          .position = {kColumnX[i + 1], 0.0f},
                                          .size = {86.0f, 46.0f}},
                                         {.fontSize = 26, .text = " "});
        }
    }
}

// Team score card: the title, the leading team's table on the left and the following team's on
// the right (name, column captions, one row per slot of the match, total), the victory caption
// and the close button.
void BuildPopScoreCard3() {
    GameObject* root = CreatePopupRoot(PopScoreCard3::kSceneName);
    auto* pop = root->AddComponent<PopScoreCard3>();
    Image* panel =
        AddPanel(root->transform(), {.name = "Panel", .size = {1220.0f, 680.0f}}, kPanelColor);
    Transform* at = panel->transform();
    pop->m_Title = Label(at, {.name = "Title", .position = {0.0f, 300.0f}, .size = {800.0f, 60.0f}},
                         {.fontSize = 36});
    // Read once at build time: the number of rows doesn't follow a later change of the count. A
    // negative count gives no rows, and one above kSlots is cut to it.
    const int playCount =
        std::clamp(GolfDocment::gPlay.m_GateBall_PlayCount, 0, PopScoreCard3::kSlots);
    for (int team = 0; team < 2; ++team) {
        const auto n = static_cast<std::size_t>(team);
        // An invisible frame that gives a team's widgets a common origin. The 580-wide tables are
        // centred at -300 and 300, so they span -590 to -10 and 10 to 590 and stay inside the
        // 1220-wide panel.
        Image* table = AddPanel(at,
                                {.name = team == 0 ? "Leading" : "Following",
                                 .position = {-300.0f + 600.0f * static_cast<float>(team), 10.0f},
                                 .size = {580.0f, 500.0f}},
                                kClearColor);
        // The frame is invisible but would still catch touches, so it is taken out of hit testing.
        table->setRaycastTarget(false);
        Transform* t = table->transform();
        pop->m_TeamName[n] =
            Label(t, {.name = "TeamName", .position = {0.0f, 220.0f}, .size = {560.0f, 50.0f}},
                  {.fontSize = 30});
        // Both members need the same type: then the choice yields the member itself and the labels
        // land in the popup, not in a copy.
        auto& columns = team == 0 ? pop->m_Column1 : pop->m_Column2;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            columns[i] = Label(t,
                               {.name = "Column" + std::to_string(i),
                                .position = {-130.0f + 90.0f * static_cast<float>(i), 160.0f},
                                .size = {88.0f, 44.0f}},
                               {.fontSize = 20});
        }
        // The team number doubles as the first slot: team 0 owns the even slots, team 1 the odd
        // ones.
        BuildScoreRows(t, team, playCount);
        pop->m_TotalCap[n] =
            Label(t, {.name = "TotalCap", .position = {-90.0f, -205.0f}, .size = {300.0f, 50.0f}},
                  {.fontSize = 28});
        pop->m_TotalNum[n] =
            Label(t, {.name = "TotalNum", .position = {180.0f, -205.0f}, .size = {160.0f, 50.0f}},
                  {.fontSize = 34});
    }
    pop->m_Victory_Cap =
        Label(at, {.name = "Victory", .position = {0.0f, -250.0f}, .size = {800.0f, 50.0f}},
              {.fontSize = 32, .color = kGoldColor});
    // The caption is set here in the language in force at build time, and the popup gets no handle
    // to it.
    AddButton(
        at, {.name = "Exit", .position = {500.0f, -290.0f}, .size = {180.0f, 70.0f}}, kButtonColor,
        {.fontSize = 30,
         .text = _GolfLib::GolfLangString::But_OkCancel(GolfDocment::gPlay.GetLangMode(), true)},
        Calls(pop, &PopScoreCard3::ButtonClick_Exit));
}

// Exit dialog: the question above Yes and No, the sensor-key highlight and its two places.
void BuildPopExitGame() {
    // The root is named by kRootName, while the scene is registered under kSceneName; the two
    // serve different lookups and must not be swapped.
    GameObject* root = CreatePopupRoot(PopExitGame::kRootName);
    auto* pop = root->AddComponent<PopExitGame>();
    Image* panel =
        AddPanel(root->transform(), {.name = "Panel", .size = {760.0f, 360.0f}}, kPanelColor);
    Transform* at = panel->transform();
    pop->m_MsgText =
        Label(at, {.name = "MsgText", .position = {0.0f, 60.0f}, .size = {700.0f, 160.0f}},
              {.fontSize = 32});
    // Index 0 is Yes and 1 is No. The key places, the highlight and the buttons all take their x
    // from here, so they stay aligned when it changes.
    const std::array<float, 2> x{-170.0f, 170.0f};
    for (int i = 0; i < 2; ++i) {
        const auto n = static_cast<std::size_t>(i);
        const WidgetDef place{.name = i == 0 ? "KeyPosYes" : "KeyPosNo",
                              .position = {x[n], -100.0f},
                              .size = {300.0f, 90.0f}};
        // Bare widgets with nothing to draw: they just mark where the highlight can stand.
        pop->m_KeyPos[n] = Handle<GameObject>(AddWidget(at, place)->gameObject());
    }
    // Built on the No place and before the buttons, so it lies behind them. At 300 by 90 against
    // 280 by 76 it shows as a rim of 10 units at the sides and 7 above and below.
    Image* highlight = AddPanel(
        at, {.name = "KeyMesh", .position = {x[1], -100.0f}, .size = {300.0f, 90.0f}}, kMarkColor);
    // The mark overlaps both the rim and the button, so it must not take the touch.
    highlight->setRaycastTarget(false);
    pop->m_KeyMesh = Of(highlight);
    pop->m_ButYes =
        AddButton(at, {.name = "ButYes", .position = {x[0], -100.0f}, .size = {280.0f, 76.0f}},
                  kButtonColor, {.fontSize = 30}, Calls(pop, &PopExitGame::Button_ClickYes))
            .caption;
    pop->m_ButNo =
        AddButton(at, {.name = "ButNo", .position = {x[1], -100.0f}, .size = {280.0f, 76.0f}},
                  kButtonColor, {.fontSize = 30}, Calls(pop, &PopExitGame::Button_ClickNo))
            .caption;
}

// Referee result list: the box whose height the popup fits to its text, the text, and the OK
// button kept at the box's bottom edge.
void BuildPopResult1() {
    GameObject* root = CreatePopupRoot(PopResult1::kSceneName);
    auto* pop = root->AddComponent<PopResult1>();
    // The heights of the box and of its text are starting values; the popup changes them to fit
    // the list.
    Image* box =
        AddPanel(root->transform(), {.name = "Box", .size = {760.0f, 200.0f}}, kPanelColor);
    pop->m_Mesh = Of(box);
    Text* msg = AddLabel(box->transform(), {.name = "MsgCap", .size = {700.0f, 100.0f}},
                         {.fontSize = 24, .alignment = TextAnchor::UpperLeft});
    // Two handles to one label: the object for its size, the text component for its content.
    pop->m_MsgMesh = Of(msg);
    pop->m_MsgCap = Handle<Text>(msg);
    // Anchored to the bottom edge, so it moves along when the box grows. Both parts are kept, the
    // button's object and its caption, which is why OkButton, returning just the caption, doesn't
    // serve here.
    const ButtonParts ok =
        AddButton(box->transform(),
                  {.name = "ButOk",
                   .anchor = {0.5f, 0.0f},
                   .position = {0.0f, 8.0f},
                   .size = {220.0f, 60.0f}},
                  kButtonColor, {.fontSize = 28}, Calls(pop, &PopResult1::ButClick_Ok));
    pop->m_ButMesh = Of(ok.button);
    pop->m_ButCap = Handle<Text>(ok.caption);
}

// Retake: the question above Yes and No.
void BuildPopMulligan() {
    GameObject* root = CreatePopupRoot(PopMulligan::kSceneName);
    auto* pop = root->AddComponent<PopMulligan>();
    Image* panel =
        AddPanel(root->transform(), {.name = "Panel", .size = {700.0f, 320.0f}}, kPanelColor);
    Transform* at = panel->transform();
    pop->m_MsgBox =
        Label(at, {.name = "MsgBox", .position = {0.0f, 50.0f}, .size = {640.0f, 140.0f}},
              {.fontSize = 24});
    // At -160 and 160 the 260-wide buttons leave 60 between them and end at 290, inside the
    // panel's half width of 350.
    pop->m_ButYes = Handle<Text>(
        AddButton(at, {.name = "ButYes", .position = {-160.0f, -90.0f}, .size = {260.0f, 76.0f}},
                  kButtonColor, {.fontSize = 28}, Calls(pop, &PopMulligan::ButClickYes))
            .caption);
    pop->m_ButNo = Handle<Text>(
        AddButton(at, {.name = "ButNo", .position = {160.0f, -90.0f}, .size = {260.0f, 76.0f}},
                  kButtonColor, {.fontSize = 28}, Calls(pop, &PopMulligan::ButClickNo))
            .caption);
}

// One line of the information panel: caption on the left, value on the right.
std::array<Handle<Text>, 2> InfoLine(Transform* at, const std::string& name, float y) {
    return {Label(at, {.name = name + "Cap", .position = {-130.0f, y}, .size = {240.0f, 50.0f}},
                  {.fontSize = 26, .alignment = TextAnchor::MiddleLeft}),
            Label(at, {.name = name, .position = {120.0f, y}, .size = {220.0f, 50.0f}},
                  {.fontSize = 26})};
}

// The two step buttons beside a line's value.
template <class Method>
void InfoSteps(Transform* at, PopInfo01* pop, const std::string& name, float y, Method method) {
    AddButton(at, {.name = name + "Prev", .position = {-5.0f, y}, .size = {50.0f, 50.0f}},
              kButtonColor, {.fontSize = 26, .text = "◀"}, CallsWith(pop, method, -1));
    AddButton(at, {.name = name + "Next", .position = {245.0f, y}, .size = {50.0f, 50.0f}},
              kButtonColor, {.fontSize = 26, .text = "▶"}, CallsWith(pop, method, 1));
}

// Information: the panel at the screen's right edge with the version, sensor and battery
// lines, the quality and language lines with their step buttons, and OK.
void BuildPopInfo01() {
    GameObject* root = CreatePopupRoot(PopInfo01::kSceneName);
    auto* pop = root->AddComponent<PopInfo01>();
    // Anchored to the middle of the right edge and moved 20 inwards, so the panel keeps to that
    // edge at any screen width.
    Image* panel = AddPanel(root->transform(),
                            {.name = "Panel",
                             .anchor = {1.0f, 0.5f},
                             .position = {-20.0f, 0.0f},
                             .size = {560.0f, 520.0f}},
                            kPanelColor);
    pop->m_Mesh = Of(panel);
    Transform* at = panel->transform();
    // The lines are 70 apart, from 190 down to -90. An adjustable line repeats its y in the
    // InfoSteps call, so both numbers have to move together.
    pop->m_Version = InfoLine(at, "Version", 190.0f);
    pop->m_Buletooth = InfoLine(at, "Bluetooth", 120.0f);
    pop->m_Battery = InfoLine(at, "Battery", 50.0f);
    pop->m_QualityCap = InfoLine(at, "Quality", -20.0f);
    InfoSteps(at, pop, "Quality", -20.0f, &PopInfo01::ButClick_Quality);
    pop->m_LanguageCap = InfoLine(at, "Language", -90.0f);
    InfoSteps(at, pop, "Language", -90.0f, &PopInfo01::ButClick_Language);
    pop->m_Button_Exit =
        AddButton(at, {.name = "ButOk", .position = {0.0f, -200.0f}, .size = {240.0f, 70.0f}},
                  kButtonColor, {.fontSize = 28}, Calls(pop, &PopInfo01::ButClick_Exit))
            .caption;
}

// Makes the OK button the message dialogs share and returns its caption, which has no text yet.
// The callback is taken by value and moved on into the button, so callers can pass the result of
// Calls directly. y counts from the panel's centre, not from its bottom edge: a panel of another
// height needs another y.
Handle<Text> OkButton(Transform* at, float y, std::function<void()> onClick) {
    return Handle<Text>(AddButton(at,
                                  {.name = "ButOk", .position = {0.0f, y}, .size = {240.0f, 70.0f}},
                                  kButtonColor, {.fontSize = 28}, std::move(onClick))
                            .caption);
}

// Board-product note: the blinking message above OK.
void BuildPopMsgBox02() {
    GameObject* root = CreatePopupRoot(PopMsgBox02::kSceneName);
    auto* pop = root->AddComponent<PopMsgBox02>();
    Image* panel =
        AddPanel(root->transform(), {.name = "Panel", .size = {800.0f, 320.0f}}, kPanelColor);
    Transform* at = panel->transform();
    // The message ends at y -30 and the OK button begins at -65, so a taller message has 35 units
    // to grow downwards.
    pop->m_MsgText_Cap =
        Label(at, {.name = "MsgText", .position = {0.0f, 50.0f}, .size = {760.0f, 160.0f}},
              {.fontSize = 28});
    pop->m_Button_Cap = OkButton(at, -100.0f, Calls(pop, &PopMsgBox02::ButClick_Exit));
}

// Safety warning: the blinking headline, the three lines, the footnote and OK.
void BuildPopMsgSafety() {
    GameObject* root = CreatePopupRoot(PopMsgSafety::kSceneName);
    auto* pop = root->AddComponent<PopMsgSafety>();
    Image* panel =
        AddPanel(root->transform(), {.name = "Panel", .size = {1100.0f, 560.0f}}, kPanelColor);
    Transform* at = panel->transform();
    // Kept as a raw pointer first because the popup needs two handles to it, one to the object and
    // one to the text; the other lines need just the text.
    Text* headline =
        AddLabel(at, {.name = "MsgText1", .position = {0.0f, 220.0f}, .size = {600.0f, 70.0f}},
                 {.fontSize = 44, .color = kWarnColor});
    pop->m_MsgMesh = Of(headline);
    pop->m_MsgText1 = Handle<Text>(headline);
    // The blocks are stacked without overlap: the headline ends at 185, these lines span 170 to
    // -50, the footnote -80 to -140, and OK starts at -175. A change of one height has to be
    // checked against its neighbours.
    pop->m_MsgText2 =
        Label(at, {.name = "MsgText2", .position = {0.0f, 60.0f}, .size = {1040.0f, 220.0f}},
              {.fontSize = 26, .alignment = TextAnchor::MiddleLeft});
    pop->m_MsgText3 =
        Label(at, {.name = "MsgText3", .position = {0.0f, -110.0f}, .size = {1040.0f, 60.0f}},
              {.fontSize = 22});
    pop->m_ButText = OkButton(at, -210.0f, Calls(pop, &PopMsgSafety::ButClick_Exit));
}

// Swing method: the content (title, the three steps side by side, the explanation, OK), hidden
// while the safety warning is open.
void BuildPopMsgMethod() {
    GameObject* root = CreatePopupRoot(PopMsgMethod::kSceneName);
    auto* pop = root->AddComponent<PopMsgMethod>();
    Image* panel =
        AddPanel(root->transform(), {.name = "Main", .size = {1100.0f, 560.0f}}, kPanelColor);
    // The handle is to the panel and not to the root, where the component sits: hiding the content
    // leaves the popup's own object active.
    pop->m_MainObject = Of(panel);
    Transform* at = panel->transform();
    pop->m_Title_Cap =
        Label(at, {.name = "Title", .position = {0.0f, 220.0f}, .size = {800.0f, 60.0f}},
              {.fontSize = 36});
    // The steps are centred at -340, 0 and 340. Being 320 wide, they leave 20 between them and end
    // at 500, inside the panel's half width of 550.
    for (int i = 0; i < 3; ++i) {
        Image* step = AddPanel(at,
                               {.name = "Step" + std::to_string(i),
                                .position = {-340.0f + 340.0f * static_cast<float>(i), 90.0f},
                                .size = {320.0f, 120.0f}},
                               kFieldColor);
        pop->m_InfoText[static_cast<std::size_t>(i)] =
            Label(step->transform(), {.name = "Text", .stretch = true}, {.fontSize = 26});
    }
    // Indices 0 to 2 belong to the steps and 3 to the explanation below them, so m_InfoText needs
    // at least four entries.
    pop->m_InfoText[3] =
        Label(at, {.name = "Info", .position = {0.0f, -70.0f}, .size = {1040.0f, 160.0f}},
              {.fontSize = 24});
    pop->m_Button_Ok = OkButton(at, -210.0f, Calls(pop, &PopMsgMethod::Button_ClickOk));
}

// Hit mode: the content (title, the two choices with their captions, the marker, OK), hidden
// while the safety warning or the swing method is open. The marker starts on the no-hit choice,
// which the popup selects when it opens.
void BuildPopMsgHitMode() {
    GameObject* root = CreatePopupRoot(PopMsgHitMode::kSceneName);
    auto* pop = root->AddComponent<PopMsgHitMode>();
    Image* panel =
        AddPanel(root->transform(), {.name = "Main", .size = {900.0f, 520.0f}}, kPanelColor);
    pop->m_MainObject = Of(panel);
    Transform* at = panel->transform();
    pop->m_TitleCap =
        Label(at, {.name = "Title", .position = {0.0f, 200.0f}, .size = {800.0f, 60.0f}},
              {.fontSize = 36});
    // Added before the choices so that it lies behind them: 340 by 240 around a 300 by 200 button
    // shows as a rim of 20. Its x of -200 repeats the position of choice 0 computed below, so move
    // both together.
    Image* marker = AddPanel(
        at, {.name = "Select", .position = {-200.0f, 30.0f}, .size = {340.0f, 240.0f}}, kMarkColor);
    marker->setRaycastTarget(false);
    pop->m_HitModeSlect = Handle<Image>(marker);
    // i is at once the place, -200 or 200, the array index and the argument given to
    // Button_ModeSelect, so swapping the choices means changing all of these.
    for (int i = 0; i < 2; ++i) {
        const auto n = static_cast<std::size_t>(i);
        const ButtonParts choice = AddButton(
            at,
            {.name = "Mode" + std::to_string(i),
             .position = {-200.0f + 400.0f * static_cast<float>(i), 30.0f},
             .size = {300.0f, 200.0f}},
            kFieldColor, {.fontSize = 28}, CallsWith(pop, &PopMsgHitMode::Button_ModeSelect, i));
        // The button's background image is found on the button's own object; ButtonParts is used
        // just for the button and the caption.
        pop->m_HitModeImg[n] = Handle<Image>(choice.button->gameObject()->GetComponent<Image>());
        pop->m_HitModeCap[n] = Handle<Text>(choice.caption);
    }
    pop->m_Button_Ok = OkButton(at, -190.0f, Calls(pop, &PopMsgHitMode::Button_ClickOk));
}

}  // namespace

// Hands the builders to the scene manager without running any of them. The names come from the
// popup classes, so code that opens a popup by its kSceneName needs no change when the name does.
// A new dialog needs its builder above and a line here.
void RegisterUiScenes() {
    SceneManager::Register(PopScoreCard3::kSceneName, BuildPopScoreCard3);
    SceneManager::Register(PopExitGame::kSceneName, BuildPopExitGame);
    SceneManager::Register(PopResult1::kSceneName, BuildPopResult1);
    SceneManager::Register(PopMulligan::kSceneName, BuildPopMulligan);
    SceneManager::Register(PopInfo01::kSceneName, BuildPopInfo01);
    SceneManager::Register(PopMsgBox02::kSceneName, BuildPopMsgBox02);
    SceneManager::Register(PopMsgSafety::kSceneName, BuildPopMsgSafety);
    SceneManager::Register(PopMsgMethod::kSceneName, BuildPopMsgMethod);
    SceneManager::Register(PopMsgHitMode::kSceneName, BuildPopMsgHitMode);
}
