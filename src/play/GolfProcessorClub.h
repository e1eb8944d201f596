#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;

// Keeps the four club models of the scene; nothing switches them.
class GolfProcessorClub : public Component {
  public:
    Handle<GameObject> m_MeshDriver;
    Handle<GameObject> m_MeshWood;
    Handle<GameObject> m_MeshIron;
    Handle<GameObject> m_MeshPutter;
};
