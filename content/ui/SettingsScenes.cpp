/*
 * Builds the OptionMain2 and PopResult2 popups and registers their builders by scene name. Each
 * builder creates the popup root, puts the controller on it, lays out the panel, title, close
 * button, tabs and marker, and then builds the pages, each with a component of its own. Widgets
 * are passed on as handles written into the fields of the controller or the page component, and
 * clicks come back through Calls and CallsWith. A page is stored under its tab's index and is left
 * inactive by AddPage, so it shows nothing until it is activated.
 */
#include "ui/SettingsScenes.h"

#include <array>
#include <functional>
#include <string>

#include "kit/WidgetKit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RawImage.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "ui/OptionMain2.h"
#include "ui/OptionMain2_View0.h"
#include "ui/OptionMain2_View1.h"
#include "ui/OptionMain2_View2.h"
#include "ui/OptionMain2_View3.h"
#include "ui/PopResult2.h"
#include "ui/PopResult2_Sub1.h"
#include "ui/PopResult2_Sub2.h"
#include "ui/PopResult2_Sub3.h"
#include "ui/PopResult2_Sub4.h"
#include "ui/PopResult2_Sub5.h"
#include "ui/PopupRoot.h"

using namespace WidgetKit;

namespace {

constexpr Color kFieldColor{0.08f, 0.11f, 0.18f, 1.0f};
constexpr Color kMarkColor{0.95f, 0.75f, 0.20f, 0.45f};
constexpr Color kGaugeColor{0.30f, 0.75f, 0.45f, 1.0f};
constexpr Color kLineColor{0.85f, 0.85f, 0.85f, 0.8f};
// With kPageY a page runs from y = -320 to 180: inside the panel, which ends at -345, and just
// below the tab buttons, whose lower edge is at 190.
constexpr Vector2 kPageSize{1160.0f, 500.0f};
constexpr float kPageY = -70.0f;
constexpr float kRowWidth = 640.0f;
constexpr float kRowHeight = 64.0f;
constexpr float kCaptionWidth = 220.0f;  // a row's caption, up to its first step button

using Pair = std::array<Handle<Text>, 2>;

// A settings row: a field with its caption on the left and its value in the middle.
struct Row {
    // texts[0] is the caption and texts[1] the value. Callers copy the whole pair or pick one by
    // this index, so the order must stay.
    GameObject* object = nullptr;
    Pair texts;
};

// The caption is placed from the left edge and so follows `width`, while the value stays at x =
// 100 for every width. At 640 the caption's centre is -320 + 5 + 110 = -205 and the value spans
// -30 to 230.
Row AddRow(Transform* at, const std::string& name, Vector2 position, float width = kRowWidth) {
    Image* field = AddPanel(at, {.name = name, .position = position, .size = {width, kRowHeight}},
                            kFieldColor);
    Transform* t = field->transform();
    Row row{field->gameObject(), {}};
    // The caption ends before the step buttons begin, the value lies between them.
    row.texts[0] =
        Handle<Text>(AddLabel(t,
                              {.name = "Caption",
                               .position = {-width * 0.5f + 5.0f + kCaptionWidth * 0.5f, 0.0f},
                               .size = {kCaptionWidth, 56.0f}},
                              {.fontSize = 24, .alignment = TextAnchor::MiddleLeft}));
    row.texts[1] = Handle<Text>(
        AddLabel(t, {.name = "Value", .position = {100.0f, 0.0f}, .size = {260.0f, 56.0f}},
                 {.fontSize = 26}));
    return row;
}

// The two step buttons at a row's value, "Prev" and "Next".
std::array<Handle<GameObject>, 2> AddSteps(Transform* row, std::function<void()> prev,
                                           std::function<void()> next) {
    const auto one = [&](const char* name, float x, const char* glyph,
                         std::function<void()> click) {
        return Handle<GameObject>(
            AddButton(row, {.name = name, .position = {x, 0.0f}, .size = {52.0f, 52.0f}},
                      kButtonColor, {.fontSize = 26, .text = glyph}, std::move(click))
                .button->gameObject());
    };
    // Prev covers x = -96 to -44 and Next 244 to 296, either side of the value. The result holds
    // Prev at index 0 and Next at index 1; a braced list is evaluated left to right, so Prev is
    // also created first.
    return {one("Prev", -70.0f, "◀", std::move(prev)), one("Next", 270.0f, "▶", std::move(next))};
}

// The page is returned already inactive, and callers add the controller component afterwards.
// Adding the component before the SetActive call would attach it to an active object and could
// start it too early.
GameObject* AddPage(Transform* at, const std::string& name) {
    RectTransform* page =
        AddWidget(at, {.name = name, .position = {0.0f, kPageY}, .size = kPageSize});
    // Built hidden, so that its controller starts when the page is first shown.
    page->gameObject()->SetActive(false);
    return page->gameObject();
}

Slider* AddSlider(Transform* row, const std::string& name) {
    return AddLevelSlider(row, {.name = name, .position = {150.0f, 0.0f}, .size = {380.0f, 36.0f}},
                          10.0f);
}

void BuildInfoPage(OptionMain2* screen, Transform* at) {
    GameObject* page = AddPage(at, "View0");
    auto* view = page->AddComponent<OptionMain2_View0>();
    Transform* t = page->transform();
    // The version row gets no step buttons, since its text is only shown. The pair is copied
    // whole, caption and value together.
    view->m_VersionCap = AddRow(t, "Version", {0.0f, 150.0f}).texts;
    Row language = AddRow(t, "Language", {0.0f, 50.0f});
    view->m_LanguageCap = language.texts;
    // One handler serves both directions; the bound -1 or 1 tells it which way to step through the
    // languages.
    AddSteps(language.object->transform(),
             CallsWith(view, &OptionMain2_View0::ButClick_Language, -1),
             CallsWith(view, &OptionMain2_View0::ButClick_Language, 1));
    Row help = AddRow(t, "HelpText", {0.0f, -50.0f});
    view->m_HelpTextCap = help.texts;
    // Both buttons run the same handler without an argument, so either arrow has the same effect.
    AddSteps(help.object->transform(), Calls(view, &OptionMain2_View0::ButClick_HelpText),
             Calls(view, &OptionMain2_View0::ButClick_HelpText));
    screen->m_View_Mesh[0] = Handle<GameObject>(page);
}

void BuildSoundPage(OptionMain2* screen, Transform* at) {
    GameObject* page = AddPage(at, "View1");
    auto* view = page->AddComponent<OptionMain2_View1>();
    Transform* t = page->transform();
    // Writes its results through the two reference parameters, which are fields of the view. Only
    // the caption is handed over: the slider takes the value's place, so the view gets no handle
    // to the row's value label.
    const auto sliderRow = [&](const std::string& name, float y, Handle<Text>& caption,
                               Handle<Slider>& slider) {
        Row row = AddRow(t, name, {0.0f, y});
        caption = row.texts[0];
        slider = Handle<Slider>(AddSlider(row.object->transform(), "Slider"));
    };
    sliderRow("Back", 100.0f, view->m_BackCap, view->m_BackSlider);
    sliderRow("Effect", 0.0f, view->m_EffectCap, view->m_EffectSlider);
    screen->m_View_Mesh[1] = Handle<GameObject>(page);
}

void BuildSensorPage(OptionMain2* screen, Transform* at) {
    GameObject* page = AddPage(at, "View2");
    auto* view = page->AddComponent<OptionMain2_View2>();
    Transform* t = page->transform();
    Row play = AddRow(t, "SenerPlay", {0.0f, 150.0f});
    view->m_SenerPlay = play.texts;
    // This click goes to the screen controller, not to the page's own component as on the info and
    // video pages. The button stands at x = 270, where AddSteps puts Next, so it lines up with the
    // arrows of other rows.
    AddButton(play.object->transform(),
              {.name = "ButSenPlay", .position = {270.0f, 0.0f}, .size = {52.0f, 52.0f}},
              kButtonColor, {.fontSize = 26, .text = "▶"},
              Calls(screen, &OptionMain2::ButClick_SenPlay));
    Row version = AddRow(t, "Version", {0.0f, 50.0f});
    view->m_Version = version.texts;
    Row firmware = AddRow(t, "Firmware", {0.0f, -50.0f});
    view->m_Firmware = firmware.texts;
    // The order here fixes the indices of m_LineMesh: play row 0, version row 1, firmware row 2.
    view->m_LineMesh = {Handle<GameObject>(play.object), Handle<GameObject>(version.object),
                        Handle<GameObject>(firmware.object)};
    screen->m_View_Mesh[2] = Handle<GameObject>(page);
}

void BuildVideoPage(OptionMain2* screen, Transform* at) {
    GameObject* page = AddPage(at, "View3");
    auto* view = page->AddComponent<OptionMain2_View3>();
    Transform* t = page->transform();
    // This is the x of the row centres. A row 640 wide spans -550 to 90, which leaves room for the
    // live view from 140 to 560.
    constexpr float kLeft = -230.0f;
    constexpr float kTop = 200.0f;
    constexpr float kStep = 76.0f;
    // The index sets both the height and the slot in m_Objects, so the two cannot drift apart. Row
    // 3, for example, sits at 200 - 228 = -28 and is stored in slot 3. A step of 76 leaves 12
    // between rows 64 high.
    const auto rowAt = [&](const std::string& name, int i) {
        Row row = AddRow(t, name, {kLeft, kTop - kStep * static_cast<float>(i)});
        view->m_Objects[i] = Handle<GameObject>(row.object);
        return row;
    };
    Row active = rowAt("Active", 0);
    view->m_Active = active.texts;
    // The button handles are kept for this row and for ViewSize, so the view can reach those
    // buttons later. The PlayAuto and CamNum rows drop the returned pair.
    view->m_ActiveBut =
        AddSteps(active.object->transform(), Calls(view, &OptionMain2_View3::ButClick_Active),
                 Calls(view, &OptionMain2_View3::ButClick_Active));
    Row playAuto = rowAt("PlayAuto", 1);
    view->m_PlayAuto = playAuto.texts;
    AddSteps(playAuto.object->transform(), Calls(view, &OptionMain2_View3::ButClick_PlayAuto),
             Calls(view, &OptionMain2_View3::ButClick_PlayAuto));
    Row camNum = rowAt("CamNum", 2);
    view->m_CamNum = camNum.texts;
    AddSteps(camNum.object->transform(), CallsWith(view, &OptionMain2_View3::ButClick_CamNum, -1),
             CallsWith(view, &OptionMain2_View3::ButClick_CamNum, 1));
    Row size = rowAt("ViewSize", 3);
    view->m_ViewSize = size.texts;
    view->m_ViewSizeBut = AddSteps(size.object->transform(),
                                   CallsWith(view, &OptionMain2_View3::ButClick_ViewSize, -1),
                                   CallsWith(view, &OptionMain2_View3::ButClick_ViewSize, 1));
    Row mirror = rowAt("ViewRot", 4);
    // Two wide buttons take the value's place in this row, so only the caption is passed to the
    // view.
    view->m_ViewCap = mirror.texts[0];
    Transform* m = mirror.object->transform();
    AddButton(m, {.name = "ButRotX", .position = {40.0f, 0.0f}, .size = {110.0f, 52.0f}},
              kButtonColor, {.fontSize = 26, .text = "◀ ▶"},
              Calls(view, &OptionMain2_View3::ButClick_ViewRotX));
    AddButton(m, {.name = "ButRotY", .position = {180.0f, 0.0f}, .size = {110.0f, 52.0f}},
              kButtonColor, {.fontSize = 26, .text = "▲ ▼"},
              Calls(view, &OptionMain2_View3::ButClick_ViewRotY));
    // The live view: a 4:3 picture right of the rows.
    Image* frame = AddPanel(
        t, {.name = "View", .position = {350.0f, 20.0f}, .size = {420.0f, 315.0f}}, kFieldColor);
    // Slot 5 follows the five rows in slots 0 to 4. It holds the frame, so switching it off hides
    // the picture inside as well.
    view->m_Objects[5] = Handle<GameObject>(frame->gameObject());
    // The picture stretches over its frame, so the frame's size alone decides how large the live
    // view is.
    RectTransform* picture = AddWidget(frame->transform(), {.name = "ViewImg", .stretch = true});
    auto* image = picture->gameObject()->AddComponent<RawImage>();
    image->setRaycastTarget(false);
    view->m_ViewImg = Handle<RawImage>(image);
    screen->m_View_Mesh[3] = Handle<GameObject>(page);
}

// Gateball settings: the title, the close button, four tabs with the highlight over the chosen
// one, and the four pages below them.
void BuildOptionMain2() {
    GameObject* root = CreatePopupRoot(OptionMain2::kSceneName);
    // The controller has to exist before the tabs and pages are built, because they store their
    // handles in it and bind their clicks to it.
    auto* screen = root->AddComponent<OptionMain2>();
    // m_Mesh is the popup root, so it covers the dimmed backdrop as well as the panel.
    screen->m_Mesh = Handle<GameObject>(root);
    Image* panel =
        AddPanel(root->transform(), {.name = "Panel", .size = {1220.0f, 690.0f}}, kPanelColor);
    Transform* at = panel->transform();
    screen->m_Title_Cap = Handle<Text>(
        AddLabel(at, {.name = "Title", .position = {0.0f, 300.0f}, .size = {700.0f, 60.0f}},
                 {.fontSize = 36}));
    AddButton(at, {.name = "ButExit", .position = {560.0f, 300.0f}, .size = {70.0f, 60.0f}},
              kButtonColor, {.fontSize = 30, .text = "X"},
              Calls(screen, &OptionMain2::ButClick_Exit));
    // Tab centres are 280 apart and the buttons 260 wide, which leaves 20 between them: tab 0 is
    // at -420, tab 3 at 420. Each click carries its own copy of i, and the same i is the slot for
    // the button and its caption.
    for (int i = 0; i < OptionMain2::kTabCount; ++i) {
        ButtonParts tab = AddButton(at,
                                    {.name = "Tab" + std::to_string(i),
                                     .position = {-420.0f + 280.0f * static_cast<float>(i), 220.0f},
                                     .size = {260.0f, 60.0f}},
                                    kButtonColor, {.fontSize = 26},
                                    CallsWith(screen, &OptionMain2::ButClick_TabSelect, i));
        screen->m_Tab_Mesh[i] = Handle<GameObject>(tab.button->gameObject());
        screen->m_Tab_Cap[i] = Handle<Text>(tab.caption);
    }
    // Same place and size as tab 0, so the highlight starts over the first tab. A change to the
    // tab layout above must be repeated here.
    Image* mark =
        AddPanel(at, {.name = "TabSelect", .position = {-420.0f, 220.0f}, .size = {260.0f, 60.0f}},
                 kMarkColor);
    // Without this the highlight would take the touches meant for the tab button beneath it.
    mark->setRaycastTarget(false);
    screen->m_Tab_Select = Handle<GameObject>(mark->gameObject());
    // The four builders fill slots 0 to 3 of m_View_Mesh, in the order of the tabs.
    BuildInfoPage(screen, at);
    BuildSoundPage(screen, at);
    BuildSensorPage(screen, at);
    BuildVideoPage(screen, at);
}

// The means: six rows of a caption and a value.
void BuildMeans(PopResult2* pop, Transform* at) {
    GameObject* page = AddPage(at, "View0");
    auto* sub = page->AddComponent<PopResult2_Sub1>();
    Transform* t = page->transform();
    // Pairs each row's object name with the address of the field that receives its texts. The
    // order is the order on screen, from top to bottom.
    const std::array<std::pair<const char*, Pair*>, 6> rows{{
        {"Dist1", &sub->m_Dist1_Text},
        {"Dist2", &sub->m_Dist2_Text},
        {"Angle", &sub->m_Angle_Text},
        {"Tempo", &sub->m_Tempo_Text},
        {"TimeBack", &sub->m_TimeBack_Text},
        {"TimeDwon", &sub->m_TimeDwon_Text},
    }};
    // Rows are 72 apart and 64 high. The last one, i = 5, sits at 190 - 360 = -170 and ends at
    // -202, still inside the page, which reaches -250.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        *rows[i].second =
            AddRow(t, rows[i].first, {0.0f, 190.0f - 72.0f * static_cast<float>(i)}).texts;
    }
    pop->m_TabView_Mesh[0] = Handle<GameObject>(page);
}

// A chart: ten horizontal bars, the newest on top, filled from the left (fill 0 the bottom
// line, 1 the top line), and the three guide lines across them with their labels above.
template <class Chart>
void BuildChart(PopResult2* pop, Transform* at, int tab) {
    constexpr float kBarLength = 800.0f;
    constexpr float kBarHeight = 30.0f;
    constexpr float kBarStep = 40.0f;
    constexpr float kTopBar = 170.0f;
    GameObject* page = AddPage(at, "View" + std::to_string(tab));
    // Chart must offer m_Gauge_Img and m_Line_Cap. The number of bars comes from PopResult2_Chart,
    // so m_Gauge_Img needs at least that many slots.
    auto* chart = page->AddComponent<Chart>();
    Transform* t = page->transform();
    for (int i = 0; i < PopResult2_Chart::kGaugeCount; ++i) {
        const float y = kTopBar - kBarStep * static_cast<float>(i);
        // The back bar has the gauge's place and size and is created before it, so the part of the
        // gauge that is not filled shows the field colour.
        AddPanel(t,
                 {.name = "Back" + std::to_string(i),
                  .position = {0.0f, y},
                  .size = {kBarLength, kBarHeight}},
                 kFieldColor)
            ->setRaycastTarget(false);
        Image* gauge = AddPanel(t,
                                {.name = "Gauge" + std::to_string(i),
                                 .position = {0.0f, y},
                                 .size = {kBarLength, kBarHeight}},
                                kGaugeColor);
        // A filled image is drawn only up to its fill amount and keeps its full size. A bar runs
        // from x = -400 to 400, so a fill of 0.25 shows its left 200 units and ends at x = -200.
        gauge->setType(Image::Type::Filled);
        gauge->setFillMethod(Image::FillMethod::Horizontal);
        gauge->setFillOrigin(0);
        gauge->setRaycastTarget(false);
        chart->m_Gauge_Img[i] = Handle<Image>(gauge);
    }
    const float height = kBarStep * static_cast<float>(PopResult2_Chart::kGaugeCount);
    // The midpoint between the first and the last of ten bars: (170 + -190) / 2 = -10, which is
    // 4.5 steps below the top bar. The 4.5 is written for ten bars and does not follow
    // kGaugeCount, whereas the height does.
    const float middle = kTopBar - kBarStep * 4.5f;
    // Top line at the right end (fill 1), middle at the centre, bottom at the left end.
    const std::array<float, 3> lineX{kBarLength * 0.5f, 0.0f, -kBarLength * 0.5f};
    for (std::size_t i = 0; i < lineX.size(); ++i) {
        // The lines are added after the bars, so they cross in front of them. With ten bars they
        // run from y = 190 to -210, 5 beyond the outer bars at each end.
        AddPanel(t,
                 {.name = "Line" + std::to_string(i),
                  .position = {lineX[i], middle},
                  .size = {3.0f, height}},
                 kLineColor)
            ->setRaycastTarget(false);
        // The label covers y = 190 to 230, so it begins where its line ends and stays below the
        // page's upper edge at 180 + 70 = 250.
        chart->m_Line_Cap[i] = Handle<Text>(AddLabel(t,
                                                     {.name = "LineCap" + std::to_string(i),
                                                      .position = {lineX[i], kTopBar + 40.0f},
                                                      .size = {120.0f, 40.0f}},
                                                     {.fontSize = 24}));
    }
    pop->m_TabView_Mesh[tab] = Handle<GameObject>(page);
}

// Practice statistics: the title, the close button, five tabs with their marker, the means and
// the four charts.
void BuildPopResult2() {
    GameObject* root = CreatePopupRoot(PopResult2::kSceneName);
    auto* pop = root->AddComponent<PopResult2>();
    Image* panel =
        AddPanel(root->transform(), {.name = "Panel", .size = {1220.0f, 690.0f}}, kPanelColor);
    Transform* at = panel->transform();
    pop->m_Title_Cap = Handle<Text>(
        AddLabel(at, {.name = "Title", .position = {0.0f, 300.0f}, .size = {800.0f, 60.0f}},
                 {.fontSize = 36}));
    AddButton(at, {.name = "ButExit", .position = {560.0f, 300.0f}, .size = {70.0f, 60.0f}},
              kButtonColor, {.fontSize = 30, .text = "X"}, Calls(pop, &PopResult2::ButClick_Exit));
    // Five tabs are centred 230 apart from -460 to 460; at a width of 215 that leaves 15 between
    // them.
    for (int i = 0; i < PopResult2::kTabCount; ++i) {
        ButtonParts tab = AddButton(at,
                                    {.name = "Tab" + std::to_string(i),
                                     .position = {-460.0f + 230.0f * static_cast<float>(i), 220.0f},
                                     .size = {215.0f, 60.0f}},
                                    kButtonColor, {.fontSize = 24},
                                    CallsWith(pop, &PopResult2::ButClick_TabNum, i));
        pop->m_TabBut_Mesh[i] = Handle<GameObject>(tab.button->gameObject());
        pop->m_TabBut_Cap[i] = Handle<Text>(tab.caption);
    }
    // Matches tab 0 in place and size, so the marker starts over the means tab; both must be
    // changed together.
    Image* mark = AddPanel(
        at, {.name = "TabSel", .position = {-460.0f, 220.0f}, .size = {215.0f, 60.0f}}, kMarkColor);
    mark->setRaycastTarget(false);
    pop->m_TabBut_Sel = Handle<GameObject>(mark->gameObject());
    // The component numbers run one ahead of the tab index: Sub1 belongs to slot 0 and Sub5 to
    // slot 4. The number passed to BuildChart is the slot and also ends the page's object name.
    BuildMeans(pop, at);
    BuildChart<PopResult2_Sub2>(pop, at, 1);
    BuildChart<PopResult2_Sub3>(pop, at, 2);
    BuildChart<PopResult2_Sub4>(pop, at, 3);
    BuildChart<PopResult2_Sub5>(pop, at, 4);
}

}  // namespace

// The registered names are the same constants the builders pass to CreatePopupRoot, so scene and
// root object share one name.
void RegisterSettingsScenes() {
    SceneManager::Register(OptionMain2::kSceneName, BuildOptionMain2);
    SceneManager::Register(PopResult2::kSceneName, BuildPopResult2);
}
