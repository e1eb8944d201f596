#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Matrix4x4.h"
#include "platform/render/GlMeshCache.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GlTextureCache.h"
#include "platform/render/GlVertex.h"

class Camera;
class Material;
struct Color;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class TrailRenderer;
struct Vector3;

// Draws the scene with OpenGL 3.3: every active camera in depth order into its pixel
// rectangle, each cleared as its clear flags say (the sky is RenderSettings' gradient, or a
// skybox material's colour or panorama texture), then the mesh renderers with their
// materials (colour, main texture with tiling and offset, vertex colours) under the lights
// (directional, point and spot, up to eight, plus the ambient light), then the line and trail
// renderers as strips facing the camera and the particles as squares facing it, all under the
// scene's fog. The sky fills what the opaque surfaces leave; transparent surfaces (alpha below 1 or
// a transparent shader) come after it, farthest first.
//
// The engine's space is left-handed; OpenGL's is right-handed. The mirror of z happens here
// and nowhere else: model, view and projection matrices are each given the mirror S (z -> -z)
// so that world and eye space in the shaders are right-handed, and the product P V M reaching
// clip space is exactly the engine's Camera::projectionMatrix * worldToCameraMatrix * model.
// Front faces wind clockwise on the screen, as the engine's meshes are wound.
//
// Needs a current OpenGL context for its whole life.
class GlSceneRenderer {
  public:
    struct Stats {
        int cameras = 0;
        int drawCalls = 0;
        int triangles = 0;
    };

    GlSceneRenderer();
    ~GlSceneRenderer();
    GlSceneRenderer(const GlSceneRenderer&) = delete;
    GlSceneRenderer& operator=(const GlSceneRenderer&) = delete;

    // Builds the programs and buffers; false (with a log line) when the context cannot.
    bool Init();
    // Draws the frame into the current framebuffer of width x height pixels.
    void Render(int width, int height);

    GlTextureCache& textures() { return textures_; }
    const Stats& lastStats() const { return stats_; }

    // The mirror between the engine's left-handed space and OpenGL's right-handed one.
    static Matrix4x4 MirrorZ();

  private:
    struct LitUniforms {
        int model = -1, view = -1, proj = -1, normalMatrix = -1, uvScaleOffset = -1;
        int color = -1, tex = -1, hasTex = -1, lit = -1, ambient = -1;
        int directionalCount = -1, lightCount = -1, lightPos = -1, lightDir = -1, lightColor = -1,
            lightCone = -1;
        int fogMode = -1, fogColor = -1, fogParams = -1;
    };
    struct SkyUniforms {
        int invViewProj = -1, top = -1, bottom = -1, mode = -1, color = -1, tex = -1;
    };
    struct Drawable {
        MeshRenderer* renderer = nullptr;
        float distance = 0.0f;
    };

    void RenderCamera(Camera& camera, int width, int height);
    void DrawSky(Camera& camera);
    void SetFrameUniforms(const Camera& camera);
    void DrawMesh(MeshRenderer& renderer, bool transparentPass);
    void DrawParticles(ParticleSystem& particles, const Camera& camera);
    // Draws stream_ in world space with the renderer's material, unlit, as GL primitive `mode`.
    void DrawStream(const Renderer& renderer, unsigned mode, int triangles);
    void DrawStrip(Renderer& renderer, const std::vector<Vector3>& points,
                   const Vector3& cameraPosition, float startWidth, float endWidth,
                   const Color& startColor, const Color& endColor);
    void BindMaterial(const Material* material, const Color& tint, bool lit);

    GlProgram lit_;
    GlProgram sky_;
    LitUniforms u_;
    SkyUniforms sky_u_;
    GlMeshCache meshes_;
    GlTextureCache textures_;
    unsigned emptyVao_ = 0;   // the sky's full-screen triangle takes no attributes
    unsigned streamVao_ = 0;  // lines and trails, rebuilt every draw
    unsigned streamVbo_ = 0;
    std::vector<GlVertex> stream_;
    Stats stats_;
    std::uint64_t frames_ = 0;
    std::uint64_t sweptReplacement_ = 0;  // scene replacement count at the last sweep
    bool ready_ = false;
};
