/*
 * Fills the sensor page once from the shared options and the sensor link. Start writes three
 * caption and value pairs, then shows or hides the line objects according to the sensor play
 * option. Both version values go through ActiveSensorText, which finds the active sensor and lets
 * the caller's lambda choose what to read from it. There is no Update, so a sensor that becomes
 * active later does not change the texts.
 */
#include "ui/OptionMain2_View2.h"

#include <optional>
#include <string>

#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Text.h"
#include "sensor/BT_ManagerScript.h"
#include "ui/UiPopup.h"

using _GolfLib::GolfDocment;

namespace {

constexpr UiPopup::LangTable kSenPlayCap{"Using Sensors", "센서 사용", "センサーを使う",
                                         "使用传感器", "使用傳感器"};
constexpr UiPopup::LangTable kSenPlayOn{"YES", "사용", "はい", "是", "是"};
constexpr UiPopup::LangTable kSenPlayOff{"NO", "미사용", "いいえ", "没有", "沒有"};
constexpr UiPopup::LangTable kVersionCap{"Version", "버전", "バージョン", "版", "版"};
constexpr UiPopup::LangTable kFirmwareCap{"Firmware", "펌웨이", "ファームウェア", "固件", "固件"};

// What the active sensor reported through `read`; empty without a link or an active sensor.
template <class Read>
std::string ActiveSensorText(Read read) {
    const BT_ManagerScript* link = GolfDocment::m_SenMgr.get();
    if (link == nullptr) {
        return {};
    }
    // Two things can be absent here: the active id, and the reading for that id. Both end as an
    // empty string, so the value text is cleared instead of keeping what it held before.
    const std::optional<std::string> id = link->GetActiveID();
    return id ? read(*link, *id).value_or("") : std::string();
}

}  // namespace

void OptionMain2_View2::Start() {
    SenerPlay_Init();
    Version_Init();
    Firmware_Init();
    SenerPlay_LineShow();
}

void OptionMain2_View2::SenerPlay_Init() {
    const int lang = GolfDocment::gPlay.GetLangMode();
    Text::SetText(m_SenerPlay[0], UiPopup::LangText(lang, kSenPlayCap));
    Text::SetText(m_SenerPlay[1],
                  UiPopup::LangText(
                      lang, GolfDocment::gOption.m_BlueTooth_LinkPlay ? kSenPlayOn : kSenPlayOff));
}

void OptionMain2_View2::Version_Init() {
    Text::SetText(m_Version[0], UiPopup::LangText(GolfDocment::gPlay.GetLangMode(), kVersionCap));
    Text::SetText(m_Version[1],
                  ActiveSensorText([](const BT_ManagerScript& link, const std::string& id) {
                      return link.GetDeviceVersion(id);
                  }));
}

void OptionMain2_View2::Firmware_Init() {
    Text::SetText(m_Firmware[0], UiPopup::LangText(GolfDocment::gPlay.GetLangMode(), kFirmwareCap));
    Text::SetText(m_Firmware[1],
                  ActiveSensorText([](const BT_ManagerScript& link, const std::string& id) {
                      return link.GetBTFWVersion(id);
                  }));
}

void OptionMain2_View2::SenerPlay_LineShow() {
    const bool on = GolfDocment::gOption.m_BlueTooth_LinkPlay;
    // Starts at 1 because entry 0 is not governed by the option: the loop leaves it as it is,
    // whether sensor play is on or off.
    for (std::size_t i = 1; i < m_LineMesh.size(); ++i) {
        if (GameObject* line = m_LineMesh[i].get()) {
            line->SetActive(on);
        }
    }
}
