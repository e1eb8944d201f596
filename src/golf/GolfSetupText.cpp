/*
 * Supplies setup and menu captions by handing an English text and a short array of translations to
 * GolfLangString::Select. The place in the array decides the language, so entries must keep the
 * order Korean, Japanese, Chinese simplified, Chinese traditional. An array may end early, and the
 * languages left out then get the English text. Nothing is stored between calls.
 */
#include "golf/GolfSetupText.h"

#include <string_view>

#include "model/GolfGameMode.h"
#include "services/GolfLangString.h"

namespace GolfSetupText {

namespace {

using _GolfLib::_GAME_MODE;
// Korean, Japanese, Chinese simplified and, where it has its own, Chinese traditional.
using Own3 = std::array<std::string_view, 3>;
using Own4 = std::array<std::string_view, 4>;

// Callers name Own3 or Own4 because a bare list of three strings would fit both overloads. An Own4
// given only three strings still compiles and leaves the last one empty.
std::string Pick(int langMode, std::string_view english, const Own3& own) {
    return _GolfLib::GolfLangString::Select(langMode, english, own);
}

std::string Pick(int langMode, std::string_view english, const Own4& own) {
    return _GolfLib::GolfLangString::Select(langMode, english, own);
}

}  // namespace

// Just two modes are tested, so a newly added mode shows the stroke title until it gets its own
// branch.
std::string StrokeTitle(int langMode, int gameMode) {
    if (gameMode == static_cast<int>(_GAME_MODE::STROKE_APPROACH)) {
        return Pick(langMode, "APPROACH GAME",
                    Own3{"어프로치 게임", "アプローチゲーム設定", "切杆游戏"});
    }
    if (gameMode == static_cast<int>(_GAME_MODE::STROKE_PUTTING)) {
        return Pick(langMode, "PUTTING GAME", Own3{"퍼팅 게임", "パターゲーム設定", "推杆游戏"});
    }
    return Pick(langMode, "STROKE GAME", Own3{"스트로크 게임", "ストロークゲーム設定", "比赛游戏"});
}

std::string ColumnCourse(int langMode) {
    return Pick(langMode, "COURSE  LIST", Own3{"코스 리스트", "コースリスト", "球场列表"});
}

std::string ColumnHole(int langMode) {
    return Pick(langMode, "HOLE  SELECT", Own3{"홀 선택", "ホール選択", "球洞选择"});
}

std::string PlayHole(int langMode) {
    return Pick(langMode, "PLAY  HOLE", Own3{"플레이 홀", "プレー選択", "进行的球洞"});
}

std::string StartHole(int langMode) {
    return Pick(langMode, "START  HOLE", Own3{"시작 홀", "スタートホール選択", "开始球洞"});
}

std::string DistUnit(int langMode) {
    // Only Japanese departs from the shared distance caption here.
    if (langMode == 2) {
        return "距離表示";
    }
    return _GolfLib::GolfLangString::Distance(langMode);
}

std::string Concede(int langMode) {
    return Pick(langMode, "Concede",
                Own4{"컨시드 거리", "パットOK設定", "免推距离", "進球認定設定"});
}

std::string GreenSpeed(int langMode) {
    return Pick(langMode, "Green Speed", Own3{"그린 빠르기", "グリーンスピード", "快速果岭"});
}

std::string DoublePar(int langMode) {
    // Only Korean and Japanese have their own wording.
    static constexpr std::array<std::string_view, 2> kOwn{"타수 제한(더블파)",
                                                          "打数制限(ダブルパー)"};
    return _GolfLib::GolfLangString::Select(langMode, "Double Par", kOwn);
}

// Both arrays must keep the same language order, or yes and no would come from different
// languages. Chinese has no entry and gets the English words.
std::string DoubleParValue(int langMode, bool on) {
    static constexpr std::array<std::string_view, 2> kYes{"있음", "有"};
    static constexpr std::array<std::string_view, 2> kNo{"없음", "無"};
    return on ? _GolfLib::GolfLangString::Select(langMode, "Yes", kYes)
              : _GolfLib::GolfLangString::Select(langMode, "No", kNo);
}

std::string ShotCount(int langMode) {
    return Pick(langMode, "Number of challenges", Own3{"도전 횟수", "トライ回数", "挑战数"});
}

// The order is part of the result: index 0 is the lowest level and 2 the highest.
std::array<std::string, 3> Levels(int langMode) {
    return {Pick(langMode, "Low", Own3{"하급", "LV.1", "下"}),
            Pick(langMode, "Mid", Own3{"중급", "LV.2", "中"}),
            Pick(langMode, "High", Own3{"상급", "LV.3", "上"})};
}

std::string Golf(int langMode) {
    return Pick(langMode, "GOLF", Own4{"골프", "ゴルフ", "高尔夫", "高爾夫"});
}

std::string GolfSettings(int langMode) {
    return Pick(langMode, "GOLF SETTINGS",
                Own4{"골프 설정", "ゴルフ設定", "高尔夫设置", "高爾夫設置"});
}

// The two Chinese entries are the same on purpose: without the fourth, traditional Chinese would
// show "BACK".
std::string Back(int langMode) {
    return Pick(langMode, "BACK", Own4{"뒤로", "戻る", "返回", "返回"});
}

}  // namespace GolfSetupText
