/*
 * Edits the distance unit, the two speed units and the concede distance, all held in the shared
 * options. Start writes the captions once; Update rewrites the values on each call, so the click
 * handlers only change an option and save it. The units wrap around at their ends, while the
 * concede distance stops at its limits.
 */
#include "ui/OptionMain_Unit.h"

#include <algorithm>
#include <string>

#include "model/GolfDocment.h"
#include "platform/core/NumberFormat.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"
#include "services/SoundManager.h"
#include "ui/UiPopup.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;

namespace {

constexpr UiPopup::LangTable kConcede{"Concede", "컨시드 거리", "パットOK設定", "免推距离",
                                      "進球認定設定"};
constexpr int kSpeedUnits = 4;

// n below 0 wraps to the last unit, n past the last to the first.
int Wrap(int n, int count) {
    // With four units, 3 + 1 becomes 0 and 0 - 1 becomes 3. This is not a modulo: 3 + 2 also lands
    // on 0, so larger steps do not carry over.
    return n < 0 ? count - 1 : (n >= count ? 0 : n);
}

}  // namespace

void OptionMain_Unit::Start() {
    const int lang = GolfDocment::gPlay.GetLangMode();
    std::string distance = GolfLangString::Distance(lang);
    // Languages 2 and 3 replace the shared distance caption with wording of their own; the other
    // languages keep it.
    if (lang == 2) {
        distance = "距離表示";
    } else if (lang == 3) {
        distance = "距离";
    }
    Text::SetText(m_Distance[0], distance);
    Text::SetText(m_SpeedBall[0], GolfLangString::BallSpeed(lang));
    Text::SetText(m_SpeedClub[0], GolfLangString::ClubSpeed(lang));
    Text::SetText(m_Concede[0], UiPopup::LangText(lang, kConcede));
}

void OptionMain_Unit::Update() {
    const int lang = GolfDocment::gPlay.GetLangMode();
    const auto& option = GolfDocment::gOption;
    // Unit takes a flag rather than a number: stored unit 0 passes true, and unit 1 passes false.
    Text::SetText(m_Distance[1], GolfLangString::Unit(lang, option.m_DistUnit == 0));
    Text::SetText(m_SpeedBall[1], GolfLangString::SpeedUnit(lang, option.m_SpeedUnit_Ball));
    Text::SetText(m_SpeedClub[1], GolfLangString::SpeedUnit(lang, option.m_SpeedUnit_Club));
    // The stored number is a hundred times the one shown, so 150 reads "1.5". With one decimal, a
    // change smaller than 10 may not be visible.
    Text::SetText(m_Concede[1],
                  FormatNumber(static_cast<float>(option.m_ConcedeDist) * 0.01f, "0.0"));
}

void OptionMain_Unit::Distance_ButClick(int step) {
    SoundManager::PlayButton(0);
    auto& option = GolfDocment::gOption;
    // The count of 2 makes a step in either direction switch to the other unit.
    option.m_DistUnit = Wrap(option.m_DistUnit + step, 2);
    option.FileSave();
}

void OptionMain_Unit::SpeedBall_ButClick(int step) {
    SoundManager::PlayButton(0);
    auto& option = GolfDocment::gOption;
    option.m_SpeedUnit_Ball = Wrap(option.m_SpeedUnit_Ball + step, kSpeedUnits);
    option.FileSave();
}

void OptionMain_Unit::SpeedClub_ButClick(int step) {
    SoundManager::PlayButton(0);
    auto& option = GolfDocment::gOption;
    option.m_SpeedUnit_Club = Wrap(option.m_SpeedUnit_Club + step, kSpeedUnits);
    option.FileSave();
}

void OptionMain_Unit::Concede_ButClick(int step) {
    SoundManager::PlayButton(0);
    auto& option = GolfDocment::gOption;
    // The step is added unscaled, so its size is up to the caller: 150 with a step of 10 gives
    // 160. The limits 100 and 200 read as 1.0 and 2.0, and 200 plus 10 stays at 200.
    option.m_ConcedeDist = std::clamp(option.m_ConcedeDist + step, 100, 200);
    option.FileSave();
}
