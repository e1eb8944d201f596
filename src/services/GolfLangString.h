#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace _GolfLib {

// Every word, caption, button text, message and spoken phrase the game shows or speaks, one
// static function per text. The first argument is the language mode (`_LANG_MODE`: 0 English,
// 1 Korean, 2 Japanese, 3 Chinese simplified, 4 Chinese traditional); any other value, and any
// language a text has no wording of its own for, gives the English text.
//
// Texts are constants. Spoken phrases (the TTS_ functions) are runs of parts, each part ending
// in " , ", as the speech engine expects them; numbers in them go through the shared number
// formatter.
//
// Defined by topic: GolfLangString_Units.cpp (units, surfaces, ball numbers),
// GolfLangString_Captions.cpp, GolfLangString_Buttons.cpp (buttons, messages, mode titles) and
// GolfLangString_Speech.cpp; the table lookup they share is in GolfLangString.cpp.
class GolfLangString {
  public:
    GolfLangString() = delete;

    // Units and marks.
    static std::string Hole(int langMode);
    static std::string Par(int langMode);
    // Metre word when meter is set, else the yard word.
    static std::string Unit(int langMode, bool meter);
    // Short metre or yard symbol.
    static std::string UnitMin(int langMode, bool meter);
    static std::string DistUnit_Meter(int langMode);
    static std::string DistUnit_Yard(int langMode);
    static std::string DistUnit_Feet(int langMode);
    static std::string DistUnit_Meter2(int langMode);
    static std::string DistUnit_Yard2(int langMode);
    static std::string DistUnit_Feet2(int langMode);
    static std::string TimeUnit_Second(int langMode);
    static std::string AngleUnit_Right(int langMode);
    static std::string AngleUnit_Left(int langMode);
    static std::string SpeedUnit_KilometresPerHour(int langMode);
    static std::string SpeedUnit_MilesPerHour(int langMode);
    static std::string SpeedUnit_MetersPerSecond(int langMode);
    static std::string SpeedUnit_FeetPerSecond(int langMode);
    // The symbol of speed unit code `unit`: 0 km/h, 1 mph, 2 m/s, any other ft/s.
    static std::string SpeedUnit(int langMode, int unit);

    // Captions and labels.
    static std::string Name(int langMode);
    static std::string Bats(int langMode);
    static std::string Level(int langMode);
    static std::string Player(int langMode);
    // Default player-name prefix (followed by the slot number).
    static std::string PlayerName(int langMode);
    static std::string PlayerNameCap(int langMode);
    static std::string TeePosition(int langMode);
    static std::string TeeSetup(int langMode);
    static std::string Shot(int langMode);
    static std::string Distance(int langMode);
    static std::string Height(int langMode);
    static std::string Score(int langMode);
    static std::string ClubDriver(int langMode);
    static std::string ClubWood(int langMode);
    static std::string ClubIron(int langMode);
    static std::string ClubWedge(int langMode);
    static std::string ClubPutter(int langMode);
    static std::string Drop(int langMode);
    static std::string SpeedSlow(int langMode);
    static std::string SpeedNormal(int langMode);
    static std::string SpeedFast(int langMode);
    static std::string CarryDist(int langMode);
    static std::string BallLeftRightAngle(int langMode);
    static std::string BallStartAngle(int langMode);
    static std::string BallSpeed(int langMode);
    static std::string ClubSpeed(int langMode);
    static std::string BackSpin(int langMode);
    static std::string SideSpin(int langMode);
    static std::string Setting(int langMode);
    static std::string List(int langMode);
    static std::string Option(int langMode);
    static std::string GolfCourse(int langMode);
    static std::string DefaultAll(int langMode);

    // Buttons, messages and mode titles. The two-way buttons give the first word when the
    // flag is set.
    static std::string But_OnOff(int langMode, bool on);
    static std::string But_YesNo(int langMode, bool yes);
    static std::string But_OkCancel(int langMode, bool ok);
    static std::string But_Exit(int langMode);
    // The main menu's own buttons.
    static std::string But_GameGuide(int langMode);
    static std::string But_GateGuide(int langMode);
    static std::string But_Settings(int langMode);
    static std::string But_Sensor(int langMode);
    static std::string But_Out(int langMode);
    static std::string But_Close(int langMode);
    static std::string But_Finish(int langMode);
    static std::string But_Start(int langMode);
    static std::string But_ReStart(int langMode);
    static std::string But_Prev(int langMode);
    static std::string But_Next(int langMode);
    static std::string MsgBox_PlayGameExit(int langMode);
    static std::string MsgBox_ProgramExit(int langMode);
    // A settings file could not be saved: the change holds until the game ends.
    static std::string MsgBox_SaveFailed(int langMode);
    static std::string GameMode_PuttingPractice(int langMode);
    static std::string GameMode_DrivingRange(int langMode);
    static std::string GameMode_MiniPutShort(int langMode);
    static std::string GameMode_MiniPutLong(int langMode);

    // Surface names by `_GOLF_AREA` code; " " for a code without a name and outside 1..26.
    // Korean shows the English names.
    static std::string Area(int langMode, int area);
    static std::string AreaEnglish(int area);
    static std::string AreaJapan(int area);
    static std::string AreaChina(int area);
    static std::string AreaTaiwan(int area);

    // Circled number of a ball slot: "①" for slot 0 to "⑩" for slot 9, " " for any other slot.
    static std::string BallCircleNumber(int slot);

    // Spoken phrases. Distance and angle units: 0 metre, 1 yard, 2 feet; where a unit
    // argument is "not used" the phrase carries no unit word.
    //
    // "<target label>" + distance as "0" + " , " + unit word (a unit outside 0..2 speaks
    // metres). Chinese traditional speaks the English phrase.
    static std::string TTS_TargetDistance(int langMode, float distance, int unit);
    // Builders of one language: distText is the formatted distance with its " , ".
    static std::string TTS_TargetDistance_Korea(std::string_view distText, int unit);
    static std::string TTS_TargetDistance_Japan(std::string_view distText, int unit);
    static std::string TTS_TargetDistance_China(std::string_view distText, int unit);
    static std::string TTS_TargetDistance_English(std::string_view distText, int unit);

    // "<moved-distance label>" + distance as "0.00" + " , ".
    static std::string TTS_MoveDistance(int langMode, float distance, int unit);
    // "<goal-pole label>" + distance as "0.00" + " , ".
    static std::string TTS_GoalPoleDist(int langMode, float distance, int unit);

    // With angleUsed: "<angle label>" + right word when angle > 0, else the left word +
    // angleText + " , "; without it: "<angle label>" + straight word.
    static std::string TTS_AngleSide(int langMode, bool angleUsed, float angle,
                                     std::string_view angleText);
    static std::string TTS_AngleSide_Korea(bool angleUsed, float angle, std::string_view angleText);
    static std::string TTS_AngleSide_Japan(bool angleUsed, float angle, std::string_view angleText);
    static std::string TTS_AngleSide_China(bool angleUsed, float angle, std::string_view angleText);
    static std::string TTS_AngleSide_Taiwan(bool angleUsed, float angle,
                                            std::string_view angleText);
    static std::string TTS_AngleSide_English(bool angleUsed, float angle,
                                             std::string_view angleText);

    // "<label>" + numberText + " , ". Chinese traditional speaks the English speed labels.
    static std::string TTS_BallSpeed(int langMode, std::string_view numberText, int unit);
    static std::string TTS_ClubSpeed(int langMode, std::string_view numberText, int unit);
    static std::string TTS_SwingTempo(int langMode, std::string_view numberText);

    // Builders of one language for the phrases above: "<label>" + text + " , ", where text is
    // the already formatted number.
    static std::string TTS_MoveDistance_Korea(std::string_view text);
    static std::string TTS_MoveDistance_Japan(std::string_view text);
    static std::string TTS_MoveDistance_China(std::string_view text);
    static std::string TTS_MoveDistance_Taiwan(std::string_view text);
    static std::string TTS_MoveDistance_English(std::string_view text);
    static std::string TTS_GoalPoleDist_Korea(std::string_view text);
    static std::string TTS_GoalPoleDist_Japan(std::string_view text);
    static std::string TTS_GoalPoleDist_China(std::string_view text);
    static std::string TTS_GoalPoleDist_Taiwan(std::string_view text);
    static std::string TTS_GoalPoleDist_English(std::string_view text);
    static std::string TTS_BallSpeed_Korea(std::string_view text);
    static std::string TTS_BallSpeed_Japan(std::string_view text);
    static std::string TTS_BallSpeed_China(std::string_view text);
    static std::string TTS_BallSpeed_English(std::string_view text);
    static std::string TTS_ClubSpeed_Korea(std::string_view text);
    static std::string TTS_ClubSpeed_Japan(std::string_view text);
    static std::string TTS_ClubSpeed_China(std::string_view text);
    static std::string TTS_ClubSpeed_English(std::string_view text);
    static std::string TTS_SwingTempo_Korea(std::string_view text);
    static std::string TTS_SwingTempo_Japan(std::string_view text);
    static std::string TTS_SwingTempo_China(std::string_view text);
    static std::string TTS_SwingTempo_Taiwan(std::string_view text);
    static std::string TTS_SwingTempo_English(std::string_view text);

    // The own text of langMode from a table whose entry 0 belongs to language firstMode
    // (Korean for most tables, Japanese for a few); english for every mode outside the table.
    // Every string table of the game picks its texts with it.
    static std::string Select(int langMode, std::string_view english,
                              std::span<const std::string_view> own, int firstMode = 1);
    // A table of own texts from Korean on: Korean, Japanese, Chinese simplified and Chinese
    // traditional; a table of three leaves Chinese traditional to the English text.
    template <std::size_t N = 4>
    using Own = std::array<std::string_view, N>;
    // Select over a table of all four, also written out in place as a braced list.
    static std::string Select(int langMode, std::string_view english, const Own<4>& own) {
        return Select(langMode, english, std::span<const std::string_view>(own));
    }
};

}  // namespace _GolfLib
