#pragma once

#include <vector>

class Camera;
class Component;
class Light;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class TrailRenderer;

// What a renderer backend draws this frame: the cameras, lights and renderers that are
// enabled and sit on objects active in the hierarchy, each list in creation order. Render
// components enter the registry when they are constructed; destroyed ones drop out by
// themselves (the registry keeps weak handles, never raw pointers past a frame).
class RenderRegistry {
  public:
    static std::vector<Camera*> Cameras();
    // The same cameras ordered by Camera::depth (lower first; equal depths keep creation
    // order): the order a backend draws them in.
    static std::vector<Camera*> CamerasByDepth();
    static std::vector<Light*> Lights();
    // Every kind of renderer.
    static std::vector<Renderer*> Renderers();
    static std::vector<MeshRenderer*> MeshRenderers();
    static std::vector<LineRenderer*> LineRenderers();
    static std::vector<TrailRenderer*> TrailRenderers();
    static std::vector<ParticleSystem*> ParticleSystems();

    // Called by the constructors of the render components.
    static void Track(Component& component);
};
