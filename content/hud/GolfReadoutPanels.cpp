/*
 * Builds the widgets of the golf read-out panels and stores handles to them in the controller
 * components, which this code creates along the way. Some functions furnish a panel object
 * supplied by the caller, while others create the panel on a canvas. For a panel whose body can
 * hide, the controller sits on a separate holder, and the contents go inside the body so that they
 * hide with it. Texts are mostly left for the controllers to fill; the column titles of the first
 * two result panels are written here, in the language set at that moment. Taps on rows and buttons
 * are bound to controller methods.
 */
#include "hud/GolfReadoutPanels.h"

#include <string>

#include "hud/GameModeDlg_Dist00.h"
#include "hud/GameModeDlg_Dist01.h"
#include "hud/GameModeDlg_LongDist.h"
#include "hud/GameModeDlg_MiniDist1.h"
#include "hud/GameModeDlg_PuttingPracticeInfo1.h"
#include "hud/GameModeDlg_Result1.h"
#include "hud/GameModeDlg_Result2.h"
#include "hud/GameModeDlg_Result3.h"
#include "hud/GameModeDlg_Result4.h"
#include "hud/GameModeDlg_StrokeDist.h"
#include "hud/GameModeDlg_StrokeDist2.h"
#include "hud/GameModeDlg_StrokeInfo1.h"
#include "hud/GameModeDlg_Target01.h"
#include "hud/GameModeDlg_Title02.h"
#include "hud/HudTemplates.h"
#include "kit/WidgetKit.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"

using namespace WidgetKit;
using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;

namespace GolfReadoutPanels {
namespace {

constexpr Color kShadow{0.0f, 0.0f, 0.0f, 0.35f};
constexpr Color kTitleColor{0.75f, 0.82f, 0.95f, 1.0f};
constexpr Color kMarkColor{1.0f, 0.85f, 0.25f, 1.0f};
constexpr Color kStopColor{1.0f, 1.0f, 1.0f, 0.9f};
constexpr Color kBallColor{1.0f, 0.55f, 0.15f, 1.0f};
constexpr Color kCupColor{0.0f, 0.0f, 0.0f, 0.8f};
constexpr Color kGaugeBack{0.05f, 0.09f, 0.16f, 1.0f};
constexpr Color kGaugeFill{0.98f, 0.54f, 0.33f, 1.0f};
// Drawn sprites (scripts/make_placeholder_images.py): a ring round a soft disc, a triangle
// pointing up.
constexpr const char* kCircleSprite = "02_Ui/Circle";
constexpr const char* kArrowSprite = "02_Ui/ArrowHead";
constexpr float kColumn = 120.0f;  // px of one measure of the result panels
// Row spacing, which also enters the heights of the row panels and the place of the tempo block.
// Changing it moves them all together.
constexpr float kRowHeight = 40.0f;
// Width of a row panel; rows, tempo times and gauge work with 20 px less, which is 320.
constexpr float kRowWidth = 340.0f;

int Lang() {
    return GolfDocment::gPlay.GetLangMode();
}

// Shortens the wrapping of objects into handles inside the initializer lists below.
Handle<GameObject> H(GameObject* object) {
    return Handle<GameObject>(object);
}

// The panel object sized for its read-out, with a backdrop unless the scene gave it one.
Transform* Sized(GameObject* panel, Vector2 size) {
    // Replaces whatever size the panel came with, because the contents are laid out for exactly
    // this one.
    RectTransform::Of(panel)->setSizeDelta(size);
    // An image that is already there keeps its own colour and sprite. The check also keeps a
    // second image from being added.
    if (panel->GetComponent<Image>() == nullptr) {
        panel->AddComponent<Image>()->setColor(kPanelColor);
    }
    return panel->transform();
}

// A shadowed caption pair in a cell of `at`.
HudReadout::TextPair Pair(Transform* at, const WidgetDef& cell, int fontSize,
                          Color color = Color::white()) {
    // The cell widget carries place and size, and the two texts live under it. The pair is
    // returned shadow first, face second.
    RectTransform* box = AddWidget(at, cell);
    const CaptionPair pair = AddShadowedCaption(box->transform(), fontSize, color, kShadow);
    return {Handle<Text>(pair.shadow), Handle<Text>(pair.face)};
}

// A single text without a shadow, for places where the controller holds a plain text handle.
// Colour and text are optional.
Text* Label(Transform* at, const WidgetDef& cell, int fontSize, const std::string& text = {},
            Color color = Color::white()) {
    return AddLabel(at, cell, {.fontSize = fontSize, .color = color, .text = text});
}

Image* Mark(Transform* at, const char* name, Vector2 position, float size, const char* sprite,
            float rotation, Color color) {
    // A square image turned by `rotation` degrees, counter-clockwise: the arrow sprite points up,
    // so 90 makes it point left and 270 right.
    Image* image =
        AddPanel(at, {.name = name, .position = position, .size = {size, size}}, color, sprite);
    // Marks are decoration and must not take touches from what lies under them.
    image->setRaycastTarget(false);
    image->rectTransform()->setRotation(rotation);
    return image;
}

// Straight, right and left marks of a signed measure, one place.
std::array<Handle<GameObject>, 3> SideMarks(Transform* at, Vector2 position) {
    // The index is all that tells the marks apart for whoever holds the array: 0 is the circle, 1
    // the arrow turned right, 2 the arrow turned left. All three are created on the same spot and
    // left active here.
    return {H(Mark(at, "Mark0", position, 16.0f, kCircleSprite, 0.0f, kMarkColor)->gameObject()),
            H(Mark(at, "Mark1", position, 20.0f, kArrowSprite, 270.0f, kMarkColor)->gameObject()),
            H(Mark(at, "Mark2", position, 20.0f, kArrowSprite, 90.0f, kMarkColor)->gameObject())};
}

// One measure of a result panel: the title at the top, the value in the middle, and below it
// the unit caption (when `unit` is given) or the marks the caller lays there.
struct Column {
    // The column's cell; marks added by a caller go under it, so that they move with the column.
    Transform* at = nullptr;
    HudReadout::TextPair title;
    HudReadout::TextPair value;
    // Measured from the centre of the cell, like the places of the title and the value.
    Vector2 below{};  // px, the place under the value
};

// Creates one of `count` equal columns and returns its parts. The title is written at once, while
// value and unit are left for the controller. `count` must be the same for all columns of a panel,
// or they will not line up.
Column AddColumn(Transform* body, int index, int count, const std::string& title,
                 HudReadout::TextPair* unit) {
    // Centres the row of columns on the body. With 7 columns, index 0 lies at -3 * 120 = -360,
    // index 3 at 0 and index 6 at 360; with 4 the places are -180, -60, 60 and 180.
    const float x = (static_cast<float>(index) - 0.5f * static_cast<float>(count - 1)) * kColumn;
    // Six pixels narrower than the spacing, which leaves a gap between neighbours.
    RectTransform* cell = AddWidget(body, {.name = "Column" + std::to_string(index),
                                           .position = {x, 0.0f},
                                           .size = {kColumn - 6.0f, 110.0f}});
    Column c;
    c.at = cell->transform();
    // The three lines share the 110 px cell without overlap: the title covers 25 to 51 above the
    // centre, the value -18 to 22, and the unit or marks lie around -36.
    c.title =
        Pair(c.at, {.name = "Cap", .position = {0.0f, 38.0f}, .size = {kColumn - 6.0f, 26.0f}}, 16,
             kTitleColor);
    HudReadout::SetPair(c.title, title);
    c.value =
        Pair(c.at, {.name = "Num", .position = {0.0f, 2.0f}, .size = {kColumn - 6.0f, 40.0f}}, 28);
    c.below = {0.0f, -36.0f};
    // `unit` is an output, usually a field of the controller. Null leaves the place free, either
    // for marks or for nothing at all, as in the launch angle column.
    if (unit != nullptr) {
        *unit = Pair(c.at, {.name = "Unit", .position = c.below, .size = {kColumn - 6.0f, 26.0f}},
                     16, kTitleColor);
    }
    return c;
}

// A row of a result panel with read-out switches: a touch area over the caption and value.
template <class T>
HudReadout::TextPair AddRow(Transform* body, int index, float top, T* panel, void (T::*tap)()) {
    // Rows hang from the top edge of the body, 40 px apart and 36 px high. With top = -8 they
    // start at -8, -48, -88 and so on. A tap calls the given method on `panel`.
    const ButtonParts row = AddButton(body,
                                      {.name = "Row" + std::to_string(index),
                                       .anchor = {0.5f, 1.0f},
                                       .position = {0.0f, top - kRowHeight * index},
                                       .size = {kRowWidth - 20.0f, kRowHeight - 4.0f}},
                                      kBackColor, {.fontSize = 20}, Calls(panel, tap));
    // The button's own caption is the row's caption, laid at its left.
    Text* caption = row.caption;
    // The caption is narrowed to the left 48 percent of the row, 153.6 of 320 px, so that it
    // cannot run under the value.
    caption->setAlignment(TextAnchor::MiddleLeft);
    caption->rectTransform()->setAnchorMax({0.48f, 1.0f});
    caption->rectTransform()->setOffsetMin({10.0f, 0.0f});
    // The value takes the other 52 percent less a margin of 8 px at the right edge: 0.52 * 320 - 8
    // = 158.4 px, which begins where the caption ends.
    Text* value = Label(row.button->transform(),
                        {.name = "Value",
                         .anchor = {1.0f, 0.5f},
                         .position = {-8.0f, 0.0f},
                         .size = {0.52f * (kRowWidth - 20.0f) - 8.0f, kRowHeight - 4.0f}},
                        22);
    value->setAlignment(TextAnchor::MiddleRight);
    // This pair holds caption and value, not shadow and face as in Pair. Writing one string to
    // both, as is right for a shadowed pair, would overwrite one of them.
    return {Handle<Text>(caption), Handle<Text>(value)};
}

// The tempo's two times side by side and the gauge under them, below the last row.
template <class T>
void AddTempoTimes(Transform* body, float top, T* panel) {
    // Index 0 is the left text and index 1 the right one. Their centres lie 80 px either side of
    // the middle and each is 156 px wide, leaving 4 px between them.
    for (int i = 0; i < 2; ++i) {
        panel->m_TempoTime[static_cast<std::size_t>(i)] = Handle<Text>(
            Label(body,
                  {.name = i == 0 ? "TempoBack" : "TempoDown",
                   .anchor = {0.5f, 1.0f},
                   .position = {(i == 0 ? -1.0f : 1.0f) * 0.25f * (kRowWidth - 20.0f), top},
                   .size = {0.5f * (kRowWidth - 20.0f) - 4.0f, 26.0f}},
                  18));
    }
    // Starts 28 px below `top`, which clears the 26 px high times by 2 px.
    Image* back = AddPanel(body,
                           {.name = "TempoGaugeBack",
                            .anchor = {0.5f, 1.0f},
                            .position = {0.0f, top - 28.0f},
                            .size = {kRowWidth - 20.0f, 12.0f}},
                           kGaugeBack);
    back->setRaycastTarget(false);
    // A child stretched over the back, so the gauge always has the size of its track.
    Image* fill = AddPanel(back->transform(), {.name = "TempoGauge", .stretch = true}, kGaugeFill);
    // With a filled image the controller sets the length through the fill amount, from 0 to 1, and
    // never has to resize the widget. It starts empty.
    fill->setType(Image::Type::Filled);
    fill->setFillMethod(Image::FillMethod::Horizontal);
    fill->setFillAmount(0.0f);
    fill->setRaycastTarget(false);
    panel->m_TempoGauge = Handle<Image>(fill);
}

// A panel body on `canvas` for the sliding panels, and the controller on a holder that stays
// active while the body hides.
template <class T>
T* AddSliding(Transform* canvas, const WidgetDef& def, Transform*& body) {
    // The holder covers the whole canvas, so the anchor and position in `def` act as if the body
    // lay directly on the canvas. It has no image and draws nothing itself.
    RectTransform* holder = AddWidget(canvas, {.name = def.name + "Holder", .stretch = true});
    // The component is attached before the body exists, so it cannot count on m_Mesh at that
    // moment; the handle is set two steps later.
    auto* panel = holder->gameObject()->AddComponent<T>();
    Image* image = AddPanel(holder->transform(), def, kPanelColor);
    panel->m_Mesh = H(image->gameObject());
    // Handed back so that the caller puts the contents inside the body. Anything added to the
    // holder instead would stay visible when the body hides.
    body = image->transform();
    return panel;
}

}  // namespace

// Two lines of text on the given panel, the larger one above. The controller sits on the panel
// itself.
GameModeDlg_StrokeDist* AddStrokeDist(GameObject* panel) {
    Transform* at = Sized(panel, {260.0f, 104.0f});
    auto* dist = panel->AddComponent<GameModeDlg_StrokeDist>();
    dist->m_Dist1 = Handle<Text>(
        Label(at, {.name = "Dist1", .position = {0.0f, 24.0f}, .size = {240.0f, 48.0f}}, 32));
    dist->m_Dist2 = Handle<Text>(
        Label(at, {.name = "Dist2", .position = {0.0f, -26.0f}, .size = {240.0f, 40.0f}}, 24, {},
              kTitleColor));
    return dist;
}

// Furnishes the panel with two boxes: information at the left, distances at the right. Their
// widths of 190 and 300 px leave a gap of 10 in the 500 px panel. Only the distance controller is
// returned; the other one stays on its box.
GameModeDlg_StrokeDist2* AddStrokeReady(GameObject* panel) {
    // Sized is not used here because it would add a backdrop behind both boxes and fill the gap
    // between them.
    RectTransform::Of(panel)->setSizeDelta({500.0f, 100.0f});
    Transform* at = panel->transform();

    Image* info = AddPanel(at,
                           {.name = "Info1",
                            .anchor = {0.0f, 0.5f},
                            .position = {0.0f, 0.0f},
                            .size = {190.0f, 100.0f}},
                           kPanelColor);
    // This controller sits on the visible box itself and gets no body handle, unlike the distance
    // panel below.
    auto* infoPanel = info->gameObject()->AddComponent<GameModeDlg_StrokeInfo1>();
    Transform* it = info->transform();
    // Captions and numbers are 90 px wide with centres at -47 and 47, which leaves 4 px between
    // them and keeps both inside the 190 px box.
    const Vector2 cap{90.0f, 40.0f};
    const Vector2 num{90.0f, 40.0f};
    infoPanel->m_DistCap =
        Pair(it, {.name = "DistCap", .position = {-47.0f, 22.0f}, .size = cap}, 18, kTitleColor);
    infoPanel->m_DistNum =
        Pair(it, {.name = "DistNum", .position = {47.0f, 22.0f}, .size = num}, 24);
    infoPanel->m_HighCap =
        Pair(it, {.name = "HighCap", .position = {-47.0f, -22.0f}, .size = cap}, 18, kTitleColor);
    infoPanel->m_HighNum =
        Pair(it, {.name = "HighNum", .position = {47.0f, -22.0f}, .size = num}, 24);

    // A holder that stays active carries the distance panel, which hides its body itself.
    RectTransform* holder = AddWidget(at, {.name = "Dist2",
                                           .anchor = {1.0f, 0.5f},
                                           .position = {0.0f, 0.0f},
                                           .size = {300.0f, 100.0f}});
    auto* dist = holder->gameObject()->AddComponent<GameModeDlg_StrokeDist2>();
    // Stretched over the holder, so the body takes its size and place from there; both texts go
    // inside it and hide with it.
    Image* body = AddPanel(holder->transform(), {.name = "Body", .stretch = true}, kPanelColor);
    dist->m_Mesh = H(body->gameObject());
    Transform* bt = body->transform();
    dist->m_DistNum = Handle<Text>(
        Label(bt, {.name = "DistNum", .position = {0.0f, 22.0f}, .size = {284.0f, 40.0f}}, 24));
    dist->m_HighNum = Handle<Text>(
        Label(bt, {.name = "HighNum", .position = {0.0f, -22.0f}, .size = {284.0f, 40.0f}}, 24));
    return dist;
}

// Seven columns of 120 px and 20 px of margin make the panel 860 px wide. Adding a column means
// changing this width and the count in every AddColumn call.
GameModeDlg_Result1* AddResult1(GameObject* panel) {
    Transform* at = Sized(panel, {7.0f * kColumn + 20.0f, 120.0f});
    auto* result = panel->AddComponent<GameModeDlg_Result1>();
    // Read once, while building. The titles written below are not renewed by this code if the
    // language changes later.
    const int lang = Lang();
    // In this column the field ending in Cap receives the unit under the value, and the title is
    // not handed over. In the angle and spin columns the Cap field receives the title instead. The
    // speeds follow the distance.
    const Column dist = AddColumn(at, 0, 7, GolfLangString::Distance(lang), &result->m_DistanceCap);
    result->m_DistanceNum = dist.value;
    const Column side = AddColumn(at, 1, 7, GolfLangString::BallLeftRightAngle(lang), nullptr);
    result->m_AngleSideCap = side.title;
    result->m_AngleSideNum = side.value;
    result->m_AngleSideImg = SideMarks(side.at, side.below);
    // Has neither unit nor marks, so the place under the value stays empty.
    const Column up = AddColumn(at, 2, 7, GolfLangString::BallStartAngle(lang), nullptr);
    result->m_AngleUpCap = up.title;
    result->m_AngleUpNum = up.value;
    const Column ball =
        AddColumn(at, 3, 7, GolfLangString::BallSpeed(lang), &result->m_SpeedBallCap);
    result->m_SpeedBallNum = ball.value;
    const Column club =
        AddColumn(at, 4, 7, GolfLangString::ClubSpeed(lang), &result->m_SpeedClubCap);
    result->m_SpeedClubNum = club.value;
    const Column back = AddColumn(at, 5, 7, GolfLangString::BackSpin(lang), nullptr);
    result->m_SpinBackCap = back.title;
    result->m_SpinBackNum = back.value;
    // Back spin has two marks where the side measures have three: index 0 is the circle, index 1
    // the arrow left pointing up.
    result->m_SpinBackImg = {
        H(Mark(back.at, "Mark0", back.below, 16.0f, kCircleSprite, 0.0f, kMarkColor)->gameObject()),
        H(Mark(back.at, "Mark1", back.below, 20.0f, kArrowSprite, 0.0f, kMarkColor)->gameObject())};
    const Column spin = AddColumn(at, 6, 7, GolfLangString::SideSpin(lang), nullptr);
    result->m_SpinSideCap = spin.title;
    result->m_SpinSideNum = spin.value;
    result->m_SpinSideImg = SideMarks(spin.at, spin.below);
    return result;
}

// The shorter form of AddResult1: distance, side angle, ball speed and club speed in four columns,
// 4 * 120 + 20 = 500 px wide. The launch angle and both spins are left out.
GameModeDlg_Result2* AddResult2(GameObject* panel) {
    Transform* at = Sized(panel, {4.0f * kColumn + 20.0f, 120.0f});
    auto* result = panel->AddComponent<GameModeDlg_Result2>();
    const int lang = Lang();
    const Column dist = AddColumn(at, 0, 4, GolfLangString::Distance(lang), &result->m_DistCap);
    result->m_DistNum = dist.value;
    const Column side = AddColumn(at, 1, 4, GolfLangString::BallLeftRightAngle(lang), nullptr);
    result->m_AngleSideCap = side.title;
    result->m_AngleSideNum = side.value;
    result->m_AngleSideImg = SideMarks(side.at, side.below);
    const Column ball =
        AddColumn(at, 2, 4, GolfLangString::BallSpeed(lang), &result->m_SpeedBallCap);
    result->m_SpeedBallNum = ball.value;
    const Column club =
        AddColumn(at, 3, 4, GolfLangString::ClubSpeed(lang), &result->m_SpeedClubCap);
    result->m_SpeedClubNum = club.value;
    return result;
}

// One large text stretched over the whole panel, so it follows the panel's size.
GameModeDlg_LongDist* AddLongDist(GameObject* panel) {
    Transform* at = Sized(panel, {300.0f, 64.0f});
    auto* dist = panel->AddComponent<GameModeDlg_LongDist>();
    dist->m_Dist = Handle<Text>(Label(at, {.name = "Dist", .stretch = true}, 40));
    return dist;
}

GameModeDlg_MiniDist1* AddMiniDist1(GameObject* panel) {
    Transform* at = Sized(panel, {460.0f, 60.0f});
    auto* dist = panel->AddComponent<GameModeDlg_MiniDist1>();
    // The body handle is the panel itself, which also carries the controller; there is no separate
    // holder here.
    dist->m_Mesh = H(panel);
    dist->m_DistNum = Handle<Text>(Label(at, {.name = "DistNum", .stretch = true}, 28));
    return dist;
}

void AddResult4(Transform* canvas) {
    // AddSliding sets this through its reference parameter, so it must be called before any row is
    // added.
    Transform* body = nullptr;
    // Upper left, below the level label and clear of the live camera panel and the help text.
    auto* result = AddSliding<GameModeDlg_Result4>(canvas,
                                                   {.name = "Result4",
                                                    .anchor = {0.0f, 1.0f},
                                                    .position = {20.0f, -90.0f},
                                                    .size = {kRowWidth, 4.0f * kRowHeight + 70.0f}},
                                                   body);
    // The first row starts 8 px below the top edge; every later offset is counted from here.
    const float top = -8.0f;
    // The row index sets the place, and the method pointer decides what a tap does, so each row
    // needs its own pair of both.
    result->m_Dist1 = AddRow(body, 0, top, result, &GameModeDlg_Result4::ButClick_MoveDistance1);
    result->m_Dist2 = AddRow(body, 1, top, result, &GameModeDlg_Result4::ButClick_MoveDistance2);
    result->m_AngleSide = AddRow(body, 2, top, result, &GameModeDlg_Result4::ButClick_AngleSide);
    result->m_Tempo = AddRow(body, 3, top, result, &GameModeDlg_Result4::ButClick_SwingTempo);
    // Four rows end the list, so the times start at -8 - 160 - 2 = -170 and the gauge covers -198
    // to -210. The body is 4 * 40 + 70 = 230 px high, which leaves 20 px below.
    AddTempoTimes(body, top - 4.0f * kRowHeight - 2.0f, result);
}

void AddPuttingPracticePanels(GameObject* screenRoot) {
    // All panels of the practice screen share this canvas; AddResult4 instead takes one from its
    // caller.
    GameObject* canvas = CreateCanvas(screenRoot->transform(), "ReadoutPanels", kScreenOrder);
    Transform* t = canvas->transform();

    Transform* titleBody = nullptr;
    auto* title = AddSliding<GameModeDlg_Title02>(t,
                                                  {.name = "Title02",
                                                   .anchor = {0.0f, 1.0f},
                                                   .position = {20.0f, -20.0f},
                                                   .size = {300.0f, 60.0f}},
                                                  titleBody);
    // The count ends 190 px from the left and the button begins at 300 - 8 - 92 = 200, so a long
    // count cannot slide under the button.
    title->m_ShotCount = Handle<Text>(Label(titleBody,
                                            {.name = "ShotCount",
                                             .anchor = {0.0f, 0.5f},
                                             .position = {10.0f, 0.0f},
                                             .size = {180.0f, 50.0f}},
                                            26));
    // The caption is written here and the returned parts are dropped, so the controller receives
    // no handle to the button.
    AddButton(titleBody,
              {.name = "ShotClear",
               .anchor = {1.0f, 0.5f},
               .position = {-8.0f, 0.0f},
               .size = {92.0f, 44.0f}},
              kButtonColor, {.fontSize = 22, .text = "0"},
              Calls(title, &GameModeDlg_Title02::ButClick_ShotClear));

    // Not a sliding panel: the controller sits on the visible box and gets only text handles.
    Image* infoBody = AddPanel(t,
                               {.name = "PracticeInfo1",
                                .anchor = {0.5f, 1.0f},
                                .position = {0.0f, -20.0f},
                                .size = {300.0f, 80.0f}},
                               kPanelColor);
    auto* info = infoBody->gameObject()->AddComponent<GameModeDlg_PuttingPracticeInfo1>();
    Transform* it = infoBody->transform();
    const Vector2 cell{140.0f, 36.0f};
    // Caption first, number second; m_High below keeps the same order.
    info->m_Dist = {
        Handle<Text>(Label(it, {.name = "DistCap", .position = {-72.0f, 18.0f}, .size = cell}, 20,
                           {}, kTitleColor)),
        Handle<Text>(Label(it, {.name = "DistNum", .position = {72.0f, 18.0f}, .size = cell}, 24))};
    info->m_High = {
        Handle<Text>(Label(it, {.name = "HighCap", .position = {-72.0f, -18.0f}, .size = cell}, 20,
                           {}, kTitleColor)),
        Handle<Text>(
            Label(it, {.name = "HighNum", .position = {72.0f, -18.0f}, .size = cell}, 24))};

    // The shot distance and the random target distance share the place under the information
    // panel: the first shows only while the ball is in play, the second only while it waits.
    Transform* distBody = nullptr;
    auto* dist00 = AddSliding<GameModeDlg_Dist00>(t,
                                                  {.name = "Dist00",
                                                   .anchor = {0.5f, 1.0f},
                                                   .position = {0.0f, -110.0f},
                                                   .size = {360.0f, 56.0f}},
                                                  distBody);
    // Stretched over the body, so the text hides and moves with it.
    dist00->m_DistMove = Handle<Text>(Label(distBody, {.name = "Text", .stretch = true}, 30));

    // Laid out by hand because AddSliding makes a plain panel, while this body has to be a button.
    // The idea is the same: the controller stays on the holder and the button is what hides.
    RectTransform* dist01Holder = AddWidget(t, {.name = "Dist01Holder", .stretch = true});
    auto* dist01 = dist01Holder->gameObject()->AddComponent<GameModeDlg_Dist01>();
    const ButtonParts target = AddButton(
        dist01Holder->transform(),
        {.name = "Dist01",
         .anchor = {0.5f, 1.0f},
         .position = {0.0f, -110.0f},
         .size = {200.0f, 56.0f}},
        kPanelColor, {.fontSize = 30}, Calls(dist01, &GameModeDlg_Dist01::ButClick_TargetDistance));
    // The button serves as both body and touch area, so hiding it also stops taps. Its caption is
    // the text that the controller writes.
    dist01->m_Mesh = H(target.button->gameObject());
    dist01->m_Text = Handle<Text>(target.caption);

    Transform* resultBody = nullptr;
    auto* result = AddSliding<GameModeDlg_Result3>(t,
                                                   {.name = "Result3",
                                                    .anchor = {0.0f, 1.0f},
                                                    .position = {20.0f, -100.0f},
                                                    .size = {kRowWidth, 5.0f * kRowHeight + 70.0f}},
                                                   resultBody);
    const float top = -8.0f;
    // The same rows as in AddResult4, with this panel's own measures and methods.
    result->m_Dist =
        AddRow(resultBody, 0, top, result, &GameModeDlg_Result3::ButClick_MoveDistance);
    result->m_AngleSide =
        AddRow(resultBody, 1, top, result, &GameModeDlg_Result3::ButClick_AngleSide);
    result->m_SpeedBall =
        AddRow(resultBody, 2, top, result, &GameModeDlg_Result3::ButClick_BallSpeed);
    result->m_SpeedClub =
        AddRow(resultBody, 3, top, result, &GameModeDlg_Result3::ButClick_ClubSpeed);
    result->m_Tempo = AddRow(resultBody, 4, top, result, &GameModeDlg_Result3::ButClick_SwingTempo);
    // With five rows the times start at -8 - 200 - 2 = -210 and the gauge ends at -250, again 20
    // px above the bottom of the 270 px body.
    AddTempoTimes(resultBody, top - 5.0f * kRowHeight - 2.0f, result);

    // The top view: a 180 px square whose centre is the world origin, where the practice cup
    // lies.
    Image* view = AddPanel(t,
                           {.name = "Target01",
                            .anchor = {1.0f, 1.0f},
                            .position = {-20.0f, -180.0f},
                            .size = {180.0f, 180.0f}},
                           kPanelColor);
    view->setRaycastTarget(false);
    // An empty position is the centre of the square, so the cup marks the origin.
    Mark(view->transform(), "Cup", {}, 10.0f, kCircleSprite, 0.0f, kCupColor);
    auto* top_view = view->gameObject()->AddComponent<GameModeDlg_Target01>();
    // The number of marks follows the size of the controller's array, so changing that size needs
    // no change here. The marks start at the centre, over the cup.
    for (std::size_t i = 0; i < top_view->m_Ball_PrevMesh.size(); ++i) {
        top_view->m_Ball_PrevMesh[i] =
            Handle<Image>(Mark(view->transform(), ("Stop" + std::to_string(i)).c_str(), {}, 8.0f,
                               kCircleSprite, 0.0f, kStopColor));
    }
    // Slightly larger than the stop marks and in another colour, so the moving ball stands out
    // from the earlier stops.
    top_view->m_Ball_MoveMesh =
        Handle<Image>(Mark(view->transform(), "Ball", {}, 10.0f, kCircleSprite, 0.0f, kBallColor));
}

}  // namespace GolfReadoutPanels
