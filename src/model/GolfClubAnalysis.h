#pragma once

#include "model/GolfClub.h"

namespace _GolfLib {

// The club-analysis request: after a turn the ball component sets the club and raises
// m_Event_Init; the dialog, while the user's switch m_Active is on, takes it and shows the
// analysis of the shot record.
struct GolfClubAnalysis {
    bool m_Event_Init = false;  // refresh request with m_ClubNum
    bool m_Event_Show = false;  // the dialog is showing
    bool m_Active = false;      // the user's on/off switch for the dialog
    int m_ClubNum = static_cast<int>(_GOLF_CLUB::DRIVER);  // club of the turn to analyse
};

}  // namespace _GolfLib
