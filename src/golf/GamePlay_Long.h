#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;

// The long-drive mode scene "GamePlay_Long" on the object "GAMEPLAY_LONG" (the trace panel is
// "GAMEPLAY_LONG/LOCUS"). At creation it empties the result list, dresses the range's
// signboard in the edition's firm, shows the distance boards of the unit, puts slots 0 to 5 on
// the WHITE tee with an iron 7 and readies the first ball; once a frame it shows the panels of
// the play state.
class GamePlay_Long : public Component {
  public:
    static constexpr const char* kSceneName = "GamePlay_Long";
    static constexpr const char* kObjectName = "GAMEPLAY_LONG";
    static constexpr const char* kSignboard = "99_OBJECT/SIGN/signboard3";
    static constexpr const char* kSignTexture = "_MainTex1";
    static constexpr const char* kMeterBoards = "21_TERRAIN/METER";
    static constexpr const char* kYardBoards = "21_TERRAIN/YARD";

    Handle<GameObject> m_Company_Logo;  // not used
    Handle<GameObject> m_DlgPlayer;
    Handle<GameObject> m_DlgResult;
    Handle<GameObject> m_DlgLocus;
    Handle<GameObject> m_DlgDist;
    Handle<GameObject> m_DlgClub;
    Handle<GameObject> m_DlgHitMode;
    Handle<GameObject> m_DlgBatter;
    Handle<GameObject> m_DlgClubAnalysis;
    Handle<GameObject> m_DlgClubSpin;
    Handle<GameObject> m_DlgUserLevel;
    Handle<GameObject> m_DlgGreenSpeed;
    Handle<GameObject> m_DlgShotCount;
    Handle<GameObject> m_DlgExit;
    Handle<GameObject> m_TerrainMeter;  // the hole scene's distance boards, found at creation
    Handle<GameObject> m_TerrainYard;

    void Awake() override;
    void Update() override;
    void OnGUI() override {}

    void Company_Init();
    void Terrain_Init();
    void User_Init();
    void Dialog_Init();
    void Dialog_Update();
    void User_Update() {}
    void ButClick_Exit();

    // The signboard picture of an edition's firm (_COMPILE_COMPANY as a number).
    static std::string_view SignPath(int company);
};
