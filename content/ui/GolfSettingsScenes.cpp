/*
 * Builds the golf settings screen, with a scrolling list on the left and eight pages on the right
 * that are all created up front but hidden. The screen's controller is made first. Each page
 * builder then adds a hidden page, attaches the page's own controller, binds the row buttons to
 * its methods and stores handles to the row texts in its fields. A handle to each page ends up in
 * the screen's m_TabView, whose slots are assigned by hand and must stay distinct.
 */
#include <array>
#include <string>

#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RawImage.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "ui/GolfUiKit.h"
#include "ui/GolfUiScenes.h"
#include "ui/OptionMain.h"
#include "ui/OptionMain_BlueTooth.h"
#include "ui/OptionMain_ClubPage.h"
#include "ui/OptionMain_Sound.h"
#include "ui/OptionMain_Unit.h"
#include "ui/OptionMain_Version.h"
#include "ui/OptionMain_Video.h"
#include "ui/PopupRoot.h"

using namespace WidgetKit;
using namespace GolfUiKit;
using _GolfLib::GolfDocment;

namespace {

constexpr float kListX = -400.0f;
constexpr float kListTop = 170.0f;
constexpr float kListStep = 64.0f;
constexpr float kPageX = 200.0f;
constexpr float kRowStep = 76.0f;
// Relative to the centre of a page, not of the panel: pages sit at y = -40, so row 0 at 150 lies
// at 110 on the panel.
constexpr float kRowTop = 150.0f;
constexpr int kDistanceStep = 1;  // factor steps of 2 %, one display step
constexpr int kHitAngleStep = 25;
constexpr int kConcedeStep = 10;

// Entries run English, Korean, Japanese, simplified Chinese, traditional Chinese. Both tables have
// to keep one order, because the same language value selects from each.
constexpr UiPopup::LangTable kRestoreCap{"Restore", "복원", "復元", "恢复", "恢復"};
constexpr UiPopup::LangTable kFileCheckCap{"File Check", "파일 확인", "ファイル確認", "文件检查",
                                           "檔案檢查"};

// Rows 0 to 4 are centred at 150, 74, -2, -78 and -154. A row 5 would be centred at -230, almost
// on the page's lower edge at -235.
float RowY(int i) {
    return kRowTop - kRowStep * static_cast<float>(i);
}

// A page of the screen, built hidden so that its controller starts when it is first shown.
GameObject* AddPage(Transform* at, const std::string& name) {
    RectTransform* page = AddWidget(
        at, {.name = name, .position = {kPageX, -40.0f}, .size = {kRowWidth + 40.0f, 470.0f}});
    // This has to happen before the caller adds the controller; on an active object the controller
    // could start before its fields are filled.
    page->gameObject()->SetActive(false);
    return page->gameObject();
}

// Page is deduced from both the pointer and the handler, so the two must name the same class. A
// handler inherited from a base needs the pointer cast to that base first, as BuildClubPage does.
template <class Page>
std::function<void()> Step(Page* page, void (Page::*handler)(int), int step) {
    return CallsWith(page, handler, step);
}

void BuildVersion(OptionMain* screen, Transform* at) {
    GameObject* object = AddPage(at, "Version");
    auto* page = object->AddComponent<OptionMain_Version>();
    Transform* t = object->transform();
    page->m_TextInfo1 = AddValueRow(t, "Software", RowY(0)).texts;
    // This row gets no step callbacks. Its single button is added as a child of the row, so the
    // offset of 295 counts from the row and the button moves with it.
    ValueRow rotation = AddValueRow(t, "Rotation", RowY(1));
    page->m_TextInfo2 = rotation.texts;
    AddButton(rotation.object->transform(),
              {.name = "ButRotation", .position = {295.0f, 0.0f}, .size = {52.0f, 52.0f}},
              kButtonColor, {.fontSize = 24, .text = "▲▼"},
              Calls(page, &OptionMain_Version::ButClick_ScreenRotion));
    page->m_TextInfo3 = AddValueRow(t, "Course", RowY(2)).texts;
    // The first button passes -1 and the second 1. The step buttons are handed to the controller
    // along with the texts, unlike in the other rows of this page.
    ValueRow language =
        AddValueRow(t, "Language", RowY(3), Step(page, &OptionMain_Version::ButClick_LangNum, -1),
                    Step(page, &OptionMain_Version::ButClick_LangNum, 1));
    page->m_TextInfo4 = language.texts;
    page->m_Lang_ButObj = language.steps;
    screen->m_TabView[0] = Handle<GameObject>(object);
}

void BuildBlueTooth(OptionMain* screen, Transform* at) {
    GameObject* object = AddPage(at, "BlueTooth");
    auto* page = object->AddComponent<OptionMain_BlueTooth>();
    // The rows are all made up front. The controller gets each row object as well as its two
    // texts, so it can act on a row as a whole.
    for (int i = 0; i < OptionMain_BlueTooth::kRows; ++i) {
        ValueRow row = AddValueRow(object->transform(), "Sensor" + std::to_string(i), RowY(i));
        page->m_ListObj[i] = Handle<GameObject>(row.object);
        page->m_ListCap[i] = row.texts[0];
        page->m_ListVer[i] = row.texts[1];
    }
    screen->m_TabView[1] = Handle<GameObject>(object);
}

void BuildUnit(OptionMain* screen, Transform* at) {
    GameObject* object = AddPage(at, "Unit");
    auto* page = object->AddComponent<OptionMain_Unit>();
    Transform* t = object->transform();
    // Derives both callbacks from one positive step and writes the text handles straight into the
    // page field passed by reference. Concede, with a step of 10, gets -10 and 10; the other rows
    // get -1 and 1.
    const auto row = [&](const char* name, int i, void (OptionMain_Unit::*handler)(int), int step,
                         Pair& texts) {
        texts = AddValueRow(t, name, RowY(i), Step(page, handler, -step), Step(page, handler, step))
                    .texts;
    };
    row("Distance", 0, &OptionMain_Unit::Distance_ButClick, 1, page->m_Distance);
    row("SpeedBall", 1, &OptionMain_Unit::SpeedBall_ButClick, 1, page->m_SpeedBall);
    row("SpeedClub", 2, &OptionMain_Unit::SpeedClub_ButClick, 1, page->m_SpeedClub);
    row("Concede", 3, &OptionMain_Unit::Concede_ButClick, kConcedeStep, page->m_Concede);
    screen->m_TabView[2] = Handle<GameObject>(object);
}

void BuildSound(OptionMain* screen, Transform* at) {
    GameObject* object = AddPage(at, "Sound");
    auto* page = object->AddComponent<OptionMain_Sound>();
    Transform* t = object->transform();
    // The index i sets both the row's height and its m_Caption slot. A row reaches its controller
    // by two methods: the buttons pass -1 or 1 to one, and the slider passes its new value to the
    // other.
    const auto row = [&](const char* name, int i, void (OptionMain_Sound::*button)(int),
                         void (OptionMain_Sound::*moved)(float), Handle<Slider>& slider) {
        ValueRow r = AddValueRow(t, name, RowY(i), Step(page, button, -1), Step(page, button, 1));
        page->m_Caption[i] = r.texts[0];
        Slider* s = AddRowSlider(r.object->transform());
        // The listener outlives this call, so it copies the handle and the method pointer instead
        // of referring to locals, which would dangle. The handle is resolved at each change, and a
        // change that finds it null is dropped.
        s->onValueChanged().AddListener([h = Handle<OptionMain_Sound>(page), moved](float v) {
            if (OptionMain_Sound* p = h.get()) {
                (p->*moved)(v);
            }
        });
        slider = Handle<Slider>(s);
    };
    row("Back", 0, &OptionMain_Sound::Back_ButClick, &OptionMain_Sound::Back_Slider,
        page->m_BackSlider);
    row("Voice", 1, &OptionMain_Sound::Voice_ButClick, &OptionMain_Sound::Voice_Slider,
        page->m_VoiceSlider);
    row("Effect", 2, &OptionMain_Sound::Effect_ButClick, &OptionMain_Sound::Effect_Slider,
        page->m_EffectSlider);
    // The other pages use the literal slots 0 to 2 and 4 to 7, so this constant must not equal any
    // of them, or one page's handle would overwrite another's.
    screen->m_TabView[OptionMain::kSoundPage] = Handle<GameObject>(object);
}

// A per-club page: five rows; the driver to wedge rows step by `step`, the putter by one.
template <class Page>
Page* BuildClubPage(Transform* at, const std::string& name, int step) {
    GameObject* object = AddPage(at, name);
    auto* page = object->AddComponent<Page>();
    Transform* t = object->transform();
    using Handler = void (OptionMain_ClubPage::*)(int);
    // The order here is the row order on the page. The putter has to stay last, because the loop
    // below recognises it by its index.
    const std::array<std::pair<Handler, Pair*>, OptionMain_ClubPage::kRows> rows{{
        {&OptionMain_ClubPage::Driver_ButClick, &page->m_Driver},
        {&OptionMain_ClubPage::Wood_ButClick, &page->m_Wood},
        {&OptionMain_ClubPage::Iron_ButClick, &page->m_Iron},
        {&OptionMain_ClubPage::Wedge_ButClick, &page->m_Wedge},
        {&OptionMain_ClubPage::Putter_ButClick, &page->m_Putter},
    }};
    // The handlers belong to the shared base class, so the callbacks need a base pointer for Step
    // to deduce a single class.
    auto* base = static_cast<OptionMain_ClubPage*>(page);
    for (int i = 0; i < OptionMain_ClubPage::kRows; ++i) {
        // With a step of 25, rows 0 to 3 pass -25 and 25 while the last row passes -1 and 1.
        const int s = i == OptionMain_ClubPage::kRows - 1 ? 1 : step;
        *rows[i].second = AddValueRow(t, "Club" + std::to_string(i), RowY(i),
                                      Step(base, rows[i].first, -s), Step(base, rows[i].first, s))
                              .texts;
    }
    return page;
}

void BuildVideo(OptionMain* screen, Transform* at) {
    GameObject* object = AddPage(at, "Video");
    auto* page = object->AddComponent<OptionMain_Video>();
    Transform* t = object->transform();
    // Both buttons call the same method without an argument, so it cannot tell which one was
    // pressed and the two act alike. The PlayAuto row works the same way.
    ValueRow active =
        AddValueRow(t, "Active", RowY(0), Calls(page, &OptionMain_Video::ButClick_Active),
                    Calls(page, &OptionMain_Video::ButClick_Active));
    page->m_Active = active.texts;
    page->m_Buttons1 = active.steps;
    ValueRow playAuto =
        AddValueRow(t, "PlayAuto", RowY(1), Calls(page, &OptionMain_Video::ButClick_PlayAuto),
                    Calls(page, &OptionMain_Video::ButClick_PlayAuto));
    page->m_PlayAuto = playAuto.texts;
    page->m_Buttons2 = playAuto.steps;
    page->m_CamNum =
        AddValueRow(t, "CamNum", RowY(2), Step(page, &OptionMain_Video::ButClick_CamNum, -1),
                    Step(page, &OptionMain_Video::ButClick_CamNum, 1))
            .texts;
    page->m_ViewSize =
        AddValueRow(t, "ViewSize", RowY(3), Step(page, &OptionMain_Video::ButClick_ViewSize, -1),
                    Step(page, &OptionMain_Video::ButClick_ViewSize, 1))
            .texts;
    // These two buttons are not a down and up pair: the first calls the X method and the second
    // the Y method. Only the caption handle is kept from the texts; a picture is added to the row
    // below.
    ValueRow view =
        AddValueRow(t, "ViewRot", RowY(4), Calls(page, &OptionMain_Video::ButClick_ViewRotX),
                    Calls(page, &OptionMain_Video::ButClick_ViewRotY));
    page->m_ViewCap = view.texts[0];
    RectTransform* picture =
        AddWidget(view.object->transform(),
                  {.name = "ViewImg", .position = {160.0f, 0.0f}, .size = {64.0f, 48.0f}});
    auto* image = picture->gameObject()->AddComponent<RawImage>();
    // The picture only displays, so it must not catch clicks.
    image->setRaycastTarget(false);
    page->m_ViewImg = Handle<RawImage>(image);
    screen->m_TabView[7] = Handle<GameObject>(object);
}

// The golf settings: the title and close button; the list (header, six rows with the mark,
// the scroll buttons and slider) on the left; the page header and the eight pages on the
// right; the factory-default, restore and file-check buttons along the bottom.
void BuildOptionMain() {
    GameObject* root = CreatePopupRoot(OptionMain::kSceneName);
    auto* screen = root->AddComponent<OptionMain>();
    Image* panel =
        AddPanel(root->transform(), {.name = "Panel", .size = {1220.0f, 690.0f}}, kPanelColor);
    Transform* at = panel->transform();
    // Read once, while building, for the restore and file-check captions. Their handles are not
    // given to the controller, so nothing here updates them if the language changes while the
    // screen is open.
    const int lang = GolfDocment::gPlay.GetLangMode();
    // The m_BaseText slots are 0 for the title, 1 for the list header, 2 for the page header and 3
    // for the factory-default button's caption. The numbers have to match what the controller
    // writes to each.
    screen->m_BaseText[0] =
        Label(at, {.name = "Title", .position = {0.0f, 300.0f}, .size = {700.0f, 60.0f}},
              {.fontSize = 36});
    AddButton(at, {.name = "ButExit", .position = {560.0f, 300.0f}, .size = {70.0f, 60.0f}},
              kButtonColor, {.fontSize = 30, .text = "X"},
              Calls(screen, &OptionMain::ButClick_Exit));
    screen->m_BaseText[1] =
        Label(at, {.name = "ListHeader", .position = {kListX, 240.0f}, .size = {340.0f, 50.0f}},
              {.fontSize = 28});
    screen->m_BaseText[2] =
        Label(at, {.name = "PageHeader", .position = {kPageX, 240.0f}, .size = {600.0f, 50.0f}},
              {.fontSize = 28});
    for (int i = 0; i < OptionMain::kListRows; ++i) {
        // The bound index is the row's place on the screen, 0 at the top, and stays the same
        // whatever the scroll offset. Six rows are centred at 170, 106, 42, -22, -86 and -150.
        ButtonParts row = AddButton(
            at,
            {.name = "List" + std::to_string(i),
             .position = {kListX, kListTop - kListStep * static_cast<float>(i)},
             .size = {340.0f, 56.0f}},
            kFieldColor, {.fontSize = 24}, CallsWith(screen, &OptionMain::List_ButClick, i));
        screen->m_ListObject[i] = Handle<GameObject>(row.button->gameObject());
        screen->m_ListText[i] = Handle<Text>(row.caption);
    }
    // Has the size of a list row and starts on row 0. It is added after the rows so that it lies
    // over them.
    Image* mark =
        AddPanel(at, {.name = "ListSel", .position = {kListX, kListTop}, .size = {340.0f, 56.0f}},
                 kMarkColor);
    // Lets clicks reach the list row under the mark.
    mark->setRaycastTarget(false);
    screen->m_List_SelMesh = Handle<GameObject>(mark->gameObject());
    // The scroll: a button above and below a slider beside the rows, the top row at offset 0.
    constexpr float kScrollX = kListX + 205.0f;
    // Middle of the six rows: 170 - 160 = 10, halfway between the first at 170 and the last at
    // -150. The 2.5 here and the 5.0 below assume six rows, so they have to change along with
    // kListRows.
    const float middle = kListTop - kListStep * 2.5f;
    AddButton(at, {.name = "ButListPrev", .position = {kScrollX, kListTop}, .size = {52.0f, 52.0f}},
              kButtonColor, {.fontSize = 24, .text = "▲"},
              Calls(screen, &OptionMain::ButClick_ListPrev));
    AddButton(at,
              {.name = "ButListNext",
               .position = {kScrollX, kListTop - kListStep * 5.0f},
               .size = {52.0f, 52.0f}},
              kButtonColor, {.fontSize = 24, .text = "▼"},
              Calls(screen, &OptionMain::ButClick_ListNext));
    // The slider spans -85 to 105, between the buttons, whose near edges are at 144 and -124. Its
    // maximum is the largest scroll offset, so its value can serve as the offset directly.
    Slider* slider = AddLevelSlider(
        at, {.name = "ListSlider", .position = {kScrollX, middle}, .size = {30.0f, 190.0f}},
        static_cast<float>(OptionMain::kListOffsetMax), kFieldColor);
    // Puts the value 0 at the top, so dragging down raises the offset.
    slider->setDirection(Slider::Direction::TopToBottom);
    screen->m_ListSlider = Handle<Slider>(slider);
    // Created without text; the caption handle goes to the controller instead.
    ButtonParts reset = AddButton(
        at, {.name = "ButAllDefault", .position = {kListX, -290.0f}, .size = {340.0f, 64.0f}},
        kButtonColor, {.fontSize = 26}, Calls(screen, &OptionMain::ButClick_AllDefault));
    screen->m_BaseText[3] = Handle<Text>(reset.caption);
    AddButton(at, {.name = "ButRestore", .position = {40.0f, -290.0f}, .size = {300.0f, 64.0f}},
              kButtonColor, {.fontSize = 26, .text = UiPopup::LangText(lang, kRestoreCap)},
              Calls(screen, &OptionMain::ButClick_Restore));
    AddButton(at, {.name = "ButFileCheck", .position = {380.0f, -290.0f}, .size = {300.0f, 64.0f}},
              kButtonColor, {.fontSize = 26, .text = UiPopup::LangText(lang, kFileCheckCap)},
              Calls(screen, &OptionMain::ButClick_FileCheck));
    BuildVersion(screen, at);
    BuildBlueTooth(screen, at);
    BuildUnit(screen, at);
    BuildSound(screen, at);
    // BuildClubPage returns the page's controller and does not know the screen, so the slots of
    // the three club pages are filled here, while the other builders fill their own.
    screen->m_TabView[4] = Of(BuildClubPage<OptionMain_Dist1>(at, "Dist1", kDistanceStep));
    screen->m_TabView[5] = Of(BuildClubPage<OptionMain_Dist2>(at, "Dist2", kDistanceStep));
    screen->m_TabView[6] = Of(BuildClubPage<OptionMain_Angle1>(at, "Angle1", kHitAngleStep));
    BuildVideo(screen, at);
}

}  // namespace

// RegisterGolfUiScenes calls this, so code that uses that function need not register the settings
// scene separately.
void RegisterGolfSettingsScenes() {
    SceneManager::Register(OptionMain::kSceneName, BuildOptionMain);
}
