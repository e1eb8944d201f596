#pragma once

#include "hud/GolfEffect.h"
#include "platform/engine/Handle.h"

class GameObject;

// The particle bursts of the golf ball, each living 2 s of real frame time: the bounce on
// grass or into water, the shot from or bounce in a bunker, the shot from the rough, and the
// shot from the fairway whose divot turns along the line of play.
class ParticleEffect : public GolfEffect {
  protected:
    float Life() const override { return 2.0f; }
};

class ParticleBound_Base : public ParticleEffect {
  public:
    static constexpr const char* kGrass = "Effect/Particle/Bound_Grass";
    static constexpr const char* kWater = "Effect/Particle/Bound_Water";
};

class ParticleShot_Bunker : public ParticleEffect {
  public:
    static constexpr const char* kTemplate = "Effect/Particle/Shot_Bunker";
};

class ParticleShot_Rough : public ParticleEffect {};

class ParticleShot_Fair : public ParticleEffect {
  public:
    // "Effect/Particle/Shot_Fair0" .. "Shot_Fair3", chosen by ball speed.
    static constexpr const char* kTemplatePrefix = "Effect/Particle/Shot_Fair";
    Handle<GameObject> m_DivotMesh;  // the divot model

  protected:
    // The divot takes the main camera's yaw: (0, yaw, 0).
    void Effect_Init() override;
};
