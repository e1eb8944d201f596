#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Image;

// The club indicator of the play screens: a picture of the club the current player swings
// next, shown while the ball waits for the swing; its button opens the club-select popup in
// the golf modes that let the player change clubs.
class GamePlay_ClubSelect : public Component {
  public:
    static constexpr const char* kPopup = "PopClubSelect";
    static constexpr const char* kSpriteFolder = "ClubSelect/";

    Handle<GameObject> m_Mesh;  // the panel
    Handle<Image> m_ClubImage;  // the club picture
    int m_ClubSelect = 0;       // club code whose picture is shown; 0 before the first

    void Update() override;
    void ButClick();
    void ButEvent_Stroke();
    void ButEvent_Long();
    void ButEvent_PutPractice() {}

    // "Club_Driver" .. "Club_Putter" for the fourteen clubs, empty for any other code.
    static std::string ClubSpriteName(int club);
};
