/*
 * Fills empty panel objects with small controls made of plain widgets and wires them to their
 * controllers. An Add function first attaches the controller to the panel, then builds the visible
 * parts, with a button's click bound to that controller, and finally stores handles to the parts
 * in the controller's fields. Sizing goes through Sized, reached by way of Body for buttons and
 * Back for labels, which also centres the panel. Place therefore has to run after the Add call, or
 * its anchors and position would be overwritten. Widgets that depend on state start inactive or
 * without text, and the controller fills them in through the stored handles.
 */
#include "hud/GolfControls.h"

#include <array>
#include <string>

#include "hud/GameModeDlg_AngleCorrection1.h"
#include "hud/GameModeDlg_Area.h"
#include "hud/GameModeDlg_Batter.h"
#include "hud/GameModeDlg_ClubAnalysis.h"
#include "hud/GameModeDlg_ClubSpin.h"
#include "hud/GameModeDlg_GreenSpeed.h"
#include "hud/GameModeDlg_Grid.h"
#include "hud/GameModeDlg_LongPlayer.h"
#include "hud/GameModeDlg_MiniModeTitle.h"
#include "hud/GameModeDlg_MiniTargetScore.h"
#include "hud/GameModeDlg_Mulligan.h"
#include "hud/GameModeDlg_ScoreCard.h"
#include "hud/GameModeDlg_ShotCount.h"
#include "hud/GameModeDlg_Speed01.h"
#include "hud/GamePlay_ClubSelect.h"
#include "kit/WidgetKit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

using namespace WidgetKit;

namespace GolfControls {
namespace {

constexpr Color kOnColor{0.25f, 0.62f, 0.32f, 1.0f};
constexpr Color kOffColor{0.35f, 0.38f, 0.45f, 1.0f};
constexpr int kFont = 22;
constexpr Vector2 kButtonSize{108.0f, 48.0f};
constexpr Vector2 kClubSize{108.0f, 108.0f};
constexpr Vector2 kAreaSize{180.0f, 84.0f};
constexpr Vector2 kLabelSize{400.0f, 52.0f};
constexpr Vector2 kCountSize{180.0f, 52.0f};

// The eight lie backgrounds: tee, green and apron, fairway, rough, bunker, road, water and
// hazard, out of bounds.
constexpr std::array<Color, 8> kLieColors = {
    Color{0.30f, 0.45f, 0.25f, 1.0f}, Color{0.15f, 0.55f, 0.25f, 1.0f},
    Color{0.25f, 0.50f, 0.20f, 1.0f}, Color{0.20f, 0.35f, 0.15f, 1.0f},
    Color{0.62f, 0.52f, 0.30f, 1.0f}, Color{0.40f, 0.40f, 0.42f, 1.0f},
    Color{0.12f, 0.30f, 0.60f, 1.0f}, Color{0.55f, 0.12f, 0.12f, 1.0f}};

// The panel object at its control's size, centred on its place until the scene places it.
void Sized(GameObject* panel, Vector2 size) {
    // With both anchors on one point the rect has no stretched extent, so the size delta is the
    // size itself: kButtonSize gives exactly 108 by 48.
    RectTransform* rt = RectTransform::Of(panel);
    rt->setAnchorMin({0.5f, 0.5f});
    rt->setAnchorMax({0.5f, 0.5f});
    rt->setPivot({0.5f, 0.5f});
    rt->setAnchoredPosition({});
    rt->setSizeDelta(size);
}

// A widget over the part of `parent` between the anchor corners (fractions of its size).
RectTransform* Part(Transform* parent, const std::string& name, Vector2 min, Vector2 max) {
    // The widget starts stretched over the whole parent and the anchors then narrow it. On a 108
    // wide button, x from 0.0 to 0.3 spans 32.4. Being fractions, the parts follow a later change
    // of the panel's size.
    RectTransform* rt = AddWidget(parent, {.name = name, .stretch = true});
    rt->setAnchorMin(min);
    rt->setAnchorMax(max);
    return rt;
}

Image* PartPanel(Transform* parent, const std::string& name, Vector2 min, Vector2 max, Color color,
                 const std::string& sprite = {}) {
    auto* image = Part(parent, name, min, max)->gameObject()->AddComponent<Image>();
    image->setColor(color);
    // An empty sprite name leaves the image as a flat block of `color`.
    if (!sprite.empty()) {
        image->setSprite(sprite);
    }
    // The picture stays out of hit testing, so it does not take the pointer from a button it lies
    // over.
    image->setRaycastTarget(false);
    return image;
}

Text* Caption(Transform* at, const std::string& text = {}, int fontSize = kFont) {
    return AddLabel(at, {.name = "Text", .stretch = true}, {.fontSize = fontSize, .text = text});
}

// The button body filling the panel, tapped into `onClick`; its caption is answered.
ButtonParts Body(GameObject* panel, std::function<void()> onClick, const std::string& text = {}) {
    // The button is stretched over the panel, so the panel's size alone sets the button's size.
    // AddClubSelect relies on this when it sizes the panel again afterwards.
    Sized(panel, kButtonSize);
    return AddButton(panel->transform(), {.name = "Mesh", .stretch = true}, kButtonColor,
                     {.fontSize = kFont, .text = text}, std::move(onClick));
}

// A chip over part of `parent` with a caption, hidden until its controller shows it.
Handle<GameObject> Chip(Transform* parent, const std::string& name, Vector2 min, Vector2 max,
                        Color color, const std::string& text) {
    Image* chip = PartPanel(parent, name, min, max, color);
    Caption(chip->transform(), text);
    // The caption is a child of the chip, so switching the chip's object shows or hides both
    // together.
    chip->gameObject()->SetActive(false);
    return Of(chip);
}

// A flat back over the panel for a label that is not a button.
Transform* Back(GameObject* panel, Vector2 size, const std::string& name = "Back") {
    Sized(panel, size);
    return PartPanel(panel->transform(), name, {0.0f, 0.0f}, {1.0f, 1.0f}, kPanelColor)
        ->transform();
}

}  // namespace

void Place(GameObject* panel, Vector2 anchor, Vector2 position) {
    // Only anchors, pivot and position change. Because the two anchors stay equal, the size set by
    // Sized is kept. With anchor {1, 0} and position {-10, 10}, the panel's lower right corner
    // lies 10 left of and 10 above the parent's lower right corner.
    RectTransform* rt = RectTransform::Of(panel);
    rt->setAnchorMin(anchor);
    rt->setAnchorMax(anchor);
    rt->setPivot(anchor);
    rt->setAnchoredPosition(position);
}

void AddAngleCorrection(GameObject* panel) {
    auto* c = panel->AddComponent<GameModeDlg_AngleCorrection1>();
    const ButtonParts body = Body(panel, Calls(c, &GameModeDlg_AngleCorrection1::ButClick_Event));
    c->m_Mesh = Of(body.button);
    // The steps on the right, the sign's mark on the left.
    RectTransform* num = body.caption->rectTransform();
    // Moving only the left anchor leaves the caption the right half, 54 of 108, clear of the
    // marks, which end at 0.45.
    num->setAnchorMin({0.5f, 0.0f});
    c->m_DirNum = Handle<Text>(body.caption);
    // The position in this list is the index in m_DirImg: 0 is "=", 1 is "+", 2 is "-". The three
    // chips share one place, so they would cover each other if shown together.
    const std::array<const char*, 3> marks = {"=", "+", "-"};
    for (std::size_t i = 0; i < marks.size(); ++i) {
        c->m_DirImg[i] = Chip(body.button->transform(), std::string("Dir") + std::to_string(i),
                              {0.08f, 0.15f}, {0.45f, 0.85f}, kPanelColor, marks[i]);
    }
}

void AddBatter(GameObject* panel) {
    auto* c = panel->AddComponent<GameModeDlg_Batter>();
    const ButtonParts body = Body(panel, Calls(c, &GameModeDlg_Batter::ButClick));
    c->m_Mesh = Of(body.button);
    c->m_Text = Handle<Text>(body.caption);
    // Index 0 is the "R" chip on the left edge and index 1 the "L" chip on the right edge; the
    // middle 40 percent stays free of chips.
    c->m_BatImg = {
        Chip(body.button->transform(), "BatR", {0.0f, 0.0f}, {0.3f, 1.0f}, kOnColor, "R"),
        Chip(body.button->transform(), "BatL", {0.7f, 0.0f}, {1.0f, 1.0f}, kOnColor, "L")};
}

void AddClubAnalysis(GameObject* panel) {
    auto* c = panel->AddComponent<GameModeDlg_ClubAnalysis>();
    const ButtonParts body = Body(panel, Calls(c, &GameModeDlg_ClubAnalysis::ButClick));
    c->m_Mesh = Of(body.button);
    const std::array<int, 3> clubs = {1, 27, 51};  // wood, iron, putter pictures
    for (std::size_t i = 0; i < clubs.size(); ++i) {
        // Each club picture gets an on set and an off set, six in all, stacked over the full
        // button. The on sets go to m_Image1 and the off sets to m_Image2 under the same index,
        // and all start hidden so that the controller picks which one is seen.
        for (const bool on : {true, false}) {
            Image* set = PartPanel(body.button->transform(),
                                   std::string(on ? "On" : "Off") + std::to_string(i), {0.0f, 0.0f},
                                   {1.0f, 1.0f}, on ? kOnColor : kOffColor);
            PartPanel(
                set->transform(), "Club", {0.02f, 0.05f}, {0.42f, 0.95f}, Color::white(),
                GamePlay_ClubSelect::kSpriteFolder + GamePlay_ClubSelect::ClubSpriteName(clubs[i]));
            Text* word = Caption(set->transform(), on ? "ON" : "OFF");
            // The word starts where the club picture ends, at 0.42 of the width.
            word->rectTransform()->setAnchorMin({0.42f, 0.0f});
            set->gameObject()->SetActive(false);
            (on ? c->m_Image1 : c->m_Image2)[i] = Of(set);
        }
    }
}

void AddClubSpin(GameObject* panel) {
    auto* c = panel->AddComponent<GameModeDlg_ClubSpin>();
    // The click handler takes an argument, which is bound here to a fixed 0.
    const ButtonParts body =
        Body(panel, CallsWith(c, &GameModeDlg_ClubSpin::ButClick_SpinChange, 0));
    c->m_Mesh = Of(body.button);
    // Both chips cover the whole button, index 0 for on and index 1 for off, so they carry the
    // wording and the button's own caption stays empty.
    c->m_Image = {
        Chip(body.button->transform(), "SpinOn", {0.0f, 0.0f}, {1.0f, 1.0f}, kOnColor, "SPIN ON"),
        Chip(body.button->transform(), "SpinOff", {0.0f, 0.0f}, {1.0f, 1.0f}, kOffColor,
             "SPIN OFF")};
}

void AddGreenSpeed(GameObject* panel) {
    auto* c = panel->AddComponent<GameModeDlg_GreenSpeed>();
    const ButtonParts body = Body(panel, Calls(c, &GameModeDlg_GreenSpeed::ButCllick));
    c->m_Mesh = Of(body.button);
    // The button's caption is narrowed to the right 38 percent for the controller's text; the
    // fixed word is a separate label filling the 62 percent to its left.
    body.caption->rectTransform()->setAnchorMin({0.62f, 0.0f});
    c->m_Text = Handle<Text>(body.caption);
    Caption(Part(body.button->transform(), "Caption", {0.0f, 0.0f}, {0.62f, 1.0f})->transform(),
            "GREEN", 18);
}

void AddGrid(GameObject* panel) {
    auto* c = panel->AddComponent<GameModeDlg_Grid>();
    // The word is fixed, so only the button's handle is kept and the caption's is dropped.
    c->m_Mesh = Of(Body(panel, Calls(c, &GameModeDlg_Grid::ButtonClick), "GRID").button);
}

void AddMulligan(GameObject* panel) {
    auto* c = panel->AddComponent<GameModeDlg_Mulligan>();
    c->m_Mesh = Of(Body(panel, Calls(c, &GameModeDlg_Mulligan::ButClick), "RETAKE").button);
}

void AddScoreCard(GameObject* panel) {
    auto* c = panel->AddComponent<GameModeDlg_ScoreCard>();
    c->m_Mesh = Of(Body(panel, Calls(c, &GameModeDlg_ScoreCard::ButtonClick), "SCORE").button);
}

void AddSpeed(GameObject* panel) {
    auto* c = panel->AddComponent<GameModeDlg_Speed01>();
    const ButtonParts body = Body(panel, Calls(c, &GameModeDlg_Speed01::ButCllick));
    c->m_Mesh = Of(body.button);
    c->m_Text = Handle<Text>(body.caption);
}

void AddArea(GameObject* panel) {
    auto* c = panel->AddComponent<GameModeDlg_Area>();
    Sized(panel, kAreaSize);
    // The panel's own frame holds the backgrounds and the texts over them.
    auto* frame = panel->AddComponent<Image>();
    frame->setColor(kPanelColor);
    frame->setRaycastTarget(false);
    // The index in kLieColors is the index in m_Back_ImgMesh, so the colour order must match the
    // one the controller selects by. These are built before the texts so that the texts draw over
    // them.
    for (std::size_t i = 0; i < kLieColors.size(); ++i) {
        Image* back = PartPanel(panel->transform(), "Back" + std::to_string(i), {0.0f, 0.0f},
                                {1.0f, 1.0f}, kLieColors[i]);
        // An inset of 3 on each side leaves the frame's colour visible as a border: 174 by 78
        // inside 180 by 84.
        back->rectTransform()->setOffsetMin({3.0f, 3.0f});
        back->rectTransform()->setOffsetMax({-3.0f, -3.0f});
        back->gameObject()->SetActive(false);
        c->m_Back_ImgMesh[i] = Of(back);
    }
    // The name takes the upper 60 percent of the height, 50.4 of 84, and the ratio the 33.6 below
    // it.
    RectTransform* name = Part(panel->transform(), "AreaName", {0.0f, 0.4f}, {1.0f, 1.0f});
    c->m_Area_Mesh1 = Of(name);
    c->m_Area_Text1 = Handle<Text>(Caption(name->transform(), {}, 26));
    RectTransform* ratio = Part(panel->transform(), "AreaRatio", {0.0f, 0.0f}, {1.0f, 0.4f});
    c->m_Area_Mesh2 = Of(ratio);
    c->m_Area_Text2 = Handle<Text>(Caption(ratio->transform(), {}, 20));
}

void AddLongPlayer(GameObject* panel) {
    auto* c = panel->AddComponent<GameModeDlg_LongPlayer>();
    c->m_Title = Handle<Text>(Caption(Back(panel, kLabelSize), {}, 28));
}

void AddMiniModeTitle(GameObject* panel) {
    auto* c = panel->AddComponent<GameModeDlg_MiniModeTitle>();
    c->m_TitleCap = Handle<Text>(Caption(Back(panel, kLabelSize), {}, 28));
}

void AddShotCount(GameObject* panel) {
    auto* c = panel->AddComponent<GameModeDlg_ShotCount>();
    Transform* back = Back(panel, kCountSize);
    // The split at 0.55 gives the caption 99 of the 180 width and the count the other 81.
    c->m_ShotCap = Handle<Text>(
        Caption(Part(back, "Caption", {0.0f, 0.0f}, {0.55f, 1.0f})->transform(), {}, 20));
    c->m_ShotNum = Handle<Text>(
        Caption(Part(back, "Count", {0.55f, 0.0f}, {1.0f, 1.0f})->transform(), {}, 28));
}

void AddMiniTargetScore(GameObject* panel) {
    auto* c = panel->AddComponent<GameModeDlg_MiniTargetScore>();
    Transform* back = Back(panel, kCountSize, "Mesh");
    // The handle is to the back, not the panel: hiding it takes the score text along while the
    // panel that carries the controller stays active.
    c->m_Mesh = Of(back);
    c->m_ScoreNum = Handle<Text>(Caption(back, {}, 26));
    back->gameObject()->SetActive(false);
}

void AddClubSelect(GameObject* panel) {
    auto* c = panel->AddComponent<GamePlay_ClubSelect>();
    const ButtonParts body = Body(panel, Calls(c, &GamePlay_ClubSelect::ButClick));
    // This must follow Body, which has just set the panel to the ordinary button size; the
    // stretched button grows with it to 108 by 108.
    Sized(panel, kClubSize);
    body.button->GetComponent<Image>()->setColor(kPanelColor);
    c->m_Mesh = Of(body.button);
    Image* picture = PartPanel(body.button->transform(), "ClubImage", {0.05f, 0.05f},
                               {0.95f, 0.95f}, Color::white());
    // The picture's area is 97.2 square, and keeping the aspect stops a club picture of another
    // shape from being distorted to fill it. No sprite is set here; the controller gets the
    // image's handle for that.
    picture->setPreserveAspect(true);
    c->m_ClubImage = Handle<Image>(picture);
}

}  // namespace GolfControls
