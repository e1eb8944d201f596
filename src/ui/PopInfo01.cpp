/*
 * Shows device and app facts and lets the user step the picture quality and the interface
 * language. Start fills the captions, copies the current options into pending members and starts
 * the slide in; after that Update moves the panel and rewrites the two choice texts. The step
 * buttons change the pending members alone, and ButClick_Exit compares them with the stored
 * options, saves what differs and starts the slide out. The end of that slide closes the popup
 * through Button_Exit. m_AniUse ties this together: while it is set the slide advances and the
 * click handlers return at once.
 */
#include "ui/PopInfo01.h"

#include <optional>
#include <string>

#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/os/PlatformInfo.h"
#include "platform/os/Screen.h"
#include "platform/widgets/Text.h"
#include "sensor/BT_ManagerScript.h"
#include "services/GolfLangString.h"
#include "services/SoundManager.h"

using _GolfLib::_LANG_MODE;
using _GolfLib::GolfDocment;

namespace {

// The panel has texts of its own for four languages; Chinese traditional reads English.
constexpr UiPopup::LangTable kVersionCap{"Version", "버전", "バージョン", "版", "Version"};
constexpr UiPopup::LangTable kSensorCap{"Bluetooth", "블루투스", "ブルートゥース", "蓝牙",
                                        "Bluetooth"};
constexpr UiPopup::LangTable kBatteryCap{"Battery", "배터리", "バッテリー残量", "电池", "Battery"};
constexpr UiPopup::LangTable kQualityCap{"Quality", "퀄리티", "解像度", "质量", "Quality"};
constexpr UiPopup::LangTable kQualityHigh{"High", "높음", "高解像", "高品质的", "High"};
constexpr UiPopup::LangTable kQualityLow{"Low", "낮음", "低解像", "低质量", "Low"};
constexpr UiPopup::LangTable kLanguageCap{"Language", "언어", "言語", "语言", "Language"};
// Each language is named in its own script, so this table is indexed by the pending language and
// not by the one the interface runs in.
constexpr UiPopup::LangTable kLanguageName{"English", "한글", "日本語", "简体中文", "English"};

// The sensor link and its active sensor's id; none without either.
struct ActiveSensor {
    // Declared before id because members initialise in declaration order and id's initialiser
    // reads link. A set id therefore implies a non-null link, which is why callers test id alone.
    BT_ManagerScript* link = GolfDocment::m_SenMgr.get();
    std::optional<std::string> id = link != nullptr ? link->GetActiveID() : std::nullopt;
};

void ShowPanel(const Handle<GameObject>& panel, bool show) {
    if (GameObject* mesh = panel.get()) {
        mesh->SetActive(show);
    }
}

}  // namespace

PopInfo01::PopInfo01() : UiPopup(kSceneName, &_GolfLib::GolfViewDlg::m_Pop_Info01) {}

// Ani_Init has to run before the slide is armed: it reads the panel's resting position, and it
// also clears m_AniUse and hides the panel, which would undo the lines below.
void PopInfo01::Start() {
    Ani_Init();
    Version_Init();
    Bluetooth_Init();
    Battery_Init();
    Quality_Init();
    Language_Init();
    Button_Init();
    m_AniTimes = 0.0f;
    m_AniUse = true;
    m_AniCome = true;
    ShowPanel(m_Mesh, true);
    RaiseFlag();
}

void PopInfo01::Update() {
    const float t = GolfDocment::gPlay.m_TimeMove;
    Ani_Update(t);
    Version_Update(t);
    Bluetooth_Update(t);
    Battery_Update(t);
    Quality_Update(t);
    Language_Update(t);
    Button_Update(t);
}

// Takes the panel's present position as the resting place, so it must run while the panel stands
// there; called in mid-slide it would record a point on the way as the goal. Without a panel the
// resting place is the zero vector.
void PopInfo01::Ani_Init() {
    GameObject* mesh = m_Mesh.get();
    const Vector3 rest = mesh != nullptr ? mesh->transform()->position() : Vector3::zero();
    const Vector3 aside = rest + Vector3(static_cast<float>(Screen::Width()), 0.0f, 0.0f);
    m_AniPos = {rest, aside, aside};
    m_AniTimes = 0.0f;
    m_AniUse = false;
    ShowPanel(m_Mesh, false);
}

void PopInfo01::Ani_Update(float t) {
    if (!m_AniUse) {
        return;
    }
    m_AniTimes += t;
    const Vector3 from = m_AniCome ? m_AniPos[1] : m_AniPos[0];
    const Vector3 to = m_AniCome ? m_AniPos[0] : m_AniPos[2];
    GameObject* mesh = m_Mesh.get();
    if (mesh != nullptr) {
        // Linear blend: 0.25 s into the slide the factor is 0.25 / 0.5 = 0.5, halfway.
        mesh->transform()->setPosition(from + (to - from) * (m_AniTimes / kAniTime));
    }
    // The last frame usually overshoots, for example 0.48 s + 0.04 s = 0.52 s gives a factor of
    // 1.04, so the panel is set exactly on its goal here. The clock and flag are reset even
    // without a panel, so the popup can still close.
    if (m_AniTimes > kAniTime) {
        m_AniTimes = 0.0f;
        m_AniUse = false;
        if (mesh != nullptr) {
            mesh->transform()->setPosition(to);
        }
        if (!m_AniCome) {
            Button_Exit();
        }
    }
}

void PopInfo01::Ani_SetCome(bool come) {
    m_AniTimes = 0.0f;
    m_AniUse = true;
    m_AniCome = come;
    ShowPanel(m_Mesh, true);
}

void PopInfo01::Version_Init() {
    const int lang = GolfDocment::gPlay.GetLangMode();
    Text::SetText(m_Version[0], LangText(lang, kVersionCap));
    Text::SetText(m_Version[1], std::string(PlatformInfo::AppVersion()));
}

void PopInfo01::Bluetooth_Init() {
    Text::SetText(m_Buletooth[0], LangText(GolfDocment::gPlay.GetLangMode(), kSensorCap));
    std::string version;
    // Without an active sensor the value text is written as an empty string, as it is for a sensor
    // that reports no version.
    if (const ActiveSensor sensor; sensor.id) {
        version = sensor.link->GetDeviceVersion(*sensor.id).value_or("");
    }
    Text::SetText(m_Buletooth[1], version);
}

void PopInfo01::Battery_Init() {
    Text::SetText(m_Battery[0], LangText(GolfDocment::gPlay.GetLangMode(), kBatteryCap));
    std::string battery;
    if (const ActiveSensor sensor; sensor.id) {
        battery = std::to_string(sensor.link->GetBatteryGauge(*sensor.id));
    }
    Text::SetText(m_Battery[1], battery);
}

void PopInfo01::Quality_Init() {
    Text::SetText(m_QualityCap[0], LangText(GolfDocment::gPlay.GetLangMode(), kQualityCap));
    // A working copy: the stored level stays as it is until OK, and ButClick_Exit finds a change
    // by comparing the two.
    m_QualityNum = GolfDocment::gOption.m_QualityLevel;
}

void PopInfo01::Language_Init() {
    Text::SetText(m_LanguageCap[0], LangText(GolfDocment::gPlay.GetLangMode(), kLanguageCap));
    m_LanguageNum = GolfDocment::gPlay.m_LangMode;
}

void PopInfo01::Button_Init() {
    Text::SetText(m_Button_Exit,
                  _GolfLib::GolfLangString::But_OkCancel(GolfDocment::gPlay.GetLangMode(), true));
}

void PopInfo01::Quality_Update(float /*t*/) {
    const int lang = GolfDocment::gPlay.GetLangMode();
    Text::SetText(m_QualityCap[1], LangText(lang, m_QualityNum == 0 ? kQualityLow : kQualityHigh));
}

void PopInfo01::Language_Update(float /*t*/) {
    // Rewritten from the pending language, so a step shows on the next frame, while the captions
    // keep the language they were given in Start.
    Text::SetText(m_LanguageCap[1], LangText(static_cast<int>(m_LanguageNum), kLanguageName));
}

void PopInfo01::ButClick_Quality(int step) {
    if (m_AniUse) {
        return;
    }
    SoundManager::PlayButton(0);
    const int q = m_QualityNum + step;
    // With step 1, level 1 gives 2 and wraps to 0; with step -1, level 0 gives -1 and wraps to 1.
    m_QualityNum = q >= 2 ? 0 : (q < 0 ? 1 : q);
}

void PopInfo01::ButClick_Language(int step) {
    if (m_AniUse) {
        return;
    }
    SoundManager::PlayButton(0);
    constexpr int kLast = static_cast<int>(_LANG_MODE::CHINA);  // the panel's last language
    const int lang = static_cast<int>(m_LanguageNum);
    // Tested after the click sound, so another step value is heard but changes nothing.
    if (step != 1 && step != -1) {
        return;
    }
    // A stored language outside the panel's range goes to English whichever way the user steps;
    // the wrap below can then rely on 0 to kLast.
    if (lang < 0 || lang > kLast) {
        m_LanguageNum = _LANG_MODE::ENGLISH;
    } else if (step == 1) {
        m_LanguageNum = static_cast<_LANG_MODE>(lang == kLast ? 0 : lang + 1);
    } else {
        m_LanguageNum = static_cast<_LANG_MODE>(lang == 0 ? kLast : lang - 1);
    }
}

void PopInfo01::ButClick_Exit() {
    if (m_AniUse) {
        return;
    }
    SoundManager::PlayButton(0);
    m_AniTimes = 0.0f;
    // Set before anything is saved, so a second press of OK is ignored while the panel slides out.
    m_AniUse = true;
    m_AniCome = false;
    ShowPanel(m_Mesh, true);
    // Handled before the quality level, whose branch loads another scene; with both changed, both
    // are saved before that load.
    if (m_LanguageNum != GolfDocment::gPlay.m_LangMode) {
        GolfDocment::gPlay.m_LangMode = m_LanguageNum;
        GolfDocment::gPlay.LangMode_FileSave();
    }
    if (m_QualityNum != GolfDocment::gOption.m_QualityLevel) {
        GolfDocment::gOption.m_QualityLevel = m_QualityNum;
        GolfDocment::gOption.FileSave();
        SceneManager::LoadScene(kLoadingScene);
    }
}

void PopInfo01::Button_Exit() {
    ClosePopup(false);
}
