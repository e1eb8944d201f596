#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "play/GolfFunction_Terrain.h"

class GameObject;
class MeshFilter;

namespace _GolfLib {
struct GolfHole;
}

// The concede ring: a flat grid of 11 x 11 vertices draped 5 cm over the green around the cup,
// as wide as the concede distance of the options, in stroke play, stroke putting and stroke
// approach. Its shape is rebuilt once per hole, on the loader's concede event; changing the
// distance later switches it on or off at once but keeps its size.
class GolfProcessorConcede : public Component {
  public:
    static constexpr int kSide = 11;          // vertices along each side
    static constexpr float kLift = 0.05f;     // m over the green
    static constexpr float kCupFlat = 0.25f;  // m around the cup kept flat

    Handle<GameObject> m_Mesh;
    Handle<MeshFilter> m_MeshFilter;
    _GolfFunction::GolfFunction_Terrain m_Terrain;

    void Start() override;
    void Update() override;

    void ViewModeYes();
    void ViewModeNo() { ConcedeShowNo(); }
    void GameModeYes();
    void GameModeNo() { ConcedeShowNo(); }
    // Shows the ring, rebuilding it first on the concede event; `dist` in metres.
    void ConcedeShowYes(float dist);
    void ConcedeShowNo();
    // Replaces the ring's vertices for the hole: the ring at the cup, half-width `dist` m.
    void Rebuild(const _GolfLib::GolfHole& hole, float dist);
};
