/*
 * Builds the popup scenes of the golf UI in code: angle correction, club select and two score
 * cards. Each builder makes a root, puts the controller component on it, lays out a panel of
 * widgets and stores handles to them in the controller's fields. The controller reaches its
 * widgets through those handles, while clicks come back through callbacks bound to its methods.
 * The controller has to exist before the buttons are added, because the callbacks take its
 * pointer. The registration function at the end ties the builders to scene names.
 */
#include <array>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/GolfUiKit.h"
#include "ui/GolfUiScenes.h"
#include "ui/PopAngleCorrection1.h"
#include "ui/PopClubSelect.h"
#include "ui/PopScoreCard.h"
#include "ui/PopScoreCard2.h"
#include "ui/PopScoreCardUser.h"
#include "ui/PopupRoot.h"

using namespace WidgetKit;
using namespace GolfUiKit;

namespace {

constexpr Color kShadowColor{0.0f, 0.0f, 0.0f, 0.8f};
constexpr std::array<Color, 2> kRowBacks{
    {{0.10f, 0.20f, 0.32f, 1.0f}, {0.16f, 0.27f, 0.40f, 1.0f}}};
// Amount passed to the club row handlers, negative from a row's first button and positive from its
// second. The settings screen defines its own constant of this name and value, so changing one
// leaves the other as it is.
constexpr int kHitAngleStep = 25;

// A caption drawn twice, the face over its shadow (the face a child of the shadow, offset up
// left); both are handed to the controller.
std::array<Handle<Text>, 2> ShadowLabel(Transform* at, const std::string& name, Vector2 position,
                                        Vector2 size, int fontSize) {
    // Size and font size match the face, so the copies line up apart from the offset. Each copy
    // holds its own text, so a caption change has to be written to both.
    Text* shadow = AddLabel(at, {.name = name + "Shadow", .position = position, .size = size},
                            {.fontSize = fontSize, .color = kShadowColor});
    // The position is relative to the shadow, so the face moves with it. For the stroke card title
    // at (0, 265) the face lands at (-2, 267).
    Text* face =
        AddLabel(shadow->transform(), {.name = name, .position = {-2.0f, 2.0f}, .size = size},
                 {.fontSize = fontSize});
    // Index 0 is the shadow and index 1 the face.
    return {Handle<Text>(shadow), Handle<Text>(face)};
}

// Angle correction: the title, the four club-group rows with their step buttons and the exit.
void BuildPopAngleCorrection1() {
    GameObject* root = CreatePopupRoot(PopAngleCorrection1::kSceneName);
    auto* pop = root->AddComponent<PopAngleCorrection1>();
    Image* panel =
        AddPanel(root->transform(), {.name = "Panel", .size = {800.0f, 520.0f}}, kPanelColor);
    Transform* at = panel->transform();
    pop->m_Title = Label(at, {.name = "Title", .position = {0.0f, 210.0f}, .size = {600.0f, 60.0f}},
                         {.fontSize = 34});
    using Handler = void (PopAngleCorrection1::*)(int);
    // Pairs each handler with the field that receives its row's text handles, so one loop builds
    // all four rows. A handler listed beside the wrong field would let a row's buttons act on one
    // club group while its texts belong to another.
    const std::array<std::pair<Handler, PopAngleCorrection1::Pair*>, 4> rows{{
        {&PopAngleCorrection1::ButClick_Driver, &pop->m_Driver},
        {&PopAngleCorrection1::ButClick_Wood, &pop->m_Wood},
        {&PopAngleCorrection1::ButClick_Iron, &pop->m_Iron},
        {&PopAngleCorrection1::ButClick_Wedge, &pop->m_Wedge},
    }};
    // Rows go down in steps of 76, centred at 120, 44, -32 and -108, above the exit button at
    // -200.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        *rows[i].second =
            AddValueRow(at, "Club" + std::to_string(i), 120.0f - 76.0f * static_cast<float>(i),
                        CallsWith(pop, rows[i].first, -kHitAngleStep),
                        CallsWith(pop, rows[i].first, kHitAngleStep))
                .texts;
    }
    AddButton(at, {.name = "ButExit", .position = {0.0f, -200.0f}, .size = {240.0f, 64.0f}},
              kButtonColor, {.fontSize = 28, .text = "OK"},
              Calls(pop, &PopAngleCorrection1::ButClick_Exit));
}

// Club select: the title, fourteen club buttons in two rows of seven in key order, the
// highlight over them.
void BuildPopClubSelect() {
    // The root object takes kRootName while the scene is registered under kSceneName; the other
    // popups here use kSceneName for both.
    GameObject* root = CreatePopupRoot(PopClubSelect::kRootName);
    auto* pop = root->AddComponent<PopClubSelect>();
    Image* panel =
        AddPanel(root->transform(), {.name = "Panel", .size = {1180.0f, 460.0f}}, kPanelColor);
    Transform* at = panel->transform();
    pop->m_Title = Label(at, {.name = "Title", .position = {0.0f, 170.0f}, .size = {700.0f, 60.0f}},
                         {.fontSize = 34});
    // Captions go by position on the panel, not by club key: entry i labels the button for
    // kClubOrder[i], so both tables must be reordered together.
    static constexpr std::array<const char*, PopClubSelect::kClubCount> kNames{
        "DR", "W3", "W5", "I3", "I4", "I5", "I6", "I7", "I8", "I9", "PW", "AW", "SW", "PT"};
    for (int i = 0; i < PopClubSelect::kClubCount; ++i) {
        // The key, not the position, goes into the object's name, the click callback and the
        // choice of the controller's slot, so all three refer to the same club.
        const int club = PopClubSelect::kClubOrder[i];
        // Columns are 160 apart and rows 150 apart. For i = 8 the column is 1 and the row is 1,
        // which gives the position (-320, -100).
        ButtonParts button = AddButton(at,
                                       {.name = "Club" + std::to_string(club),
                                        .position = {-480.0f + 160.0f * static_cast<float>(i % 7),
                                                     50.0f - 150.0f * static_cast<float>(i / 7)},
                                        .size = {140.0f, 110.0f}},
                                       kButtonColor, {.fontSize = 34, .text = kNames[i]},
                                       CallsWith(pop, &PopClubSelect::ButClick_ClubNum, club));
        *pop->ClubButton(club) = Handle<GameObject>(button.button->gameObject());
    }
    // Starts on the first button and is 10 units larger in each dimension, leaving a rim of 5
    // units around it. It is added after the buttons so that it lies over them.
    Image* mark =
        AddPanel(at, {.name = "ClubKey", .position = {-480.0f, 50.0f}, .size = {150.0f, 120.0f}},
                 kMarkColor);
    // The mark covers a button, so it has to let clicks through to it.
    mark->setRaycastTarget(false);
    pop->m_ClubKeyMesh = Handle<GameObject>(mark->gameObject());
}

// Caption cells are 130 wide, so they span -610 to -480 and end 5 units before the first hole
// column starts at -475.
constexpr float kCaptionX = -545.0f;
constexpr float kHoleWidth = 46.0f;
constexpr float kSumWidth = 70.0f;

// Column centres: holes 1 to 9, OUT, holes 10 to 18, IN, TOTAL.
struct Columns {
    std::array<float, PopScoreCard::kHoles> hole{};
    // Index 0 is OUT and index 1 is IN; AddCardRow names its sum cells by the same order.
    std::array<float, 2> sum{};
    float total = 0.0f;
};

// Lays the columns side by side from the left edge at -475 by advancing a running x, so a changed
// width shifts the later columns by itself. Hole 1 is centred at -452, hole 9 at -84, OUT at -26,
// hole 10 at 32, hole 18 at 400, IN at 458 and TOTAL at 528.
Columns CardColumns() {
    Columns c;
    float x = -475.0f;
    // Returns the centre of the next column and moves x to its right edge, so the calls have to
    // come in left-to-right order.
    const auto take = [&x](float width) {
        const float centre = x + width * 0.5f;
        x += width;
        return centre;
    };
    for (int h = 0; h < PopScoreCard::kHoles; ++h) {
        c.hole[h] = take(kHoleWidth);
        // Index 8 is hole 9, so OUT is taken here to sit between the two halves.
        if (h == 8) {
            c.sum[0] = take(kSumWidth);
        }
    }
    c.sum[1] = take(kSumWidth);
    c.total = take(kSumWidth);
    return c;
}

// Returned whole so that the caller decides which handles its controller keeps.
struct CardRow {
    Handle<Text> caption;
    std::array<Handle<Text>, PopScoreCard::kHoles> holes;
    std::array<Handle<Text>, 2> sums;
    Handle<Text> total;
};

// Sets no text itself; that is left to the caller or the controller. Names grow from the prefix:
// "HolePar" gives HoleParCap, HolePar1 and so on, HoleParOut, HoleParIn and HoleParTotal.
CardRow AddCardRow(Transform* at, const Columns& c, float y, const std::string& name) {
    CardRow row;
    row.caption =
        Label(at, {.name = name + "Cap", .position = {kCaptionX, y}, .size = {130.0f, 48.0f}},
              {.fontSize = 20});
    for (int h = 0; h < PopScoreCard::kHoles; ++h) {
        // Cells are 2 units narrower than their column, which keeps a gap between neighbours.
        row.holes[h] = Label(at,
                             {.name = name + std::to_string(h + 1),
                              .position = {c.hole[h], y},
                              .size = {kHoleWidth - 2.0f, 48.0f}},
                             {.fontSize = 20});
    }
    for (int s = 0; s < 2; ++s) {
        row.sums[s] = Label(at,
                            {.name = name + (s == 0 ? "Out" : "In"),
                             .position = {c.sum[s], y},
                             .size = {kSumWidth - 2.0f, 48.0f}},
                            {.fontSize = 20});
    }
    row.total = Label(
        at, {.name = name + "Total", .position = {c.total, y}, .size = {kSumWidth - 2.0f, 48.0f}},
        {.fontSize = 20});
    return row;
}

// Stroke card: title and course, the hole-number, length and par rows, four player rows on two
// alternating backgrounds, and the button.
void BuildPopScoreCard() {
    GameObject* root = CreatePopupRoot(PopScoreCard::kSceneName);
    auto* pop = root->AddComponent<PopScoreCard>();
    Image* panel =
        AddPanel(root->transform(), {.name = "Panel", .size = {1240.0f, 620.0f}}, kPanelColor);
    Transform* at = panel->transform();
    pop->m_TitleCap = ShadowLabel(at, "Title", {0.0f, 265.0f}, {600.0f, 56.0f}, 36);
    pop->m_CourseCap = ShadowLabel(at, "Course", {0.0f, 210.0f}, {800.0f, 44.0f}, 26);
    const Columns c = CardColumns();
    CardRow number = AddCardRow(at, c, 150.0f, "HoleNum");
    pop->m_HoleNumCap = number.caption;
    // The hole numbers are fixed, so they are written here and their handles are not passed on;
    // only the caption, sum and total handles are.
    for (int h = 0; h < PopScoreCard::kHoles; ++h) {
        Text::SetText(number.holes[h], std::to_string(h + 1));
    }
    pop->m_HoleNumSum = number.sums;
    pop->m_HoleNumTotal = number.total;
    CardRow dist = AddCardRow(at, c, 100.0f, "HoleDist");
    pop->m_HoleDistCap = dist.caption;
    pop->m_HoleDistNum = dist.holes;
    pop->m_HoleDistSum = dist.sums;
    pop->m_HoleDistTotal = dist.total;
    CardRow par = AddCardRow(at, c, 50.0f, "HolePar");
    pop->m_HoleParCap = par.caption;
    Text::SetText(par.caption, "PAR");
    pop->m_HoleParNum = par.holes;
    pop->m_HoleParSum = par.sums;
    pop->m_HoleParTotal = par.total;
    for (int r = 0; r < PopScoreCard::kRows; ++r) {
        // Rows 58 apart and 54 high leave gaps of 4 units; the centres are -15, -73, -131 and
        // -189.
        const float y = -15.0f - 58.0f * static_cast<float>(r);
        RectTransform* line = AddWidget(
            at,
            {.name = "User" + std::to_string(r), .position = {0.0f, y}, .size = {1200.0f, 54.0f}});
        auto* user = line->gameObject()->AddComponent<PopScoreCardUser>();
        // Rows get 0, 1, 0, 1, matching the indices of the two background images below.
        user->m_BackNum = r % 2;
        for (int b = 0; b < 2; ++b) {
            // Both backgrounds are made in each row and stretched over it, ahead of the cells so
            // that the text lies on top.
            Image* back =
                AddPanel(line->transform(), {.name = "Back" + std::to_string(b), .stretch = true},
                         kRowBacks[b]);
            back->setRaycastTarget(false);
            user->m_BackImg[b] = Handle<GameObject>(back->gameObject());
        }
        // The line is centred on x = 0 like the header rows, so the same column centres line up
        // with them. y is 0 because the line itself carries the height.
        CardRow cells = AddCardRow(line->transform(), c, 0.0f, "Score");
        user->m_UserName = cells.caption;
        user->m_UserHole = cells.holes;
        user->m_UserSum = cells.sums;
        user->m_UserTotal = cells.total;
        pop->m_Users[r] = Handle<GameObject>(line->gameObject());
    }
    AddButton(at, {.name = "ButExit", .position = {0.0f, -265.0f}, .size = {240.0f, 60.0f}},
              kButtonColor, {.fontSize = 28, .text = "OK"},
              Calls(pop, &PopScoreCard::ButtonClick_Exit));
}

// Mini card: the title, four rows of a name and a total, and OK.
void BuildPopScoreCard2() {
    GameObject* root = CreatePopupRoot(PopScoreCard2::kSceneName);
    auto* pop = root->AddComponent<PopScoreCard2>();
    Image* panel =
        AddPanel(root->transform(), {.name = "Panel", .size = {720.0f, 540.0f}}, kPanelColor);
    Transform* at = panel->transform();
    pop->m_Title = Label(at, {.name = "Title", .position = {0.0f, 220.0f}, .size = {640.0f, 60.0f}},
                         {.fontSize = 34});
    for (int r = 0; r < PopScoreCard2::kRows; ++r) {
        // No callbacks are passed, so this row only displays: texts[0] is the name and texts[1]
        // the score.
        ValueRow row =
            AddValueRow(at, "User" + std::to_string(r), 130.0f - 76.0f * static_cast<float>(r));
        pop->m_UserMesh[r] = Handle<GameObject>(row.object);
        pop->m_UserName[r] = row.texts[0];
        pop->m_UserScore[r] = row.texts[1];
    }
    AddButton(at, {.name = "ButOK", .position = {0.0f, -210.0f}, .size = {240.0f, 64.0f}},
              kButtonColor, {.fontSize = 28, .text = "OK"},
              Calls(pop, &PopScoreCard2::Button_ClickOK));
}

}  // namespace

// Also registers the settings scene, so one call covers all five scenes. The builders are handed
// over as functions and not called here.
void RegisterGolfUiScenes() {
    RegisterGolfSettingsScenes();
    SceneManager::Register(PopAngleCorrection1::kSceneName, BuildPopAngleCorrection1);
    SceneManager::Register(PopClubSelect::kSceneName, BuildPopClubSelect);
    SceneManager::Register(PopScoreCard::kSceneName, BuildPopScoreCard);
    SceneManager::Register(PopScoreCard2::kSceneName, BuildPopScoreCard2);
}
