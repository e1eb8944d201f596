#pragma once

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicMaterial.h"

// Gives the loaded court's terrain the surface the turn engine sets at every ready-up.
inline void ApplyCourtPlaySurface() {
    GameObject* terrain = GameObject::Find("21_TERRAIN/Terrain");
    ASSERT_NE(terrain, nullptr);
    auto court = terrain->GetComponent<MeshCollider>()->material();
    court->setDynamicFriction(0.12f);
    court->setStaticFriction(0.12f);
    court->setBounciness(0.1f);
}
