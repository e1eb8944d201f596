/*
 * Builds the phrases handed to a speech engine for distances, angles, speeds and swing tempo. A
 * phrase is a chain of parts, each closed by a blank, a comma and a blank, and the words come from
 * constant tables indexed by language mode. The methods that take langMode either look the
 * language up directly or branch to a method fixed to one language; both ways end in the same
 * three helpers, Labelled, TargetDistance and AngleSide. No state is kept, but callers must know
 * which helper adds the closing part end and which expects it in the text.
 */
#include "services/GolfLangString.h"

#include <array>

#include "model/GolfLangMode.h"
#include "platform/core/NumberFormat.h"

namespace _GolfLib {

namespace {

// Plain int copies of the enum values, so that they can serve as case labels and table indices for
// the int langMode. The phrase tables rely on English being 0 and the others following in the
// order listed here.
constexpr int kEnglish = static_cast<int>(_LANG_MODE::ENGLISH);
constexpr int kKorea = static_cast<int>(_LANG_MODE::KOREA);
constexpr int kJapan = static_cast<int>(_LANG_MODE::JAPAN);
constexpr int kChina = static_cast<int>(_LANG_MODE::CHINA);
constexpr int kTaiwan = static_cast<int>(_LANG_MODE::TAIWAN);

// Each spoken part ends with this; the speech engine pauses on it.
constexpr std::string_view kPartEnd = " , ";

// One spoken part in each language, indexed by language mode (English first). An entry equal
// to the English one is a language that speaks the English part.
using PhraseTable = std::array<std::string_view, 5>;

// The traditional Chinese entry is the English text, and so are its three unit words below. This
// matches TTS_TargetDistance, which sends that language to the English method; giving it words of
// its own needs a change in both places.
constexpr PhraseTable kTargetLabel{"Target Distance , ", "목표 거리 , ", "目標距離 , ",
                                   "距离目标 , ", "Target Distance , "};
// The English yard and feet words carry two blanks before the comma.
constexpr PhraseTable kMeterWord{"Meter , ", "미터 , ", "メートル , ", "米 , ", "Meter , "};
// The fifth entry repeats the English text with its two blanks, so an edit to the first entry has
// to be made there too.
constexpr PhraseTable kYardWord{"Yard  , ", "야드 , ", "ヤード , ", "码 , ", "Yard  , "};
constexpr PhraseTable kFeetWord{"Feet  , ", "피트 , ", "フィート , ", "英尺 , ", "Feet  , "};
// Unlike the target label, this one has a traditional Chinese wording, which is why a Taiwan
// method exists for the move distance.
constexpr PhraseTable kMoveLabel{"Distance , ", "거리 , ", "距離 , ", "距离 , ", "距離 , "};
constexpr PhraseTable kGoalPoleLabel{"Goal Pole , ", "골폴 , ", "ゴールポール , ", "目标极地 , ",
                                     "目標極地 , "};
// The Japanese label speaks of the face angle, the others of an angle in general.
constexpr PhraseTable kAngleLabel{"ANGLE , ", "각도 , ", "フェース角度 , ", "角度 , ", "角度 , "};
constexpr PhraseTable kRightWord{"Right , ", "우측 , ", "右 , ", "右 , ", "右 , "};
constexpr PhraseTable kLeftWord{"Left , ", "좌측 , ", "左 , ", "左 , ", "左 , "};
constexpr PhraseTable kStraightWord{"Straight , ", "스트레이트 , ", "まっすぐ , ", "直行 , ",
                                    "直行 , "};
// Both speed labels leave traditional Chinese on the English text, and accordingly neither speed
// has a Taiwan method.
constexpr PhraseTable kBallSpeedLabel{"Ball speed , ", "볼 스피드 , ", "ボールスピード , ",
                                      "球速度 , ", "Ball speed , "};
constexpr PhraseTable kClubSpeedLabel{"Club speed , ", "클럽 스피드 , ", "ヘッドスピード , ",
                                      "杆头速度 , ", "Club speed , "};
// Traditional Chinese has an entry of its own here, reached through TTS_SwingTempo_Taiwan or by
// mode.
constexpr PhraseTable kTempoLabel{"Tempo , ", "템포 , ", "テンポ , ", "速度 , ", "速度 , "};

// Looks up one part and falls back to English for a mode outside the table, such as -1 or 5. The
// returned view points at a string literal, so it stays valid after the call.
std::string_view Part(const PhraseTable& table, int langMode) {
    // Tested while langMode is still signed; after the cast a negative mode would become a huge
    // index.
    if (langMode < 0 || langMode >= static_cast<int>(table.size())) {
        return table[kEnglish];
    }
    return table[static_cast<std::size_t>(langMode)];
}

// Label, then the given text closed by its own part end.
std::string Labelled(const PhraseTable& label, int langMode, std::string_view text) {
    // The label brings its own part end and the text must come without one. Label Tempo with text
    // 3.0 in English gives "Tempo , 3.0 , "; a text that already ended in a part end would get a
    // second one.
    std::string phrase(Part(label, langMode));
    phrase += text;
    phrase += kPartEnd;
    return phrase;
}

// Target label, the distance part as given, then the unit word; units other than yards (1)
// and feet (2) are spoken as metres.
std::string TargetDistance(int langMode, std::string_view distText, int unit) {
    // Unit 1 takes yards, 2 takes feet, and any other value, negative ones included, takes metres.
    const PhraseTable& word = unit == 1 ? kYardWord : unit == 2 ? kFeetWord : kMeterWord;
    std::string phrase(Part(kTargetLabel, langMode));
    // Added unchanged, so distText must already be closed, unlike the text for Labelled. With "120
    // , " and unit 1 the English phrase is "Target Distance , 120 , Yard  , ".
    phrase += distText;
    phrase += Part(word, langMode);
    return phrase;
}

// A positive angle is to the right; 0 and below are spoken as left.
std::string AngleSide(int langMode, bool angleUsed, float angle, std::string_view angleText) {
    std::string phrase(Part(kAngleLabel, langMode));
    // An unused angle ends the phrase after the straight word; neither angle nor angleText is
    // looked at.
    if (!angleUsed) {
        phrase += Part(kStraightWord, langMode);
        return phrase;
    }
    // The number only picks the side. The spoken figure is angleText as given, so the caller has
    // to keep the two in step: 2.5 with text 2.5 is spoken in English as "ANGLE , Right , 2.5 , ".
    phrase += Part(angle > 0.0f ? kRightWord : kLeftWord, langMode);
    phrase += angleText;
    phrase += kPartEnd;
    return phrase;
}

}  // namespace

std::string GolfLangString::TTS_TargetDistance(int langMode, float distance, int unit) {
    std::string distText = FormatNumber(distance, "0");
    // Closes the number here because TargetDistance and the four language methods below add no
    // part end to it.
    distText += kPartEnd;
    switch (langMode) {
        case kKorea:
            return TTS_TargetDistance_Korea(distText, unit);
        case kJapan:
            return TTS_TargetDistance_Japan(distText, unit);
        case kChina:
            return TTS_TargetDistance_China(distText, unit);
        default:
            // Chinese traditional speaks target distances in English.
            return TTS_TargetDistance_English(distText, unit);
    }
}

// Fixes the language and passes the rest on. As with its siblings for the other languages,
// distText must already carry its part end when this is called directly.
std::string GolfLangString::TTS_TargetDistance_Korea(std::string_view distText, int unit) {
    return TargetDistance(kKorea, distText, unit);
}

std::string GolfLangString::TTS_TargetDistance_Japan(std::string_view distText, int unit) {
    return TargetDistance(kJapan, distText, unit);
}

std::string GolfLangString::TTS_TargetDistance_China(std::string_view distText, int unit) {
    return TargetDistance(kChina, distText, unit);
}

std::string GolfLangString::TTS_TargetDistance_English(std::string_view distText, int unit) {
    return TargetDistance(kEnglish, distText, unit);
}

// The unit argument is kept for the callers' sake; the phrase carries no unit word.
std::string GolfLangString::TTS_MoveDistance(int langMode, float distance, int /*unit*/) {
    // Two decimals are asked for here, while the target distance asks for none. The number goes in
    // without a part end, since Labelled adds it. No switch is needed because the lookup handles
    // every mode, unknown ones included.
    return Labelled(kMoveLabel, langMode, FormatNumber(distance, "0.00"));
}

// Built like TTS_MoveDistance with another label; the unit is likewise accepted and not spoken.
std::string GolfLangString::TTS_GoalPoleDist(int langMode, float distance, int /*unit*/) {
    return Labelled(kGoalPoleLabel, langMode, FormatNumber(distance, "0.00"));
}

std::string GolfLangString::TTS_AngleSide(int langMode, bool angleUsed, float angle,
                                          std::string_view angleText) {
    // Traditional Chinese has its own branch here, unlike in TTS_TargetDistance, because the angle
    // words exist in that language. Unknown modes are spoken in English.
    switch (langMode) {
        case kKorea:
            return TTS_AngleSide_Korea(angleUsed, angle, angleText);
        case kJapan:
            return TTS_AngleSide_Japan(angleUsed, angle, angleText);
        case kChina:
            return TTS_AngleSide_China(angleUsed, angle, angleText);
        case kTaiwan:
            return TTS_AngleSide_Taiwan(angleUsed, angle, angleText);
        default:
            return TTS_AngleSide_English(angleUsed, angle, angleText);
    }
}

std::string GolfLangString::TTS_AngleSide_Korea(bool angleUsed, float angle,
                                                std::string_view angleText) {
    return AngleSide(kKorea, angleUsed, angle, angleText);
}

std::string GolfLangString::TTS_AngleSide_Japan(bool angleUsed, float angle,
                                                std::string_view angleText) {
    return AngleSide(kJapan, angleUsed, angle, angleText);
}

std::string GolfLangString::TTS_AngleSide_China(bool angleUsed, float angle,
                                                std::string_view angleText) {
    return AngleSide(kChina, angleUsed, angle, angleText);
}

std::string GolfLangString::TTS_AngleSide_Taiwan(bool angleUsed, float angle,
                                                 std::string_view angleText) {
    return AngleSide(kTaiwan, angleUsed, angle, angleText);
}

std::string GolfLangString::TTS_AngleSide_English(bool angleUsed, float angle,
                                                  std::string_view angleText) {
    return AngleSide(kEnglish, angleUsed, angle, angleText);
}

// The number arrives as finished text, so rounding is the caller's choice, and the unit is not
// spoken.
std::string GolfLangString::TTS_BallSpeed(int langMode, std::string_view numberText, int /*unit*/) {
    return Labelled(kBallSpeedLabel, langMode, numberText);
}

std::string GolfLangString::TTS_ClubSpeed(int langMode, std::string_view numberText, int /*unit*/) {
    return Labelled(kClubSpeedLabel, langMode, numberText);
}

std::string GolfLangString::TTS_SwingTempo(int langMode, std::string_view numberText) {
    return Labelled(kTempoLabel, langMode, numberText);
}

// The methods from here on fix the language and take a text that is already formatted, whereas
// TTS_MoveDistance formats a float itself. The text must not carry a part end, because Labelled
// appends one.
std::string GolfLangString::TTS_MoveDistance_Korea(std::string_view text) {
    return Labelled(kMoveLabel, kKorea, text);
}

std::string GolfLangString::TTS_MoveDistance_Japan(std::string_view text) {
    return Labelled(kMoveLabel, kJapan, text);
}

std::string GolfLangString::TTS_MoveDistance_China(std::string_view text) {
    return Labelled(kMoveLabel, kChina, text);
}

std::string GolfLangString::TTS_MoveDistance_Taiwan(std::string_view text) {
    return Labelled(kMoveLabel, kTaiwan, text);
}

std::string GolfLangString::TTS_MoveDistance_English(std::string_view text) {
    return Labelled(kMoveLabel, kEnglish, text);
}

std::string GolfLangString::TTS_GoalPoleDist_Korea(std::string_view text) {
    return Labelled(kGoalPoleLabel, kKorea, text);
}

std::string GolfLangString::TTS_GoalPoleDist_Japan(std::string_view text) {
    return Labelled(kGoalPoleLabel, kJapan, text);
}

std::string GolfLangString::TTS_GoalPoleDist_China(std::string_view text) {
    return Labelled(kGoalPoleLabel, kChina, text);
}

std::string GolfLangString::TTS_GoalPoleDist_Taiwan(std::string_view text) {
    return Labelled(kGoalPoleLabel, kTaiwan, text);
}

std::string GolfLangString::TTS_GoalPoleDist_English(std::string_view text) {
    return Labelled(kGoalPoleLabel, kEnglish, text);
}

// Ball and club speed come in four languages only; a traditional Chinese caller gets the English
// words by passing its mode to TTS_BallSpeed or TTS_ClubSpeed.
std::string GolfLangString::TTS_BallSpeed_Korea(std::string_view text) {
    return Labelled(kBallSpeedLabel, kKorea, text);
}

std::string GolfLangString::TTS_BallSpeed_Japan(std::string_view text) {
    return Labelled(kBallSpeedLabel, kJapan, text);
}

std::string GolfLangString::TTS_BallSpeed_China(std::string_view text) {
    return Labelled(kBallSpeedLabel, kChina, text);
}

std::string GolfLangString::TTS_BallSpeed_English(std::string_view text) {
    return Labelled(kBallSpeedLabel, kEnglish, text);
}

std::string GolfLangString::TTS_ClubSpeed_Korea(std::string_view text) {
    return Labelled(kClubSpeedLabel, kKorea, text);
}

std::string GolfLangString::TTS_ClubSpeed_Japan(std::string_view text) {
    return Labelled(kClubSpeedLabel, kJapan, text);
}

std::string GolfLangString::TTS_ClubSpeed_China(std::string_view text) {
    return Labelled(kClubSpeedLabel, kChina, text);
}

std::string GolfLangString::TTS_ClubSpeed_English(std::string_view text) {
    return Labelled(kClubSpeedLabel, kEnglish, text);
}

std::string GolfLangString::TTS_SwingTempo_Korea(std::string_view text) {
    return Labelled(kTempoLabel, kKorea, text);
}

std::string GolfLangString::TTS_SwingTempo_Japan(std::string_view text) {
    return Labelled(kTempoLabel, kJapan, text);
}

std::string GolfLangString::TTS_SwingTempo_China(std::string_view text) {
    return Labelled(kTempoLabel, kChina, text);
}

std::string GolfLangString::TTS_SwingTempo_Taiwan(std::string_view text) {
    return Labelled(kTempoLabel, kTaiwan, text);
}

std::string GolfLangString::TTS_SwingTempo_English(std::string_view text) {
    return Labelled(kTempoLabel, kEnglish, text);
}

}  // namespace _GolfLib
