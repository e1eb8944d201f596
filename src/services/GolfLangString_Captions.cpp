/*
 * Supplies the short captions for player setup, clubs, shot figures and option screens in the
 * language picked by langMode. Each method hands Select the English text and a constant table
 * whose position stands for the language. Most tables begin at Korean; two begin at Japanese and
 * say so with an extra argument, which leaves Korean on the English text. The methods share no
 * changing state and do not call one another.
 */
#include "services/GolfLangString.h"

#include <array>

namespace _GolfLib {

namespace {

using Table3 = std::array<std::string_view, 3>;  // Korean, Japanese, Chinese simplified
using Table4 = std::array<std::string_view, 4>;  // ... and Chinese traditional

// Modes run English, Korean, Japanese, simplified and traditional Chinese from 0, so Japanese is
// 2. A table passed with this value holds Japanese at entry 0 and traditional Chinese (mode 4) at
// entry 2. Leaving the argument out would shift every word to the wrong language.
constexpr int kFromJapan = 2;  // first language of the tables that start at Japanese

}  // namespace

std::string GolfLangString::Name(int langMode) {
    static constexpr Table4 kOwn{"이름", "名前", "姓名", "姓名"};
    return Select(langMode, "Name", kOwn);
}

std::string GolfLangString::Bats(int langMode) {
    // The Japanese wording speaks of choosing left or right, while the others name the hitting
    // position, so the entries are not literal translations of each other.
    static constexpr Table4 kOwn{"타석", "左右選択", "打位", "打位"};
    return Select(langMode, "Bats", kOwn);
}

std::string GolfLangString::Level(int langMode) {
    static constexpr Table3 kOwn{"레벨", "レベル", "等级"};
    return Select(langMode, "Level", kOwn);
}

std::string GolfLangString::Player(int langMode) {
    // Differs from PlayerName only for Korean: this caption has a Korean word, the other one gives
    // Korean the English text.
    static constexpr Table4 kOwn{"플레이어", "プレイヤー", "玩家", "玩家"};
    return Select(langMode, "Player", kOwn);
}

// Korean players are named with the English prefix.
std::string GolfLangString::PlayerName(int langMode) {
    // Three entries here mean Japanese and both Chinese forms, not the Korean, Japanese and
    // simplified Chinese that the Table3 alias normally stands for.
    static constexpr Table3 kOwn{"プレイヤー", "玩家", "玩家"};
    return Select(langMode, "Player", kOwn, kFromJapan);
}

std::string GolfLangString::PlayerNameCap(int langMode) {
    static constexpr Table4 kOwn{"플레이어 이름", "プレイヤー名", "玩家名称", "玩家名稱"};
    return Select(langMode, "Player Name", kOwn);
}

std::string GolfLangString::TeePosition(int langMode) {
    // Both tee captions keep the Latin word Tee inside the simplified Chinese text, so the font
    // used for that language must also hold Latin letters.
    static constexpr Table4 kOwn{"티 위치", "ティー位置", "球Tee位置", "發球台位置"};
    return Select(langMode, "Tee Position", kOwn);
}

std::string GolfLangString::TeeSetup(int langMode) {
    static constexpr Table4 kOwn{"티 설정", "ティー設定", "球Tee设置", "發球台設定"};
    return Select(langMode, "Tee Setup", kOwn);
}

std::string GolfLangString::Shot(int langMode) {
    static constexpr Table4 kOwn{"샷", "ショット", "击球", "擊球"};
    return Select(langMode, "Shot", kOwn);
}

std::string GolfLangString::Distance(int langMode) {
    static constexpr Table4 kOwn{"거리", "距離", "距离", "距離"};
    return Select(langMode, "Distance", kOwn);
}

std::string GolfLangString::Height(int langMode) {
    static constexpr Table4 kOwn{"높이", "高さ", "高度", "高度"};
    return Select(langMode, "Height", kOwn);
}

std::string GolfLangString::Score(int langMode) {
    static constexpr Table4 kOwn{"스코어", "スコア", "得分", "得分"};
    return Select(langMode, "Score", kOwn);
}

std::string GolfLangString::ClubDriver(int langMode) {
    // The club names have upper-case English texts, unlike the mixed-case captions around them.
    static constexpr Table4 kOwn{"드라이버", "ドライバー", "一号木", "一號木"};
    return Select(langMode, "DRIVER", kOwn);
}

std::string GolfLangString::ClubWood(int langMode) {
    static constexpr Table4 kOwn{"우드", "ウッド", "球道木", "球道木"};
    return Select(langMode, "WOOD", kOwn);
}

std::string GolfLangString::ClubIron(int langMode) {
    static constexpr Table4 kOwn{"아이언", "アイアン", "铁杆", "鐵桿"};
    return Select(langMode, "IRON", kOwn);
}

std::string GolfLangString::ClubWedge(int langMode) {
    // The last entry repeats the English word; it can be replaced by a Chinese one without
    // touching the call.
    static constexpr Table4 kOwn{"웨지", "ウェッジ", "挖起杆", "WEDGE"};
    return Select(langMode, "WEDGE", kOwn);
}

std::string GolfLangString::ClubPutter(int langMode) {
    static constexpr Table4 kOwn{"퍼터", "パター", "推杆", "推桿"};
    return Select(langMode, "PUTTER", kOwn);
}

std::string GolfLangString::Drop(int langMode) {
    // Starts at Japanese like PlayerName, so Korean shows DROP and traditional Chinese has a
    // wording of its own despite the three entries.
    static constexpr Table3 kOwn{"ドロップ", "抛球", "拋球"};
    return Select(langMode, "DROP", kOwn, kFromJapan);
}

std::string GolfLangString::SpeedSlow(int langMode) {
    static constexpr Table4 kOwn{"느림", "遅い", "慢", "慢"};
    return Select(langMode, "Slow", kOwn);
}

std::string GolfLangString::SpeedNormal(int langMode) {
    // Japanese and both Chinese forms happen to share the same characters; they stay separate
    // entries because the position selects the language.
    static constexpr Table4 kOwn{"보통", "普通", "普通", "普通"};
    return Select(langMode, "Normal", kOwn);
}

std::string GolfLangString::SpeedFast(int langMode) {
    static constexpr Table4 kOwn{"빠름", "速い", "快", "快"};
    return Select(langMode, "Fast", kOwn);
}

std::string GolfLangString::CarryDist(int langMode) {
    static constexpr Table4 kOwn{"캐리", "キャリー", "飞行距离", "飛行距離"};
    return Select(langMode, "Carry", kOwn);
}

std::string GolfLangString::BallLeftRightAngle(int langMode) {
    static constexpr Table4 kOwn{"좌우 각도", "左右角度", "左右角度", "左右角度"};
    return Select(langMode, "L/R Angle", kOwn);
}

std::string GolfLangString::BallStartAngle(int langMode) {
    static constexpr Table4 kOwn{"발사각", "打ち出し角", "发射角", "發射角"};
    return Select(langMode, "Hitting Angle", kOwn);
}

std::string GolfLangString::BallSpeed(int langMode) {
    static constexpr Table4 kOwn{"볼 스피드", "ボールスピード", "球速", "球速"};
    return Select(langMode, "Ball Speed", kOwn);
}

std::string GolfLangString::ClubSpeed(int langMode) {
    // The Japanese and Chinese wordings speak of the speed of the club head, in line with the
    // Japanese label spoken by TTS_ClubSpeed.
    static constexpr Table4 kOwn{"클럽 스피드", "ヘッドスピード", "杆头速度", "桿頭速度"};
    return Select(langMode, "Club Speed", kOwn);
}

std::string GolfLangString::BackSpin(int langMode) {
    static constexpr Table4 kOwn{"백스핀", "バックスピン", "后旋", "後旋"};
    return Select(langMode, "Back Spin", kOwn);
}

std::string GolfLangString::SideSpin(int langMode) {
    static constexpr Table4 kOwn{"사이드 스핀", "サイドスピン", "侧旋", "側旋"};
    return Select(langMode, "Side Spin", kOwn);
}

std::string GolfLangString::Setting(int langMode) {
    // Close to But_Settings but not the same: the English is singular and in mixed case, and the
    // simplified Chinese word differs.
    static constexpr Table4 kOwn{"설정", "設定", "设定", "設定"};
    return Select(langMode, "Setting", kOwn);
}

std::string GolfLangString::List(int langMode) {
    static constexpr Table4 kOwn{"목록", "リスト", "目录", "清單"};
    return Select(langMode, "List", kOwn);
}

std::string GolfLangString::Option(int langMode) {
    static constexpr Table4 kOwn{"옵션", "オプション", "选项", "選項"};
    return Select(langMode, "Option", kOwn);
}

std::string GolfLangString::GolfCourse(int langMode) {
    // No traditional Chinese entry, so that language shows Golf Course in English, as Level does
    // with its own English text.
    static constexpr Table3 kOwn{"골프 코스", "ゴルフコース", "高尔夫球场"};
    return Select(langMode, "Golf Course", kOwn);
}

std::string GolfLangString::DefaultAll(int langMode) {
    static constexpr Table4 kOwn{"전체 초기화", "全てデフォルトに", "全部初期化", "全部回復預設值"};
    return Select(langMode, "Factory Default", kOwn);
}

}  // namespace _GolfLib
