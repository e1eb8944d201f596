#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "services/GolfLangString.h"

class GameObject;
class Image;
class Text;

// The banner animation of the gateball events: the box rises from 60 below its rest place
// while fading in over 0.5 s, holds to 1.5 s, rises 60 more while fading out, and the banner
// destroys itself in the first frame past 2 s. The caption is a pair of text widgets (shadow
// and face) that receive the same string. Members give the caption and the clock.
class GateBanner : public Component {
  public:
    Handle<GameObject> m_Mesh;              // the banner box that moves
    Vector3 m_MeshPos = {};                 // px, the box's local position at start
    Vector3 m_MeshMove = {};                // px, current offset from the rest position
    Handle<Image> m_ImageBack;              // background, faded by (1, 1, 1, alpha)
    std::array<Handle<Text>, 2> m_Text;     // the caption pair
    std::array<Color, 2> m_TextColor = {};  // their colours as the template set them
    float m_Alpha = 0.0f;                   // 0..1, opacity during the fades
    float m_TimeCount = 0.0f;               // s, age of the banner

    void Start() override;
    void Update() override;

    // The caption of the interface language: English, then Korean, Japanese, Chinese
    // simplified and traditional.
    static std::string LangCaption(std::string_view english,
                                   const _GolfLib::GolfLangString::Own<>& own);
    // An int field a spawner sets by message: a whole number, or the field keeps its value.
    static void TakeSlot(const std::string& argument, int& field);

  protected:
    // The caption set at start.
    virtual std::string StartCaption() const = 0;
    // A caption rebuilt every frame, or none.
    virtual bool FrameCaption(std::string& /*caption*/) const { return false; }
    // This frame's step: the real frame time unless a member counts GolfPlay::m_TimeMove.
    virtual float FrameTime() const;
    virtual float Life() const { return 2.0f; }
    virtual bool Fades() const { return true; }
    // Once at start, after the rest position was taken.
    virtual void Banner_Init() {}

    void SetCaption(const std::string& caption);
};
