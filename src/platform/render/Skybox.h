#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/render/Material.h"

// A camera's own sky: when the camera clears to the sky, this material is drawn in place of
// RenderSettings' skybox.
class Skybox : public Component {
  public:
    const std::shared_ptr<Material>& material() const { return material_; }
    void setMaterial(std::shared_ptr<Material> m) { material_ = std::move(m); }

  private:
    std::shared_ptr<Material> material_;
};
