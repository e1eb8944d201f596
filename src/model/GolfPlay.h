#pragma once

#include <array>
#include <atomic>
#include <string>

#include "model/GameTextMgr.h"
#include "model/GolfCompile.h"
#include "model/GolfGameMode.h"
#include "model/GolfLangMode.h"
#include "model/GolfMulligan.h"
#include "model/GolfMulligan2.h"
#include "model/GolfResolution.h"
#include "model/GolfViewMode.h"
#include "platform/core/Vector3.h"

namespace _GolfLib {

// The play state: language, phase and game mode, one-shot requests between play components,
// screen class, the frame step and the gateball match state. Fields the sensor worker thread
// reads (view mode, game mode, aim-by-roll switch) are atomics; everything else belongs to
// the main thread.
struct GolfPlay {
    _LANG_MODE m_LangMode = _LANG_MODE::ENGLISH;
    bool m_LangChange = false;  // language changed: the main menu saves it and re-captions
    std::atomic<_VIEW_MODE> m_ViewMode{_VIEW_MODE::NO};
    std::atomic<_GAME_MODE> m_GameMode{_GAME_MODE::NO};
    int m_GameModeEx = 0;  // secondary mode number, only behind its accessors
    _GAME_MODE m_GameMode_KeySel = _GAME_MODE::PUTTING_PRACTICE;  // not read
    int m_GameExit_KeyNum = 0;      // exit dialog button under sensor-key control: 0 yes, 1 no
    bool m_MulliganEvent = false;   // retake request, consumed by the running ball component
    GolfMulligan m_MulliganData;    // golf retake record of one player
    GolfMulligan2 m_MulliganData2;  // gateball retake snapshot of the whole match
    bool m_Grid_Event = false;      // toggle the green-reading grid
    bool m_GridEx_Event = false;    // show the grid after a putter was chosen
    bool m_GridEx_Show = false;     // which line set the grid shows with m_GridEx_Event
    bool m_ConcedeEvent = false;    // the concede ring is to be placed for a new hole
    int m_Course_LoadCount = 0;     // written by the hole loader, not read
    int m_Course_LoadReset = 0;     // written by the hole loader, not read
    bool m_Course_LoadBackImage = false;  // the hole loader is loading
    bool m_Course_AutoHoleSkip = false;   // written by the hole loader, not read
    int m_Screen_Type = 0;                // aspect class from ScreenTypeCheck: -1 or 0 to 8
    GolfResolution m_Screen_Prev;         // screen size found by the check
    GolfResolution m_Screen_Next;         // render resolution chosen by the check
    float m_TimeMove = 0.0f;              // s, real frame step clamped to 0.3 s
    int m_GateBall_CourtType = 0;         // 0: 20 x 15 m, 1: 25 x 20 m
    int m_GateBall_TeamSelect = 0;        // team in turn: 0 even slots, 1 odd slots
    int m_GateBall_TeamSlot1 = 0;         // last slot played by the first team
    int m_GateBall_TeamSlot2 = 1;         // last slot played by the second team
    int m_GateBall_PlayCount = 10;        // players and balls in the match: 4, 6, 8 or 10
    std::atomic<bool> m_GateBall_SetupDirection{false};  // aim by club roll
    float m_GateBall_SetDirRot = 0.0f;                   // degrees, aim turn from the club roll
    std::array<Vector3, 10> m_GateBall_PrevPos = {};     // each ball's position before the shot
    bool m_GateBall_TimeGameOver = false;                // the game clock ran out
    float m_GateBall_TimeGameCount = 0.0f;               // s, elapsed game clock
    _GameLib::GameTextMgr m_GateBall_Result;             // the play log

    int GetLangMode() const { return static_cast<int>(m_LangMode); }
    void SetLangMode(int mode) { m_LangMode = static_cast<_LANG_MODE>(mode); }
    int GetViewMode() const { return static_cast<int>(m_ViewMode.load()); }
    void SetViewMode(int mode) { m_ViewMode = static_cast<_VIEW_MODE>(mode); }
    int GetGameMode() const { return static_cast<int>(m_GameMode.load()); }
    void SetGameMode(int mode) { m_GameMode = static_cast<_GAME_MODE>(mode); }
    int GetGameModeEx() const { return m_GameModeEx; }
    void SetGameModeEx(int mode) { m_GameModeEx = mode; }

    // The language file "/LangMode.txt" in the app data folder: one decimal line. The edition
    // arguments are accepted as the callers pass them and not used.
    //
    // Reads the file's first line into m_LangMode (0 to 4 taken, anything else English); an
    // empty file, or a blank first line, leaves it unchanged. A missing file takes the system
    // language and is written at once.
    void LangMode_FileLoad(_COMPILE_COMPANY company, _COMPILE_LANGUAGE languageSet);
    // Writes m_LangMode as one line, replacing the file; false when it could not be written.
    bool LangMode_FileSave() const;
    // The language mode of the system language (Korean 1, Japanese 2, Chinese simplified 3,
    // Chinese traditional 4, any other English).
    static _LANG_MODE LangMode_Base(_COMPILE_COMPANY company, _COMPILE_LANGUAGE languageSet);
    // `language` when it is 0 to 4, else English.
    static _LANG_MODE LangMode_BaseChange(_COMPILE_LANGUAGE languageSet, int language);
    // Data folder + "/LangMode.txt".
    static std::string LangMode_FileName();

    // Classifies the screen's drawable size (platform Screen) by aspect ratio and chooses the
    // render resolution: stores the size in m_Screen_Prev, the class in m_Screen_Type and the
    // resolution in m_Screen_Next.
    void ScreenTypeCheck();
    // The same for a given width x height in pixels.
    void ScreenTypeCheck(int width, int height);
};

}  // namespace _GolfLib
