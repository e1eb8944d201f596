#pragma once

#include <memory>

#include "platform/core/Rect.h"
#include "platform/widgets/Graphic.h"

class Texture2D;

// A texture drawn in its rectangle, tinted by the colour: pictures made at run time (the
// camera replay). uvRect picks the part of the texture shown, in texture fractions.
class RawImage : public Graphic {
  public:
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<Texture2D> texture) { texture_ = std::move(texture); }
    Rect uvRect() const { return uvRect_; }
    void setUvRect(Rect r) { uvRect_ = r; }

  private:
    std::shared_ptr<Texture2D> texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};
