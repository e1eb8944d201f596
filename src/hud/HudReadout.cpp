/*
 * Gathers the lookups, unit conversions and marks that the read-out panels draw with. The lookups
 * go to the shared GolfDocment on each call and cache nothing. The unit functions come in pairs, a
 * number and its word, which must treat each unit code alike or a value would be shown with the
 * wrong unit.
 */
#include "hud/HudReadout.h"

#include "model/GolfBall.h"
#include "model/GolfBallState.h"
#include "model/GolfClub.h"
#include "model/GolfDef.h"
#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "model/GolfUser.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"
#include "services/GolfUtil.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;
using _GolfLib::GolfUtil;

namespace HudReadout {

void SetPair(const TextPair& pair, const std::string& text) {
    for (const Handle<Text>& t : pair) {
        Text::SetText(t, text);
    }
}

int Lang() {
    return GolfDocment::gPlay.GetLangMode();
}

_GolfLib::GolfUser* PlayUser() {
    return GolfDocment::gUser.UserData_GetPlayUser();
}

const _GolfLib::GolfHole* Hole() {
    return GolfDocment::gCourse.CourseData_GetSelectHole();
}

const _GolfLib::GolfTempData01* Newest() {
    const auto& list = GolfDocment::gTempMgr;
    // The size becomes an int before 1 is taken off, so an empty list asks for slot -1 and not for
    // a huge unsigned index.
    return list.PutResult_ListSlot(static_cast<int>(list.PutResult_List.size()) - 1);
}

bool IsReady(const _GolfLib::GolfBall& ball) {
    return ball.m_State == static_cast<int>(_GolfLib::_BALL_STATE::READY);
}

bool IsPutter(int club) {
    return club == static_cast<int>(_GolfLib::_GOLF_CLUB::PUTTER);
}

std::string UnitMin(int distUnit) {
    return GolfLangString::UnitMin(Lang(), distUnit == 0);
}

float MetresOrYards(float metres, int distUnit) {
    // 100 m stays 100 for unit 0 and becomes about 109.4 for any other code, matching the symbol
    // chosen by UnitMin.
    return distUnit == 0 ? metres : GolfUtil::MeterToYard(metres);
}

float CupHeight(const _GolfLib::GolfHole& hole, const _GolfLib::GolfBall& ball) {
    // Taking the radius off the ball's centre gives the ground height; the result is positive when
    // the cup lies higher than the ball.
    return hole.m_HoleCup_Average.y - (ball.m_Shot_Pos.y - _GolfLib::GolfDef::BALL_RADIUS);
}

std::string HeightMark(float height, int size) {
    // A height of exactly 0 takes the green down mark, as both tests ask for strictly above 0.
    const char* colour = height > 0.0f ? "red" : "green";
    const char* mark = height > 0.0f ? "▲ " : "▼ ";
    return "<size=" + std::to_string(size) + "><color=" + colour + ">" + mark + "</color></size>";
}

float SpeedInUnit(float metresPerSecond, int speedUnit) {
    // For 10 m/s, code 0 gives 36 km/h; code 2 has no case and stays in m/s. SpeedWord has to keep
    // the same cases.
    switch (speedUnit) {
        case 0:
            return GolfUtil::MetersPerSecond_KilometresPerHour(metresPerSecond);
        case 1:
            return GolfUtil::MetersPerSecond_MilesPerHour(metresPerSecond);
        case 3:
            return GolfUtil::MetersPerSecond_FootPerSecond(metresPerSecond);
        default:
            return metresPerSecond;
    }
}

std::string SpeedWord(int speedUnit) {
    switch (speedUnit) {
        case 0:
            return GolfLangString::SpeedUnit_KilometresPerHour(Lang());
        case 1:
            return GolfLangString::SpeedUnit_MilesPerHour(Lang());
        case 3:
            return GolfLangString::SpeedUnit_FeetPerSecond(Lang());
        default:
            return GolfLangString::SpeedUnit_MetersPerSecond(Lang());
    }
}

int SignMark(float value) {
    return value == 0.0f ? 0 : (value > 0.0f ? 1 : 2);
}

void ShowMark(std::span<const Handle<GameObject>> marks, int shown) {
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (GameObject* mark = marks[i].get()) {
            // The index is compared as an int, so a value outside the group, such as -1, hides
            // every mark.
            mark->SetActive(static_cast<int>(i) == shown);
        }
    }
}

}  // namespace HudReadout
