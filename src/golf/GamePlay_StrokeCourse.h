#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Text;

// The hole title of the stroke games: the course name, the hole line (number, par and the
// length from the BLUE tee) and the captions of the player table's columns, written once at
// creation in the interface language; shown while the current ball waits with no swing armed
// and no score card open.
class GamePlay_StrokeCourse : public Component {
  public:
    Handle<GameObject> m_Mesh;  // the panel root
    Handle<Text> m_Course;
    Handle<Text> m_Hole;
    Handle<Text> m_InfoName;
    Handle<Text> m_InfoShot;
    Handle<Text> m_InfoDist;
    Handle<Text> m_InfoScore;

    void Awake() override;
    void Update() override;

    // The hole line for hole `number` of `par`, `metres` long from the BLUE tee, in language
    // `lang` and distance unit `distUnit` (yards for any unit but metres).
    static std::string HoleText(int lang, int number, int par, float metres, int distUnit);
    // The current ball waits, no swing is armed and no score card is open.
    static bool ReadyToShow();
};
