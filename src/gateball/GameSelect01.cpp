/*
 * Awake prepares the menu once on entry: it silences the background track, sets voice, captions
 * and widgets, and clears what an earlier match left in the shared GolfDocment state. From then on
 * Update only reacts to the language-change flag and keeps the Bluetooth widget hidden. The mode
 * buttons write view mode, game mode, course, hole and the computer-player flag first and load the
 * next scene last, since LoadScene itself carries nothing but a scene name. Popups are loaded
 * additively, so the menu stays loaded beneath them.
 */
#include "gateball/GameSelect01.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "gateball_ai/GateBallAI.h"
#include "model/GolfDocment.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/os/PlatformInfo.h"
#include "platform/os/PlatformLog.h"
#include "platform/widgets/Text.h"
#include "sensor/BT_ManagerScript.h"
#include "services/GolfLangString.h"
#include "services/SoundManager.h"

using _GolfLib::_GAME_MODE;
using _GolfLib::_LANG_MODE;
using _GolfLib::_VIEW_MODE;
using _GolfLib::GateBallAI;
using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;

namespace {

namespace fs = std::filesystem;

void SetShown(const Handle<GameObject>& object, bool shown) {
    if (GameObject* go = object.get()) {
        go->SetActive(shown);
    }
}

void SetText(const Handle<Text>& text, std::string value) {
    if (Text* t = text.get()) {
        t->setText(std::move(value));
    }
}

// Has to follow every language change made here, or the spoken language would drift from the
// captions; Awake, Update and ButClick_Language each call it.
void VoiceSetLang() {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->Voice_SetLang(GolfDocment::gPlay.m_LangMode);
    }
}

// Deletes the regular files directly inside the folder, or creates it. A file that will not go
// is logged and left, so the rest of the menu's entry still runs.
void ClearOrCreate(const fs::path& folder) {
    // The error_code overloads report filesystem failures through ec instead of throwing, which is
    // what lets a failure be logged and passed over.
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) {
            PlatformLog::Write("menu: cannot create " + folder.string() + ": " + ec.message());
        }
        return;
    }
    // Listed first, then deleted: the folder is not changed under its own iteration.
    std::vector<fs::path> files;
    // A failed open or step sets ec and ends the loop; the files gathered up to then are still
    // deleted. The iterator does not descend into subfolders.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code entry;
        // An entry whose type cannot be read yields false here, so it is queued for deletion like
        // a file.
        if (!it->is_directory(entry)) {
            files.push_back(it->path());
        }
    }
    for (const fs::path& file : files) {
        std::error_code entry;
        // remove also returns false, with no error set, when the file has already gone; that case
        // is logged too.
        if (!fs::remove(file, entry) || entry) {
            PlatformLog::Write("menu: cannot delete " + file.string() + ": " + entry.message());
        }
    }
}

}  // namespace

void GameSelect01::Awake() {
    if (SoundManager* sound = SoundManager::Instance()) {
        if (AudioSource* back = sound->m_AudioSourceBack.get()) {
            back->Stop();
        }
    }
    VoiceSetLang();
    Version_Init();
    Company_Init();
    Language_ChangeText(GolfDocment::gPlay.GetLangMode());
    Bluetooth_Init();
    // The course and user data are static members of GolfDocment and outlive any scene, so the
    // previous match would still be in them without these resets.
    GolfDocment::gCourse.HolePlay_SetCount(0);
    GolfDocment::gUser.ClearAll();
    GolfDocment::m_SenInfo.m_MainSenser_LoopUse = true;
    CourseData_LoadingClear();
    GolfDocment::gWebVideo.m_RePlay_Active = false;
}

void GameSelect01::Update() {
    _GolfLib::GolfPlay& play = GolfDocment::gPlay;
    if (play.m_LangChange) {
        // Lowered before the work, so one request is handled once and another raised in the
        // meantime is kept for the next frame.
        play.m_LangChange = false;
        play.LangMode_FileSave();
        VoiceSetLang();
        Language_ChangeText(play.GetLangMode());
    }
    Bluetooth_Update();
}

void GameSelect01::ButClick_GateBallPractice1() {
    SoundManager::PlayButton(0);
    _GolfLib::GolfPlay& play = GolfDocment::gPlay;
    // Practice enters PLAY directly and goes to the loading scene, whereas the court modes pass
    // through SETUP and the setup scene.
    play.m_ViewMode = _VIEW_MODE::PLAY;
    play.m_GameMode = _GAME_MODE::GATEBALL_PRACTICE1;
    GolfDocment::gCourse.Course_SetSelect(kPracticeCourse);
    GolfDocment::gCourse.Hole_SetSelect(0);
    // The flag is static and keeps its value from an earlier computer match, so it has to be
    // turned off explicitly.
    GateBallAI::m_Active = false;
    SceneManager::LoadScene(kLoadingScene);
}

void GameSelect01::ButClick_GateBallCourt1() {
    SoundManager::PlayButton(0);
    SetCourtMode(static_cast<int>(_GAME_MODE::GATEBALL_COURT1), false);
}

void GameSelect01::ButClick_GateBallCourt2() {
    SoundManager::PlayButton(0);
    SetCourtMode(static_cast<int>(_GAME_MODE::GATEBALL_COURT2), true);
}

// Shared by both court buttons, which differ only in the game mode and in whether the computer
// plays. The scene load stays last so that the setup scene finds every choice already made.
void GameSelect01::SetCourtMode(int gameMode, bool computer) {
    _GolfLib::GolfPlay& play = GolfDocment::gPlay;
    play.m_ViewMode = _VIEW_MODE::SETUP;
    play.SetGameMode(gameMode);
    play.m_GateBall_CourtType = 0;
    GolfDocment::gCourse.Course_SetSelect(kCourtCourse);
    GolfDocment::gCourse.Hole_SetSelect(0);
    GateBallAI::m_Active = computer;
    SceneManager::LoadScene(kSetupScene);
}

void GameSelect01::ButClick_Language(int language) {
    SoundManager::PlayButton(0);
    _GolfLib::GolfPlay& play = GolfDocment::gPlay;
    // 2 stays 2, while 0, 4 or -1 all become 0. The save, voice and caption steps then run at
    // once, without waiting for the flag that Update polls.
    play.SetLangMode(language >= 1 && language <= 3 ? language : 0);
    play.LangMode_FileSave();
    VoiceSetLang();
    Language_ChangeText(play.GetLangMode());
}

void GameSelect01::ButClick_Option() {
    SoundManager::PlayButton(0);
    // The click sounds in any case, but the popup opens only while the view mode is SELECT. The
    // guide popups below have no such condition.
    if (GolfDocment::gPlay.m_ViewMode.load() == _VIEW_MODE::SELECT) {
        SceneManager::LoadScene("OptionMain2", LoadSceneMode::Additive);
    }
}

void GameSelect01::ButClick_Exit() {
    SoundManager::PlayButton(0);
    if (GolfDocment::gPlay.m_ViewMode.load() == _VIEW_MODE::SELECT) {
        SceneManager::LoadScene("PopExitGame", LoadSceneMode::Additive);
    }
}

void GameSelect01::ButClick_GameGuide() {
    SoundManager::PlayButton(0);
    SceneManager::LoadScene("PopGameGuide1", LoadSceneMode::Additive);
}

void GameSelect01::ButClick_GateGuide() {
    SoundManager::PlayButton(0);
    SceneManager::LoadScene("PopGameGuide2", LoadSceneMode::Additive);
}

void GameSelect01::ButClick_Bluetooth() {
    if (BT_ManagerScript* link = GolfDocment::m_SenMgr.get()) {
        // Existing links are dropped and the active ID cleared as soon as the button is pressed,
        // before the pairing popup loads. A working sensor is therefore disconnected even if the
        // player picks nothing there.
        link->DisconnectAll();
        link->SetActiveID(std::nullopt);
    }
    SoundManager::PlayButton(0);
    SceneManager::LoadScene("PopBlueTooth1", LoadSceneMode::Additive);
}

void GameSelect01::ButClick_Golf() {
    SoundManager::PlayButton(0);
    SetShown(m_GolfPanel, true);
}

void GameSelect01::Version_Init() {
    SetText(m_VersionText1, "Ver " + std::string(PlatformInfo::AppVersion()));
}

void GameSelect01::Company_Init() {
    for (const Handle<GameObject>& mode : m_ModeMesh) {
        SetShown(mode, true);
    }
}

std::array<std::string, 3> GameSelect01::ModeCaptions(int langMode) {
    // English is passed separately; each table holds Korean, Japanese, Simplified Chinese and
    // Traditional Chinese in that order. All three must keep the same order, because Select is
    // given the same mode number for each.
    static constexpr std::array<std::string_view, 4> kPractice{"연습장", "練習場", "实践", "實踐"};
    static constexpr std::array<std::string_view, 4> kCourt{"게이트볼 경기장", "ゲートボールコート",
                                                            "门球竞技场", "門球競技場"};
    static constexpr std::array<std::string_view, 4> kComputer{
        "게이트볼 A.I", "ゲートボール A.I", "门球 [ 人工智能 ]", "門球 [ 人工智能 ]"};
    return {GolfLangString::Select(langMode, "Practice", kPractice),
            GolfLangString::Select(langMode, "GATEBALL COURT", kCourt),
            GolfLangString::Select(langMode, "GATEBALL A.I", kComputer)};
}

void GameSelect01::Language_ChangeText(int langMode) {
    const std::array<std::string, 3> captions = ModeCaptions(langMode);
    for (std::size_t i = 0; i < captions.size(); ++i) {
        // Captions and widgets are paired by index, so the order returned by ModeCaptions must
        // match that of m_ModeNameCap.
        SetText(m_ModeNameCap[i], captions[i]);
    }
    SetText(m_VersionText2, "");
}

void GameSelect01::Bluetooth_Init() {
    SetShown(m_Bluetooth_Img[0], true);
    SetShown(m_Bluetooth_Img[1], false);
}

void GameSelect01::Bluetooth_Update() {
    // Repeated every frame, so if other code shows this widget, it stays visible only until the
    // next Update.
    SetShown(m_Bluetooth_Mesh, false);
}

void GameSelect01::CourseData_LoadingClear() {
    const std::string& play = GolfDocment::m_Directory_CousePlay;
    // A run that skipped the start-up scene has no play tree: nothing is touched then.
    if (play.empty()) {
        return;
    }
    // With an empty play path this would name "/Loading" at the filesystem root, which is why the
    // test above must come first.
    ClearOrCreate(play + "/Loading");
    ClearOrCreate(play + "/PackageExport");
}
