#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/Material.h"

// Base of everything drawn: its materials, one slot per sub-mesh, and its switches.
//
// Shared materials are used as given and may be shared with other renderers; material() and
// materials() give this renderer its own copies, named "<name> (Instance)", made on first use
// and kept until a shared material is put back in that slot. Changing a copy changes only
// this renderer.
class Renderer : public Component {
  public:
    Renderer();

    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void setSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // Slot 0, or null when there are no slots.
    std::shared_ptr<Material> sharedMaterial() const;
    // Puts `m` in slot 0 (making that slot when there are none).
    void setSharedMaterial(std::shared_ptr<Material> m);

    // This renderer's own copy of slot 0; null when slot 0 is missing or empty.
    std::shared_ptr<Material> material();
    // Puts `m` in slot 0 as this renderer's own: later material() calls return it as is.
    void setMaterial(std::shared_ptr<Material> m);
    // Own copies of every slot (empty slots stay null).
    std::vector<std::shared_ptr<Material>> materials();

  private:
    std::shared_ptr<Material> OwnCopy(std::size_t slot);

    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_;  // per slot: holds this renderer's own copy
};
