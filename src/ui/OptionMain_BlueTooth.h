#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Text;

// The settings' sensor page: the registered sensors from the top, each with the version its
// connected sensor reported. Filled once, when the page is first shown.
class OptionMain_BlueTooth : public Component {
  public:
    static constexpr int kRows = 5;

    std::array<Handle<GameObject>, kRows> m_ListObj;
    std::array<Handle<Text>, kRows> m_ListCap;  // sensor names
    std::array<Handle<Text>, kRows> m_ListVer;  // device versions

    void Start() override;
};
