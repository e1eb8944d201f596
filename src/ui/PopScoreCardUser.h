#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Text;

namespace _GolfLib {
struct GolfUser;
}

// One player row of the stroke score card: name, the strokes of each hole played (relative to
// par, or as counted in the TAVIK edition) and the OUT, IN and TOTAL sums, on one of two
// backgrounds.
class PopScoreCardUser : public Component {
  public:
    static constexpr int kHoles = 18;

    int m_BackNum = 0;  // 0 shows background 0, any other value background 1
    std::array<Handle<GameObject>, 2> m_BackImg;
    int m_UserSlot = -1;
    Handle<Text> m_UserName;
    std::array<Handle<Text>, kHoles> m_UserHole;
    std::array<Handle<Text>, 2> m_UserSum;  // OUT, IN
    Handle<Text> m_UserTotal;

    void Start() override;

    // Name and strokes of the row from the player's records and the selected course.
    void SetupUser(const _GolfLib::GolfUser& user);
    void Name_Init(const _GolfLib::GolfUser& user);
};
