#pragma once

#include <optional>

#include "model/GolfGameMode.h"
#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;

namespace _GolfLib {
struct GolfHole;
}

// What the three stroke-game mode scenes share: their panel objects, the set-up of a hole when
// the controller is created (players on their start spots, the first turn, the current ball
// readied, the background clip), and the panel rules of every frame. The ball component plays
// the hole from there; the controllers keep no turn state. A scene without a panel leaves its
// handle empty and the rules pass it over.
class GamePlay_StrokeBase : public Component {
  public:
    static constexpr int kPreparedSlots = 6;     // player slots 0 to 5 are set up for the hole
    static constexpr float kResultDrop = 80.0f;  // units a result panel is lowered

    // How a start spot is searched for: start distance N (whole metres, both ends), the turn
    // angle range in degrees and the accepted surface codes (both ends).
    struct ShotPosRule {
        int m_DistMin = 0;
        int m_DistMax = 0;
        float m_AngleMin = 0.0f;
        float m_AngleMax = 0.0f;
        int m_AreaMin = 0;
        int m_AreaMax = 0;
    };
    static constexpr ShotPosRule kApproachRule{30, 69, -10.0f, 10.3f, 2, 5};
    static constexpr ShotPosRule kPuttingRule{3, 14, -30.0f, 30.3f, 1, 1};

    Handle<GameObject> m_DlgDist1;
    Handle<GameObject> m_DlgDist2;
    Handle<GameObject> m_DlgCourse;
    Handle<GameObject> m_DlgUsers;
    Handle<GameObject> m_DlgGreenMap;
    Handle<GameObject> m_DlgMiniMap;
    Handle<GameObject> m_DlgMulligan;
    Handle<GameObject> m_DlgHitMode;
    Handle<GameObject> m_DlgBatter;
    Handle<GameObject> m_DlgClubAnalysis;
    Handle<GameObject> m_DlgClub;
    Handle<GameObject> m_DlgArea;
    Handle<GameObject> m_DlgTerrainSide;
    Handle<GameObject> m_DlgGreenSpeed;
    Handle<GameObject> m_DlgResult1;  // result panel of full shots
    Handle<GameObject> m_DlgResult2;  // result panel of putts
    Handle<GameObject> m_DlgExit;
    Vector3 m_DlgResultPos1 = {};  // world positions of the result panels at creation
    Vector3 m_DlgResultPos2 = {};

    // The strokes every player starts the hole with in a game mode on a hole of `par`.
    static int StartCount(_GolfLib::_GAME_MODE mode, int par);
    // The tee slot of a player's tee type: 0 to 4 as they are, WHITE for any other value.
    static int TeeSlot(int teeType);
    // The farthest accepted spot not beyond `distance` metres from the cup average `cup` on the
    // line toward the WHITE tee `tee` turned by `angle` degrees; none when no probe qualifies.
    static std::optional<Vector3> ShotPos_Search(const Vector3& cup, const Vector3& tee,
                                                 int distance, float angle,
                                                 const ShotPosRule& rule);

    // Plays button click 0 and opens the exit dialog on top.
    void ButClick_Exit();
    void Result_Init();
    void Mulligan_Update();
    void Result_Update();

  protected:
    // The set-up of the selected hole; `start` is the shared start spot of the approach and
    // putting games, none in stroke play (each player on their tee).
    void Player_Setup(const std::optional<Vector3>& start);
    // The start spot of the approach and putting games: drawn by `rule`, the WHITE tee (and
    // one log line) when no probe qualifies.
    Vector3 ShotPos_Init(const _GolfLib::GolfHole& hole, const ShotPosRule& rule) const;
    // The panel rules of one frame; `putting` for the putting game's column.
    void Panel_Update(bool putting);
};
