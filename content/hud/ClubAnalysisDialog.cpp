#include "hud/ClubAnalysisDialog.h"

#include <array>
#include <string>

#include "hud/GamePlay_ClubAnalysis.h"
#include "hud/SwingGuideRig.h"
#include "hud/UnDownArrow2.h"
#include "kit/WidgetKit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

using namespace WidgetKit;

namespace {

// Above the play panels, below the overlay and the popups.
constexpr int kDialogOrder = kScreenOrder + 5;
constexpr Vector2 kPanelSize{440.0f, 420.0f};
// Panel centres from the screen's: clear of the status bars below, the title bar above and
// the touch swing's help at the lower left.
constexpr Vector2 kFullSwingAt{-235.0f, 20.0f};
constexpr Vector2 kPutterAt{80.0f, 20.0f};
constexpr Vector2 kGuideAt{235.0f, 20.0f};
constexpr float kTitleBar = 52.0f;  // px of the guide panel's title bar
constexpr float kViewInset = 10.0f;
constexpr Color kFaceLineColor{0.96f, 0.78f, 0.0f, 1.0f};
constexpr Color kBackMarkColor{0.12f, 0.36f, 0.70f, 1.0f};
constexpr Color kDownMarkColor{0.70f, 0.36f, 0.05f, 1.0f};
constexpr Color kHandColor{0.25f, 0.55f, 0.30f, 1.0f};
constexpr const char* kArrowSprite = "02_Ui/ArrowHead";

template <class T>
Handle<T> H(T* widget) {
    return Handle<T>(widget);
}

Text* Label(Transform* at, const char* name, Vector2 position, Vector2 size, int fontSize,
            TextAnchor alignment = TextAnchor::MiddleCenter) {
    return AddLabel(at, {.name = name, .position = position, .size = size},
                    {.fontSize = fontSize, .alignment = alignment});
}

// One reading panel (full swing or putter); `i` is its entry in every widget pair.
void AddReadings(GamePlay_ClubAnalysis& dialog, Transform* canvas, const char* name,
                 Vector2 position, std::size_t i) {
    Image* body =
        AddPanel(canvas, {.name = name, .position = position, .size = kPanelSize}, kPanelColor);
    body->setRaycastTarget(false);
    dialog.m_DialogMesh[i] = Of(body);
    Transform* t = body->transform();
    dialog.m_TitleCap[i] = H(Label(t, "Title", {0.0f, 182.0f}, {400.0f, 46.0f}, 30));
    dialog.m_ClubFace_Cap[i] = H(Label(t, "ClubFaceCap", {-105.0f, 140.0f}, {190.0f, 34.0f}, 22));

    Image* view =
        AddPanel(t, {.name = "FaceView", .position = {-105.0f, 45.0f}, .size = {170.0f, 150.0f}},
                 kBackColor);
    Transform* v = view->transform();
    // The head pictures show the face along their upper edge, where the face line lies.
    dialog.m_ClubFace_Img[i] = H(AddPanel(v, {.name = "ClubImg", .size = {120.0f, 120.0f}},
                                          Color::white(), GamePlay_ClubAnalysis::ClubImagePath(1)));
    dialog.m_ClubFace_Line1[i] =
        H(AddPanel(v, {.name = "FaceLine", .position = {0.0f, 16.0f}, .size = {150.0f, 4.0f}},
                   kFaceLineColor));
    dialog.m_ClubFace_Dir[i] =
        H(AddPanel(v, {.name = "FaceDir", .position = {0.0f, 48.0f}, .size = {28.0f, 28.0f}},
                   kFaceLineColor, kArrowSprite));
    dialog.m_ClubFace_Ang[i] = H(Label(t, "FaceAngle", {105.0f, 45.0f}, {190.0f, 100.0f}, 28));

    dialog.m_Distance_Cap[i] = H(Label(t, "DistanceCap", {-105.0f, -55.0f}, {190.0f, 34.0f}, 22));
    dialog.m_Distance_Num[i] = H(Label(t, "DistanceNum", {85.0f, -55.0f}, {230.0f, 40.0f}, 20));
    dialog.m_SwingTempo_Cap[i] =
        H(Label(t, "SwingTempoCap", {-105.0f, -97.0f}, {190.0f, 34.0f}, 22));
    dialog.m_SwingTempo_Ratio[i] =
        H(Label(t, "SwingTempoRatio", {105.0f, -97.0f}, {190.0f, 40.0f}, 26));
    dialog.m_SwingTempo_Back[i] =
        H(Label(t, "SwingTempoBack", {-105.0f, -155.0f}, {200.0f, 70.0f}, 20));
    dialog.m_SwingTempo_Down[i] =
        H(Label(t, "SwingTempoDown", {105.0f, -155.0f}, {200.0f, 70.0f}, 20));
}

// A class mark of the guide: a small chip with the class, hidden until the guide shows it.
GameObject* AddMark(Transform* bg, const std::string& name, Vector2 anchor, Vector2 position,
                    const char* caption, Color color) {
    Image* chip = AddPanel(
        bg, {.name = name, .anchor = anchor, .position = position, .size = {48.0f, 28.0f}}, color);
    chip->setRaycastTarget(false);
    AddLabel(chip->transform(), {.name = "Text", .stretch = true},
             {.fontSize = 18, .text = caption});
    chip->gameObject()->SetActive(false);
    return chip->gameObject();
}

void AddGuide(GamePlay_ClubAnalysis& dialog, Transform* canvas) {
    // The panel itself draws nothing: its view is the guide camera's picture.
    RectTransform* panel =
        AddWidget(canvas, {.name = "SwingPath", .position = kGuideAt, .size = kPanelSize});
    dialog.m_DialogMesh[2] = Of(panel);
    Transform* t = panel->transform();
    Image* bar =
        AddPanel(t, {.name = "TitleBar", .anchor = {0.5f, 1.0f}, .size = {kPanelSize.x, kTitleBar}},
                 kPanelColor);
    bar->setRaycastTarget(false);
    dialog.m_SwingPath_Cap =
        H(Label(bar->transform(), "Caption", {-40.0f, 0.0f}, {320.0f, 46.0f}, 30));

    RectTransform* view = AddWidget(t, {.name = "View", .stretch = true});
    view->setOffsetMin({kViewInset, kViewInset});
    view->setOffsetMax({-kViewInset, -kTitleBar - kViewInset});
    dialog.m_SwingPath_MainImg = Of(view);

    // "BG", over the view, holds the ten class marks: back-swing classes down the left edge,
    // down-swing classes down the right edge, the higher class above.
    RectTransform* bg = AddWidget(t, {.name = "BG", .stretch = true});
    bg->setOffsetMin(view->offsetMin());
    bg->setOffsetMax(view->offsetMax());
    struct MarkDef {
        const char* suffix;
        const char* caption;
        float y;
    };
    constexpr std::array<MarkDef, 5> kMarks = {{{"M", "0", 0.0f},
                                                {"UpL", "+1", 36.0f},
                                                {"UpH", "+2", 72.0f},
                                                {"DwL", "-1", -36.0f},
                                                {"DwH", "-2", -72.0f}}};
    for (std::size_t k = 0; k < kMarks.size(); ++k) {
        const MarkDef& m = kMarks[k];
        AddMark(bg->transform(), std::string("UiMark_Up_") + m.suffix, {0.0f, 0.5f}, {6.0f, m.y},
                m.caption, kBackMarkColor);
        dialog.m_SwingPath_MiniImg[k] =
            Handle<GameObject>(AddMark(bg->transform(), std::string("UiMark_Dw_") + m.suffix,
                                       {1.0f, 0.5f}, {-6.0f, m.y}, m.caption, kDownMarkColor));
    }

    UnDownArrow2* guide = SwingGuideRig::Build(panel->gameObject(), view);
    for (std::size_t hand = 0; hand < 2; ++hand) {
        Image* mark = AddPanel(bar->transform(),
                               {.name = hand == 0 ? "HandR" : "HandL",
                                .position = {180.0f, 0.0f},
                                .size = {44.0f, 36.0f}},
                               kHandColor);
        mark->setRaycastTarget(false);
        AddLabel(mark->transform(), {.name = "Text", .stretch = true},
                 {.fontSize = 22, .text = hand == 0 ? "R" : "L"});
        mark->gameObject()->SetActive(hand == 0);
        guide->m_MarkImage[hand] = Of(mark);
    }
    dialog.m_SwingPath_Select = guide->m_MarkImage[0];
}

}  // namespace

GameObject* AddClubAnalysisDialog(Transform* parent) {
    GameObject* root = parent != nullptr
                           ? CreateCanvas(parent, GamePlay_ClubAnalysis::kObjectName, kDialogOrder)
                           : CreateCanvasRoot(GamePlay_ClubAnalysis::kObjectName, kDialogOrder);
    Transform* t = root->transform();
    // Inside a scene build the controller's creation step runs once the whole build is done,
    // so it sees every widget handed to it below.
    auto* dialog = root->AddComponent<GamePlay_ClubAnalysis>();
    AddReadings(*dialog, t, "FullSwing", kFullSwingAt, 0);
    AddReadings(*dialog, t, "Putter", kPutterAt, 1);
    AddGuide(*dialog, t);
    return root;
}
