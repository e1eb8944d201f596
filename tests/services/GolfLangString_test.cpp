/*
 * Pins, character for character, the captions and speech phrases GolfLangString returns per
 * language mode: 0 English, 1 Korean, 2 Japanese, 3 simplified Chinese, 4 traditional Chinese.
 * Captions sit in tables of TextRow, which ExpectTexts walks over the five modes and then over
 * kOutsideModes, where the English column has to come back. ExpectPhrases sends a spoken phrase
 * through the same check as a table of one row, its extra arguments fixed in a lambda. The last
 * test compares single-language builders with the phrase operations, so the wording itself is
 * pinned by the phrase tests before it.
 */
#include "services/GolfLangString.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <span>
#include <string>

namespace {

using _GolfLib::GolfLangString;

// Language modes outside 0..4; every one of them must read English.
constexpr std::array<int, 5> kOutsideModes{-1, 5, 100, INT_MIN, INT_MAX};

// One text function and its text per language mode 0..4.
struct TextRow {
    // Printed on a failure; a row built from a lambda has no other name to be found by.
    const char* name;
    // A plain function pointer, so a function with further arguments has to be wrapped in a lambda
    // without captures that fixes them as constants.
    std::string (*text)(int langMode);
    // Indexed by language mode, with entry 0 doubling as the fallback text. Give all five: a
    // shorter list still compiles but leaves null pointers, and comparing a std::string with a
    // null pointer is undefined.
    std::array<const char*, 5> byMode;
};

// Makes ten checks per row, five modes inside the range and five outside. EXPECT rather than
// ASSERT lets the walk go on after a wrong text, so one run reports every mismatch in the table.
void ExpectTexts(std::span<const TextRow> rows) {
    for (const TextRow& row : rows) {
        for (int mode = 0; mode < 5; ++mode) {
            // A std::string compared with a const char* compares contents, so spaces and letter
            // case count.
            EXPECT_EQ(row.text(mode), row.byMode[static_cast<std::size_t>(mode)])
                << row.name << " mode " << mode;
        }
        for (int mode : kOutsideModes) {
            EXPECT_EQ(row.text(mode), row.byMode[0]) << row.name << " mode " << mode;
        }
    }
}

// Unit and UnitMin choose metres or yards by a flag, so each takes two rows. Functions that look
// alike are not interchangeable: in mode 4 Unit gives "Meter" where DistUnit_Meter gives "公尺",
// though they agree in modes 0 to 3.
TEST(GolfLangStringTest, UnitsAndMarks) {
    static const TextRow kRows[] = {
        {"Hole", GolfLangString::Hole, {"Hole", "Hole", "ホール", "洞", "Hole"}},
        {"Par", GolfLangString::Par, {"Par", "Par", "パー", "Par", "Par"}},
        {"Unit metre",
         [](int m) { return GolfLangString::Unit(m, true); },
         {"Meter", "미터", "メートル", "米", "Meter"}},
        {"Unit yard",
         [](int m) { return GolfLangString::Unit(m, false); },
         {"Yard", "야드", "ヤード", "码", "Yard"}},
        {"UnitMin metre",
         [](int m) { return GolfLangString::UnitMin(m, true); },
         {"m", "m", "m", "米", "m"}},
        {"UnitMin yard",
         [](int m) { return GolfLangString::UnitMin(m, false); },
         {"yd", "yd", "yd", "码", "yd"}},
        {"DistUnit_Meter",
         GolfLangString::DistUnit_Meter,
         {"Meter", "미터", "メートル", "米", "公尺"}},
        {"DistUnit_Yard", GolfLangString::DistUnit_Yard, {"Yard", "야드", "ヤード", "码", "碼"}},
        {"DistUnit_Feet",
         GolfLangString::DistUnit_Feet,
         {"Feet", "피트", "フィート", "英尺", "英尺"}},
        {"DistUnit_Meter2", GolfLangString::DistUnit_Meter2, {"m", "m", "m", "米", "m"}},
        {"DistUnit_Yard2", GolfLangString::DistUnit_Yard2, {"yd", "yd", "yd", "码", "yd"}},
        {"DistUnit_Feet2", GolfLangString::DistUnit_Feet2, {"ft", "ft", "ft", "英尺", "ft"}},
        {"TimeUnit_Second", GolfLangString::TimeUnit_Second, {"sec", "sec", "秒", "秒", "秒"}},
        {"AngleUnit_Right", GolfLangString::AngleUnit_Right, {"R", "R", "右", "右", "R"}},
        {"AngleUnit_Left", GolfLangString::AngleUnit_Left, {"L", "L", "左", "左", "L"}},
        {"SpeedUnit_KilometresPerHour",
         GolfLangString::SpeedUnit_KilometresPerHour,
         {"km/h", "km/h", "km/h", "km/h", "公里/小時"}},
        {"SpeedUnit_MilesPerHour",
         GolfLangString::SpeedUnit_MilesPerHour,
         {"mph", "mph", "mph", "mph", "mph"}},
        {"SpeedUnit_MetersPerSecond",
         GolfLangString::SpeedUnit_MetersPerSecond,
         {"m/s", "m/s", "m/s", "m/s", "m/s"}},
        {"SpeedUnit_FeetPerSecond",
         GolfLangString::SpeedUnit_FeetPerSecond,
         {"ft/s", "ft/s", "ft/s", "ft/s", "ft/s"}},
    };
    ExpectTexts(kRows);
}

// Some captions keep the English word in single languages, such as Level, ClubWedge and GolfCourse
// in mode 4 or Drop in mode 1. Player and PlayerName differ in Korean alone, where PlayerName
// stays "Player".
TEST(GolfLangStringTest, CaptionsAndLabels) {
    static const TextRow kRows[] = {
        {"Name", GolfLangString::Name, {"Name", "이름", "名前", "姓名", "姓名"}},
        {"Bats", GolfLangString::Bats, {"Bats", "타석", "左右選択", "打位", "打位"}},
        {"Level", GolfLangString::Level, {"Level", "레벨", "レベル", "等级", "Level"}},
        {"Player", GolfLangString::Player, {"Player", "플레이어", "プレイヤー", "玩家", "玩家"}},
        {"PlayerName",
         GolfLangString::PlayerName,
         {"Player", "Player", "プレイヤー", "玩家", "玩家"}},
        {"PlayerNameCap",
         GolfLangString::PlayerNameCap,
         {"Player Name", "플레이어 이름", "プレイヤー名", "玩家名称", "玩家名稱"}},
        {"TeePosition",
         GolfLangString::TeePosition,
         {"Tee Position", "티 위치", "ティー位置", "球Tee位置", "發球台位置"}},
        {"TeeSetup",
         GolfLangString::TeeSetup,
         {"Tee Setup", "티 설정", "ティー設定", "球Tee设置", "發球台設定"}},
        {"Shot", GolfLangString::Shot, {"Shot", "샷", "ショット", "击球", "擊球"}},
        {"Distance", GolfLangString::Distance, {"Distance", "거리", "距離", "距离", "距離"}},
        {"Height", GolfLangString::Height, {"Height", "높이", "高さ", "高度", "高度"}},
        {"Score", GolfLangString::Score, {"Score", "스코어", "スコア", "得分", "得分"}},
        {"ClubDriver",
         GolfLangString::ClubDriver,
         {"DRIVER", "드라이버", "ドライバー", "一号木", "一號木"}},
        {"ClubWood", GolfLangString::ClubWood, {"WOOD", "우드", "ウッド", "球道木", "球道木"}},
        {"ClubIron", GolfLangString::ClubIron, {"IRON", "아이언", "アイアン", "铁杆", "鐵桿"}},
        {"ClubWedge", GolfLangString::ClubWedge, {"WEDGE", "웨지", "ウェッジ", "挖起杆", "WEDGE"}},
        {"ClubPutter", GolfLangString::ClubPutter, {"PUTTER", "퍼터", "パター", "推杆", "推桿"}},
        {"Drop", GolfLangString::Drop, {"DROP", "DROP", "ドロップ", "抛球", "拋球"}},
        {"SpeedSlow", GolfLangString::SpeedSlow, {"Slow", "느림", "遅い", "慢", "慢"}},
        {"SpeedNormal", GolfLangString::SpeedNormal, {"Normal", "보통", "普通", "普通", "普通"}},
        {"SpeedFast", GolfLangString::SpeedFast, {"Fast", "빠름", "速い", "快", "快"}},
        {"CarryDist",
         GolfLangString::CarryDist,
         {"Carry", "캐리", "キャリー", "飞行距离", "飛行距離"}},
        {"BallLeftRightAngle",
         GolfLangString::BallLeftRightAngle,
         {"L/R Angle", "좌우 각도", "左右角度", "左右角度", "左右角度"}},
        {"BallStartAngle",
         GolfLangString::BallStartAngle,
         {"Hitting Angle", "발사각", "打ち出し角", "发射角", "發射角"}},
        {"BallSpeed",
         GolfLangString::BallSpeed,
         {"Ball Speed", "볼 스피드", "ボールスピード", "球速", "球速"}},
        {"ClubSpeed",
         GolfLangString::ClubSpeed,
         {"Club Speed", "클럽 스피드", "ヘッドスピード", "杆头速度", "桿頭速度"}},
        {"BackSpin",
         GolfLangString::BackSpin,
         {"Back Spin", "백스핀", "バックスピン", "后旋", "後旋"}},
        {"SideSpin",
         GolfLangString::SideSpin,
         {"Side Spin", "사이드 스핀", "サイドスピン", "侧旋", "側旋"}},
        {"Setting", GolfLangString::Setting, {"Setting", "설정", "設定", "设定", "設定"}},
        {"List", GolfLangString::List, {"List", "목록", "リスト", "目录", "清單"}},
        {"Option", GolfLangString::Option, {"Option", "옵션", "オプション", "选项", "選項"}},
        {"GolfCourse",
         GolfLangString::GolfCourse,
         {"Golf Course", "골프 코스", "ゴルフコース", "高尔夫球场", "Golf Course"}},
        {"DefaultAll",
         GolfLangString::DefaultAll,
         {"Factory Default", "전체 초기화", "全てデフォルトに", "全部初期化", "全部回復預設值"}},
    };
    ExpectTexts(kRows);
}

// The flag picks the first caption of a pair when true: ON, YES or OK. The Chinese OFF texts end
// in a space, which the exact comparison requires. But_Exit and But_Out share "EXIT" in English
// but part ways in Korean, Japanese and traditional Chinese, so a check in English alone could not
// tell them apart.
TEST(GolfLangStringTest, ButtonsMessagesAndModeTitles) {
    static const TextRow kRows[] = {
        {"But_OnOff on",
         [](int m) { return GolfLangString::But_OnOff(m, true); },
         {"ON", "ON", "オン", "开", "開"}},
        {"But_OnOff off",
         [](int m) { return GolfLangString::But_OnOff(m, false); },
         {"OFF", "OFF", "オフ", "关 ", "關 "}},
        {"But_YesNo yes",
         [](int m) { return GolfLangString::But_YesNo(m, true); },
         {"YES", "예", "はい", "是", "是"}},
        {"But_YesNo no",
         [](int m) { return GolfLangString::But_YesNo(m, false); },
         {"NO", "아니오", "いいえ", "不是", "不是"}},
        {"But_OkCancel ok",
         [](int m) { return GolfLangString::But_OkCancel(m, true); },
         {"OK", "확인", "確認", "确认", "確認"}},
        {"But_OkCancel cancel",
         [](int m) { return GolfLangString::But_OkCancel(m, false); },
         {"CANCEL", "취소", "取消", "取消", "取消"}},
        {"But_Exit", GolfLangString::But_Exit, {"EXIT", "종료", "終了", "退出", "退出"}},
        {"But_Out", GolfLangString::But_Out, {"EXIT", "나가기", "ゲーム終了", "退出", "離開"}},
        {"But_Close", GolfLangString::But_Close, {"CLOSE", "닫기", "CLOSE", "CLOSE", "CLOSE"}},
        {"But_Finish", GolfLangString::But_Finish, {"FINISH", "끝내기", "終了", "结束", "結束"}},
        {"But_Start",
         GolfLangString::But_Start,
         {"START", "시작", "ゲームスタート", "开始", "開始"}},
        {"But_ReStart",
         GolfLangString::But_ReStart,
         {"Restart", "다시 시작", "リスタート", "重新开始", "重新開始"}},
        {"But_Prev", GolfLangString::But_Prev, {"Prev", "이전", "戻る", "上一步", "Prev"}},
        {"But_Next", GolfLangString::But_Next, {"Next", "다음", "次へ", "下一步", "Next"}},
        {"MsgBox_PlayGameExit",
         GolfLangString::MsgBox_PlayGameExit,
         {"Do you want to finish a Game?", "게임을 종료하시겠습니까?", "ゲームを終了しますか？",
          "比赛结束吗?", "您要結束比賽嗎？"}},
        {"MsgBox_ProgramExit",
         GolfLangString::MsgBox_ProgramExit,
         {"Do you want to finish a program?", "프로그램을 종료하시겠습니까?",
          "プログラムを終了しますか？", "要退出程序吗？", "您要結束程式嗎？"}},
        {"GameMode_PuttingPractice",
         GolfLangString::GameMode_PuttingPractice,
         {"PUTTING PRACTICE", "퍼팅 연습", "パッティング練習", "推杆练习", "PUTTING PRACTICE"}},
        {"GameMode_DrivingRange",
         GolfLangString::GameMode_DrivingRange,
         {"DRIVING RANGE", "장타 연습", "打球練習", "练习场", "DRIVING RANGE"}},
        {"GameMode_MiniPutShort",
         GolfLangString::GameMode_MiniPutShort,
         {"SHORT PUTTING GAME", "숏 퍼팅 게임", "パティングゲーム(ショット)", "短推杆游戏",
          "SHORT PUTTING GAME"}},
        {"GameMode_MiniPutLong",
         GolfLangString::GameMode_MiniPutLong,
         {"LONG PUTTING GAME", "롱 퍼팅 게임", "パティングゲーム(ロング)", "长推杆游戏",
          "LONG PUTTING GAME"}},
    };
    ExpectTexts(kRows);
}

// Surface names by code, English / Japanese / Chinese simplified / Chinese traditional; Korean
// and modes outside 0..4 read the English column.
TEST(GolfLangStringTest, AreaNamesEveryCodeAndLanguage) {
    // A closed range of surface codes that share their names; first equals last for a single code.
    // Codes 4 and 5, for example, are both bunkers, and 20 to 26 are all out of bounds.
    struct AreaRow {
        int first;
        int last;
        // Four columns rather than five, because Korean has no names of its own here; the order
        // must match the structured binding in the loop below.
        std::array<const char*, 4> names;
    };
    // The ranges join without a gap from -1 to 27, so the unnamed codes 0, 8, 11 to 19 and 27 are
    // checked beside their named neighbours. No name means a single space, not an empty string.
    static const AreaRow kRows[] = {
        {-1, 0, {" ", " ", " ", " "}},
        {1, 1, {"GREEN", "グリーン", "果岭", "果嶺"}},
        {2, 2, {"FAIRWAY", "フェアウェイ", "球道", "球道"}},
        {3, 3, {"ROUGH", "ラフ", "长草区", "長草區"}},
        {4, 5, {"BUNKER", "バンカー", "沙坑", "沙坑"}},
        {6, 6, {"ROAD", "カート道", "人道", "道路"}},
        {7, 7, {"WATER", "ウォーター", "水障碍", "水障礙區"}},
        {8, 8, {" ", " ", " ", " "}},
        {9, 9, {"HAZARD", "ハザード", "障碍", "水障礙區"}},
        {10, 10, {"APRON", "APRON", "短草区", "APRON"}},
        {11, 19, {" ", " ", " ", " "}},
        {20, 26, {"O.B", "O.B", "出界", "O.B"}},
        {27, 27, {" ", " ", " ", " "}},
    };
    for (const AreaRow& row : kRows) {
        for (int code = row.first; code <= row.last; ++code) {
            const auto& [en, ja, hans, hant] = row.names;
            // The four functions of one language are called directly first, so a failure shows
            // whether a name is wrong or Area picked the wrong language.
            EXPECT_EQ(GolfLangString::AreaEnglish(code), en) << code;
            EXPECT_EQ(GolfLangString::AreaJapan(code), ja) << code;
            EXPECT_EQ(GolfLangString::AreaChina(code), hans) << code;
            EXPECT_EQ(GolfLangString::AreaTaiwan(code), hant) << code;
            // Spreads the four names over the five modes by repeating English in the Korean place.
            // Code 6 thus expects ROAD, ROAD, カート道, 人道, 道路 for modes 0 to 4.
            const std::array<const char*, 5> byMode{en, en, ja, hans, hant};
            for (int mode = 0; mode < 5; ++mode) {
                EXPECT_EQ(GolfLangString::Area(mode, code), byMode[static_cast<std::size_t>(mode)])
                    << code << " mode " << mode;
            }
            for (int mode : kOutsideModes) {
                EXPECT_EQ(GolfLangString::Area(mode, code), en) << code << " mode " << mode;
            }
        }
    }
    // Codes far outside the table, the gateball surfaces (200 on) among them, have no name.
    for (int code : {INT_MIN, 200, 201, INT_MAX}) {
        // Takes in one mode beyond each end of 0..4, so an unknown code together with an unknown
        // language also gives the single space.
        for (int mode = -1; mode <= 5; ++mode) {
            EXPECT_EQ(GolfLangString::Area(mode, code), " ") << code << " mode " << mode;
        }
    }
}

TEST(GolfLangStringTest, BallCircleNumberBySlot) {
    // Slots count from 0 while the circled numbers count from 1: slot 0 reads ① and slot 9 reads
    // ⑩.
    static constexpr std::array<const char*, 10> kCircled{"①", "②", "③", "④", "⑤",
                                                          "⑥", "⑦", "⑧", "⑨", "⑩"};
    for (int slot = 0; slot < 10; ++slot) {
        EXPECT_EQ(GolfLangString::BallCircleNumber(slot), kCircled[static_cast<std::size_t>(slot)]);
    }
    // 10 is the first slot past the last circled number; like -1 and the int limits it gives a
    // single space, with no wrapping round.
    for (int slot : {-1, 10, 100, INT_MIN, INT_MAX}) {
        EXPECT_EQ(GolfLangString::BallCircleNumber(slot), " ") << slot;
    }
}

// A phrase per language mode 0..4; modes outside read the English phrase.
void ExpectPhrases(const char* name, std::string (*phrase)(int langMode),
                   const std::array<const char*, 5>& byMode) {
    // The span merely refers to this temporary array, which is sound because the array lives until
    // the full expression ends, after ExpectTexts has returned.
    ExpectTexts(std::array<TextRow, 1>{TextRow{name, phrase, byMode}});
}

// The last argument picks the spoken unit: 0 metres, 1 yards, 2 feet. It does not convert the
// distance, which is rounded and spoken as passed. The English phrases have two spaces after Yard
// and Feet but one after Meter, and the exact comparison holds them to that.
TEST(GolfLangStringTest, TargetDistancePhrase) {
    // 12.6 is spoken whole (13); Chinese traditional speaks English.
    ExpectPhrases(
        "yards", [](int m) { return GolfLangString::TTS_TargetDistance(m, 12.6f, 1); },
        {"Target Distance , 13 , Yard  , ", "목표 거리 , 13 , 야드 , ", "目標距離 , 13 , ヤード , ",
         "距离目标 , 13 , 码 , ", "Target Distance , 13 , Yard  , "});
    ExpectPhrases(
        "metres", [](int m) { return GolfLangString::TTS_TargetDistance(m, 7.0f, 0); },
        {"Target Distance , 7 , Meter , ", "목표 거리 , 7 , 미터 , ", "目標距離 , 7 , メートル , ",
         "距离目标 , 7 , 米 , ", "Target Distance , 7 , Meter , "});
    ExpectPhrases("feet", [](int m) { return GolfLangString::TTS_TargetDistance(m, 30.0f, 2); },
                  {"Target Distance , 30 , Feet  , ", "목표 거리 , 30 , 피트 , ",
                   "目標距離 , 30 , フィート , ", "距离目标 , 30 , 英尺 , ",
                   "Target Distance , 30 , Feet  , "});

    // Units outside 0..2 speak metres; halves round away from zero, and nothing rounding to 0
    // is spoken with a minus sign.
    struct Case {
        float distance;
        int unit;
        const char* phrase;
    };
    // The value 2.5 is exact in binary, so it is a true half: away from zero gives 3 and -3, where
    // rounding halves to even would give 2 and -2. Rounding -0.4 can yield a negative zero, which
    // must still be spoken as 0 and not -0.
    static const Case kCases[] = {
        {12.6f, 5, "Target Distance , 13 , Meter , "},
        {12.6f, 3, "Target Distance , 13 , Meter , "},
        {12.6f, -1, "Target Distance , 13 , Meter , "},
        {2.5f, 1, "Target Distance , 3 , Yard  , "},
        {-2.5f, 1, "Target Distance , -3 , Yard  , "},
        {-0.4f, 0, "Target Distance , 0 , Meter , "},
    };
    // English is enough here, since the unit and rounding rules are the subject and the wording
    // per language is checked above.
    for (const Case& c : kCases) {
        EXPECT_EQ(GolfLangString::TTS_TargetDistance(0, c.distance, c.unit), c.phrase)
            << c.distance << " unit " << c.unit;
    }
}

TEST(GolfLangStringTest, DistancePhrasesSpeakTwoDecimalsWithoutUnit) {
    ExpectPhrases("moved", [](int m) { return GolfLangString::TTS_MoveDistance(m, 3.456f, 1); },
                  {"Distance , 3.46 , ", "거리 , 3.46 , ", "距離 , 3.46 , ", "距离 , 3.46 , ",
                   "距離 , 3.46 , "});
    // 0.125 is exact in binary and lies midway between 0.12 and 0.13. Expecting 0.13 rules out
    // formatting that rounds halves to even, which would give 0.12.
    ExpectPhrases("goal pole", [](int m) { return GolfLangString::TTS_GoalPoleDist(m, 0.125f, 2); },
                  {"Goal Pole , 0.13 , ", "골폴 , 0.13 , ", "ゴールポール , 0.13 , ",
                   "目标极地 , 0.13 , ", "目標極地 , 0.13 , "});
    // The unit is accepted but leaves no trace in either phrase, whether it is in 0..2 or, like 7,
    // outside. 10.0 shows that both decimals are spoken even when they are zeros.
    for (int unit : {0, 1, 2, 7}) {
        EXPECT_EQ(GolfLangString::TTS_MoveDistance(0, 10.0f, unit), "Distance , 10.00 , ");
        EXPECT_EQ(GolfLangString::TTS_GoalPoleDist(0, 10.0f, unit), "Goal Pole , 10.00 , ");
    }
}

// The flag decides first: false speaks "straight" and drops the number. Otherwise the float just
// picks the side, and the number spoken is the text argument.
TEST(GolfLangStringTest, AngleSidePhrase) {
    ExpectPhrases("right",
                  [](int m) { return GolfLangString::TTS_AngleSide(m, true, 2.5f, "2.5"); },
                  {"ANGLE , Right , 2.5 , ", "각도 , 우측 , 2.5 , ", "フェース角度 , 右 , 2.5 , ",
                   "角度 , 右 , 2.5 , ", "角度 , 右 , 2.5 , "});
    // The angle is -1.2 but the text is "1.2", so the phrase carries the side as a word and no
    // minus sign; the caller passes the text without one.
    ExpectPhrases("left",
                  [](int m) { return GolfLangString::TTS_AngleSide(m, true, -1.2f, "1.2"); },
                  {"ANGLE , Left , 1.2 , ", "각도 , 좌측 , 1.2 , ", "フェース角度 , 左 , 1.2 , ",
                   "角度 , 左 , 1.2 , ", "角度 , 左 , 1.2 , "});
    // The same 2.5 as in the "right" case, so the changed phrase comes from the flag alone.
    ExpectPhrases("straight",
                  [](int m) { return GolfLangString::TTS_AngleSide(m, false, 2.5f, "2.5"); },
                  {"ANGLE , Straight , ", "각도 , 스트레이트 , ", "フェース角度 , まっすぐ , ",
                   "角度 , 直行 , ", "角度 , 直行 , "});
    // Exactly 0 is spoken as left; the smallest positive angle as right.
    EXPECT_EQ(GolfLangString::TTS_AngleSide(0, true, 0.0f, "0.0"), "ANGLE , Left , 0.0 , ");
    // Negative zero compares equal to zero, so it falls on the left side as well.
    EXPECT_EQ(GolfLangString::TTS_AngleSide(0, true, -0.0f, "0.0"), "ANGLE , Left , 0.0 , ");
    // The text reads 0.0 yet the side is right, which shows that the side comes from the float and
    // not from the text.
    EXPECT_EQ(GolfLangString::TTS_AngleSide(0, true, 1e-30f, "0.0"), "ANGLE , Right , 0.0 , ");
    EXPECT_EQ(GolfLangString::TTS_AngleSide(0, false, 0.0f, "0.0"), "ANGLE , Straight , ");
}

// Speeds and tempo arrive as finished text, so no rounding takes place here. The units passed, 0
// and 3, do not show in the speed phrases. In mode 4 both speeds are spoken in English, while
// tempo uses the same Chinese words as mode 3.
TEST(GolfLangStringTest, SpeedAndTempoPhrases) {
    ExpectPhrases("ball speed", [](int m) { return GolfLangString::TTS_BallSpeed(m, "45.2", 0); },
                  {"Ball speed , 45.2 , ", "볼 스피드 , 45.2 , ", "ボールスピード , 45.2 , ",
                   "球速度 , 45.2 , ", "Ball speed , 45.2 , "});
    ExpectPhrases("club speed", [](int m) { return GolfLangString::TTS_ClubSpeed(m, "30.0", 3); },
                  {"Club speed , 30.0 , ", "클럽 스피드 , 30.0 , ", "ヘッドスピード , 30.0 , ",
                   "杆头速度 , 30.0 , ", "Club speed , 30.0 , "});
    ExpectPhrases(
        "tempo", [](int m) { return GolfLangString::TTS_SwingTempo(m, "3.1"); },
        {"Tempo , 3.1 , ", "템포 , 3.1 , ", "テンポ , 3.1 , ", "速度 , 3.1 , ", "速度 , 3.1 , "});
    // The text is spoken as given, even empty.
    EXPECT_EQ(GolfLangString::TTS_BallSpeed(0, "", 0), "Ball speed ,  , ");
}

// The builders of one language speak what the phrase operation speaks in that language.
TEST(GolfLangStringTest, LanguageBuildersMatchPhrases) {
    using Build = std::string (*)(std::string_view);
    using Phrase = std::string (*)(int, std::string_view);
    // Pairs a builder, which knows one language and takes the number as text, with the phrase
    // operation and the mode in which the two must agree.
    struct BuilderRow {
        const char* name;
        Build build;
        int langMode;
        Phrase phrase;
    };
    // Ignores the text, because TTS_MoveDistance formats its own number: 1.5 becomes "1.50". That
    // has to stay equal to the text handed to the builders in the loop below, so change the two
    // together.
    const Phrase move = [](int m, std::string_view) {
        return GolfLangString::TTS_MoveDistance(m, 1.5f, 0);
    };
    // Tied to "1.50" in the same way as the distance above.
    const Phrase pole = [](int m, std::string_view) {
        return GolfLangString::TTS_GoalPoleDist(m, 1.5f, 0);
    };
    // Here the text is passed on, so builder and phrase receive the identical string.
    const Phrase ball = [](int m, std::string_view t) {
        return GolfLangString::TTS_BallSpeed(m, t, 0);
    };
    const Phrase club = [](int m, std::string_view t) {
        return GolfLangString::TTS_ClubSpeed(m, t, 0);
    };
    // Already takes a mode and a text, so it needs no adapter.
    const Phrase tempo = GolfLangString::TTS_SwingTempo;
    // The speeds have rows for modes 0 to 3; in mode 4 their phrases are the English ones, pinned
    // in the speed test above.
    const BuilderRow kRows[] = {
        {"MoveDistance_English", GolfLangString::TTS_MoveDistance_English, 0, move},
        {"MoveDistance_Korea", GolfLangString::TTS_MoveDistance_Korea, 1, move},
        {"MoveDistance_Japan", GolfLangString::TTS_MoveDistance_Japan, 2, move},
        {"MoveDistance_China", GolfLangString::TTS_MoveDistance_China, 3, move},
        {"MoveDistance_Taiwan", GolfLangString::TTS_MoveDistance_Taiwan, 4, move},
        {"GoalPoleDist_English", GolfLangString::TTS_GoalPoleDist_English, 0, pole},
        {"GoalPoleDist_Korea", GolfLangString::TTS_GoalPoleDist_Korea, 1, pole},
        {"GoalPoleDist_Japan", GolfLangString::TTS_GoalPoleDist_Japan, 2, pole},
        {"GoalPoleDist_China", GolfLangString::TTS_GoalPoleDist_China, 3, pole},
        {"GoalPoleDist_Taiwan", GolfLangString::TTS_GoalPoleDist_Taiwan, 4, pole},
        {"BallSpeed_English", GolfLangString::TTS_BallSpeed_English, 0, ball},
        {"BallSpeed_Korea", GolfLangString::TTS_BallSpeed_Korea, 1, ball},
        {"BallSpeed_Japan", GolfLangString::TTS_BallSpeed_Japan, 2, ball},
        {"BallSpeed_China", GolfLangString::TTS_BallSpeed_China, 3, ball},
        {"ClubSpeed_English", GolfLangString::TTS_ClubSpeed_English, 0, club},
        {"ClubSpeed_Korea", GolfLangString::TTS_ClubSpeed_Korea, 1, club},
        {"ClubSpeed_Japan", GolfLangString::TTS_ClubSpeed_Japan, 2, club},
        {"ClubSpeed_China", GolfLangString::TTS_ClubSpeed_China, 3, club},
        {"SwingTempo_English", GolfLangString::TTS_SwingTempo_English, 0, tempo},
        {"SwingTempo_Korea", GolfLangString::TTS_SwingTempo_Korea, 1, tempo},
        {"SwingTempo_Japan", GolfLangString::TTS_SwingTempo_Japan, 2, tempo},
        {"SwingTempo_China", GolfLangString::TTS_SwingTempo_China, 3, tempo},
        {"SwingTempo_Taiwan", GolfLangString::TTS_SwingTempo_Taiwan, 4, tempo},
    };
    for (const BuilderRow& row : kRows) {
        EXPECT_EQ(row.build("1.50"), row.phrase(row.langMode, "1.50")) << row.name;
    }

    using TargetBuild = std::string (*)(std::string_view, int);
    // Mode 4 is paired with the English builder, because the traditional Chinese target distance
    // is spoken in English.
    const std::pair<TargetBuild, int> kTargets[] = {
        {GolfLangString::TTS_TargetDistance_English, 0},
        {GolfLangString::TTS_TargetDistance_Korea, 1},
        {GolfLangString::TTS_TargetDistance_Japan, 2},
        {GolfLangString::TTS_TargetDistance_China, 3},
        {GolfLangString::TTS_TargetDistance_English, 4},
    };
    for (const auto& [build, mode] : kTargets) {
        for (int unit : {0, 1, 2, 9}) {
            // These builders expect the number already rounded and with its separator, "13 , ",
            // unlike the bare "1.50" above; 12.6 rounds to the same 13 on the phrase side. Unit 9
            // checks that a builder called directly also falls back to metres.
            EXPECT_EQ(build("13 , ", unit), GolfLangString::TTS_TargetDistance(mode, 12.6f, unit))
                << "mode " << mode << " unit " << unit;
        }
    }

    using AngleBuild = std::string (*)(bool, float, std::string_view);
    const std::pair<AngleBuild, int> kAngles[] = {
        {GolfLangString::TTS_AngleSide_English, 0}, {GolfLangString::TTS_AngleSide_Korea, 1},
        {GolfLangString::TTS_AngleSide_Japan, 2},   {GolfLangString::TTS_AngleSide_China, 3},
        {GolfLangString::TTS_AngleSide_Taiwan, 4},
    };
    // Thirty combinations: five languages, flag on and off, and an angle on each side of zero plus
    // zero itself. The text stays "3.0" throughout, even for -3, since the sign of the angle
    // matters just for the side.
    for (const auto& [build, mode] : kAngles) {
        for (const bool used : {true, false}) {
            for (const float angle : {-3.0f, 0.0f, 3.0f}) {
                EXPECT_EQ(build(used, angle, "3.0"),
                          GolfLangString::TTS_AngleSide(mode, used, angle, "3.0"))
                    << "mode " << mode << " used " << used << " angle " << angle;
            }
        }
    }
}

}  // namespace
