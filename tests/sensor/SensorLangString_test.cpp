/*
 * Compares the sensor text functions with their expected wording by calling them directly, without
 * a scene, an engine or a fixture. The first three tests are table-driven: a local Case pairs a
 * function or a group of message codes with an array indexed by the language number, so the order
 * inside that array is part of the expectation. Language numbers outside the known range are tried
 * there too and must read as English, index 0. The last test checks a message built from pieces
 * mostly by its properties and pins the full wording of just two pieces.
 */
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
    // Four texts are enough because mode 4 has no wording of its own here; the second inner loop
    // expects own[0] for it.
    struct Case {
        const char* label;
        Text text;
        std::array<const char*, 4> own;  // English, Korean, Japanese, Chinese simplified
    };
    // Comparison is exact, so the space after "Connecting... " and the line break inside the
    // Korean battery text both count.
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
        // The label and number are streamed without a gap, so a failure on the Japanese reset text
        // is reported as "reset2".
        for (int lang = 0; lang < 4; ++lang) {
            EXPECT_EQ(c.text(lang), c.own[static_cast<std::size_t>(lang)]) << c.label << lang;
        }
        // 4 is traditional Chinese, while -1 and 5 lie just outside the range on either side; a
        // lookup without a bounds check would fail here.
        for (int lang : {4, -1, 5}) {
            EXPECT_EQ(c.text(lang), c.own[0]) << c.label << lang;
        }
    }
}

// The pairing popup's message of each code in the five languages; Chinese traditional reads
// English for 304 and 401, an unknown code reads a single space everywhere.
TEST(SensorLangStringTest, PairingMessagesInEveryLanguage) {
    // Codes with the same wording share a row, so 302, 402 and 502 are checked one by one against
    // the same five texts.
    struct Case {
        std::vector<int> codes;
        std::array<const char*, 5> text;  // English, Korean, Japanese, simplified, traditional
    };
    // The unknown codes in the last row sit beside known ones: 199 before 200, 300 before 301 and
    // 505 after 504, so a range test that is off by one shows up. The Korean text of 500 ends in a
    // space, unlike that of MsgBox1_Connecting, so the two can't be swapped.
    const std::vector<Case> cases = {
        {{200},
         {"Searching sensor.", "센서를 검색 중입니다.", "センサーを検索しています。",
          "正在搜索传感器。", "正在搜尋感測器。"}},
        {{301},
         {"Sensor registration succeeded.", "센서 등록에 성공하였습니다.",
          "センサーの登録に成功しました。", "传感器注册成功。", "感測器註冊成功。"}},
        {{302, 402, 502},
         {"Please make a selection from the list.", "목록에서 선택하여 주십시오.",
          "リストから選択してください。", "请从列表中选择。", "請從列表中選擇。"}},
        {{303},
         {"Already registered.", "이미 등록되어 있습니다.", "すでに登録されています。",
          "已经注册。", "已經註冊。"}},
        {{304},
         {"Unable to register.\nMaximum enrollment count.",
          "등록할 수 없습니다.\n최대 등록 개수입니다.", "登録できません。\n最大登録数です。",
          "无法注册。\n已达到最大注册数量。", "Unable to register.\nMaximum enrollment count."}},
        {{401},
         {"Deleted them.", "삭제하였습니다.", "削除しました。", "已删除。", "Deleted them."}},
        {{500}, {"Connecting... ", "연결 중입니다. ", "接続中です。", "正在连接。", "正在連接。"}},
        {{501}, {"Success !", "성공 !", "成功 !", "成功 !", "成功 !"}},
        {{503, 504},
         {"Failed to invoke sensor.", "센서 호출에 실패하였습니다.",
          "センサーの呼び出しに失敗しました。", "调用传感器失败。", "呼叫感測器失敗。"}},
        {{0, 199, 300, 505}, {" ", " ", " ", " ", " "}},
    };
    for (const Case& c : cases) {
        for (int code : c.codes) {
            for (int lang = 0; lang < 5; ++lang) {
                EXPECT_EQ(SensorLangString::Pop1_Message(code, lang),
                          c.text[static_cast<std::size_t>(lang)])
                    << code << " " << lang;
            }
            // 7 is outside the five modes. For an unknown code the English entry is itself a
            // single space, so this holds for the last row as well.
            EXPECT_EQ(SensorLangString::Pop1_Message(code, 7), c.text[0]) << code;
        }
    }
}

// The popups' own captions and texts: Korean as the game gives it, English for unknown modes,
// and the low-battery notice in English for Chinese traditional.
TEST(SensorLangStringTest, PopupCaptionsInEveryLanguage) {
    struct Case {
        const char* label;
        Text text;
        std::array<const char*, 5> own;
    };
    // Safety2_Button takes a button index before the language, so lambdas fix the index at 0 for
    // yes and 1 for no. They must stay captureless, because a lambda with a capture doesn't
    // convert to the plain function pointer Text.
    const std::vector<Case> cases = {
        {"scan title",
         &SensorLangString::Pop1_ScanTitle,
         {"Searched Sensors", "검색된 센서", "検索されたセンサー", "搜索到的传感器",
          "搜尋到的感測器"}},
        {"list title",
         &SensorLangString::Pop1_ListTitle,
         {"Registered Sensor", "등록된 센서", "登録されたセンサー", "已注册的传感器",
          "已註冊的感測器"}},
        {"scan", &SensorLangString::Pop1_ButScan, {"Search", "검 색", "検索", "搜索", "搜尋"}},
        {"close", &SensorLangString::Pop1_ButExit, {"Close", "닫 기", "閉じる", "关闭", "關閉"}},
        {"yes",
         [](int lang) { return SensorLangString::Safety2_Button(0, lang); },
         {"Sensors [ YES ]", "센서 [ YES ]", "センサー [ YES ]", "传感器 [ YES ]",
          "感測器 [ YES ]"}},
        {"no",
         [](int lang) { return SensorLangString::Safety2_Button(1, lang); },
         {"Sensors [ NO ]", "센서 [ NO ]", "センサー [ NO ]", "传感器 [ NO ]", "感測器 [ NO ]"}},
        {"low battery",
         &SensorLangString::MsgBox01_LowBattery,
         {"The battery of the sensor is low !\nPlease use after charging",
          "센서의 배터리가 부족합니다 !\n충전 후 사용하여 주십시오",
          "センサーのバッテリーが少なくなっています !\n充電してからご使用ください",
          "传感器电池电量低 !\n请充电后使用",
          "The battery of the sensor is low !\nPlease use after charging"}},
    };
    for (const Case& c : cases) {
        for (int lang = 0; lang < 5; ++lang) {
            EXPECT_EQ(c.text(lang), c.own[static_cast<std::size_t>(lang)]) << c.label << lang;
        }
        EXPECT_EQ(c.text(-1), c.own[0]) << c.label;
    }
}

// The sensor-play message: eight pieces in every language, the sensor names as they stand.
TEST(SensorLangStringTest, SensorPlayMessageHasEightPieces) {
    // The piece number comes first and the language second, so this is piece 4 in Korean. Its
    // closing line break belongs to the piece itself.
    EXPECT_EQ(SensorLangString::Safety2_Message(4, 1),
              "MARVEK(마르벡), ORBELA(오르벨라) 입니다.\n");
    EXPECT_EQ(SensorLangString::Safety2_Message(7, 0), "Touch the ball and push it up.");
    for (int lang = 0; lang < 5; ++lang) {
        for (int piece = 0; piece < 8; ++piece) {
            EXPECT_FALSE(SensorLangString::Safety2_Message(piece, lang).empty()) << lang << piece;
        }
        EXPECT_NE(SensorLangString::Safety2_Message(4, lang).find("MARVEK"), std::string::npos);
        EXPECT_NE(SensorLangString::Safety2_Message(4, lang).find("ORBELA"), std::string::npos);
        // Valid pieces run from 0 to 7. One step past either end gives an empty string, not the
        // single space that Pop1_Message returns for an unknown code.
        EXPECT_EQ(SensorLangString::Safety2_Message(8, lang), "");
        EXPECT_EQ(SensorLangString::Safety2_Message(-1, lang), "");
    }
}

}  // namespace
