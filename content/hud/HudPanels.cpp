/*
 * Builds the gateball HUD out of plain widgets and ties each panel to its controller. A builder
 * adds the controller to the canvas object, draws the widgets under that canvas and stores handles
 * to them in the controller's fields; taps go the other way, from a button through Calls to a
 * controller method. The controller therefore has to exist before the buttons that name it. The
 * two screen builders make a canvas and fill it panel by panel, while the single-panel builders
 * work on a canvas the caller already has.
 */
#include "hud/HudPanels.h"

#include "hud/GameModeDlg_StatusBar01.h"
#include "hud/GameModeDlg_StatusBar02.h"
#include "hud/GameModeDlg_StatusBar03.h"
#include "hud/GameModeDlg_Time00.h"
#include "hud/GameModeDlg_Title01.h"
#include "hud/GameModeDlg_UserLevel.h"
#include "hud/GolfEffectTemplates.h"
#include "hud/GolfReadoutPanels.h"
#include "hud/HudTemplates.h"
#include "hud/OptionPanels.h"
#include "kit/WidgetKit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

using namespace WidgetKit;

namespace {

// Backs the mark at index 0 of a pair; kOnColor backs the one at index 1.
constexpr Color kOffColor{0.35f, 0.38f, 0.45f, 1.0f};
constexpr Color kOnColor{0.25f, 0.70f, 0.35f, 1.0f};
// The practice bar's buttons: narrow enough that the bar stays right of the screen's middle,
// where the ball and its tag are.
constexpr Vector2 kBarButtonSize{112.0f, 56.0f};
// Spaces the buttons of both bars, and is also the margin inside the practice bar's frame.
constexpr float kGap = 8.0f;

// The two overloads keep the field assignments short; the argument's static type picks the handle
// type, so a button has to be passed as its gameObject().
Handle<Text> H(Text* text) {
    return Handle<Text>(text);
}
Handle<GameObject> H(GameObject* object) {
    return Handle<GameObject>(object);
}

// A label pair (shadow and face) filling `parent`, as the status captions are drawn.
Text* AddCaption(Transform* parent, const char* name, int fontSize) {
    return AddLabel(parent, {.name = name, .stretch = true}, {.fontSize = fontSize});
}

// An on/off pair of marks in one place: 0 off, 1 on.
std::array<Handle<GameObject>, 2> AddMarks(Transform* parent, Vector2 position, Vector2 size,
                                           const char* off, const char* on) {
    // Both marks get the same place and size and both are left active here, so choosing the
    // visible one is up to whoever holds the handles. The array index is the state: [0] is this
    // mark, [1] the one below.
    Image* a = AddPanel(parent, {.name = "Off", .position = position, .size = size}, kOffColor);
    AddCaption(a->transform(), "Text", 22)->setText(off);
    Image* b = AddPanel(parent, {.name = "On", .position = position, .size = size}, kOnColor);
    AddCaption(b->transform(), "Text", 22)->setText(on);
    return {H(a->gameObject()), H(b->gameObject())};
}

// The gateball status bar at the lower left; which of its optional buttons it carries is
// the scene's choice.
struct StatusBarButtons {
    bool miniMap = false;
    bool mulligan = false;
    bool result = false;
    // Adds no button to the lower row: it makes the distance read-out itself tappable.
    bool distance = false;
    bool statistics = false;
};

// Lays out two rows inside the 520 x 120 box: swing mark, distance and green speed at y 25, the
// optional buttons at y -30. When a flag is off, the matching button and caption handles keep
// their default value, so controller code can't count on them being set.
void AddStatusBar01(Transform* canvas, const StatusBarButtons& with) {
    Image* body = AddPanel(canvas,
                           {.name = "StatusBar01",
                            .anchor = {0.0f, 0.0f},
                            .position = {20.0f, 20.0f},
                            .size = {520.0f, 120.0f}},
                           kPanelColor);
    // The controller sits on the canvas object and not on the box, so hiding the box through
    // m_Mesh leaves the controller's own object active.
    auto* bar = canvas->gameObject()->AddComponent<GameModeDlg_StatusBar01>();
    bar->m_Mesh = H(body->gameObject());
    Transform* t = body->transform();

    // The button is clear and has no caption text of its own; the SWING and HIT marks laid over
    // its full 120 x 50 area give it its look.
    const ButtonParts hit =
        AddButton(t, {.name = "BallHit", .position = {-190.0f, 25.0f}, .size = {120.0f, 50.0f}},
                  kClearColor, {}, Calls(bar, &GameModeDlg_StatusBar01::ButClick_BallHit));
    bar->m_BallHit_Img = AddMarks(hit.button->transform(), {}, {120.0f, 50.0f}, "SWING", "HIT");

    Image* dist = AddPanel(
        t, {.name = "Distance", .position = {-50.0f, 25.0f}, .size = {140.0f, 50.0f}}, kBackColor);
    bar->m_Distance_Info = H(AddCaption(dist->transform(), "Text", 28));
    // The Button goes on the read-out's own panel, so the whole 140 x 50 box takes the tap.
    // Without the flag the same box only shows the distance.
    if (with.distance) {
        dist->gameObject()->AddComponent<Button>()->onClick().AddListener(
            Calls(bar, &GameModeDlg_StatusBar01::ButClick_Distance));
    }
    const ButtonParts green = AddButton(
        t, {.name = "GreenSpeed", .position = {90.0f, 25.0f}, .size = {110.0f, 50.0f}},
        kButtonColor, {.fontSize = 28}, Calls(bar, &GameModeDlg_StatusBar01::ButClick_GreenSpeed));
    bar->m_GreenSpeed_Num = H(green.caption);

    // Centre of the next optional button. It moves on by 120 + 8 = 128 for each button made,
    // giving -190, -62, 66 and 194. The fourth ends at 194 + 60 = 254, just inside the half width
    // of 260, so a fifth would need a wider box or smaller buttons.
    float x = -190.0f;
    // Takes the next free place in the row, so buttons close up to the left whatever flags are
    // set: the court's three stand at -190, -62 and 66, and the practice's single statistics
    // button at -190. The order of the calls below is the order on screen.
    auto next = [&](const char* name, void (GameModeDlg_StatusBar01::*tap)()) {
        const ButtonParts b =
            AddButton(t, {.name = name, .position = {x, -30.0f}, .size = {120.0f, 44.0f}},
                      kButtonColor, {.fontSize = 20}, Calls(bar, tap));
        x += 120.0f + kGap;
        return b;
    };
    if (with.miniMap) {
        const ButtonParts b = next("MiniMap", &GameModeDlg_StatusBar01::ButClick_Map);
        bar->m_MiniMapBut = H(b.button->gameObject());
        bar->m_MiniMapStr = H(b.caption);
    }
    if (with.mulligan) {
        const ButtonParts b = next("Mulligan", &GameModeDlg_StatusBar01::ButClick_Mulligan);
        bar->m_MulliganBut = H(b.button->gameObject());
        bar->m_MulliganStr = H(b.caption);
    }
    if (with.result) {
        const ButtonParts b = next("Result", &GameModeDlg_StatusBar01::ButClick_Result);
        bar->m_ResultBut = H(b.button->gameObject());
        bar->m_ResultStr = H(b.caption);
    }
    if (with.statistics) {
        const ButtonParts b = next("Result2", &GameModeDlg_StatusBar01::ButClick_Result2);
        // The controller gets no handle to this button, so its caption is fixed here.
        b.caption->setText("STATS");
    }
}

// Shared by the court and practice screens so that the sensor panel is built the same way in both.
// The position is measured from the lower right corner.
GameModeDlg_StatusBar03* PlaceStatusBar03(Transform* canvas, Vector2 position) {
    auto* panel = canvas->gameObject()->AddComponent<GameModeDlg_StatusBar03>();
    const ButtonParts button =
        AddButton(canvas,
                  {.name = "StatusBar03",
                   .anchor = {1.0f, 0.0f},
                   .position = position,
                   .size = {120.0f, 56.0f}},
                  kClearColor, {}, Calls(panel, &GameModeDlg_StatusBar03::ButClick_Bluetooth));
    panel->m_Mesh = H(button.button->gameObject());
    // Both marks carry the same word, so the colour alone tells the state: grey for 0, green for
    // 1.
    panel->m_Bluetooth_Img =
        AddMarks(button.button->transform(), {}, {120.0f, 56.0f}, "SENSOR", "SENSOR");
    return panel;
}

}  // namespace

// Needs a non-null root, as its transform is read at once. The sensor panel's return value is
// dropped because nothing more is set on it here.
void AddCourtPanels(GameObject* screenRoot) {
    GameObject* canvas = CreateCanvas(screenRoot->transform(), "HudPanels", kScreenOrder);
    Transform* t = canvas->transform();
    AddStatusBar01(t, {.miniMap = true, .mulligan = true, .result = true});

    // Score button and game clock share one box: the score spans y -5 to 49 and the clock -50 to
    // -10, within the half height of 55.
    auto* title = canvas->AddComponent<GameModeDlg_Title01>();
    Image* body = AddPanel(t,
                           {.name = "Title01",
                            .anchor = {0.0f, 1.0f},
                            .position = {20.0f, -20.0f},
                            .size = {300.0f, 110.0f}},
                           kPanelColor);
    title->m_Mesh = H(body->gameObject());
    const ButtonParts score = AddButton(
        body->transform(), {.name = "Score", .position = {0.0f, 22.0f}, .size = {280.0f, 54.0f}},
        kButtonColor, {.fontSize = 34, .text = "00 : 00"},
        Calls(title, &GameModeDlg_Title01::ButClick_Score));
    title->m_ScoreCap = H(score.caption);
    Image* clock = AddPanel(
        body->transform(),
        {.name = "TimeGame", .position = {0.0f, -30.0f}, .size = {280.0f, 40.0f}}, kBackColor);
    // The clock has a handle of its own besides the box's m_Mesh, so it can be hidden while the
    // score stays.
    title->m_TimeGameMesh = H(clock->gameObject());
    title->m_TimeGameCap = H(AddCaption(clock->transform(), "Text", 28));

    // The shot clock has its own controller and box, apart from the game clock in the title bar.
    auto* shot = canvas->AddComponent<GameModeDlg_Time00>();
    Image* shotBody = AddPanel(t,
                               {.name = "Time00",
                                .anchor = {0.5f, 1.0f},
                                .position = {0.0f, -20.0f},
                                .size = {160.0f, 64.0f}},
                               kPanelColor);
    shot->m_Mesh = H(shotBody->gameObject());
    shot->m_TimeCap = H(AddCaption(shotBody->transform(), "Text", 40));

    PlaceStatusBar03(t, {-20.0f, 20.0f});
}

// Uses the same canvas name as the court screen, so a lookup by "HudPanels" doesn't tell the two
// apart. The result rows come last and are built by the golf read-out code on this same canvas.
void AddPracticePanels(GameObject* screenRoot) {
    GameObject* canvas = CreateCanvas(screenRoot->transform(), "HudPanels", kScreenOrder);
    Transform* t = canvas->transform();
    AddStatusBar01(t, {.distance = true, .statistics = true});
    AddStatusBar02(t, false);
    AddStatusBar03(t);
    AddUserLevel(t);
    GolfReadoutPanels::AddResult4(t);
}

// The frame's width follows from the button count: 4 * 112 + 5 * 8 = 488 without the green button,
// 5 * 112 + 6 * 8 = 608 with it. The height is 56 + 2 * 8 = 72.
GameModeDlg_StatusBar02* AddStatusBar02(Transform* canvas, bool plate) {
    auto* bar = canvas->gameObject()->AddComponent<GameModeDlg_StatusBar02>();
    // With the putting green button one more button's room, at the bar's left end.
    const int buttons = plate ? 5 : 4;
    // Slot 0 goes to the green button when there is one, which moves the four standard buttons one
    // slot to the right.
    const int first = plate ? 1 : 0;
    Image* body = AddPanel(canvas,
                           {.name = "StatusBar02",
                            .anchor = {1.0f, 0.0f},
                            .position = {-20.0f, 90.0f},
                            .size = {static_cast<float>(buttons) * kBarButtonSize.x +
                                         static_cast<float>(buttons + 1) * kGap,
                                     kBarButtonSize.y + 2 * kGap}},
                           kPanelColor);
    bar->m_Mesh = H(body->gameObject());
    // Centres the row on the frame, 120 from one button to the next. Four buttons stand at -180,
    // -60, 60 and 180; five at -240, -120, 0, 120 and 240. In both cases the last button ends 8
    // short of the frame's edge, e.g. 304 - (240 + 56).
    const auto slotX = [&](int k) {
        return (static_cast<float>(k) - 0.5f * static_cast<float>(buttons - 1)) *
               (kBarButtonSize.x + kGap);
    };
    if (plate) {
        const ButtonParts b = AddButton(
            body->transform(),
            {.name = "Plate", .position = {slotX(0), 0.0f}, .size = kBarButtonSize}, kButtonColor,
            {.fontSize = 22}, Calls(bar, &GameModeDlg_StatusBar02::ButClick_Plate));
        b.caption->setText("GREEN");
    }
    // Pairs a button's object name with its tap method, so one loop can build all four.
    struct Slot {
        const char* name;
        void (GameModeDlg_StatusBar02::*tap)();
    };
    const Slot slots[4] = {{"Info", &GameModeDlg_StatusBar02::ButClick_Info},
                           {"Batter", &GameModeDlg_StatusBar02::ButClick_Batter},
                           {"Speed", &GameModeDlg_StatusBar02::ButClick_Speed},
                           {"Exit", &GameModeDlg_StatusBar02::ButClick_Exit}};
    for (int i = 0; i < 4; ++i) {
        const ButtonParts b = AddButton(
            body->transform(),
            {.name = slots[i].name, .position = {slotX(first + i), 0.0f}, .size = kBarButtonSize},
            kButtonColor, {.fontSize = 22}, Calls(bar, slots[i].tap));
        // Indexed by the standard button and not by the slot on screen: [0] is Info and [3] is
        // Exit with or without the green button, which has no entry here.
        bar->m_Objects[static_cast<std::size_t>(i)] = H(b.button->gameObject());
        if (i == 0) {
            b.caption->setText("INFO");
        } else if (i == 1) {
            // This caption, like those of Speed and Exit, is left for the controller to fill,
            // while INFO is fixed text.
            bar->m_Batter_Info = H(b.caption);
            // The batting side mark is 30 wide at x -38, so it covers -53 to -23 in the button's
            // left half. Index 0 shows R and index 1 shows L.
            bar->m_Batter_Img =
                AddMarks(b.button->transform(), {-38.0f, 0.0f}, {30.0f, 30.0f}, "R", "L");
        } else if (i == 2) {
            bar->m_Speed_Info = H(b.caption);
        } else {
            bar->m_Exit_Cap = H(b.caption);
        }
    }
    return bar;
}

GameModeDlg_StatusBar03* AddStatusBar03(Transform* canvas) {
    // The panel is 56 high from y 20 and so ends at 76, below the practice bar that starts at 90.
    // A taller panel would run into the bar.
    return PlaceStatusBar03(canvas, {-20.0f, 20.0f});
}

// Stands at the same corner and offset as the court's title bar, so one canvas can't carry both
// without overlap.
GameModeDlg_UserLevel* AddUserLevel(Transform* canvas) {
    auto* level = canvas->gameObject()->AddComponent<GameModeDlg_UserLevel>();
    const ButtonParts levelButton = AddButton(
        canvas,
        // Top left: the top right belongs to the sensor overlay's icon and battery gauges.
        {.name = "UserLevel",
         .anchor = {0.0f, 1.0f},
         .position = {20.0f, -20.0f},
         .size = {120.0f, 56.0f}},
        kButtonColor, {.fontSize = 28}, Calls(level, &GameModeDlg_UserLevel::ButClick_LevelChange));
    level->m_Mesh = H(levelButton.button->gameObject());
    level->m_LevelCap = H(levelButton.caption);
    return level;
}

// Builds no panel: the calls only make templates and scenes known by name, so this has to run
// before the first of them is asked for.
void RegisterHudContent() {
    RegisterHudTemplates();
    RegisterGolfEffectTemplates();
    RegisterOptionPanels();
}
