/*
 * Draws a frame by walking the cameras in depth order and, for each, the registered meshes, sky,
 * lines, trails and particles. RenderCamera sets the OpenGL state and the order: opaque meshes,
 * sky, transparent meshes from far to near, strips, then particles. The lit program must be in use
 * before SetFrameUniforms, BindMaterial, DrawMesh or DrawStream set uniforms. Lit drawing takes
 * place in a world mirrored in z, so model, view, projection and lights carry the same mirror.
 * Lines, trails and particles share stream_ and one vertex buffer, refilled for each draw. Init
 * must succeed before Render draws.
 */
#include "platform/render/GlSceneRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/Color32.h"
#include "platform/core/Mathf.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/os/PlatformLog.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Skybox.h"
#include "platform/render/TrailRenderer.h"

namespace {

// Must match the array sizes of 8 written in both shaders.
constexpr int kMaxLights = 8;
constexpr std::uint64_t kSweepEveryFrames = 120;

// Ambient and directional light are worked out per vertex (exact on flat faces, smooth on
// curved ones, and cheap for a software rasteriser on large ground planes); point and spot
// lights, which vary across a face, per pixel.
const char* const kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat4 u_view;
uniform mat4 u_proj;
uniform mat3 u_normalMatrix;
uniform vec4 u_uvScaleOffset;
uniform int u_lit;
uniform vec3 u_ambient;
uniform int u_directionalCount;
uniform vec4 u_lightDir[8];
uniform vec4 u_lightColor[8];
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out vec3 v_light;
out float v_eyeDistance;
void main() {
    vec4 world = u_model * vec4(a_pos, 1.0);
    vec4 eye = u_view * world;
    v_world = world.xyz;
    v_normal = u_normalMatrix * a_normal;
    v_uv = a_uv * u_uvScaleOffset.xy + u_uvScaleOffset.zw;
    v_color = a_color;
    v_light = vec3(1.0);
    if (u_lit != 0) {
        vec3 n = normalize(v_normal);
        v_light = u_ambient;
        for (int i = 0; i < u_directionalCount; ++i) {
            v_light += u_lightColor[i].rgb * max(dot(n, -u_lightDir[i].xyz), 0.0);
        }
    }
    v_eyeDistance = length(eye.xyz);
    gl_Position = u_proj * eye;
}
)";

// Lights after the directional ones: position (w: 1 point, 2 spot), direction the light
// travels, colour times intensity (w: range), cone cosines (x: outer edge, y: inner
// full-strength edge).
const char* const kLitFragment = R"(#version 330 core
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in vec3 v_light;
in float v_eyeDistance;
uniform vec4 u_color;
uniform sampler2D u_tex;
uniform int u_hasTex;
uniform int u_lit;
uniform int u_directionalCount;
uniform int u_lightCount;
uniform vec4 u_lightPos[8];
uniform vec4 u_lightDir[8];
uniform vec4 u_lightColor[8];
uniform vec4 u_lightCone[8];
uniform int u_fogMode;
uniform vec4 u_fogColor;
uniform vec3 u_fogParams;
out vec4 o_color;
void main() {
    vec4 albedo = u_color * v_color;
    if (u_hasTex != 0) {
        albedo *= texture(u_tex, v_uv);
    }
    vec3 light = v_light;
    if (u_lit != 0 && u_lightCount > u_directionalCount) {
        vec3 n = normalize(v_normal);
        if (!gl_FrontFacing) {
            n = -n;
        }
        for (int i = u_directionalCount; i < u_lightCount; ++i) {
            vec3 d = u_lightPos[i].xyz - v_world;
            float dist = length(d);
            vec3 toLight = dist > 0.0 ? d / dist : vec3(0.0, 1.0, 0.0);
            float r = max(u_lightColor[i].w, 1e-4);
            float k = clamp(1.0 - (dist * dist) / (r * r), 0.0, 1.0);
            float attenuation = k * k;
            if (u_lightPos[i].w == 2.0) {
                attenuation *= smoothstep(u_lightCone[i].x, u_lightCone[i].y,
                                          dot(-toLight, u_lightDir[i].xyz));
            }
            light += u_lightColor[i].rgb * max(dot(n, toLight), 0.0) * attenuation;
        }
    }
    vec3 rgb = albedo.rgb * light;
    float f = 1.0;
    float d = max(v_eyeDistance, 0.0);
    if (u_fogMode == 1) {
        float span = u_fogParams.y - u_fogParams.x;
        f = span != 0.0 ? clamp((u_fogParams.y - d) / span, 0.0, 1.0)
                        : (d < u_fogParams.x ? 1.0 : 0.0);
    } else if (u_fogMode == 2) {
        f = clamp(exp(-u_fogParams.z * d), 0.0, 1.0);
    } else if (u_fogMode == 3) {
        float k = u_fogParams.z * d;
        f = clamp(exp(-k * k), 0.0, 1.0);
    }
    o_color = vec4(mix(u_fogColor.rgb, rgb, f), albedo.a);
}
)";

// A full-screen triangle at the far plane, drawn after the opaque surfaces so only the pixels
// they left show the sky. Each corner carries the homogeneous points of its view ray through
// the inverse of the engine's own view-projection (a direction, so no mirror is involved); they
// are linear across the screen, so the ray is divided out per pixel.
const char* const kSkyVertex = R"(#version 330 core
uniform mat4 u_invViewProj;
noperspective out vec4 v_near;
noperspective out vec4 v_far;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    v_near = u_invViewProj * vec4(p, -1.0, 1.0);
    v_far = u_invViewProj * vec4(p, 1.0, 1.0);
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Modes: 0 gradient from the horizon colour to the top colour, 1 a flat colour, 2 a panorama
// texture (longitude across, latitude up).
const char* const kSkyFragment = R"(#version 330 core
noperspective in vec4 v_near;
noperspective in vec4 v_far;
uniform vec4 u_top;
uniform vec4 u_bottom;
uniform int u_mode;
uniform vec4 u_color;
uniform sampler2D u_tex;
out vec4 o_color;
void main() {
    vec3 dir = normalize(v_far.xyz / v_far.w - v_near.xyz / v_near.w);
    if (u_mode == 1) {
        o_color = vec4(u_color.rgb, 1.0);
    } else if (u_mode == 2) {
        float u = atan(dir.x, dir.z) / 6.2831853 + 0.5;
        float v = asin(clamp(dir.y, -1.0, 1.0)) / 3.1415927 + 0.5;
        o_color = vec4(u_color.rgb * texture(u_tex, vec2(u, v)).rgb, 1.0);
    } else {
        o_color = vec4(mix(u_bottom.rgb, u_top.rgb, clamp(dir.y, 0.0, 1.0)), 1.0);
    }
}
)";

// The values go over untransposed, so Matrix4x4 has to hold them column by column.
void SetMatrix(int location, const Matrix4x4& m) {
    glUniformMatrix4fv(location, 1, GL_FALSE, m.m.data());
}

// The inverse transpose of the upper 3 x 3 of `m`, column-major, for normals.
std::array<float, 9> NormalMatrix(const Matrix4x4& m) {
    // Normals need this rather than the matrix itself: with a scale of 2 in x they shrink to 0.5
    // in x and stay at right angles to the surface. The translation ends up in the bottom row,
    // which is left out.
    const Matrix4x4 it = m.inverse().transpose();
    return {it(0, 0), it(1, 0), it(2, 0), it(0, 1), it(1, 1),
            it(2, 1), it(0, 2), it(1, 2), it(2, 2)};
}

// Only the sign is used: the identity gives 1 and a mirror in z gives -1.
float Determinant3(const Matrix4x4& m) {
    return m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) -
           m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
           m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
}

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// Shaders that take no light: a material's shader name holding "Unlit", or naming a UI,
// sprite, particle or skybox shader ("UI/...", "Sprites/...", "Particles/...", "Skybox...").
bool IsUnlitShader(const std::string& name) {
    return Contains(name, "Unlit") || Contains(name, "UI/") || Contains(name, "Sprites/") ||
           Contains(name, "Particles/") || Contains(name, "Skybox");
}

bool IsTransparentShader(const std::string& name) {
    return Contains(name, "Transparent") || Contains(name, "Fade") ||
           Contains(name, "Particles/") || Contains(name, "Sprites/");
}

// The material's main colour; a material without a main colour property draws white (or in
// its tint colour, as particle shaders name it).
// A procedural sky material's colours: overhead, and at the horizon (when it has one).
constexpr const char* kSkyTint = "_SkyTint";
constexpr const char* kHorizonColor = "_HorizonColor";
constexpr float kHorizonPaling = 0.6f;  // share of white in the horizon of a tint alone

// The first property found wins when a material has both. The alpha returned here also helps
// decide whether a sub-mesh goes to the opaque or the transparent pass.
Color MainColor(const Material& m) {
    if (m.HasProperty(Material::kColor)) {
        return m.color();
    }
    if (m.HasProperty("_TintColor")) {
        return m.GetColor("_TintColor");
    }
    return Color::white();
}

// A vertex of the streamed strips and squares, in world space.
GlVertex StreamVertex(const Vector3& p, float u, float v, const Color32& c) {
    // The normal keeps its default, as streamed geometry is drawn without light.
    GlVertex out;
    out.px = p.x;
    out.py = p.y;
    out.pz = p.z;
    out.u = u;
    out.v = v;
    out.r = c.r;
    out.g = c.g;
    out.b = c.b;
    out.a = c.a;
    return out;
}

Vector3 Mirror(const Vector3& v) {
    return {v.x, v.y, -v.z};
}

}  // namespace

GlSceneRenderer::GlSceneRenderer() = default;

GlSceneRenderer::~GlSceneRenderer() {
    // The ids stay 0 unless Init got as far as creating them. The stream array and buffer are
    // created together, so one test covers both.
    if (emptyVao_ != 0) {
        glDeleteVertexArrays(1, &emptyVao_);
    }
    if (streamVao_ != 0) {
        glDeleteVertexArrays(1, &streamVao_);
        glDeleteBuffers(1, &streamVbo_);
    }
}

Matrix4x4 GlSceneRenderer::MirrorZ() {
    // Applying it twice gives the identity, which is why it can be slipped in between matrices in
    // pairs.
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f});
}

bool GlSceneRenderer::Init() {
    if (!lit_.Build("scene", kLitVertex, kLitFragment) ||
        !sky_.Build("sky", kSkyVertex, kSkyFragment)) {
        return false;
    }
    // Looked up once here, as locations stay fixed while a linked program lives; a name the linker
    // dropped gives -1, which OpenGL ignores.
    u_.model = lit_.Uniform("u_model");
    u_.view = lit_.Uniform("u_view");
    u_.proj = lit_.Uniform("u_proj");
    u_.normalMatrix = lit_.Uniform("u_normalMatrix");
    u_.uvScaleOffset = lit_.Uniform("u_uvScaleOffset");
    u_.color = lit_.Uniform("u_color");
    u_.tex = lit_.Uniform("u_tex");
    u_.hasTex = lit_.Uniform("u_hasTex");
    u_.directionalCount = lit_.Uniform("u_directionalCount");
    u_.lit = lit_.Uniform("u_lit");
    u_.ambient = lit_.Uniform("u_ambient");
    u_.lightCount = lit_.Uniform("u_lightCount");
    u_.lightPos = lit_.Uniform("u_lightPos");
    u_.lightDir = lit_.Uniform("u_lightDir");
    u_.lightColor = lit_.Uniform("u_lightColor");
    u_.lightCone = lit_.Uniform("u_lightCone");
    u_.fogMode = lit_.Uniform("u_fogMode");
    u_.fogColor = lit_.Uniform("u_fogColor");
    u_.fogParams = lit_.Uniform("u_fogParams");
    sky_u_.invViewProj = sky_.Uniform("u_invViewProj");
    sky_u_.top = sky_.Uniform("u_top");
    sky_u_.bottom = sky_.Uniform("u_bottom");
    sky_u_.mode = sky_.Uniform("u_mode");
    sky_u_.color = sky_.Uniform("u_color");
    sky_u_.tex = sky_.Uniform("u_tex");
    // The sky has no vertex data, but the core profile draws nothing without a vertex array bound.
    glGenVertexArrays(1, &emptyVao_);
    glGenVertexArrays(1, &streamVao_);
    glGenBuffers(1, &streamVbo_);
    glBindVertexArray(streamVao_);
    // The buffer has to be bound before the attributes are described, because the vertex array
    // records which buffer each one reads. Later uploads keep the same buffer id, so this layout
    // goes on holding.
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    GlVertex::DescribeAttributes();
    glBindVertexArray(0);
    ready_ = true;
    return true;
}

void GlSceneRenderer::Render(int width, int height) {
    // Cleared before the early return, so a skipped frame reports zeros.
    stats_ = Stats{};
    if (!ready_ || width < 1 || height < 1) {
        return;
    }
    // Clears obey the scissor box and the write masks, so these are reset first or parts of the
    // last frame would survive.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (Camera* camera : RenderRegistry::CamerasByDepth()) {
        RenderCamera(*camera, width, height);
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    // At once after a scene was replaced, so its meshes and textures go with it.
    const std::uint64_t replaced = SceneManager::replacementCount();
    // The counter moves before either test is made, so a sweep for a replaced scene does not shift
    // the regular ones. Frames that returned early are not counted.
    if (++frames_ % kSweepEveryFrames == 0 || replaced != sweptReplacement_) {
        sweptReplacement_ = replaced;
        meshes_.Sweep();
        textures_.Sweep();
    }
}

void GlSceneRenderer::RenderCamera(Camera& camera, int width, int height) {
    const Rect r = camera.pixelRect();
    // Edges are rounded, not the size, so cameras side by side share a border without gap or
    // overlap: a split at 400.5 ends one at 401 and starts the next there. Clamping keeps the box
    // inside the target.
    const int x0 = std::clamp(static_cast<int>(std::lround(r.xMin())), 0, width);
    const int y0 = std::clamp(static_cast<int>(std::lround(r.yMin())), 0, height);
    const int x1 = std::clamp(static_cast<int>(std::lround(r.xMax())), 0, width);
    const int y1 = std::clamp(static_cast<int>(std::lround(r.yMax())), 0, height);
    if (x1 <= x0 || y1 <= y0) {
        return;
    }
    ++stats_.cameras;
    glViewport(x0, y0, x1 - x0, y1 - y0);
    // The viewport alone does not limit glClear; the scissor keeps a camera's clear inside its own
    // rectangle.
    glScissor(x0, y0, x1 - x0, y1 - y0);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    switch (camera.clearFlags()) {
        case CameraClearFlags::Skybox:
            // The sky itself is drawn after the opaque surfaces, where they left the far depth.
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::SolidColor: {
            const Color c = camera.backgroundColor();
            glClearColor(c.r, c.g, c.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    // Nothing to draw in an empty depth range (the projection would be the identity).
    if (!(camera.farClipPlane() > camera.nearClipPlane())) {
        if (camera.clearFlags() == CameraClearFlags::Skybox) {
            DrawSky(camera);
        }
        return;
    }

    lit_.Use();
    SetFrameUniforms(camera);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that it adds up as coverage: 0.5 drawn over 1 gives 0.5 + 1 *
    // 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const Vector3 eye = camera.transform()->position();
    std::vector<Drawable> transparent;
    for (MeshRenderer* mr : RenderRegistry::MeshRenderers()) {
        if (!camera.DrawsLayer(mr->gameObject()->layer())) {
            continue;
        }
        bool anyTransparent = false;
        // A renderer can mix both kinds of material. It then takes part in both passes, and
        // DrawMesh picks the sub-meshes that belong to each.
        for (const auto& m : mr->sharedMaterials()) {
            if (m != nullptr && (MainColor(*m).a < 1.0f || IsTransparentShader(m->shaderName()))) {
                anyTransparent = true;
            }
        }
        DrawMesh(*mr, false);
        if (anyTransparent) {
            // The distance is to the object's origin, so all its transparent sub-meshes share one
            // place in the order.
            transparent.push_back({mr, Vector3::Distance(mr->transform()->position(), eye)});
        }
    }
    if (camera.clearFlags() == CameraClearFlags::Skybox) {
        DrawSky(camera);
        // DrawSky leaves its own program in use and blending and culling off, so the state for
        // meshes is put back.
        lit_.Use();
        glEnable(GL_CULL_FACE);
        glEnable(GL_BLEND);
    }
    // Farthest first, since blending needs what lies behind to be there already. The stable sort
    // keeps equal distances in registry order, which avoids flicker between frames.
    std::stable_sort(transparent.begin(), transparent.end(),
                     [](const Drawable& a, const Drawable& b) { return a.distance > b.distance; });
    // Depth is still tested, so opaque surfaces hide these meshes, but not written, so they do not
    // cut holes in one another.
    glDepthMask(GL_FALSE);
    for (const Drawable& d : transparent) {
        DrawMesh(*d.renderer, true);
    }
    // Strips do write depth, so particles drawn later are hidden behind them.
    glDepthMask(GL_TRUE);

    // Strips face the camera from both sides.
    glDisable(GL_CULL_FACE);
    for (LineRenderer* lr : RenderRegistry::LineRenderers()) {
        if (!camera.DrawsLayer(lr->gameObject()->layer())) {
            continue;
        }
        std::vector<Vector3> points = lr->WorldPositions();
        // A closed line repeats its first point at the end; with two points that would only run
        // back over the same segment.
        if (lr->loop() && points.size() > 2) {
            points.push_back(points.front());
        }
        DrawStrip(*lr, points, eye, lr->startWidth(), lr->endWidth(), lr->startColor(),
                  lr->endColor());
    }
    for (TrailRenderer* tr : RenderRegistry::TrailRenderers()) {
        if (!camera.DrawsLayer(tr->gameObject()->layer())) {
            continue;
        }
        // From the head (the object now) back to the oldest point.
        std::vector<Vector3> points;
        points.reserve(tr->points().size() + 1);
        points.push_back(tr->transform()->position());
        for (auto it = tr->points().rbegin(); it != tr->points().rend(); ++it) {
            // Points that nearly coincide with the last one kept are dropped, such as the newest
            // one while the object stands still; they have no direction to build a strip from.
            if (Vector3::Distance(it->position, points.back()) > 1e-5f) {
                points.push_back(it->position);
            }
        }
        // The list runs from the head, so the start width and colour belong to the object's end
        // and the end values to the oldest point.
        DrawStrip(*tr, points, eye, tr->startWidth(), tr->endWidth(), tr->startColor(),
                  tr->endColor());
    }
    // Particles blend over what is drawn without hiding each other.
    glDepthMask(GL_FALSE);
    for (ParticleSystem* ps : RenderRegistry::ParticleSystems()) {
        if (!camera.DrawsLayer(ps->gameObject()->layer())) {
            continue;
        }
        DrawParticles(*ps, camera);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
}

void GlSceneRenderer::DrawSky(Camera& camera) {
    std::shared_ptr<Material> material;
    // The camera's own sky goes first. When that component is absent, disabled or has no material,
    // the one from RenderSettings is used, and with neither the gradient of mode 0 stays.
    if (const auto* own = camera.GetComponent<Skybox>(); own != nullptr && own->enabled()) {
        material = own->material();
    }
    if (material == nullptr) {
        material = RenderSettings::skybox();
    }
    int mode = 0;
    Color color = Color::white();
    unsigned texture = textures_.White();
    Color top = RenderSettings::skyTopColor();
    Color bottom = RenderSettings::skyBottomColor();
    if (material != nullptr && material->HasProperty(kSkyTint)) {
        // A procedural sky: its tint overhead, paling to a hazy horizon.
        top = material->GetColor(kSkyTint);
        // Without a horizon colour each channel moves 0.6 of the way to white: 0.2 becomes 0.2 +
        // 0.8 * 0.6 = 0.68.
        bottom = material->HasProperty(kHorizonColor)
                     ? material->GetColor(kHorizonColor)
                     : Color::Lerp(top, Color::white(), kHorizonPaling);
    } else if (material != nullptr) {
        color = MainColor(*material);
        mode = 1;
        if (const auto tex = material->mainTexture(); tex != nullptr) {
            texture = textures_.Get(tex);
            mode = 2;
        }
    }
    const Matrix4x4 viewProj = camera.projectionMatrix() * camera.worldToCameraMatrix();
    // At the far plane, only where the depth is still the cleared one.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    sky_.Use();
    SetMatrix(sky_u_.invViewProj, viewProj.inverse());
    glUniform4f(sky_u_.top, top.r, top.g, top.b, 1.0f);
    glUniform4f(sky_u_.bottom, bottom.r, bottom.g, bottom.b, 1.0f);
    glUniform1i(sky_u_.mode, mode);
    glUniform4f(sky_u_.color, color.r, color.g, color.b, 1.0f);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(sky_u_.tex, 0);
    glBindVertexArray(emptyVao_);
    // Vertices 0, 1 and 2 become the corners (-1, -1), (3, -1) and (-1, 3), one triangle that
    // covers the whole viewport.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
    glDepthMask(GL_TRUE);
}

void GlSceneRenderer::SetFrameUniforms(const Camera& camera) {
    const Matrix4x4 s = MirrorZ();
    // The model matrix already carries one mirror. The mirror on the right of the view undoes it,
    // and the one on the left gives an eye space with -z forward; the projection's own mirror
    // takes that back, so the product is the plain projection * view * model.
    SetMatrix(u_.view, s * camera.worldToCameraMatrix() * s);
    SetMatrix(u_.proj, camera.projectionMatrix() * s);
    const Color ambient = RenderSettings::ambientLight();
    glUniform3f(u_.ambient, ambient.r, ambient.g, ambient.b);

    std::array<float, 4 * kMaxLights> pos{};
    std::array<float, 4 * kMaxLights> dir{};
    std::array<float, 4 * kMaxLights> col{};
    std::array<float, 4 * kMaxLights> cone{};
    int count = 0;
    int directional = 0;
    std::vector<Light*> lights = RenderRegistry::Lights();
    // Directional lights first, so they are the ones kept when there are too many.
    std::stable_partition(lights.begin(), lights.end(),
                          [](const Light* l) { return l->type() == LightType::Directional; });
    for (const Light* light : lights) {
        if (count == kMaxLights) {
            continue;
        }
        const auto i = static_cast<std::size_t>(count) * 4;
        // v_world in the shader is mirrored, so positions and directions must be too, or light
        // would come from the wrong side in z.
        const Vector3 p = Mirror(light->transform()->position());
        const Vector3 d = Mirror(light->transform()->forward().normalized());
        float kind = 0.0f;
        if (light->type() == LightType::Point) {
            kind = 1.0f;
        } else if (light->type() == LightType::Spot) {
            kind = 2.0f;
        }
        pos[i] = p.x;
        pos[i + 1] = p.y;
        pos[i + 2] = p.z;
        pos[i + 3] = kind;
        dir[i] = d.x;
        dir[i + 1] = d.y;
        dir[i + 2] = d.z;
        const Color c = light->color() * light->intensity();
        col[i] = c.r;
        col[i + 1] = c.g;
        col[i + 2] = c.b;
        col[i + 3] = light->range();
        // spotAngle is the full opening. For 60 degrees the outer edge is cos 30 = 0.866 and the
        // inner one, at 80 percent, cos 24 = 0.914; the outer cosine is the smaller, as smoothstep
        // needs its edges in rising order.
        const float half = light->spotAngle() * 0.5f * Mathf::Deg2Rad;
        cone[i] = std::cos(half);
        cone[i + 1] = std::cos(half * 0.8f);
        // As the directional lights lead the list, this count is also the index where the fragment
        // shader's loop begins.
        directional += light->type() == LightType::Directional ? 1 : 0;
        ++count;
    }
    glUniform1i(u_.directionalCount, directional);
    glUniform1i(u_.lightCount, count);
    glUniform4fv(u_.lightPos, kMaxLights, pos.data());
    glUniform4fv(u_.lightDir, kMaxLights, dir.data());
    glUniform4fv(u_.lightColor, kMaxLights, col.data());
    glUniform4fv(u_.lightCone, kMaxLights, cone.data());

    int fogMode = 0;
    if (RenderSettings::fog()) {
        switch (RenderSettings::fogMode()) {
            case FogMode::Linear:
                fogMode = 1;
                break;
            case FogMode::Exponential:
                fogMode = 2;
                break;
            case FogMode::ExponentialSquared:
                fogMode = 3;
                break;
        }
    }
    const Color fog = RenderSettings::fogColor();
    glUniform1i(u_.fogMode, fogMode);
    glUniform4f(u_.fogColor, fog.r, fog.g, fog.b, 1.0f);
    // Only the values of the chosen mode are read. Linear fog from 10 to 50 leaves (50 - 20) / 40
    // = 0.75 of the surface colour at distance 20.
    glUniform3f(u_.fogParams, RenderSettings::fogStartDistance(), RenderSettings::fogEndDistance(),
                RenderSettings::fogDensity());
    // The sampler reads unit 0, and the active unit stays 0 so that the later glBindTexture calls
    // reach it.
    glUniform1i(u_.tex, 0);
    glActiveTexture(GL_TEXTURE0);
}

void GlSceneRenderer::BindMaterial(const Material* material, const Color& tint, bool lit) {
    Color color = tint;
    // 0 stands for no texture, which the shader is told through u_hasTex while the white texture
    // fills the unit.
    unsigned texture = 0;
    Vector2 scale = Vector2::one();
    Vector2 offset = Vector2::zero();
    if (material != nullptr) {
        color = MainColor(*material) * tint;
        if (const auto tex = material->sampledTexture(); tex != nullptr) {
            texture = textures_.Get(tex);
            scale = material->mainTextureScale();
            offset = material->mainTextureOffset();
        }
        // A material can switch light off but never on, so strips and particles stay unlit
        // whatever shader they name.
        lit = lit && !IsUnlitShader(material->shaderName());
    }
    glUniform4f(u_.color, color.r, color.g, color.b, color.a);
    glUniform4f(u_.uvScaleOffset, scale.x, scale.y, offset.x, offset.y);
    glUniform1i(u_.lit, lit ? 1 : 0);
    glUniform1i(u_.hasTex, texture != 0 ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, texture != 0 ? texture : textures_.White());
}

void GlSceneRenderer::DrawMesh(MeshRenderer& renderer, bool transparentPass) {
    const GlMeshCache::Buffers* buffers = meshes_.Get(renderer.mesh());
    if (buffers == nullptr) {
        return;
    }
    const Matrix4x4 model = MirrorZ() * renderer.transform()->localToWorldMatrix();
    SetMatrix(u_.model, model);
    const std::array<float, 9> normal = NormalMatrix(model);
    glUniformMatrix3fv(u_.normalMatrix, 1, GL_FALSE, normal.data());
    // The engine's front faces reach the screen clockwise; a model matrix that mirrors (its
    // determinant negative, so the mirrored one's positive) turns them round.
    glFrontFace(Determinant3(model) < 0.0f ? GL_CW : GL_CCW);
    glBindVertexArray(buffers->vao);
    const auto& materials = renderer.sharedMaterials();
    // Sub-meshes are matched to materials by index, and whatever the longer list has left over is
    // not drawn.
    const std::size_t n = std::min(materials.size(), buffers->subMeshes.size());
    for (std::size_t i = 0; i < n; ++i) {
        const Material* m = materials[i].get();
        const GlMeshCache::SubMesh& sub = buffers->subMeshes[i];
        if (m == nullptr || sub.indexCount == 0) {
            continue;
        }
        // The same test as in RenderCamera, and it has to stay so: a sub-mesh counted as
        // transparent only here would be drawn in neither pass.
        const bool transparent = MainColor(*m).a < 1.0f || IsTransparentShader(m->shaderName());
        if (transparent != transparentPass) {
            continue;
        }
        BindMaterial(m, Color::white(), true);
        // The last argument is a byte offset into the element buffer: first index 36 starts at
        // byte 144.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(sub.firstIndex * sizeof(std::uint32_t)));
        ++stats_.drawCalls;
        stats_.triangles += static_cast<int>(sub.indexCount / 3);
    }
}

void GlSceneRenderer::DrawParticles(ParticleSystem& particles, const Camera& camera) {
    if (particles.particles().empty()) {
        return;
    }
    const Vector3 right = camera.transform()->right();
    const Vector3 up = camera.transform()->up();
    // The size is the full edge; the camera's world axes times half of it reach the corners, so
    // each square lies parallel to the view plane.
    const float half = particles.size * 0.5f;
    stream_.clear();
    for (const ParticleSystem::Particle& p : particles.particles()) {
        const Color32 c(particles.ColorOf(p));
        const Vector3 corners[4] = {
            p.position + (-right - up) * half, p.position + (right - up) * half,
            p.position + (right + up) * half, p.position + (-right + up) * half};
        // Two triangles per square.
        for (const int k : {0, 1, 2, 0, 2, 3}) {
            // Corners run round from the bottom left, so 1 and 2 are the right side (u = 1) and 2
            // and 3 the top (v = 1).
            stream_.push_back(
                StreamVertex(corners[k], k == 1 || k == 2 ? 1.0f : 0.0f, k >= 2 ? 1.0f : 0.0f, c));
        }
    }
    DrawStream(particles, GL_TRIANGLES, static_cast<int>(stream_.size()) / 3);
}

void GlSceneRenderer::DrawStream(const Renderer& renderer, unsigned mode, int triangles) {
    // The vertices are already in world space, so only the mirror is left to apply.
    SetMatrix(u_.model, MirrorZ());
    const std::array<float, 9> normal = NormalMatrix(MirrorZ());
    glUniformMatrix3fv(u_.normalMatrix, 1, GL_FALSE, normal.data());
    BindMaterial(renderer.sharedMaterial().get(), Color::white(), false);
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    // The whole buffer is specified anew for each draw, which lets the driver give it fresh
    // storage instead of waiting for the previous draw to finish.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(stream_.size() * sizeof(GlVertex)),
                 stream_.data(), GL_STREAM_DRAW);
    glDrawArrays(mode, 0, static_cast<GLsizei>(stream_.size()));
    ++stats_.drawCalls;
    stats_.triangles += triangles;
}

void GlSceneRenderer::DrawStrip(Renderer& renderer, const std::vector<Vector3>& points,
                                const Vector3& cameraPosition, float startWidth, float endWidth,
                                const Color& startColor, const Color& endColor) {
    if (points.size() < 2) {
        return;
    }
    // Distance travelled up to each point, so width, colour and u follow length and not point
    // count: points at 0, 1 and 4 m get t = 0, 0.25 and 1.
    std::vector<float> along(points.size(), 0.0f);
    for (std::size_t i = 1; i < points.size(); ++i) {
        along[i] = along[i - 1] + Vector3::Distance(points[i - 1], points[i]);
    }
    const float total = along.back();
    // Points that all coincide have no length to divide by; the negated test also stops a NaN.
    if (!(total > 0.0f)) {
        return;
    }
    stream_.clear();
    const std::size_t last = points.size() - 1;
    Vector3 previousSide = Vector3::right();
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Direction from the previous to the next point, which smooths the corners; the two ends
        // use their one neighbour.
        const Vector3 tangent =
            (points[std::min(i + 1, last)] - points[i == 0 ? 0 : i - 1]).normalized();
        // At right angles to both the strip and the line to the camera, so the flat side turns
        // towards the viewer.
        Vector3 side = Vector3::Cross(tangent, cameraPosition - points[i]).normalized();
        if (side == Vector3::zero()) {
            side = previousSide;  // seen end-on: keep the last good orientation
        }
        previousSide = side;
        const float t = along[i] / total;
        const float half = Mathf::LerpUnclamped(startWidth, endWidth, t) * 0.5f;
        const Color32 c(Color::LerpUnclamped(startColor, endColor, t));
        for (int edge = 0; edge < 2; ++edge) {
            // The edges alternate, which is the order a triangle strip needs: each new pair adds
            // two triangles to the pair before.
            const Vector3 p = points[i] + side * (edge == 0 ? half : -half);
            stream_.push_back(StreamVertex(p, t, edge == 0 ? 1.0f : 0.0f, c));
        }
    }
    // 3 points give 6 vertices and 4 triangles.
    DrawStream(renderer, GL_TRIANGLE_STRIP, static_cast<int>(stream_.size()) - 2);
}
