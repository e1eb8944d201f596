#pragma once

#include "platform/core/Color.h"
#include "platform/engine/Component.h"

enum class LightType {
    Directional,  // along the transform's forward, everywhere
    Point,        // from the position, out to range
    Spot,         // a cone along forward, spotAngle wide, out to range
};

enum class LightShadows { None, Hard, Soft };

// A light source; its direction is the transform's forward, its position the transform's.
class Light : public Component {
  public:
    Light();

    LightType type() const { return type_; }
    void setType(LightType t) { type_ = t; }
    Color color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    // Brightness multiplier; negative values are taken as 0.
    float intensity() const { return intensity_; }
    void setIntensity(float v) { intensity_ = v > 0.0f ? v : 0.0f; }
    // Reach of point and spot lights, metres; negative values are taken as 0.
    float range() const { return range_; }
    void setRange(float metres) { range_ = metres > 0.0f ? metres : 0.0f; }
    // Full cone angle of spot lights, degrees, clamped to 1..179.
    float spotAngle() const { return spotAngle_; }
    void setSpotAngle(float degrees);
    LightShadows shadows() const { return shadows_; }
    void setShadows(LightShadows s) { shadows_ = s; }

  private:
    LightType type_ = LightType::Directional;
    Color color_ = Color::white();
    float intensity_ = 1.0f;
    float range_ = 10.0f;
    float spotAngle_ = 30.0f;
    LightShadows shadows_ = LightShadows::None;
};
