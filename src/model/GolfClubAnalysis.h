#pragma once

#include <array>

#include "model/GolfClub.h"

namespace _GolfLib {

// The swing a club-analysis request is about: what the dialog shows, copied from the launch
// copy of whoever raises the request, so a later shot record never changes it.
struct GolfClubAnalysisShot {
    int m_Club = 0;                                 // _GOLF_CLUB of the shot
    bool m_Right = true;                            // right-handed swing
    bool m_RunApproach = false;                     // analysed as an approach swing
    std::array<float, 3> m_SwingPath_ClubRot = {};  // degrees; element 1 the face at impact
    std::array<float, 2> m_SwingPath_ClubDir = {};  // degrees; element 0 the club path
    bool m_SwingTempo_Check1 = false;               // the down-swing count is valid
    int m_SwingTempo_Count1 = 0;                    // down-swing samples of 5 ms
    bool m_SwingTempo_Check2 = false;               // the back-swing count is valid
    int m_SwingTempo_Count2 = 0;                    // back-swing samples of 5 ms
    int m_SwingBack_ImgNum = 0;                     // back-swing class -2..2

    // Copies the fields of the same names from a shot record or a launch copy of one.
    template <class Shot>
    void Set(const Shot& shot) {
        m_Club = shot.m_Club;
        m_Right = shot.m_Right;
        m_RunApproach = shot.m_RunApproach;
        m_SwingPath_ClubRot = shot.m_SwingPath_ClubRot;
        m_SwingPath_ClubDir = shot.m_SwingPath_ClubDir;
        m_SwingTempo_Check1 = shot.m_SwingTempo_Check1;
        m_SwingTempo_Count1 = shot.m_SwingTempo_Count1;
        m_SwingTempo_Check2 = shot.m_SwingTempo_Check2;
        m_SwingTempo_Count2 = shot.m_SwingTempo_Count2;
        m_SwingBack_ImgNum = shot.m_SwingBack_ImgNum;
    }
};

// The club-analysis request: after a turn the ball component sets the club and the shot and
// raises m_Event_Init; the dialog, while the user's switch m_Active is on, takes it and shows
// the analysis of that shot.
struct GolfClubAnalysis {
    bool m_Event_Init = false;  // refresh request with m_ClubNum and m_Shot
    bool m_Event_Show = false;  // the dialog is showing
    bool m_Active = false;      // the user's on/off switch for the dialog
    int m_ClubNum = static_cast<int>(_GOLF_CLUB::DRIVER);  // club of the turn to analyse
    GolfClubAnalysisShot m_Shot;                           // the shot of that turn

    // Raises the request for the turn of `club`, whose shot `shot` was copied at its launch.
    template <class Shot>
    void Event_Raise(int club, const Shot& shot) {
        m_ClubNum = club;
        m_Shot.Set(shot);
        m_Event_Init = true;
    }
};

}  // namespace _GolfLib
