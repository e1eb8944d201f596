/*
 * Builds three canvases in code and connects them to their controllers. Each builder makes a
 * canvas root, hangs the widget tree below it and then stores pointers to the widgets in the
 * controller's public fields. A controller whose buttons call back into it has to be added before
 * those buttons, as in BuildUserInfo and BuildGateBallBoard; the touch swing has no buttons and
 * adds its controller last. Decorations go through Shape, which lets pointers pass, so they do not
 * cover what lies beneath them. The registering function at the end ties the builders to their
 * scene names.
 */
#include "gateball/GateBallInputScenes.h"

#include <array>
#include <functional>
#include <string>

#include "gateball/GamePlay_GateBallSenPlay.h"
#include "gateball/GamePlay_UserInfo1.h"
#include "gateball/PopGateBallBoard.h"
#include "kit/RevealAtStart.h"
#include "kit/WidgetKit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"

using namespace WidgetKit;

namespace {

// White leaves the sprite's own colours unchanged.
constexpr Color kCircleColor{1.0f, 1.0f, 1.0f, 1.0f};
// Drawn sprites (scripts/make_placeholder_images.py): a ring round a soft disc, a triangle.
constexpr const char* kCircleSprite = "02_Ui/Circle";
constexpr const char* kArrowHeadSprite = "02_Ui/ArrowHead";
constexpr Color kGaugeBoxColor{0.05f, 0.09f, 0.16f, 0.75f};
constexpr Color kGaugeFillColor{0.95f, 0.55f, 0.15f, 0.9f};
constexpr Color kGaugeBarColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kArrowColor{1.0f, 0.85f, 0.25f, 0.9f};
constexpr Color kHelpColor{0.0f, 0.0f, 0.0f, 0.55f};
// The help panels stand at the lower left just above the status bar (20 + 120 px), clear of
// the title bar and clocks at the top and of the banners in mid-screen.
constexpr float kHelpAboveBar = 150.0f;

// A flat shape (or a sprite) that lets pointers through to whatever lies below.
Image* Shape(Transform* parent, const WidgetDef& def, Color color, const std::string& sprite = {}) {
    Image* image = AddPanel(parent, def, color, sprite);
    // Without this a mark or gauge would catch the pointer itself and block the widget or area
    // beneath it.
    image->setRaycastTarget(false);
    return image;
}

// A help panel with its left-aligned text, hidden until its controller shows it.
Text* AddHelpPanel(Transform* parent, const WidgetDef& def, GameObject*& panel) {
    // The panel comes back through the reference and the text as the return value, because a
    // controller needs both: the object to show or hide, the text to fill.
    Image* back = Shape(parent, def, kHelpColor);
    panel = back->gameObject();
    Text* text = AddLabel(
        back->transform(), {.name = "Text", .stretch = true},
        {.fontSize = 18, .alignment = TextAnchor::MiddleLeft, .color = Color::white(), .text = {}});
    return text;
}

// The start circle on the right, clear of the in-play menu above it; below it the gauge the
// finger pulls down, whose top edge is the circle's centre height; the aim arrow low on the
// right, clear of the ball tag; the help panel top left.
void BuildTouchSwing() {
    GameObject* root = CreateCanvasRoot("GamePlay_GateBallSenPlay", kOverlayOrder);
    // "Mesh" holds all the visible parts under one object, so the display can be switched off
    // while the controller on the root stays active. "TouchMesh" does the same for the swing parts
    // without the help panel.
    RectTransform* mesh = AddWidget(root->transform(), {.name = "Mesh", .stretch = true});
    RectTransform* touch = AddWidget(mesh->transform(), {.name = "TouchMesh", .stretch = true});

    Image* circle = Shape(touch->transform(),
                          {.name = "StartCircle",
                           .anchor = {1.0f, 0.5f},
                           .position = {-80.0f, 120.0f},
                           .size = {150.0f, 150.0f}},
                          kCircleColor, kCircleSprite);
    // The box is 300 high and centred at -30, so its top edge is at -30 + 150 = 120, the height of
    // the circle's centre. Move or resize one and the other has to follow.
    Image* box = Shape(touch->transform(),
                       {.name = "GaugeBox",
                        .anchor = {1.0f, 0.5f},
                        .position = {-110.0f, -30.0f},
                        .size = {90.0f, 300.0f}},
                       kGaugeBoxColor);
    Image* fill = Shape(box->transform(), {.name = "GaugeFill", .stretch = true}, kGaugeFillColor);
    // The fill amount has an effect only on an image of type Filled, so the type is set along with
    // it.
    fill->setType(Image::Type::Filled);
    fill->setFillMethod(Image::FillMethod::Vertical);
    // For a vertical fill, origin 1 is the top: the gauge grows downwards, the way the finger
    // pulls. It starts empty.
    fill->setFillOrigin(1);
    fill->setFillAmount(0.0f);
    // The bar starts at +150 from the box's middle, which is the top edge, matching the empty
    // gauge. At 130 wide it sticks out 20 on either side of the 90 wide box.
    Image* bar = Shape(box->transform(),
                       {.name = "GaugeBar", .position = {0.0f, 150.0f}, .size = {130.0f, 14.0f}},
                       kGaugeBarColor);
    Image* arrow = Shape(touch->transform(),
                         {.name = "DirArrow",
                          .anchor = {1.0f, 0.0f},
                          .position = {-300.0f, 180.0f},
                          .size = {14.0f, 180.0f}},
                         kArrowColor);
    // The head is a child of the shaft, so moving or turning the arrow carries it along. It is
    // anchored to the shaft's top end.
    Shape(
        arrow->transform(),
        {.name = "Head", .anchor = {0.5f, 1.0f}, .position = {0.0f, 24.0f}, .size = {40.0f, 24.0f}},
        kArrowColor, kArrowHeadSprite);

    GameObject* help = nullptr;
    Text* helpText = AddHelpPanel(mesh->transform(),
                                  {.name = "HelpText",
                                   .anchor = {0.0f, 0.0f},
                                   .position = {20.0f, kHelpAboveBar},
                                   .size = {470.0f, 170.0f}},
                                  help);

    auto* controller = root->AddComponent<GamePlay_GateBallSenPlay>();
    controller->m_Mesh = mesh->gameObject();
    controller->m_TouchMesh = touch->gameObject();
    // The list is filled by position: circle 0, gauge fill 1, gauge box 2. Keep this order in step
    // with the controller's use of the indexes.
    controller->m_Touch_StepMesh = {circle->gameObject(), fill->gameObject(), box->gameObject()};
    // The fill is handed over twice, as an object in the list above and here as an Image, through
    // which its fill amount can be changed.
    controller->m_Touch_GaugeBack = fill;
    controller->m_Touch_GaugeBar = bar->gameObject();
    controller->m_Touch_DirMesh = arrow->gameObject();
    controller->m_HelpText = help;
    controller->m_HelpText_Msg = helpText;
}

// A camera-turn button of the ball tag passing its turn angle.
std::function<void()> TurnsCamera(GamePlay_UserInfo1* display, float degrees) {
    // The closure keeps a Handle instead of the raw pointer and asks it again at each click, so a
    // click that comes after the display is gone does nothing.
    return [h = Handle<GamePlay_UserInfo1>(display), degrees] {
        if (GamePlay_UserInfo1* d = h.get()) {
            d->ButClick_Rotion(degrees);
        }
    };
}

// The tag's caption with a camera-turn button on either side, which the controller moves over
// the ball; the distance label, which it moves to the target; the help panel top left.
void BuildUserInfo() {
    GameObject* root = CreateCanvasRoot("GamePlay_UserInfo1", kOverlayOrder);
    // Added before the widgets because TurnsCamera needs the pointer when the buttons are made;
    // its fields are filled at the end of the builder.
    auto* controller = root->AddComponent<GamePlay_UserInfo1>();
    RectTransform* mesh = AddWidget(root->transform(), {.name = "Mesh", .stretch = true});
    RectTransform* nameMesh = AddWidget(mesh->transform(), {.name = "NameMesh", .stretch = true});
    Text* name = AddLabel(nameMesh->transform(),
                          {.name = "NameCap", .anchor = {0.0f, 0.0f}, .size = {150.0f, 48.0f}},
                          {.fontSize = 32, .text = " "});
    // The anchor is the lower left corner of the parent, but the pivot is the caption's middle, so
    // a position set later places the centre of the tag.
    RectTransform::Of(name->gameObject())->setPivot({0.5f, 0.5f});
    // The buttons are children of the caption and move with it. At 105 from its middle, a 52 wide
    // button starts at 79, which leaves a gap of 4 beside the 150 wide caption.
    const ButtonParts left = AddButton(
        name->transform(), {.name = "ButLeft", .position = {-105.0f, 0.0f}, .size = {52.0f, 44.0f}},
        kButtonColor, {.fontSize = 28, .text = "<"}, TurnsCamera(controller, -15.0f));
    const ButtonParts right = AddButton(
        name->transform(), {.name = "ButRight", .position = {105.0f, 0.0f}, .size = {52.0f, 44.0f}},
        kButtonColor, {.fontSize = 28, .text = ">"}, TurnsCamera(controller, 15.0f));

    Image* dist =
        Shape(mesh->transform(),
              {.name = "DistMesh", .anchor = {0.0f, 0.0f}, .size = {190.0f, 40.0f}}, kHelpColor);
    // With the pivot at the bottom centre the label stands on top of the point it is moved to and
    // does not cover it.
    RectTransform::Of(dist->gameObject())->setPivot({0.5f, 0.0f});
    Text* distText = AddLabel(dist->transform(), {.name = "Text", .stretch = true},
                              {.fontSize = 24, .text = {}});

    GameObject* help = nullptr;
    Text* helpText = AddHelpPanel(mesh->transform(),
                                  {.name = "HelpText",
                                   .anchor = {0.0f, 0.0f},
                                   .position = {20.0f, kHelpAboveBar},
                                   .size = {470.0f, 170.0f}},
                                  help);

    controller->m_Mesh = mesh->gameObject();
    controller->m_NameMesh = nameMesh->gameObject();
    controller->m_NameCap = name;
    // Index 0 is the left button, index 1 the right one.
    controller->m_NameBut = {left.button->gameObject(), right.button->gameObject()};
    controller->m_DistMesh = dist->gameObject();
    controller->m_DistCap = distText;
    controller->m_HelpText_Mesh = help;
    controller->m_HelpText_Msg = helpText;
}

constexpr Color kCourtColor{0.18f, 0.52f, 0.24f, 1.0f};
constexpr Color kLineColor{1.0f, 1.0f, 1.0f, 0.95f};
constexpr Color kGateColor{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color kStartAreaColor{1.0f, 1.0f, 1.0f, 0.35f};
constexpr Color kTargetColor{1.0f, 0.85f, 0.1f, 1.0f};
constexpr Color kPoleColor{0.95f, 0.55f, 0.15f, 1.0f};
constexpr Color kLeadTeamColor{0.85f, 0.15f, 0.15f, 1.0f};    // the leading team's balls
constexpr Color kFollowTeamColor{0.95f, 0.95f, 0.95f, 1.0f};  // the following team's balls
constexpr Color kBannerColor{0.6f, 0.1f, 0.1f, 0.9f};
// The border lines in AddCourtPicture take their lengths from this size, but the help panel under
// the picture repeats the width 706 as a number, so change both together.
constexpr Vector2 kCourtPictureSize{706.0f, 484.0f};

// Shortens AddLabel for the board: the text starts empty and is set afterwards, here through
// setText or later through the pointers handed to the board.
Text* Label(Transform* parent, const WidgetDef& def, int fontSize, Color color = Color::white(),
            TextAnchor alignment = TextAnchor::MiddleCenter) {
    return AddLabel(parent, def, {.fontSize = fontSize, .alignment = alignment, .color = color});
}

// The court picture with its boundary lines; gate, start-area, ball and target marks and the
// direction arrow lie on it and are placed by the controller.
struct CourtPicture {
    // Kept as an Image because the board's field takes one; the marks below are handed over as
    // plain objects.
    Image* picture = nullptr;
    // Index 0 is gate 1.
    std::array<GameObject*, 3> gates = {};
    // The index is the player slot, so even entries belong to the leading team.
    std::array<GameObject*, 10> balls = {};
    GameObject* startArea = nullptr;
    GameObject* target = nullptr;
    GameObject* arrow = nullptr;
};

// Children are drawn in the order they are added, so the balls come last and lie above the gates,
// the pole, the target and the arrow.
CourtPicture AddCourtPicture(Transform* parent) {
    CourtPicture c;
    // Made with AddPanel and not Shape, so its raycast setting is left alone while the marks on it
    // let pointers through: a touch on a mark falls to the picture.
    c.picture = AddPanel(
        parent, {.name = "MiniMap", .position = {-250.0f, 30.0f}, .size = kCourtPictureSize},
        kCourtColor);
    Transform* pic = c.picture->transform();
    const float w = kCourtPictureSize.x;
    const float h = kCourtPictureSize.y;
    Shape(pic, {.name = "LineTop", .anchor = {0.5f, 1.0f}, .size = {w, 3.0f}}, kLineColor);
    Shape(pic, {.name = "LineBottom", .anchor = {0.5f, 0.0f}, .size = {w, 3.0f}}, kLineColor);
    Shape(pic, {.name = "LineLeft", .anchor = {0.0f, 0.5f}, .size = {3.0f, h}}, kLineColor);
    Shape(pic, {.name = "LineRight", .anchor = {1.0f, 0.5f}, .size = {3.0f, h}}, kLineColor);
    c.startArea =
        Shape(pic, {.name = "StartArea", .size = {70.0f, 28.0f}}, kStartAreaColor)->gameObject();
    for (std::size_t g = 0; g < c.gates.size(); ++g) {
        // The fixed "0" in the name is enough for three gates; from ten on it would need the
        // padding used for the balls below.
        Image* gate = Shape(pic, {.name = "Gate0" + std::to_string(g + 1), .size = {16.0f, 16.0f}},
                            kGateColor);
        // The 20 high caption is centred 18 above the mark's middle, so it spans 8 to 28 and
        // begins where the 16 high mark ends.
        Label(gate->transform(),
              {.name = "Text", .position = {0.0f, 18.0f}, .size = {30.0f, 20.0f}}, 14)
            ->setText(std::to_string(g + 1));
        c.gates[g] = gate->gameObject();
    }
    // The goal pole stands at the court's centre, the middle of the picture.
    Shape(pic, {.name = "Pole", .size = {18.0f, 18.0f}}, kPoleColor, kCircleSprite);
    c.target =
        Shape(pic, {.name = "TargetImg", .size = {22.0f, 22.0f}}, kTargetColor)->gameObject();
    Image* arrow = Shape(pic, {.name = "TargetDir", .size = {6.0f, 60.0f}}, kTargetColor);
    // The pivot is the bottom centre, so a rotation swings the arrow about its tail and the tail
    // stays where it was placed.
    RectTransform::Of(arrow->gameObject())->setPivot({0.5f, 0.0f});
    c.arrow = arrow->gameObject();
    for (std::size_t b = 0; b < c.balls.size(); ++b) {
        const bool lead = b % 2 == 0;
        // The names are padded to two digits: index 8 gives "Ball09", index 9 gives "Ball10".
        Image* ball = Shape(pic,
                            {.name = "Ball" + std::string(b < 9 ? "0" : "") + std::to_string(b + 1),
                             .size = {26.0f, 26.0f}},
                            lead ? kLeadTeamColor : kFollowTeamColor);
        // The number takes the other team's paint, white on red and red on white, to stay
        // readable.
        Label(ball->transform(), {.name = "Text", .stretch = true}, 16,
              lead ? Color::white() : kLeadTeamColor)
            ->setText(_GolfLib::GolfLangString::BallCircleNumber(static_cast<int>(b)));
        c.balls[b] = ball->gameObject();
    }
    return c;
}

// The dimmed screen, the main panel with the court picture on the left, who plays, the teams
// with their players' scores and the two timers on the right, the banner, the closing button
// and the help text under the picture.
void BuildGateBallBoard() {
    GameObject* root = CreateCanvasRoot(PopGateBallBoard::kScene, kPopupOrder);
    // Added first, so it is drawn below the main panel, and stretched over the whole canvas.
    AddPanel(root->transform(), {.name = "Dim", .stretch = true}, kDimColor);
    Image* main =
        AddPanel(root->transform(), {.name = "MainMesh", .size = {1240.0f, 700.0f}}, kPanelColor);
    Transform* panel = main->transform();
    const CourtPicture court = AddCourtPicture(panel);
    // The board has to exist before the exit button below, whose click handler is bound to it.
    auto* board = root->AddComponent<PopGateBallBoard>();

    Text* playInfo =
        Label(panel, {.name = "PlayInfo", .position = {470.0f, 318.0f}, .size = {300.0f, 44.0f}},
              30, kTargetColor);
    // These arrays collect the widgets while the columns are laid out; the board receives them in
    // the wiring block at the end.
    std::array<Text*, 2> names = {};
    std::array<Text*, 2> totals = {};
    std::array<GameObject*, 2> icons = {};
    std::array<Text*, 10> users = {};
    for (int t = 0; t < 2; ++t) {
        // Two columns, leading team left. The 136 wide names span 332 to 468 and 472 to 608, which
        // leaves a gap of 4 and stays inside the panel's right edge at 620.
        const float x = t == 0 ? 400.0f : 540.0f;
        const Color color = t == 0 ? kLeadTeamColor : kFollowTeamColor;
        names[t] = Label(panel,
                         {.name = "TeamName" + std::to_string(t + 1),
                          .position = {x, 247.0f},
                          .size = {136.0f, 47.0f}},
                         16, color);
        totals[t] = Label(panel,
                          {.name = "TeamScore" + std::to_string(t + 1),
                           .position = {x, 198.0f},
                           .size = {130.0f, 50.0f}},
                          34, color);
        // An icon is made for both teams, whoever plays them; which of them to show is not decided
        // here.
        Image* icon = Shape(panel,
                            {.name = "AIIcon" + std::to_string(t + 1),
                             .position = {x, 282.0f},
                             .size = {56.0f, 24.0f}},
                            kButtonColor);
        Label(icon->transform(), {.name = "Text", .stretch = true}, 16)->setText("A.I");
        icons[t] = icon->gameObject();
    }
    for (int slot = 0; slot < 10; ++slot) {
        const float x = slot % 2 == 0 ? 400.0f : 540.0f;
        // The integer division puts two slots in a row: slots 0 and 1 stand at 155, slots 8 and 9
        // at 155 - 4 * 38 = 3. That row ends at -14, above the timers, which begin at -36.
        const float y = 155.0f - 38.0f * static_cast<float>(slot / 2);
        users[static_cast<std::size_t>(slot)] =
            Label(panel,
                  {.name = "User" + std::string(slot < 9 ? "0" : "") + std::to_string(slot + 1),
                   .position = {x, y},
                   .size = {130.0f, 34.0f}},
                  22);
    }
    Image* timeGame =
        Shape(panel, {.name = "TimeGame", .position = {400.0f, -60.0f}, .size = {130.0f, 48.0f}},
              kBackColor);
    Text* timeGameCap = Label(timeGame->transform(), {.name = "Text", .stretch = true}, 26);
    Image* timeUser =
        Shape(panel, {.name = "TimeUser", .position = {540.0f, -60.0f}, .size = {130.0f, 48.0f}},
              kBackColor);
    Text* timeUserCap = Label(timeUser->transform(), {.name = "Text", .stretch = true}, 26);
    Image* banner =
        Shape(panel, {.name = "AIMesh", .position = {470.0f, -150.0f}, .size = {290.0f, 60.0f}},
              kBannerColor);
    Text* bannerCap = Label(banner->transform(), {.name = "Text", .stretch = true}, 22);
    // The button gets a font size but no text; its caption goes to m_Button_ExitCap below, so that
    // the board can write it.
    const ButtonParts exit = AddButton(
        panel, {.name = "ButExit", .position = {470.0f, -260.0f}, .size = {260.0f, 84.0f}},
        kButtonColor, {.fontSize = 32}, Calls(board, &PopGateBallBoard::ButClick_Exit));
    GameObject* help = nullptr;
    // The picture ends at 30 - 242 = -212. This panel reaches from -216 down to -350, exactly the
    // bottom edge of the 700 high main panel, so it has no room to grow downwards.
    Text* helpText = AddHelpPanel(
        panel, {.name = "HelpText", .position = {-250.0f, -283.0f}, .size = {706.0f, 134.0f}},
        help);

    board->mMainMesh = main->gameObject();
    board->m_MiniMap_ImgData = court.picture;
    for (std::size_t g = 0; g < court.gates.size(); ++g) {
        board->m_MiniMap_GateMesh[g] = court.gates[g];
    }
    // One loop serves the ball marks and the player labels because both have ten entries indexed
    // by slot.
    for (std::size_t b = 0; b < court.balls.size(); ++b) {
        board->m_MiniMap_BallMesh[b] = court.balls[b];
        board->m_TeamUser[b] = users[b];
    }
    board->m_MiniMap_TargetImg = court.target;
    board->m_MiniMap_TargetDir = court.arrow;
    board->m_MiniMap_StartArea = court.startArea;
    board->m_PlayInfo = playInfo;
    for (std::size_t t = 0; t < 2; ++t) {
        board->m_TeamName[t] = names[t];
        board->m_TeamScore[t] = totals[t];
        board->m_TeamAIIcon[t] = icons[t];
    }
    board->m_TimeGameMesh = timeGame->gameObject();
    board->m_TimeGameCap = timeGameCap;
    board->m_TimeUserMesh = timeUser->gameObject();
    board->m_TimeUserCap = timeUserCap;
    board->m_Button_ExitCap = exit.caption;
    board->m_AI_Mesh = banner->gameObject();
    board->m_AI_MsgCap = bannerCap;
    board->m_HelpText_Mesh = help;
    board->m_HelpText_Msg = helpText;
    // Comes last, when the widget tree is complete and the board's fields are set.
    RevealAtStart::Add(root);
}

}  // namespace

void RegisterGateBallInputScenes() {
    // The builders are passed, not called. The popup's name comes from its class, the other two
    // are literals that have to match the names used to load them.
    SceneManager::Register(PopGateBallBoard::kScene, BuildGateBallBoard);
    SceneManager::Register("GamePlay_UserInfo1", BuildUserInfo);
    SceneManager::Register("GamePlay_GateBallSenPlay", BuildTouchSwing);
}
