#pragma once

#include <array>

#include "model/GolfCompile.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Text;

// The settings' version page: software and course-data versions, the screen rotation with its
// toggle, and the interface language with its two step buttons (shown only where the edition
// offers more than one language). A language step takes effect at once and tells the menu.
class OptionMain_Version : public Component {
  public:
    using Pair = std::array<Handle<Text>, 2>;

    Pair m_TextInfo1;  // software version
    Pair m_TextInfo2;  // screen rotation
    Pair m_TextInfo3;  // course-data version
    Pair m_TextInfo4;  // language
    std::array<Handle<GameObject>, 2> m_Lang_ButObj;

    void Start() override;
    void Update() override;

    void ButClick_LangNum(int step);
    void ButClick_ScreenRotion();
    // The language after a step of `step` within the edition's language set.
    static int LangMode_Move(_GolfLib::_COMPILE_LANGUAGE set, int lang, int step);
};
