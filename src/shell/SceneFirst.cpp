/*
 * Prepares process-wide state once, then hands over to the next scene after a short delay. Awake
 * fixes the frame rate and sleep behaviour; Start requests permissions, fills the static directory
 * values in GolfDocment, loads the language and options and finally sets up the screen. Those
 * values are static, so they outlive this scene and are what later code such as the restore popup
 * works from. Update only counts time and does not wait for the permission answer.
 */
#include "shell/SceneFirst.h"

#include <array>
#include <string_view>
#include <vector>

#include "model/GolfDocment.h"
#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/os/AppPaths.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Permissions.h"
#include "platform/os/PlatformInfo.h"
#include "platform/os/Screen.h"
#include "platform/widgets/GUI.h"
#include "services/GameDebug.h"
#include "services/SoundManager.h"

using _GolfLib::_COMPILE_VERSION;
using _GolfLib::_GAME_MODE;
using _GolfLib::_VIEW_MODE;
using _GolfLib::GolfDocment;

namespace {

constexpr const char* kFineLocation = "android.permission.ACCESS_FINE_LOCATION";
constexpr const char* kBluetoothScan = "android.permission.BLUETOOTH_SCAN";
constexpr const char* kBluetoothConnect = "android.permission.BLUETOOTH_CONNECT";
constexpr const char* kCamera = "android.permission.CAMERA";
// Bluetooth scan and connect are runtime permissions from this API level on.
constexpr int kBluetoothPermissionApi = 31;

// Removable storage probed for the base course-data tree, in this order.
constexpr std::array<std::string_view, 5> kCourseBases = {
    "/storage/sdcard1/CourseData",  "/storage/usbdisk1/CourseData", "/storage/usbdisk2/CourseData",
    "/storage/usbdisk3/CourseData", "/storage/usbdisk4/CourseData",
};
constexpr std::string_view kSystemBack = "/storage/sdcard0/sys";
constexpr std::string_view kSystemCourseBack = "/storage/sdcard0/sys/config";
// Course indexes copied into GolfDocment::m_Directory_CouseList; the restore popup turns each one
// into a folder name.
constexpr std::array<int, 7> kCourseIndexes = {3000, 4000, 10000, 10001, 10002, 10003, 10004};

// Draws one text row. The box is 28 high, so rows 30 apart, as OnGUI places them, do not overlap.
void DebugBox(float y, const std::string& text) {
    GUI::Box(Rect(400.0f, y, 400.0f, 28.0f), "");
    GUI::Label(Rect(410.0f, y, 390.0f, 28.0f), text);
}

}  // namespace

void SceneFirst::Awake() {
    Screen::SetSleepTimeout(Screen::NeverSleep);
    Screen::SetTargetFrameRate(60);
}

void SceneFirst::Start() {
    // Loading another scene destroys the objects of the current one, so the root is marked to
    // survive the hand-over in Update.
    if (GameObject* root = GameObject::Find(kRootName)) {
        Object::DontDestroyOnLoad(root);
    }
    if (PlatformInfo::Kind() != PlatformKind::DevelopmentHost) {
        AndroidPermissionCheck();
    }
    SetupDirectory();
    // The loaded language and options are in place before the screen setup below.
    FileLoad();
    // Debug state is on for the KEYBOARD version and off for all others.
    _GameLib::GameDebug::m_State =
        GolfDocment::gCompile.m_Compile_Version == _COMPILE_VERSION::KEYBOARD;

    // The permitted orientations are set before auto-rotation is switched on, so the screen can
    // turn between the two landscape positions but not to portrait.
    Screen::SetAutorotateTo(ScreenOrientation::LandscapeLeft, true);
    Screen::SetAutorotateTo(ScreenOrientation::LandscapeRight, true);
    Screen::SetAutorotateTo(ScreenOrientation::Portrait, false);
    Screen::SetAutorotateTo(ScreenOrientation::PortraitUpsideDown, false);
    Screen::SetOrientation(ScreenOrientation::AutoRotation);

    // Runs before SetResolution, which takes its width and height from m_Screen_Next.
    GolfDocment::gPlay.ScreenTypeCheck();
    // The device is always full screen; on a desktop the window keeps the player's choice.
    Screen::SetResolution(GolfDocment::gPlay.m_Screen_Next.m_Width,
                          GolfDocment::gPlay.m_Screen_Next.m_Height, Screen::FullScreen());
}

// Both modes are set before the load is requested, so the next scene starts with them. While the
// view mode is UPDATE the sensor worker takes no samples, as it requires PLAY.
void SceneFirst::Update() {
    m_TimeCount += Time::deltaTime();
    if (m_TimeCount > kHandOverTime) {
        GolfDocment::gPlay.m_ViewMode = _VIEW_MODE::UPDATE;
        GolfDocment::gPlay.m_GameMode = _GAME_MODE::NO;
        SceneManager::LoadScene(kNextScene);
    }
}

void SceneFirst::OnGUI() {
    if (GolfDocment::gCompile.m_Compile_Version == _COMPILE_VERSION::FORMAL) {
        return;
    }
    // Font size and colour are GUI state that applies to the draws after them, so they come first.
    GUI::setFontSize(14);
    GUI::setColor(Color::white());
    DebugBox(10.0f, "[ SceneFirst ]");
    DebugBox(40.0f, std::string("[ PLATFORM ] : ") +
                        (PlatformInfo::Kind() == PlatformKind::DevelopmentHost ? "DevelopmentHost"
                                                                               : "Device"));
}

void SceneFirst::OnMessage(const std::string& /*name*/, const std::string& /*argument*/) {}

// Collects what is missing and asks for it in one go. On API level 30 only location and camera are
// considered. From 31 on, the two Bluetooth permissions are treated as a pair: if scan is granted
// but connect is not, both are requested.
void SceneFirst::AndroidPermissionCheck() {
    std::vector<std::string> missing;
    if (!Permissions::Check(kFineLocation)) {
        missing.emplace_back(kFineLocation);
    }
    if (Permissions::ApiLevel() >= kBluetoothPermissionApi &&
        (!Permissions::Check(kBluetoothScan) || !Permissions::Check(kBluetoothConnect))) {
        missing.emplace_back(kBluetoothScan);
        missing.emplace_back(kBluetoothConnect);
    }
    if (!Permissions::Check(kCamera)) {
        missing.emplace_back(kCamera);
    }
    // One request for all of them; the answer is not waited for.
    if (!missing.empty()) {
        Permissions::Request(missing);
    }
}

void SceneFirst::SetupDirectory() {
    if (PlatformInfo::Kind() == PlatformKind::DevelopmentHost) {
        SetupDirectory_Editor();
    } else {
        SetupDirectory_Android();
    }
    GolfDocment::m_Directory_CouseList.assign(kCourseIndexes.begin(), kCourseIndexes.end());
}

// Resolves the device paths. The play tree lies under the app's data folder, the backup under the
// system folder, and the base tree on the first removable storage that has one.
void SceneFirst::SetupDirectory_Android() {
    const std::string data = AppPaths::DataFolder();
    GolfDocment::m_Directory_MainPlay = data;
    GolfDocment::m_Directory_MainBack = AppPaths::ResolveStorage(kSystemBack);
    // The first candidate is the default, so the base path is set even when no storage holds a
    // tree; m_Directory_CouseUse tells the two cases apart.
    GolfDocment::m_Directory_CouseBase = AppPaths::ResolveStorage(kCourseBases.front());
    GolfDocment::m_Directory_CouseUse = false;
    for (std::string_view base : kCourseBases) {
        const std::string path = AppPaths::ResolveStorage(base);
        if (FileSystem::IsDirectory(path)) {
            GolfDocment::m_Directory_CouseBase = path;
            GolfDocment::m_Directory_CouseUse = true;
            // The first match wins: with trees on both usbdisk1 and usbdisk3, usbdisk1 is used.
            break;
        }
    }
    GolfDocment::m_Directory_CousePlay = data + "/CourseData";
    GolfDocment::m_Directory_CouseBack = AppPaths::ResolveStorage(kSystemCourseBack);
}

// Fixed paths for the development host. Only the base tree is probed, and its path is set whether
// or not the directory exists.
void SceneFirst::SetupDirectory_Editor() {
    GolfDocment::m_Directory_MainPlay = "C:/TovarixPlay";
    GolfDocment::m_Directory_MainBack = "C:/TovarixBack";
    GolfDocment::m_Directory_CouseBase = "C:/CourseData";
    GolfDocment::m_Directory_CousePlay = "C:/TovarixPlay/CourseData";
    GolfDocment::m_Directory_CouseBack = "C:/TovarixBack/CourseData";
    GolfDocment::m_Directory_CouseUse = FileSystem::IsDirectory("C:/CourseData");
}

void SceneFirst::FileLoad() {
    GolfDocment::gPlay.LangMode_FileLoad(GolfDocment::gCompile.m_Compile_Company,
                                         GolfDocment::gCompile.m_Compile_Language);
    // Options are loaded before the volumes are taken from them; without a sound manager the
    // volume step is skipped.
    GolfDocment::gOption.FileLoad();
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->Volume_SetOption(GolfDocment::gOption);
    }
}
