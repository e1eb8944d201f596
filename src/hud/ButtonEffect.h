#pragma once

#include <string>

#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Image;
class Text;

// A setting toast: a box at the screen centre confirming a changed setting, held 0.7 s, then
// rising 160 px/s while fading to nothing at 1 s of GolfPlay::m_TimeMove, when it destroys
// itself. The four kinds differ in their caption and font size.
class ButtonEffect : public Component {
  public:
    Handle<GameObject> m_Mesh;  // the toast box
    Vector3 m_MeshPos = {};     // px, the screen centre where the box starts
    Handle<Image> m_ImgBack;    // background
    Handle<Text> m_MsgText;     // caption
    float m_TimeCount = 0.0f;   // s, age of the toast

    void Start() override;
    void Update() override;

    // Shows the toast of object name `name` from its template at `path`: the previous toast of
    // that name is deactivated and destroyed, so two shows in one frame still leave one.
    static void Show(const std::string& name, const std::string& path);

  protected:
    virtual std::string Caption() const = 0;
    // The caption's font size, or 0 to keep the template's.
    virtual int FontSize() const { return 0; }
};

// The speed unit of the ball and club speeds.
class ButtonEffect01 : public ButtonEffect {
  public:
    static constexpr const char* kName = "ButtonEffect01";
    static constexpr const char* kTemplate = "Effect/Button/ButtonEffect01";

  protected:
    std::string Caption() const override;
};

// The ball-hit mode of table 0, club slot 4.
class ButtonEffect02 : public ButtonEffect {
  public:
    static constexpr const char* kName = "ButtonEffect02";
    static constexpr const char* kTemplate = "Effect/Button/ButtonEffect02";

  protected:
    std::string Caption() const override;
    int FontSize() const override;
};

// The green speed.
class ButtonEffect03 : public ButtonEffect {
  public:
    static constexpr const char* kName = "ButtonEffect03";
    static constexpr const char* kTemplate = "Effect/Button/ButtonEffect03";

  protected:
    std::string Caption() const override;
};

// The play user's batting side.
class ButtonEffect04 : public ButtonEffect {
  public:
    static constexpr const char* kName = "ButtonEffect04";
    static constexpr const char* kTemplate = "Effect/Button/ButtonEffect04";

  protected:
    std::string Caption() const override;
    int FontSize() const override { return 30; }
};
