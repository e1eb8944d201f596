/*
 * Supplies the sensor texts as constants, with no state between calls. Each function keeps its
 * English wording beside a small table of the other languages and leaves the choice to
 * GolfLangString::Select, which takes mode 1 as the table's first entry. The order inside a table
 * is therefore fixed: Korean, Japanese, Chinese simplified, then Chinese traditional where there
 * is a fourth entry. Two functions first pick a text by a number, a message code or a piece index,
 * and answer numbers they do not know themselves, without Select.
 */
#include "sensor/SensorLangString.h"

#include <array>
#include <string_view>

#include "services/GolfLangString.h"

using _GolfLib::GolfLangString;

std::string SensorLangString::MsgBox1_Register(int langMode) {
    // Three entries leave out Chinese traditional: mode 4 becomes index 4 - 1 = 3, which is past
    // the end, so Select returns the English text. Adding a fourth entry is enough to give that
    // language its own wording.
    static constexpr GolfLangString::Own<3> kOwn{
        "센서 등록하여 주십시오!", "センサーを登録してください！", "请注册您的传感器！"};
    return GolfLangString::Select(langMode, "Please register your sensor !", kOwn);
}

std::string SensorLangString::MsgBox1_Connecting(int langMode) {
    static constexpr GolfLangString::Own<3> kOwn{"연결 중입니다.", "接続中です。", "正在连接。"};
    return GolfLangString::Select(langMode, "Connecting... ", kOwn);
}

std::string SensorLangString::MsgBox1_Connect(int langMode) {
    static constexpr GolfLangString::Own<3> kOwn{"연 결", "コネクト", "接続"};
    return GolfLangString::Select(langMode, "Connect", kOwn);
}

std::string SensorLangString::MsgBox1_Reset(int langMode) {
    static constexpr GolfLangString::Own<3> kOwn{"초기화 중입니다.", "初期化中です。",
                                                 "正在初始化。"};
    return GolfLangString::Select(langMode, "Sensor initialisation.", kOwn);
}

std::string SensorLangString::MsgBox2_LowBattery(int langMode) {
    static constexpr GolfLangString::Own<3> kOwn{
        "센서 배터리가 부족합니다.\n센서를 충전하여 주십시오.",
        "センサーのバッテリー残量が少なくなっています。", "传感器电池电量不足。"};
    return GolfLangString::Select(langMode, "The sensor battery is low.", kOwn);
}

std::string SensorLangString::Pop1_ScanTitle(int langMode) {
    // With four entries mode 4 finds index 3, its own text. Mode 0 becomes index -1 and reads
    // English, as does any mode above 4.
    static constexpr GolfLangString::Own<4> kOwn{"검색된 센서", "検索されたセンサー",
                                                 "搜索到的传感器", "搜尋到的感測器"};
    return GolfLangString::Select(langMode, "Searched Sensors", kOwn);
}

std::string SensorLangString::Pop1_ListTitle(int langMode) {
    static constexpr GolfLangString::Own<4> kOwn{"등록된 센서", "登録されたセンサー",
                                                 "已注册的传感器", "已註冊的感測器"};
    return GolfLangString::Select(langMode, "Registered Sensor", kOwn);
}

std::string SensorLangString::Pop1_ButScan(int langMode) {
    static constexpr GolfLangString::Own<4> kOwn{"검 색", "検索", "搜索", "搜尋"};
    return GolfLangString::Select(langMode, "Search", kOwn);
}

std::string SensorLangString::Pop1_ButExit(int langMode) {
    static constexpr GolfLangString::Own<4> kOwn{"닫 기", "閉じる", "关闭", "關閉"};
    return GolfLangString::Select(langMode, "Close", kOwn);
}

// The code picks the text and the mode then picks the language. Codes that share a wording share
// one case, so a change to that wording reaches all of them. The braces around each case give it a
// kOwn of its own, which lets the tables differ in size under one name.
std::string SensorLangString::Pop1_Message(int code, int langMode) {
    switch (code) {
        case 200: {
            static constexpr GolfLangString::Own<4> kOwn{"센서를 검색 중입니다.",
                                                         "センサーを検索しています。",
                                                         "正在搜索传感器。", "正在搜尋感測器。"};
            return GolfLangString::Select(langMode, "Searching sensor.", kOwn);
        }
        case 301: {
            static constexpr GolfLangString::Own<4> kOwn{"센서 등록에 성공하였습니다.",
                                                         "センサーの登録に成功しました。",
                                                         "传感器注册成功。", "感測器註冊成功。"};
            return GolfLangString::Select(langMode, "Sensor registration succeeded.", kOwn);
        }
        // Three codes end in the same request to choose from the list; giving one of them a
        // different text means taking its label out of this group.
        case 302:
        case 402:
        case 502: {
            static constexpr GolfLangString::Own<4> kOwn{"목록에서 선택하여 주십시오.",
                                                         "リストから選択してください。",
                                                         "请从列表中选择。", "請從列表中選擇。"};
            return GolfLangString::Select(langMode, "Please make a selection from the list.", kOwn);
        }
        case 303: {
            static constexpr GolfLangString::Own<4> kOwn{
                "이미 등록되어 있습니다.", "すでに登録されています。", "已经注册。", "已經註冊。"};
            return GolfLangString::Select(langMode, "Already registered.", kOwn);
        }
        case 304: {
            // This table and the one for code 401 have three entries, unlike the others in this
            // switch, so under mode 4 these two messages appear in English among Chinese
            // traditional ones.
            static constexpr GolfLangString::Own<3> kOwn{
                "등록할 수 없습니다.\n최대 등록 개수입니다.", "登録できません。\n最大登録数です。",
                "无法注册。\n已达到最大注册数量。"};
            return GolfLangString::Select(langMode,
                                          "Unable to register.\nMaximum enrollment count.", kOwn);
        }
        case 401: {
            static constexpr GolfLangString::Own<3> kOwn{"삭제하였습니다.", "削除しました。",
                                                         "已删除。"};
            return GolfLangString::Select(langMode, "Deleted them.", kOwn);
        }
        case 500: {
            static constexpr GolfLangString::Own<4> kOwn{"연결 중입니다. ", "接続中です。",
                                                         "正在连接。", "正在連接。"};
            return GolfLangString::Select(langMode, "Connecting... ", kOwn);
        }
        case 501: {
            // The four entries are alike but still needed: without them modes 1 to 4 would fall
            // back to the English "Success !".
            static constexpr GolfLangString::Own<4> kOwn{"성공 !", "成功 !", "成功 !", "成功 !"};
            return GolfLangString::Select(langMode, "Success !", kOwn);
        }
        case 503:
        case 504: {
            static constexpr GolfLangString::Own<4> kOwn{"센서 호출에 실패하였습니다.",
                                                         "センサーの呼び出しに失敗しました。",
                                                         "调用传感器失败。", "呼叫感測器失敗。"};
            return GolfLangString::Select(langMode, "Failed to invoke sensor.", kOwn);
        }
        default:
            // An unknown code gives one space in every language, not an empty string, so a caller
            // cannot detect it by testing for empty.
            return " ";
    }
}

std::string SensorLangString::Safety2_Message(int piece, int langMode) {
    // The pieces are made to be joined in index order. Each one ends in its own line breaks, two
    // where a blank line follows, and the last has none, so the joined message does not end in an
    // empty line.
    static constexpr std::array<std::string_view, 8> kEnglish{
        "◈  Sensor connection method setting  ◈\n",
        "It is a game to connect the sensor.\n",
        "You can play without sensors.\n\n",
        "[ Available sensors ]\n",
        "MARVEK, ORBELA.\n",
        "Please enable Bluetooth when connecting sensor.\n\n",
        "[ Touch mode method without sensors ]\n",
        "Touch the ball and push it up."};
    // Row n must translate kEnglish[n], since one index reads both tables; a piece added, removed
    // or moved in one has to change in the other too. The doubled outer braces are for the outer
    // array and the plain array inside it, and each inner pair is one row of languages.
    static constexpr std::array<GolfLangString::Own<4>, 8> kOwn{{
        {"◈  센서 연결 방식 설정  ◈\n", "◈  センサー接続方式の設定  ◈\n",
         "◈  传感器连接方式设置  ◈\n", "◈  感測器連接方式設定  ◈\n"},
        {"센서를 연결하여 즐기는 게임입니다.\n", "センサーを接続して遊ぶゲームです。\n",
         "这是连接传感器进行的游戏。\n", "這是連接感測器進行的遊戲。\n"},
        {"센서 없이도 플레이할 수 있습니다.\n\n", "センサーなしでもプレイできます。\n\n",
         "没有传感器也可以游戏。\n\n", "沒有感測器也可以遊戲。\n\n"},
        {"[ 사용 가능한 센서 ]\n", "[ 使用可能なセンサー ]\n", "[ 可用的传感器 ]\n",
         "[ 可用的感測器 ]\n"},
        {"MARVEK(마르벡), ORBELA(오르벨라) 입니다.\n", "MARVEK, ORBELA.\n", "MARVEK, ORBELA.\n",
         "MARVEK, ORBELA.\n"},
        {"센서 연결 시 블루투스를 켜 주십시오.\n\n",
         "センサー接続時はBluetoothを有効にしてください。\n\n", "连接传感器时请开启蓝牙。\n\n",
         "連接感測器時請開啟藍牙。\n\n"},
        {"[ 센서 없는 터치 모드 방법 ]\n", "[ センサーなしのタッチモード ]\n",
         "[ 无传感器的触摸模式 ]\n", "[ 無感測器的觸控模式 ]\n"},
        {"볼을 터치하여 위로 밀어 주십시오.", "ボールをタッチして上に押してください。",
         "触摸球并向上推。", "觸控球並向上推。"},
    }};
    // The size is cast to int so that the comparison stays signed. Pieces -1 and 8 both return an
    // empty string here, which also keeps the conversion to an unsigned index below from wrapping.
    if (piece < 0 || piece >= static_cast<int>(kEnglish.size())) {
        return {};
    }
    const auto n = static_cast<std::size_t>(piece);
    // Piece 4 in mode 1 reads kOwn[4][0], the Korean line with the sensor names spelled out in
    // Korean as well; in mode 0 it reads kEnglish[4].
    return GolfLangString::Select(langMode, kEnglish[n], kOwn[n]);
}

std::string SensorLangString::Safety2_Button(int button, int langMode) {
    // Only 0 gives the YES caption; any other number, negative ones included, gives the NO
    // caption.
    if (button == 0) {
        static constexpr GolfLangString::Own<4> kOwn{"센서 [ YES ]", "センサー [ YES ]",
                                                     "传感器 [ YES ]", "感測器 [ YES ]"};
        return GolfLangString::Select(langMode, "Sensors [ YES ]", kOwn);
    }
    static constexpr GolfLangString::Own<4> kOwn{"센서 [ NO ]", "センサー [ NO ]", "传感器 [ NO ]",
                                                 "感測器 [ NO ]"};
    return GolfLangString::Select(langMode, "Sensors [ NO ]", kOwn);
}

std::string SensorLangString::MsgBox01_LowBattery(int langMode) {
    static constexpr GolfLangString::Own<3> kOwn{
        "센서의 배터리가 부족합니다 !\n충전 후 사용하여 주십시오",
        "センサーのバッテリーが少なくなっています !\n充電してからご使用ください",
        "传感器电池电量低 !\n请充电后使用"};
    return GolfLangString::Select(
        langMode, "The battery of the sensor is low !\nPlease use after charging", kOwn);
}
