/*
 * Runs the video settings page on three shared objects: the options, the web video state and its
 * camera texture. Start first fits the options to what the video state supports, then writes
 * captions, starts the camera and binds its picture to the view. The click handlers change an
 * option, save it and apply it to the camera or the view where needed. They write no value texts,
 * because Update rewrites those from the options on each call.
 */
#include "ui/OptionMain2_View3.h"

#include <optional>
#include <string>

#include "model/GolfDocment.h"
#include "platform/camera/WebCamTexture.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/RawImage.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"
#include "services/SoundManager.h"
#include "ui/GolfProcessorVideo.h"
#include "ui/UiPopup.h"

using _GolfLib::GolfDocment;

namespace {

constexpr UiPopup::LangTable kActiveCap{"Video", "동영상", "ビデオ", "视频", "視頻"};
constexpr UiPopup::LangTable kPlayAutoCap{"Auto regeneration", "자동 재생", "自動再生", "自动播放",
                                          "自動播放"};
constexpr UiPopup::LangTable kCamNumCap{"Camera", "카메라", "カメラ", "相机", "相機"};
constexpr UiPopup::LangTable kViewSizeCap{"Image Quality", "화질", "画質", "画面质量", "畫面質量"};
constexpr UiPopup::LangTable kSizeHigh{"High", "높음", "高解像度", "高分辨率", "高分辨率"};
constexpr UiPopup::LangTable kSizeLow{"Low", "낮음", "低解像度", "分辨率低", "分辨率低"};
constexpr UiPopup::LangTable kViewCap{"Screen", "화면", "スクリーン", "屏幕", "屏幕"};

void Show(const Handle<GameObject>& object, bool show) {
    if (GameObject* o = object.get()) {
        o->SetActive(show);
    }
}

int Lang() {
    return GolfDocment::gPlay.GetLangMode();
}

std::string SizeText() {
    // Type 1 reads as high; every other value, including the 0 that SetupModel forces, reads as
    // low.
    return UiPopup::LangText(Lang(),
                             GolfDocment::gOption.m_Video_SizeType == 1 ? kSizeHigh : kSizeLow);
}

}  // namespace

// SetupModel has to come first: it may switch the video option off, and Active_Init then shows or
// hides the rows by that option. CamNum_Init comes before ViewRot_Init, so the camera has its
// device name and has been told to play before the view takes its texture.
void OptionMain2_View3::Start() {
    SetupModel();
    Active_Init();
    PlayAuto_Init();
    CamNum_Init();
    ViewSize_Init();
    ViewRot_Init();
}

void OptionMain2_View3::Update() {
    auto& option = GolfDocment::gOption;
    const auto& video = GolfDocment::gWebVideo;
    Text::SetText(m_Active[1], _GolfLib::GolfLangString::But_OnOff(Lang(), option.m_Video_Active));
    Text::SetText(m_PlayAuto[1],
                  _GolfLib::GolfLangString::But_OnOff(Lang(), option.m_Video_PlayAuto));
    // The stored camera number counts from 0 and the text from 1: number 0 with two devices reads
    // "1 / 2". Without a device list the text keeps what it had.
    if (video.m_WebCamDevices) {
        Text::SetText(m_CamNum[1], std::to_string(option.m_Video_CamNum + 1) + " / " +
                                       std::to_string(video.m_WebCamDevices->size()));
    }
    Text::SetText(m_ViewSize[1], SizeText());
}

void OptionMain2_View3::SetupModel() {
    auto& option = GolfDocment::gOption;
    const auto& video = GolfDocment::gWebVideo;
    // Only the switching off is forced. When video is available, the player's own choice stays as
    // it was stored.
    if (!video.m_Active) {
        option.m_Video_Active = false;
    }
    for (const auto& button : m_ActiveBut) {
        Show(button, video.m_Active);
    }
    // Memory types 0 and 1 are held to the small size: the option drops to 0 and the size buttons
    // disappear, so ButClick_ViewSize cannot be reached through them.
    const bool sizes = video.m_MemoryType != 0 && video.m_MemoryType != 1;
    if (!sizes) {
        option.m_Video_SizeType = 0;
    }
    for (const auto& button : m_ViewSizeBut) {
        Show(button, sizes);
    }
}

void OptionMain2_View3::Active_Init() {
    Text::SetText(m_Active[0], UiPopup::LangText(Lang(), kActiveCap));
    Rows_Show();
}

void OptionMain2_View3::PlayAuto_Init() {
    Text::SetText(m_PlayAuto[0], UiPopup::LangText(Lang(), kPlayAutoCap));
}

void OptionMain2_View3::CamNum_Init() {
    Text::SetText(m_CamNum[0], UiPopup::LangText(Lang(), kCamNumCap));
    auto& video = GolfDocment::gWebVideo;
    const std::optional<std::string> name =
        video.WebCamDevices_GetName(GolfDocment::gOption.m_Video_CamNum);
    // Both a name for the stored number and a camera object are needed. If either is missing, the
    // camera keeps its current device and is not started here.
    if (WebCamTexture* camera = video.m_WebCamTexture.get(); name && camera != nullptr) {
        camera->setDeviceName(*name);
        camera->Play();
    }
}

void OptionMain2_View3::ViewSize_Init() {
    Text::SetText(m_ViewSize[0], UiPopup::LangText(Lang(), kViewSizeCap));
    Text::SetText(m_ViewSize[1], SizeText());
}

void OptionMain2_View3::ViewRot_Init() {
    Text::SetText(m_ViewCap, UiPopup::LangText(Lang(), kViewCap));
    if (RawImage* view = m_ViewImg.get()) {
        const WebCamTexture* camera = GolfDocment::gWebVideo.m_WebCamTexture.get();
        // A missing camera sets a null texture, so the view does not go on holding an earlier one.
        view->setTexture(camera != nullptr ? camera->texture() : nullptr);
    }
    ViewImg_SetScale();
}

void OptionMain2_View3::ButClick_Active() {
    SoundManager::PlayButton(0);
    auto& option = GolfDocment::gOption;
    option.m_Video_Active = !option.m_Video_Active;
    option.FileSave();
    // Rows 1 to 5 follow the new state at once; Update refreshes the on/off text but does not
    // touch the rows.
    Rows_Show();
}

void OptionMain2_View3::ButClick_PlayAuto() {
    SoundManager::PlayButton(0);
    auto& option = GolfDocment::gOption;
    option.m_Video_PlayAuto = !option.m_Video_PlayAuto;
    option.FileSave();
}

void OptionMain2_View3::ButClick_CamNum(int step) {
    SoundManager::PlayButton(0);
    auto& video = GolfDocment::gWebVideo;
    if (!video.m_WebCamDevices) {
        return;
    }
    const int count = static_cast<int>(video.m_WebCamDevices->size());
    int c = GolfDocment::gOption.m_Video_CamNum + step;
    // Wraps to the opposite end instead of counting through. With three cameras, 2 + 1 gives 3 and
    // becomes 0, while 0 - 1 gives -1 and becomes 2.
    if (c < 0) {
        c = count - 1;
    }
    if (c > count - 1) {
        c = 0;
    }
    GolfDocment::gOption.m_Video_CamNum = c;
    GolfDocment::gOption.FileSave();
    // The number is stored and saved before the camera is looked up, so the choice is kept even if
    // no camera object exists to switch.
    const std::optional<std::string> name = video.WebCamDevices_GetName(c);
    if (WebCamTexture* camera = video.m_WebCamTexture.get(); name && camera != nullptr) {
        // The running camera is stopped before its device name changes and started again
        // afterwards, so the new device is taken up by a fresh start.
        camera->Stop();
        camera->setDeviceName(*name);
        camera->Play();
    }
}

void OptionMain2_View3::ButClick_ViewSize(int step) {
    SoundManager::PlayButton(0);
    auto& option = GolfDocment::gOption;
    int s = option.m_Video_SizeType + step;
    // With two sizes a step of +1 or -1 toggles: 1 + 1 gives 2 and becomes 0, and 0 - 1 gives -1
    // and becomes 1.
    if (s < 0) {
        s = 1;
    }
    if (s >= 2) {
        s = 0;
    }
    option.m_Video_SizeType = s;
    option.FileSave();
    const bool large = s == 1;
    const int width = large ? GolfProcessorVideo::kLargeWidth : GolfProcessorVideo::kSmallWidth;
    const int height = large ? GolfProcessorVideo::kLargeHeight : GolfProcessorVideo::kSmallHeight;
    auto& video = GolfDocment::gWebVideo;
    WebCamTexture* camera = video.m_WebCamTexture.get();
    if (camera != nullptr) {
        camera->setRequestedWidth(width);
        camera->setRequestedHeight(height);
    }
    // The capture textures are sized with the same width and height as the camera request, and
    // this happens even without a camera. Change both together, or captured frames and camera
    // picture would be set up for different sizes.
    video.Capture_CreateTextureSize(width, height);
    if (camera != nullptr) {
        // The restart comes last, after the new width and height are requested, so that the camera
        // starts with them.
        camera->Stop();
        camera->Play();
    }
}

void OptionMain2_View3::ButClick_ViewRotX() {
    SoundManager::PlayButton(0);
    GolfDocment::gOption.m_Video_RotionX = !GolfDocment::gOption.m_Video_RotionX;
    GolfDocment::gOption.FileSave();
    ViewImg_SetScale();
}

void OptionMain2_View3::ButClick_ViewRotY() {
    SoundManager::PlayButton(0);
    GolfDocment::gOption.m_Video_RotionY = !GolfDocment::gOption.m_Video_RotionY;
    GolfDocment::gOption.FileSave();
    ViewImg_SetScale();
}

void OptionMain2_View3::Rows_Show() {
    const bool on = GolfDocment::gOption.m_Video_Active;
    for (std::size_t i = 1; i < m_Objects.size(); ++i) {
        Show(m_Objects[i], on);
    }
}

void OptionMain2_View3::ViewImg_SetScale() {
    RawImage* view = m_ViewImg.get();
    if (view == nullptr) {
        return;
    }
    const auto& option = GolfDocment::gOption;
    Transform* t = view->gameObject()->transform();
    // A scale of -1 on an axis mirrors the picture along it: the X option swaps left and right,
    // the Y option top and bottom. Both set together look like a half turn. The rotation is reset,
    // so the scale alone decides the orientation.
    t->setLocalScale(Vector3(option.m_Video_RotionX ? -1.0f : 1.0f,
                             option.m_Video_RotionY ? -1.0f : 1.0f, 1.0f));
    t->setLocalRotation(Quaternion::identity());
}
