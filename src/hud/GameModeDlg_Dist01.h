#pragma once

#include "platform/core/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Text;

// Random-distance putting practice: the distance from the waiting ball to the cup, shown only
// while a ball waits for the swing. A tap switches the spoken target distance, and the text's
// colour shows the switch.
class GameModeDlg_Dist01 : public Component {
  public:
    static constexpr Color kOnColor{0.98f, 0.54f, 0.33f, 1.0f};
    static constexpr Color kOffColor{0.9f, 0.9f, 0.9f, 1.0f};

    Handle<GameObject> m_Mesh;  // shown or hidden
    Handle<Text> m_Text;

    void Start() override;
    void Update() override;

    void Text_Init();
    void Mesh_Update();
    void Text_Update();
    // Works whenever the button is reachable: click, switch, colour. Nothing is saved.
    void ButClick_TargetDistance();

  private:
    void Colour();
};
