#pragma once

namespace _GolfLib {

// Step of the sequence a ball component runs after the player's ball has stopped
// (GolfUser::m_StateEx).
enum class _USER_STATEEX : int {
    NO = 0,
    BALL_CHECK = 1,
    SCORE_CHECK = 2,
    SCORE_PLAY = 3,
    AREA_CHECK = 4,
    AREA_PLAY = 5,
    VIDEO_CHECK = 6,
    VIDEO_PLAY = 7,
    TTS_CHECK = 8,
    TTS_PLAY = 9,
    NEXT_CHECK = 10,
    NEXT_PLAY = 11,
    NEXT_STOP = 12,
    SCORE_CARD = 13,
};

}  // namespace _GolfLib
