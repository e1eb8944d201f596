#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Text;

// The play user's skill level, "LV.1" to "LV.3", shown anew every frame while the player stands
// at a ready ball with no swing armed and no score card; a tap cycles the level.
class GameModeDlg_UserLevel : public Component {
  public:
    Handle<GameObject> m_Mesh;
    Handle<Text> m_LevelCap;

    void Start() override;
    void Update() override;
    void ButClick_LevelChange();
};
