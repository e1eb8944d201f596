#pragma once

namespace _GolfLib {

// Steps of a video capture; part of the video record's vocabulary, used by no operation.
enum class _VIDEO_STATE : int {
    NO = 0,
    SAVE1 = 1,
    SAVE2 = 2,
    END = 3,
};

}  // namespace _GolfLib
