#include "sensor/SensorLangString.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using Text = std::string (*)(int);

// Each box text in the five languages: Korean, Japanese and Chinese simplified have their
// own, Chinese traditional and unknown modes read English.
TEST(SensorLangStringTest, BoxTextsInEveryLanguage) {
    struct Case {
        const char* label;
        Text text;
        std::array<const char*, 4> own;  // English, Korean, Japanese, Chinese simplified
    };
    const std::vector<Case> cases = {
        {"register",
         &SensorLangString::MsgBox1_Register,
         {"Please register your sensor !", "센서 등록하여 주십시오!",
          "センサーを登録してください！", "请注册您的传感器！"}},
        {"connecting",
         &SensorLangString::MsgBox1_Connecting,
         {"Connecting... ", "연결 중입니다.", "接続中です。", "正在连接。"}},
        {"connect", &SensorLangString::MsgBox1_Connect, {"Connect", "연 결", "コネクト", "接続"}},
        {"reset",
         &SensorLangString::MsgBox1_Reset,
         {"Sensor initialisation.", "초기화 중입니다.", "初期化中です。", "正在初始化。"}},
        {"low battery",
         &SensorLangString::MsgBox2_LowBattery,
         {"The sensor battery is low.", "센서 배터리가 부족합니다.\n센서를 충전하여 주십시오.",
          "センサーのバッテリー残量が少なくなっています。", "传感器电池电量不足。"}},
    };
    for (const Case& c : cases) {
        for (int lang = 0; lang < 4; ++lang) {
            EXPECT_EQ(c.text(lang), c.own[static_cast<std::size_t>(lang)]) << c.label << lang;
        }
        for (int lang : {4, -1, 5}) {
            EXPECT_EQ(c.text(lang), c.own[0]) << c.label << lang;
        }
    }
}

}  // namespace
