/*
 * Runs the hole loader as a state machine stepped once per frame by Update. The usual path is 0,
 * then 1 if the loading folder held files, 2, 11, 12 and finally 100; state 2 jumps straight to
 * 11. Each state function writes the next m_LoadState, which takes effect on the following frame,
 * and state 11 depends on that gap because it searches the hole scene state 2 asked for. Failures
 * go through Halt, which parks the machine at -1 and shows the message box.
 */
#include "play/GamePlay_Base.h"

#include <algorithm>

#include "model/GolfDocment.h"
#include "model/GolfViewMode.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rect.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/os/FileSystem.h"
#include "platform/os/PlatformLog.h"
#include "platform/render/Camera.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/widgets/GUI.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "play/GolfFunction_HoleMarker.h"
#include "services/GameDebug.h"
#include "services/GolfLangString.h"
#include "services/SoundManager.h"

using _GolfLib::_GAME_MODE;
using _GolfLib::GolfCourseMgr;
using _GolfLib::GolfDocment;

namespace {

constexpr int kAntiAliasingCourt = 4;
// Progress values of states 2 to 10, written all at once by state 2.
constexpr std::array<float, 9> kChainTimes = {1.0f, 1.0f, 1.0f, 2.0f, 3.0f, 2.0f, 1.0f, 1.0f, 0.5f};

// Decides two things in the loader: the fog and anti-aliasing settings made in state 11, and
// whether the user information scene is added.
bool IsGateBallMode(_GAME_MODE mode) {
    return mode == _GAME_MODE::GATEBALL_PRACTICE1 || mode == _GAME_MODE::GATEBALL_COURT1 ||
           mode == _GAME_MODE::GATEBALL_COURT2;
}

std::string ModeText(_GAME_MODE mode) {
    return "mode " + std::to_string(static_cast<int>(mode));
}

}  // namespace

std::string GamePlay_Base::HoleSceneName(_GAME_MODE mode, int course, int hole, int distUnit) {
    switch (mode) {
        case _GAME_MODE::GAME_STROKE:
        case _GAME_MODE::STROKE_APPROACH:
            // The hole index counts from 0 and the name from 1: course 12, hole 0 gives
            // "00012_01H".
            return FormatNumber(course, "00000") + "_" + FormatNumber(hole + 1, "00") + "H";
        case _GAME_MODE::PUTTING_PRACTICE:
            return "04000_01H";
        case _GAME_MODE::MINI_PUTSHORT:
        case _GAME_MODE::MINI_PUTLONG:
            return "04000_02H";
        case _GAME_MODE::GATEBALL_PRACTICE1:
            return "05000_01H";
        case _GAME_MODE::GATEBALL_COURT1:
        case _GAME_MODE::GATEBALL_COURT2:
            return hole != 0 ? "05100_02H" : "05100_01H";
        default:
            // Takes in the modes not listed above, GAME_LONG and STROKE_PUTTING among them, so the
            // result is never empty; the distance unit picks between the two scenes.
            return distUnit != 0 ? "03000_02H" : "03000_01H";
    }
}

std::string GamePlay_Base::ModeSceneName(_GAME_MODE mode) {
    switch (mode) {
        case _GAME_MODE::GAME_STROKE:
            return "GamePlay_Stroke";
        case _GAME_MODE::GAME_LONG:
            return "GamePlay_Long";
        case _GAME_MODE::PUTTING_PRACTICE:
            return "GamePlay_Putting";
        case _GAME_MODE::STROKE_PUTTING:
            return "GamePlay_StrokePutting";
        case _GAME_MODE::STROKE_APPROACH:
            return "GamePlay_StrokeApproach";
        case _GAME_MODE::MINI_PUTSHORT:
            return "GamePlay_MiniPutHoleIn";
        case _GAME_MODE::MINI_PUTLONG:
            return "GamePlay_MiniPutHoleDist";
        case _GAME_MODE::GATEBALL_PRACTICE1:
            return "GamePlay_GateBallPractice1";
        case _GAME_MODE::GATEBALL_COURT1:
        case _GAME_MODE::GATEBALL_COURT2:
            return "GamePlay_GateBallCourt1";
        default:
            // State_Update11 reads the empty name as "no mode scene" and adds none.
            return {};
    }
}

std::string GamePlay_Base::MsgBox_GetText(int type, int langMode, bool strokePay) {
    const bool korean = langMode == static_cast<int>(_GolfLib::_LANG_MODE::KOREA);
    // A nonzero type ignores strokePay; that flag matters only for type 0 in Korean.
    if (type != 0) {
        return korean ? "복구를 시도하세요!" : "Please try to recover!";
    }
    if (!korean) {
        return "Please try to recover";
    }
    return strokePay ? "SD or USB를 체크하세요" : "복구를 시도하세요";
}

void GamePlay_Base::Awake() {
    GolfDocment::gPlay.m_Course_LoadCount += 1;
    // Stays raised until State_Update12 finishes or MsgBox_ButClick leaves for the main menu.
    GolfDocment::gPlay.m_Course_LoadBackImage = true;
    m_LoadTimes.fill(0.0f);
    // Must run before the first Update, since state 0 clears the folder whose path is built here.
    CourseFile_Init();
    GolfDocment::gObjectMgr.m_Cam_IntroUse = false;
    GolfDocment::gObjectMgr.m_Cam_IntroState = 0;
    GolfDocment::gObjectMgr.m_Cam_IntroTimes = 0.0f;
}

void GamePlay_Base::CourseFile_Init() {
    const std::string& play = GolfDocment::m_Directory_CousePlay;
    const int course = GolfDocment::gCourse.Course_GetSelect();
    const int hole = GolfDocment::gCourse.Hole_GetSelect();
    const bool addOn = GolfCourseMgr::CheckIndex_StrokePay(course);
    m_CourseFilePath1 = addOn ? play + "/PackageExport" : play;
    m_CourseFilePath2 = play + "/Loading";
    m_CourseFilePath3 = "file:///" + m_CourseFilePath2;
    m_CourseFileName = m_CourseFilePath1;
    if (!addOn) {
        m_CourseFileName += "/" + FormatNumber(course, "00000");
    }
    // Course 12, hole index 0 ends in "/00012/00012_0001.gcd", or in
    // "/PackageExport/00012_0001.gcd" for an add-on course, which has no folder per course. The
    // hole takes four digits here but two in the scene name.
    m_CourseFileName +=
        "/" + FormatNumber(course, "00000") + "_" + FormatNumber(hole + 1, "0000") + ".gcd";
}

bool GamePlay_Base::CourseFile_Check() const {
    return FileSystem::Length(m_CourseFileName) > 0;
}

void GamePlay_Base::Update() {
    // Both end states, 100 and -1, lie outside this range, so a finished or halted loader does no
    // more work until RestartLoad sets state 0.
    if (m_LoadState < 0 || m_LoadState > 12) {
        return;
    }
    // A long frame counts for at most 0.1 s, so one hitch cannot use up a wait: kNoHoleWait takes
    // some 50 frames at least.
    const float t = std::min(Time::deltaTime(), kFrameMax);
    // Waits for a selected hole before any state runs. State_Update11 dereferences the same
    // pointer without a check and relies on this one.
    if (GolfDocment::gCourse.CourseData_GetSelectHole() == nullptr) {
        m_NoHoleTime += t;
        if (m_NoHoleTime > kNoHoleWait) {
            Halt("loader: no selected hole: course " +
                 std::to_string(GolfDocment::gCourse.Course_GetSelect()) + " hole " +
                 std::to_string(GolfDocment::gCourse.Hole_GetSelect()));
        }
        return;
    }
    // Only an unbroken stretch without a hole counts towards the halt.
    m_NoHoleTime = 0.0f;
    LogStateEntered();
    switch (m_LoadState) {
        case 0:
            State_Update00();
            break;
        case 1:
            m_TimeCount1 += t;
            m_LoadTimes[1] = std::min(m_LoadTimes[1] + t, 1.0f);
            State_Update01();
            break;
        case 2:
            State_Update02();
            break;
        case 11:
            State_Update11();
            break;
        case 12:
            m_LoadTimes[12] = std::min(m_LoadTimes[12] + t, kGaugeTime);
            State_Update12();
            break;
        default:
            if (m_LoadState == 6) {
                m_TimeCount1 += t;
            } else if (m_LoadState == 7 || m_LoadState == 10) {
                // For states 7 and 10 the progress entry is also the clock that State_Chain tests.
                m_LoadTimes[m_LoadState] += t;
            }
            State_Chain(m_LoadState);
            break;
    }
    LoadGauge_SetView();
}

void GamePlay_Base::LogStateEntered() {
    // Writes one line on entering a state rather than one per frame; state 10 gets none.
    if (m_LoggedState == m_LoadState || m_LoadState == 10) {
        return;
    }
    m_LoggedState = m_LoadState;
    _GameLib::GameDebug::Log("ViewState" + FormatNumber(m_LoadState, "00"));
}

int GamePlay_Base::LoadingFolder_Clear() const {
    // Nothing is deleted while the play course folder is unset: the path would not lie in
    // the data folder.
    if (GolfDocment::m_Directory_CousePlay.empty()) {
        return 0;
    }
    const std::vector<std::string> files = FileSystem::ListFiles(m_CourseFilePath2);
    for (const std::string& name : files) {
        // A link is removed itself, never what it points at.
        FileSystem::Remove(m_CourseFilePath2 + "/" + name);
    }
    // Counts the files found, not the ones left over. Zero therefore means the folder was already
    // empty before this call, which is why state 1 looks again after a clearing.
    return static_cast<int>(files.size());
}

void GamePlay_Base::State_Update00() {
    if (LoadingFolder_Clear() > 0) {
        m_LoadTimes[0] = 1.0f;
        m_LoadState = 1;
    } else {
        // Nothing was there to delete, so the recheck in state 1 is skipped and its progress is
        // filled in here.
        m_LoadTimes[0] = 1.0f;
        m_LoadTimes[1] = 1.0f;
        m_LoadState = 2;
    }
    // Gives state 1 a full kFolderCheckTime before its first recheck.
    m_TimeCount1 = 0.0f;
}

void GamePlay_Base::State_Update01() {
    if (m_TimeCount1 <= kFolderCheckTime) {
        return;
    }
    m_TimeCount1 = 0.0f;
    // Each recheck also deletes again, so a file that was briefly in use gets further chances.
    const int left = LoadingFolder_Clear();
    if (left == 0) {
        m_LoadTimes[1] = 1.0f;
        m_LoadState = 2;
        return;
    }
    m_FolderChecks += 1;
    // Rechecks come a little over a second apart, so the tenth one that still finds files halts
    // the loader after roughly ten seconds.
    if (m_FolderChecks >= kFolderChecksMax) {
        Halt("loader: loading folder " + m_CourseFilePath2 + " still holds " +
             std::to_string(left) + " files");
    }
}

void GamePlay_Base::State_Update02() {
    const _GAME_MODE mode = GolfDocment::gPlay.m_GameMode.load();
    const std::string scene =
        HoleSceneName(mode, GolfDocment::gCourse.Course_GetSelect(),
                      GolfDocment::gCourse.Hole_GetSelect(), GolfDocment::gOption.m_DistUnit);
    // Tested before any setting or scene is touched, so a halt here leaves both as they were.
    if (!SceneManager::IsRegistered(scene)) {
        Halt("loader: no hole scene " + scene + " for " + ModeText(mode));
        return;
    }
    if (mode == _GAME_MODE::PUTTING_PRACTICE) {
        // The render layer has no bloom effect, so only fog and anti-aliasing are set.
        RenderSettings::setFog(false);
        QualitySettings::setAntiAliasing(0);
    }
    // Only noted here; State_Update11 applies the settings after the scene has been built.
    m_RenderAfterLoad = IsGateBallMode(mode);
    SceneManager::LoadScene(scene, LoadSceneMode::Additive);
    // Fills T[2] to T[10] with the end values of the states that the jump to 11 passes over.
    std::copy(kChainTimes.begin(), kChainTimes.end(), m_LoadTimes.begin() + 2);
    m_LoadState = 11;
}

void GamePlay_Base::State_Chain(int state) {
    switch (state) {
        case 3:
            m_LoadTimes[3] = 1.0f;
            m_LoadState = 4;
            break;
        case 4:
        case 5:
            m_TimeCount1 = 0.0f;
            // State 4 ends at 1.0 and state 5 at 2.0, matching their entries in kChainTimes.
            m_LoadTimes[state] = state == 4 ? 1.0f : 2.0f;
            m_LoadState = state + 1;
            break;
        case 6:
            m_LoadTimes[6] = 3.0f;
            m_LoadState = 7;
            break;
        case 7:
            // Holds the state until its clock passes 2 s, then trims the overshoot so the entry
            // ends at exactly 2.0. State 10 does the same with 0.5.
            if (m_LoadTimes[7] > 2.0f) {
                m_LoadTimes[7] = 2.0f;
                m_LoadState = 8;
            }
            break;
        case 8:
        case 9:
            m_LoadTimes[state] = 1.0f;
            m_LoadState = state + 1;
            break;
        case 10:
            if (m_LoadTimes[10] > 0.5f) {
                m_LoadTimes[10] = 0.5f;
                m_LoadState = 11;
            }
            break;
        default:
            break;
    }
}

void GamePlay_Base::AddPlayScene(const std::string& name) const {
    // A missing scene here is logged and loading goes on, unlike a missing hole scene, which halts
    // in State_Update02.
    if (!SceneManager::IsRegistered(name)) {
        PlatformLog::Write("loader: no scene " + name + " for " +
                           ModeText(GolfDocment::gPlay.m_GameMode.load()) + "; skipped");
        return;
    }
    SceneManager::LoadScene(name, LoadSceneMode::Additive);
}

void GamePlay_Base::State_Update11() {
    // Settings that hold once the hole scene is built: it was built at the end of the last
    // frame.
    if (m_RenderAfterLoad) {
        RenderSettings::setFog(false);
        QualitySettings::setAntiAliasing(kAntiAliasingCourt);
    }
    // Safe to dereference only because Update found the hole non-null earlier in this same call.
    _GolfLib::GolfHole& hole = *GolfDocment::gCourse.CourseData_GetSelectHole();
    const _GolfFunction::GolfFunction_HoleMarker markers;
    _GameLib::GameDebug::Log("ViewState11_1");
    markers.FindObject_Terrain(hole);
    markers.FindObject_HoleCup(hole);
    markers.FindObject_ShotPos(hole);
    markers.FindObject_ShotDir(hole);
    markers.FindObject_HoleIP(hole);
    markers.FindObject_ShotBox(hole);
    _GameLib::GameDebug::Log("ViewState11_2");
    markers.FindObject_Camera(hole);
    markers.FindObject_DropPos(hole);
    markers.FindObject_GuidePos(hole);
    markers.FindObject_GreenMap(hole);
    markers.FindObject_MiniMap(hole);
    markers.FindObject_Light(hole);
    markers.FindObject_GateBall_GatePos(hole);
    markers.FindObject_GateBall_StartGateBox(hole);
    markers.FindObject_GateBall_GateDirBox(hole);
    _GameLib::GameDebug::Log("ViewState11_3");

    _GolfLib::GolfPlay& play = GolfDocment::gPlay;
    // From here the state left by the previous hole is reset: mulligan and concede flags, the
    // mulligan data, the locus list and the putting results.
    play.m_MulliganEvent = false;
    play.m_ConcedeEvent = true;
    play.m_MulliganData.Clear();
    GolfDocment::gLocusMgr.ListData_Clear();
    GolfDocment::gTempMgr.PutResult_ListClear();
    // The handle may be empty; the field of view is then left alone.
    if (Camera* camera = GolfDocment::gObjectMgr.m_CamMain.get()) {
        camera->setFieldOfView(kPlayFieldOfView);
    }

    const _GAME_MODE mode = play.m_GameMode.load();
    const std::string modeScene = ModeSceneName(mode);
    if (!modeScene.empty()) {
        AddPlayScene(modeScene);
    }
    if (IsGateBallMode(mode)) {
        AddPlayScene(kUserInfoScene);
    }
    // With Bluetooth link play switched on, the touch-swing scene is left out.
    if (!GolfDocment::gOption.m_BlueTooth_LinkPlay) {
        AddPlayScene(kTouchSwingScene);
    }
    _GameLib::GameDebug::Log("ViewState11_4");

    // The count is ignored: files found at this point do not hold up loading.
    LoadingFolder_Clear();
    m_CourseFile.m_FileList.clear();
    m_LoadTimes[11] = 1.0f;
    m_LoadState = 12;
    _GameLib::GameDebug::Log("ViewState11_5");
}

void GamePlay_Base::State_Update12() {
    // The fill must pass 0.99, so T[12] has to exceed 2.97 s; with frames clamped to 0.1 s that
    // takes at least 30 of them.
    if (std::min(m_LoadTimes[12] / kGaugeTime, 1.0f) <= kGaugeDone) {
        return;
    }
    // Leaves the range Update accepts, so the steps below run once per load.
    m_LoadState = kLoadedState;
    if (GameObject* screen = m_LoadMesh.get()) {
        screen->SetActive(false);
    }
    GolfDocment::gPlay.m_Course_LoadBackImage = false;
    GolfDocment::gViewDlg.m_Pop_Loading2 = false;
    const _GAME_MODE mode = GolfDocment::gPlay.m_GameMode.load();
    const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    // The putter voice needs a current player and is limited to these three modes.
    if (user != nullptr && (mode == _GAME_MODE::GAME_STROKE || mode == _GAME_MODE::STROKE_PUTTING ||
                            mode == _GAME_MODE::STROKE_APPROACH)) {
        if (SoundManager* sound = SoundManager::Instance()) {
            sound->Voice_PutterSwing(user->GetBallData().GetClub(), user->GetSlot());
        }
    }
}

void GamePlay_Base::LoadGauge_SetView() {
    // Depends on T[12] alone, so the gauge stays empty through the earlier states and fills during
    // state 12.
    const float fill = std::min(m_LoadTimes[12] / kGaugeTime, 1.0f);
    Image* gauge = m_LoadGaugeImage.get();
    if (gauge == nullptr) {
        return;
    }
    // Set before the marker is checked, so a missing marker does not stop the fill.
    gauge->setFillAmount(fill);
    RectTransform* rect = gauge->rectTransform();
    Image* marker = m_LoadGaugeImage2.get();
    if (rect == nullptr || marker == nullptr) {
        return;
    }
    // Corners run bottom left, top left, top right, bottom right, so 0 and 2 are opposite ends of
    // the diagonal.
    const std::array<Vector3, 4> corners = rect->GetWorldCorners();
    const Vector3& bottomLeft = corners[0];
    const Vector3& topRight = corners[2];
    // With the gauge from x 100 to 500 and a fill of 0.25, the marker stands at x 200. This
    // follows the fill's edge for a gauge that is not rotated and fills from the left.
    marker->transform()->setPosition({bottomLeft.x + fill * (topRight.x - bottomLeft.x),
                                      (bottomLeft.y + topRight.y) / 2.0f, 0.0f});
}

void GamePlay_Base::Halt(const std::string& cause) {
    PlatformLog::Write(cause);
    // Load_ReLoad raises this to 2, which takes its halting branch; left at 0, the first failure
    // would restart the load instead.
    m_ReLoadCount = 1;
    Load_ReLoad();
}

// Puts the machine back to state 0 but keeps m_ReLoadCount, so a repeated failure is still
// recognised. m_TimeCount1 is not reset here; state 0 clears it before state 1 uses it.
void GamePlay_Base::RestartLoad() {
    m_LoadState = 0;
    m_LoadTimes.fill(0.0f);
    m_AssetLoad = m_AssetError1 = m_AssetError2 = m_AssetCheck1 = m_AssetCheck2 = false;
    // Matches no state, so state 0 is logged again after a restart.
    m_LoggedState = -2;
    m_FolderChecks = 0;
    m_NoHoleTime = 0.0f;
}

void GamePlay_Base::Load_ReLoad() {
    m_ReLoadCount += 1;
    GolfDocment::gPlay.m_Course_LoadReset += 1;
    // The first failure, count 0 to 1, restarts the load; the next one halts it and turns off
    // automatic hole skipping.
    if (m_ReLoadCount > 1) {
        GolfDocment::gPlay.m_Course_AutoHoleSkip = false;
        m_LoadState = kHaltedState;
        MsgBox_ShowType(1);
        return;
    }
    RestartLoad();
    m_TimeCount1 = 0.0f;
}

void GamePlay_Base::MsgBox_ShowType(int type) {
    const int lang = GolfDocment::gPlay.GetLangMode();
    const bool strokePay =
        GolfCourseMgr::CheckIndex_StrokePay(GolfDocment::gCourse.Course_GetSelect());
    if (Text* text = m_MsgBox_Text.get()) {
        text->setText(MsgBox_GetText(type, lang, strokePay));
    }
    if (Text* caption = m_MsgBox_But.get()) {
        caption->setText(_GolfLib::GolfLangString::But_OkCancel(lang, true));
    }
    // Shown last, once both texts are set. The three handles are checked separately, so a missing
    // text does not keep the box hidden.
    if (GameObject* box = m_MsgBox_Mesh.get()) {
        box->SetActive(true);
    }
}

void GamePlay_Base::MsgBox_ButClick() {
    if (GolfCourseMgr::CheckIndex_StrokePay(GolfDocment::gCourse.Course_GetSelect())) {
        const int before = m_ReLoadCount;
        m_ReLoadCount += 1;
        // Only a stroke-pay course with no failed load counted yet restarts here. After Halt the
        // count is already 2, so the click goes on to the main menu.
        if (before < 1) {
            RestartLoad();
            if (GameObject* box = m_MsgBox_Mesh.get()) {
                box->SetActive(false);
            }
            return;
        }
    }
    _GolfLib::GolfPlay& play = GolfDocment::gPlay;
    // Mode and view are put back before the menu scene is requested.
    play.m_ViewMode = _GolfLib::_VIEW_MODE::SELECT;
    play.m_GameMode = _GAME_MODE::NO;
    // Left raised, these would hold the sensor supervisor's auto-activation in the main menu.
    GolfDocment::gViewDlg.m_Pop_Loading2 = false;
    play.m_Course_LoadBackImage = false;
    SceneManager::LoadScene(kMainMenuScene);
}

void GamePlay_Base::OnGUI() {
    // The debugging overlay with the two state numbers appears only in builds other than FORMAL,
    // and only while the loading flag is up; State_Update12 lowers that flag.
    if (GolfDocment::gCompile.m_Compile_Version == _GolfLib::_COMPILE_VERSION::FORMAL ||
        !GolfDocment::gViewDlg.m_Pop_Loading2) {
        return;
    }
    GUI::setColor(Color::white());
    GUI::setFontSize(120);
    GUI::Box(Rect(0.0f, 0.0f, 1280.0f, 720.0f), "단계 : " + std::to_string(m_LoadState) +
                                                    "\n 추가 : " + std::to_string(m_LoadStateEx));
}
