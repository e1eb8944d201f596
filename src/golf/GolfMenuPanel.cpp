/*
 * Turns a press in the golf panel into shared state plus a scene change. A handler first runs
 * `Press`, then selects a course and hole if its mode fixes them, and last calls `Enter`, which
 * stores view and mode before asking for the scene. The stroke modes share one setup scene and the
 * mini putting modes another, so the stored mode is what tells them apart. Captions are rewritten
 * only when the language differs from the one last shown.
 */
#include "golf/GolfMenuPanel.h"

#include "gateball_ai/GateBallAI.h"
#include "golf/GolfSetupText.h"
#include "model/GolfDocment.h"
#include "model/GolfGameMode.h"
#include "model/GolfViewMode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"
#include "services/SoundManager.h"

using _GolfLib::_GAME_MODE;
using _GolfLib::_VIEW_MODE;
using _GolfLib::GateBallAI;
using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;

namespace {

// What every golf button does before its own effect.
void Press() {
    SoundManager::PlayButton(0);
    // Cleared on every press, so a computer opponent left on by a gateball game does not carry
    // over into golf.
    GateBallAI::m_Active = false;
}

// The view and mode, then the scene in place of the menu.
void Enter(_VIEW_MODE view, _GAME_MODE mode, const char* scene) {
    // View and mode are written before the load is requested, so code starting in the new scene
    // already reads the right values.
    GolfDocment::gPlay.m_ViewMode = view;
    GolfDocment::gPlay.m_GameMode = mode;
    SceneManager::LoadScene(scene);
}

void SelectHole(int course, int hole) {
    GolfDocment::gCourse.Course_SetSelect(course);
    GolfDocment::gCourse.Hole_SetSelect(hole);
}

}  // namespace

void GolfMenuPanel::Awake() {
    if (GameObject* panel = m_Panel.get()) {
        panel->SetActive(false);
    }
    // This also records the language, so the first `Update` rewrites nothing unless the language
    // has changed since.
    Language_ChangeText(GolfDocment::gPlay.GetLangMode());
}

void GolfMenuPanel::Update() {
    // The settings screen changes the language under the menu; the menu's own buttons too.
    const int lang = GolfDocment::gPlay.GetLangMode();
    if (lang != m_LangShown) {
        Language_ChangeText(lang);
    }
}

std::array<std::string, GolfMenuPanel::kButtons> GolfMenuPanel::Captions(int langMode) {
    // The order must match `Slot`, because `Language_ChangeText` pairs caption i with button i. A
    // new button needs its enum entry and its caption at the same position.
    return {GolfSetupText::StrokeTitle(langMode, static_cast<int>(_GAME_MODE::GAME_STROKE)),
            GolfSetupText::StrokeTitle(langMode, static_cast<int>(_GAME_MODE::STROKE_APPROACH)),
            GolfSetupText::StrokeTitle(langMode, static_cast<int>(_GAME_MODE::STROKE_PUTTING)),
            GolfLangString::GameMode_MiniPutShort(langMode),
            GolfLangString::GameMode_MiniPutLong(langMode),
            GolfLangString::GameMode_DrivingRange(langMode),
            GolfLangString::GameMode_PuttingPractice(langMode),
            GolfSetupText::GolfSettings(langMode),
            GolfSetupText::Back(langMode)};
}

void GolfMenuPanel::Language_ChangeText(int langMode) {
    m_LangShown = langMode;
    const std::array<std::string, kButtons> captions = Captions(langMode);
    for (int i = 0; i < kButtons; ++i) {
        Text::SetText(m_ButtonCap[i], captions[i]);
    }
    Text::SetText(m_GolfCap, GolfSetupText::Golf(langMode));
    Text::SetText(m_TitleCap, GolfSetupText::Golf(langMode));
}

void GolfMenuPanel::ButClick_Stroke() {
    Press();
    // No hole is selected here: the course tab of the setup scene picks the course, the hole count
    // and the start hole.
    Enter(_VIEW_MODE::SETUP, _GAME_MODE::GAME_STROKE, kStrokeSetupScene);
}

void GolfMenuPanel::ButClick_Approach() {
    Press();
    Enter(_VIEW_MODE::SETUP, _GAME_MODE::STROKE_APPROACH, kStrokeSetupScene);
}

void GolfMenuPanel::ButClick_Putting() {
    Press();
    Enter(_VIEW_MODE::SETUP, _GAME_MODE::STROKE_PUTTING, kStrokeSetupScene);
}

void GolfMenuPanel::ButClick_MiniPutShort() {
    Press();
    // The mini setup scene is entered with its hole already chosen, so the selection has to come
    // before `Enter`.
    SelectHole(kMiniCourse, kMiniHole);
    Enter(_VIEW_MODE::SETUP, _GAME_MODE::MINI_PUTSHORT, kMiniSetupScene);
}

void GolfMenuPanel::ButClick_MiniPutLong() {
    Press();
    SelectHole(kMiniCourse, kMiniHole);
    Enter(_VIEW_MODE::SETUP, _GAME_MODE::MINI_PUTLONG, kMiniSetupScene);
}

void GolfMenuPanel::ButClick_LongDrive() {
    Press();
    SelectHole(kLongCourse, 0);
    // Goes straight to the PLAY view through the loading scene; this mode has no setup screen in
    // between, so the driving range and hole 0 are fixed here.
    Enter(_VIEW_MODE::PLAY, _GAME_MODE::GAME_LONG, kLoadingScene);
}

void GolfMenuPanel::ButClick_PuttingPractice() {
    Press();
    SelectHole(kMiniCourse, kPracticeHole);
    Enter(_VIEW_MODE::PLAY, _GAME_MODE::PUTTING_PRACTICE, kLoadingScene);
}

void GolfMenuPanel::ButClick_Option() {
    Press();
    if (GolfDocment::gPlay.m_ViewMode.load() == _VIEW_MODE::SELECT) {
        // Loaded additively, so the menu stays underneath and its `Update` can pick up a language
        // changed in the settings.
        SceneManager::LoadScene(kSettingsScene, LoadSceneMode::Additive);
    }
}

void GolfMenuPanel::ButClick_Back() {
    Press();
    if (GameObject* panel = m_Panel.get()) {
        // Only the panel is hidden; view, mode and the selected hole stay as they are.
        panel->SetActive(false);
    }
}
