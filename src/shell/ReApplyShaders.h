#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class Material;
class Renderer;

// Re-binds the shared materials of every renderer under its object to the shaders of the
// same names, for materials whose shader reference came from elsewhere.
class ReApplyShaders : public Component {
  public:
    std::vector<Handle<Renderer>> renderers;           // every active renderer below, at Awake
    std::vector<std::shared_ptr<Material>> materials;  // the renderer being processed
    std::vector<std::string> shaders;                  // their shader names, one per material

    void Awake() override;
    void Start() override;
};
