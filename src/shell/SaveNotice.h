#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Text;

// The notice of a settings save that failed (GolfDocment::gSaveNotice), shown over whatever
// screen or popup made the change: the box appears with the message in the player's language
// for kShowTime seconds of real time, and shows again for a later failure. The change itself
// holds in memory.
class SaveNotice : public Component {
  public:
    static constexpr float kShowTime = 4.0f;  // s the box stays up

    Handle<GameObject> m_Box;
    Handle<Text> m_Text;
    float m_Times = 0.0f;  // s the box has been up; negative while hidden

    void Start() override;
    void Update() override;
};
