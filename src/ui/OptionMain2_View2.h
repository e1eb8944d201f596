#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Text;

// The settings' sensor page: whether sensor play is on, and the active sensor's device and
// firmware versions, whose rows show only with sensor play on. Set once, when the page starts.
class OptionMain2_View2 : public Component {
  public:
    std::array<Handle<Text>, 2> m_SenerPlay;
    std::array<Handle<Text>, 2> m_Version;
    std::array<Handle<Text>, 2> m_Firmware;
    std::array<Handle<GameObject>, 3> m_LineMesh;  // rows 1 and 2: version and firmware

    void Start() override;

    void SenerPlay_Init();
    void Version_Init();
    void Firmware_Init();
    void SenerPlay_LineShow();
};
