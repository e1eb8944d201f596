#pragma once

#include <string>
#include <string_view>

#include "platform/widgets/Graphic.h"

// A sprite drawn in its rectangle, tinted by the colour. The sprite is named by its resource
// path (under content/assets); an empty path draws a flat rectangle of the colour. A Filled
// image draws only fillAmount of itself, the way fillMethod says.
class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string resourcePath) { sprite_ = std::move(resourcePath); }
    bool hasSprite() const { return !sprite_.empty(); }
    // A sprite can be drawn from `resourcePath`: a texture registered under it or an image
    // file under the assets root.
    static bool SpriteExists(std::string_view resourcePath);
    Type type() const { return type_; }
    void setType(Type type) { type_ = type; }
    // 0 .. 1; values outside are clamped (NaN counts as 0).
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method) { fillMethod_ = method; }
    // Where the fill starts: 0 left / bottom (the first corner or edge for radial fills),
    // counting on round the rectangle.
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool on) { fillClockwise_ = on; }
    // Keep the sprite's aspect ratio inside the rectangle.
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { preserveAspect_ = on; }

  private:
    std::string sprite_;
    Type type_ = Type::Simple;
    float fillAmount_ = 1.0f;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};
