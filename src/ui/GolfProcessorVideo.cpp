/*
 * Drives the shared web camera from the current view mode, once per update, and copies its new
 * frames into the capture ring while a practice shot is being recorded. Setup, menu and play views
 * each lead to one step that stops, pauses or plays the camera, and a pending size change is
 * handled after that step. Camera, ring and flags live in GolfDocment, so other screens steer this
 * code by setting them.
 */
#include "ui/GolfProcessorVideo.h"

#include "model/GolfDocment.h"
#include "model/GolfGameMode.h"
#include "model/GolfViewMode.h"
#include "platform/camera/WebCamTexture.h"
#include "platform/render/Texture2D.h"

using _GolfLib::_GAME_MODE;
using _GolfLib::_VIEW_MODE;
using _GolfLib::GolfDocment;

namespace {

void StopCamera() {
    WebCamTexture* camera = GolfDocment::gWebVideo.m_WebCamTexture.get();
    if (camera != nullptr && camera->isPlaying()) {
        camera->Stop();
    }
}

void PauseCamera(WebCamTexture& camera) {
    if (camera.isPlaying()) {
        camera.Pause();
    }
}

}  // namespace

void GolfProcessorVideo::Start() {
    GolfDocment::gWebVideo.WebCam_Setup(GolfDocment::gOption);
}

void GolfProcessorVideo::Update() {
    switch (GolfDocment::gPlay.m_ViewMode.load()) {
        case _VIEW_MODE::UPDATE:
        case _VIEW_MODE::START:
        case _VIEW_MODE::SETUP:
            ViewStop();
            break;
        case _VIEW_MODE::SELECT:
            ViewSelect();
            break;
        case _VIEW_MODE::PLAY:
            ViewPlay();
            break;
        default:
            break;
    }
    SizeRequest();
}

void GolfProcessorVideo::ViewStop() {
    StopCamera();
}

void GolfProcessorVideo::ViewSelect() {
    // The settings' video page plays the camera whatever the video option says, so leaving the
    // settings stops it whatever the option says too.
    if (!GolfDocment::gViewDlg.m_PopOpiton_Main2) {
        StopCamera();
    }
}

// Works as a chain of gates, and the first that fails ends the step. Outside practice, with video
// off, or without a hole or player, the camera is paused; with the video popup open or capture not
// armed, it is left as it is.
void GolfProcessorVideo::ViewPlay() {
    auto& video = GolfDocment::gWebVideo;
    WebCamTexture* camera = video.m_WebCamTexture.get();
    if (!video.m_Active || !video.m_WebCamDevices || video.m_WebCamDevices->empty() ||
        camera == nullptr) {
        return;
    }
    if (GolfDocment::gPlay.m_GameMode.load() != _GAME_MODE::GATEBALL_PRACTICE1 ||
        !GolfDocment::gOption.m_Video_Active) {
        PauseCamera(*camera);
        return;
    }
    if (GolfDocment::gViewDlg.m_Pop_Video1) {
        return;
    }
    if (GolfDocment::gCourse.CourseData_GetSelectHole() == nullptr ||
        GolfDocment::gUser.UserData_GetPlayUser() == nullptr) {
        PauseCamera(*camera);
        return;
    }
    if (!video.m_Capture_Save) {
        return;
    }
    // Starting the camera uses up this update; frames are stored from a later one.
    if (!camera->isPlaying()) {
        camera->Play();
        return;
    }
    // Without this check the same picture would be stored again whenever updates run faster than
    // the camera, filling the ring with duplicates.
    if (!camera->didUpdateThisFrame()) {
        return;
    }
    video.Capture_SlotNext();
    _GolfLib::GolfVideoImage* entry = video.Capture_GetData(video.m_Capture_Slot);
    if (entry == nullptr) {
        return;
    }
    const int width = camera->width();
    const int height = camera->height();
    camera->GetPixels32(m_Pixels);
    entry->m_ShotNum = GolfDocment::m_SenData.m_ShotCount.load();
    Texture2D* texture = entry->m_Texture.get();
    // A ring entry keeps its texture between rounds and gets a new one only when it has none or
    // the frame size has changed, for example from 320x240 to 640x480.
    if (texture == nullptr || texture->width() != width || texture->height() != height) {
        entry->m_Texture = Texture2D::Create(width, height);
    }
    entry->m_Texture->SetPixels32(m_Pixels);
    entry->m_Texture->Apply();
}

void GolfProcessorVideo::SizeRequest() {
    auto& video = GolfDocment::gWebVideo;
    if (!video.m_SizeChange) {
        return;
    }
    // The flag is cleared before the camera is looked up, so a request made while there is no
    // camera is dropped, not kept for later.
    video.m_SizeChange = false;
    if (WebCamTexture* camera = video.m_WebCamTexture.get()) {
        const bool large = GolfDocment::gOption.m_Video_SizeType != 0;
        camera->setRequestedWidth(large ? kLargeWidth : kSmallWidth);
        camera->setRequestedHeight(large ? kLargeHeight : kSmallHeight);
    }
}
