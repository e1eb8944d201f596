/*
 * Runs the replay popup: Start loads the first frame and prepares the controls, Update advances
 * playback, and the button handlers stop, step, seek, slow or mirror it. While m_PlayState is
 * true, ViewVideo_Update moves the frame by elapsed time; while it is false, the step buttons and
 * the slider move it instead. Both ways change m_Video_FrameNum and have ViewVideo_ChageImage copy
 * that frame from the ring into m_Picture. Speed and mirroring are kept in gOption and saved at
 * each click. Start hides the practice screen, and OnDestroy shows it again.
 */
#include "ui/PopVideo1.h"

#include "hud/GamePlay_ClubAnalysis.h"
#include "model/GolfDocment.h"
#include "model/GolfUser.h"
#include "model/GolfUserStateEx.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Texture2D.h"
#include "platform/widgets/RawImage.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "services/SoundManager.h"

using _GolfLib::_USER_STATEEX;
using _GolfLib::GolfDocment;
using _GolfLib::GolfVideoImage;
using _GolfLib::GolfVideoMgr;

namespace {

constexpr UiPopup::LangTable kExitCap{"Exit", "닫기", "出口", "关闭", "關閉"};
constexpr UiPopup::LangTable kNoneCap{"None", "없음", "無し", "不画画", "不畫畫"};
constexpr UiPopup::LangTable kGridCap{"Grid", "그리드", "グリッド", "格", "格"};
constexpr UiPopup::LangTable kTriangleCap{"Triangle", "삼각형", "三角形", "三角形", "三角形"};
constexpr UiPopup::LangTable kBoxCap{"Box", "사각형", "ボックス", "框", "框"};
constexpr UiPopup::LangTable kStopCap{"Stop", "멈춤", "ストップ", "暂停", "暫停"};
constexpr UiPopup::LangTable kPlayCap{"Play", "플레이", "プレー", "发射", "發射"};

void SetCaption(const Handle<Text>& caption, std::string text) {
    if (Text* t = caption.get()) {
        t->setText(std::move(text));
    }
}

// Values other than 0 and 1 read as full speed, matching ViewVideo_Update, which leaves the time
// unscaled for them.
const char* SpeedCaption(int speed) {
    switch (speed) {
        case 0:
            return "X 1/4";
        case 1:
            return "X 1/2";
        default:
            return "X 1";
    }
}

int LangMode() {
    return GolfDocment::gPlay.GetLangMode();
}

}  // namespace

void PopVideo1::Show(const Handle<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) {
        o->SetActive(shown);
    }
}

bool PopVideo1::Auto() {
    return GolfDocment::gWebVideo.m_RePlay_Auto;
}

void PopVideo1::Start() {
    RaiseFlag();
    m_PlayState = true;
    // This has to come before ButtonSlider_Init, which takes the slider's upper end from the
    // m_Video_FrameMax set here.
    ViewVideo_Init();
    ViewGrid_Init();
    ViewLine_Init();
    ButtonRight_Init();
    ButtonLeft_Init();
    ButtonSlider_Init();
    LineDraw_Init();
    if (GameObject* main = GameObject::Find(kMainInterfaceName)) {
        // The handle is kept before the screen is hidden, so that OnDestroy can show it again
        // without another search by name.
        m_MainInterface = Handle<GameObject>(main);
        main->SetActive(false);
    }
    if (GameObject* analysis = GameObject::Find(kClubAnalysisName)) {
        if (auto* dialog = analysis->GetComponent<GamePlay_ClubAnalysis>()) {
            dialog->Dialog_Close();
        }
    }
}

void PopVideo1::Update() {
    ViewVideo_Update();
    ButtonLeft_Update();
    LineDraw_Update(GolfDocment::gPlay.m_TimeMove);
}

void PopVideo1::OnDestroy() {
    Show(m_MainInterface, true);
    UiPopup::OnDestroy();
    if (_GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser()) {
        // Only a player still in the replay state is moved on; one whose state has already changed
        // keeps it.
        if (user->m_StateEx == static_cast<int>(_USER_STATEEX::VIDEO_PLAY)) {
            user->m_StateEx = static_cast<int>(_USER_STATEEX::NEXT_CHECK);
        }
    }
}

void PopVideo1::ViewVideo_Init() {
    const GolfVideoMgr& video = GolfDocment::gWebVideo;
    m_Video_FrameNum = 0;
    m_Video_StartNum = video.m_RePlay_Start;
    // Frame numbers start at 0, so a window of 40 frames ends at number 39.
    m_Video_FrameMax = video.m_RePlay_Count - 1;
    const GolfVideoImage* entry = GolfDocment::gWebVideo.Capture_GetData(video.m_RePlay_Start);
    // Without a first picture m_Picture stays null, and ViewVideo_ChageImage then returns early on
    // each call.
    if (entry == nullptr || entry->m_Texture == nullptr) {
        return;
    }
    // Sized from the ring entry, not the live camera, whose size may have changed since.
    m_Picture = Texture2D::Create(entry->m_Texture->width(), entry->m_Texture->height());
    m_Picture->SetPixels32(entry->m_Texture->pixels32());
    m_Picture->Apply();
    if (RawImage* image = m_View_Image[0].get()) {
        image->setTexture(m_Picture);
    }
    Show(m_View_Mesh[0], true);
    ApplyMirror();
}

// Takes a ring slot, not a frame number; callers add m_Video_StartNum first. The pixels are copied
// into m_Picture, so the widget needs a new texture only when the size changes.
void PopVideo1::ViewVideo_ChageImage(int slot) {
    const GolfVideoImage* entry = GolfDocment::gWebVideo.Capture_GetData(slot);
    if (entry == nullptr || entry->m_Texture == nullptr || m_Picture == nullptr) {
        return;
    }
    const Texture2D& frame = *entry->m_Texture;
    if (frame.width() != m_Picture->width() || frame.height() != m_Picture->height()) {
        // An entry stored at another camera size remakes the picture at its own size.
        m_Picture = Texture2D::Create(frame.width(), frame.height());
        if (RawImage* image = m_View_Image[0].get()) {
            image->setTexture(m_Picture);
        }
    }
    m_Picture->SetPixels32(frame.pixels32());
    m_Picture->Apply();
}

void PopVideo1::ViewVideo_Update() {
    if (!m_PlayState) {
        return;
    }
    float t = GolfDocment::gPlay.m_TimeMove;
    // The speed option applies to manual replays only. At speed 0 time counts for a quarter, so a
    // frame due after 0.06 s stays for about 0.24 s.
    if (!Auto()) {
        if (GolfDocment::gOption.m_Video_Speed == 0) {
            t *= 0.25f;
        } else if (GolfDocment::gOption.m_Video_Speed == 1) {
            t *= 0.5f;
        }
    }
    m_Video_Times += t;
    if (m_Video_FrameNum == 0) {
        if (m_Video_Times > kHoldTime) {
            GoToFrame(1);
        }
    } else if (m_Video_FrameNum == m_Video_FrameMax) {
        if (m_Video_Times > kHoldTime) {
            // An automatic replay ends after its last frame has been held, while a manual one goes
            // back to frame 0 and holds that again.
            if (Auto()) {
                ClosePopup(false);
            } else {
                m_Video_Times = 0.0f;
                m_Video_FrameNum = 0;
                // The start index is already a ring slot, so it is passed on directly, as in
                // ViewVideo_Init.
                ViewVideo_ChageImage(m_Video_StartNum);
            }
        }
    } else if (m_Video_Times > kFrameTime) {
        GoToFrame(m_Video_FrameNum + 1);
    }
}

// Clearing the timer drops any time left over, so playback moves by at most one frame per update.
// An update of 0.2 s still advances one frame, not three; slow updates lengthen the replay instead
// of skipping pictures.
void PopVideo1::GoToFrame(int frame) {
    m_Video_Times = 0.0f;
    m_Video_FrameNum = frame;
    ViewVideo_ChageImage(GolfVideoMgr::Capture_GetRangeSlot(m_Video_StartNum + m_Video_FrameNum));
}

void PopVideo1::ApplyMirror() {
    if (GameObject* picture = m_View_Mesh[0].get()) {
        const auto& option = GolfDocment::gOption;
        // A scale of -1 flips the picture along that axis. Both axes are written each time, so
        // switching an option off also restores 1.
        picture->transform()->setLocalScale(
            {option.m_Video_RotionX ? -1.0f : 1.0f, option.m_Video_RotionY ? -1.0f : 1.0f, 1.0f});
    }
}

void PopVideo1::ViewGrid_Init() {
    // 1 is the grid's line type, the same number as kLineTypeGrid in the line drawing code.
    Show(m_View_Mesh[1], GolfDocment::gOption.m_VideoLine_Type == 1);
}

void PopVideo1::ViewLine_Init() {
    // The overlay frame is hidden, but its position is still read by Centre, so the object must
    // stay in the scene.
    Show(m_View_Mesh[2], false);
}

void PopVideo1::ButtonRight_Init() {
    const int lang = LangMode();
    const LangTable* captions[] = {&kExitCap, &kNoneCap, &kGridCap, &kTriangleCap, &kBoxCap};
    for (std::size_t i = 0; i < m_ButtonRight.size(); ++i) {
        SetCaption(m_ButtonRightCap[i], LangText(lang, *captions[i]));
        Show(m_ButtonRight[i], !Auto());
    }
}

void PopVideo1::ButtonLeft_Init() {
    Show(m_ButtonLeft[0], !Auto());
    Show(m_ButtonLeft[1], !Auto());
    // The four step buttons start hidden because the popup starts playing; ButClick_Play shows
    // them when it stops.
    SetLeftStepsShown(false);
}

void PopVideo1::SetLeftStepsShown(bool shown) {
    for (std::size_t i = 2; i < m_ButtonLeft.size(); ++i) {
        Show(m_ButtonLeft[i], shown);
    }
}

void PopVideo1::ButtonLeft_Update() {
    // Both captions are set again on each update, so the click handlers change only the state and
    // leave the text alone.
    SetCaption(m_ButtonLeftCap[0], SpeedCaption(GolfDocment::gOption.m_Video_Speed));
    SetCaption(m_ButtonLeftCap[1], LangText(LangMode(), m_PlayState ? kStopCap : kPlayCap));
}

void PopVideo1::ButtonSlider_Init() {
    if (Slider* slider = m_Button_Slider.get()) {
        slider->setMinValue(0.0f);
        slider->setMaxValue(static_cast<float>(m_Video_FrameMax));
        slider->setValue(0.0f);
        slider->gameObject()->SetActive(false);
    }
}

void PopVideo1::ButClick_Exit() {
    // The offsets are read from the handles on screen, so they are stored before closing. The
    // automatic replay calls ClosePopup itself and leaves the stored offsets as they were.
    LineDraw_SaveOffsets();
    ClosePopup(true);
}

void PopVideo1::ButClick_Play() {
    SoundManager::PlayButton(0);
    m_PlayState = !m_PlayState;
    Slider* slider = m_Button_Slider.get();
    if (!m_PlayState) {
        SetLeftStepsShown(true);
        if (slider != nullptr) {
            slider->gameObject()->SetActive(true);
            // The slider does not follow playback, so it is brought to the current frame at the
            // moment of stopping.
            slider->setValue(static_cast<float>(m_Video_FrameNum));
        }
    } else {
        SetLeftStepsShown(false);
        if (slider != nullptr) {
            slider->gameObject()->SetActive(false);
        }
    }
}

void PopVideo1::ButClick_FrameMove(int step) {
    if (m_PlayState) {
        return;
    }
    m_Video_FrameNum += step;
    // Past either end only the number moves: no click, the picture and the slider stay.
    if (m_Video_FrameNum < 0) {
        m_Video_FrameNum = 0;
        return;
    }
    if (m_Video_FrameNum > m_Video_FrameMax) {
        m_Video_FrameNum = m_Video_FrameMax;
        return;
    }
    SoundManager::PlayButton(0);
    // Restarting the timer gives this frame its full showing time if play resumes from it.
    m_Video_Times = 0.0f;
    if (Slider* slider = m_Button_Slider.get()) {
        slider->setValue(static_cast<float>(m_Video_FrameNum));
    }
    ViewVideo_ChageImage(GolfVideoMgr::Capture_GetRangeSlot(m_Video_StartNum + m_Video_FrameNum));
}

void PopVideo1::ButClick_SliderChange() {
    if (m_PlayState) {
        return;
    }
    Slider* slider = m_Button_Slider.get();
    if (slider == nullptr) {
        return;
    }
    m_Video_Times = 0.0f;
    // The cast drops the fraction, so a slider value of 12.9 selects frame 12.
    m_Video_FrameNum = static_cast<int>(slider->value());
    ViewVideo_ChageImage(GolfVideoMgr::Capture_GetRangeSlot(m_Video_StartNum + m_Video_FrameNum));
}

void PopVideo1::ButClick_PlaySpeed() {
    SoundManager::PlayButton(0);
    int& speed = GolfDocment::gOption.m_Video_Speed;
    // Cycles 0, 1, 2 and back to 0; a stored value above 2 also returns to 0.
    speed = speed >= 2 ? 0 : speed + 1;
    GolfDocment::gOption.FileSave();
}

void PopVideo1::ButClick_RotionX() {
    SoundManager::PlayButton(0);
    GolfDocment::gOption.m_Video_RotionX = !GolfDocment::gOption.m_Video_RotionX;
    GolfDocment::gOption.FileSave();
    ApplyMirror();
}

void PopVideo1::ButClick_RotionY() {
    SoundManager::PlayButton(0);
    GolfDocment::gOption.m_Video_RotionY = !GolfDocment::gOption.m_Video_RotionY;
    GolfDocment::gOption.FileSave();
    ApplyMirror();
}
