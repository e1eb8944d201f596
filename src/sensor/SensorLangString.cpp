#include "sensor/SensorLangString.h"

#include <array>
#include <string_view>

namespace {

// Korean, Japanese and Chinese simplified; the rest read the English text.
using Own = std::array<std::string_view, 3>;

std::string Pick(int langMode, std::string_view english, const Own& own) {
    if (langMode >= 1 && langMode <= 3) {
        return std::string(own[static_cast<std::size_t>(langMode - 1)]);
    }
    return std::string(english);
}

}  // namespace

std::string SensorLangString::MsgBox1_Register(int langMode) {
    static constexpr Own kOwn{"센서 등록하여 주십시오!", "センサーを登録してください！",
                              "请注册您的传感器！"};
    return Pick(langMode, "Please register your sensor !", kOwn);
}

std::string SensorLangString::MsgBox1_Connecting(int langMode) {
    static constexpr Own kOwn{"연결 중입니다.", "接続中です。", "正在连接。"};
    return Pick(langMode, "Connecting... ", kOwn);
}

std::string SensorLangString::MsgBox1_Connect(int langMode) {
    static constexpr Own kOwn{"연 결", "コネクト", "接続"};
    return Pick(langMode, "Connect", kOwn);
}

std::string SensorLangString::MsgBox1_Reset(int langMode) {
    static constexpr Own kOwn{"초기화 중입니다.", "初期化中です。", "正在初始化。"};
    return Pick(langMode, "Sensor initialisation.", kOwn);
}

std::string SensorLangString::MsgBox2_LowBattery(int langMode) {
    static constexpr Own kOwn{"센서 배터리가 부족합니다.\n센서를 충전하여 주십시오.",
                              "センサーのバッテリー残量が少なくなっています。",
                              "传感器电池电量不足。"};
    return Pick(langMode, "The sensor battery is low.", kOwn);
}
