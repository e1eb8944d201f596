#include "hud/SwingGuideRig.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "hud/AE01.h"
#include "hud/UnDownArrow2.h"
#include "kit/WidgetViewport.h"
#include "platform/core/Color.h"
#include "platform/engine/AnimationClip.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/Shader.h"
#include "platform/render/TrailRenderer.h"
#include "platform/widgets/RectTransform.h"

namespace SwingGuideRig {
namespace {

using Property = AnimationClip::Property;

// Far below any play world, so no play camera ever reaches it (their far planes are nearer).
const Vector3 kOrigin{0.0f, -10000.0f, 0.0f};
const Vector3 kShoulder{0.0f, 1.35f, 0.0f};  // m above the figure's feet: the arms' pivot
constexpr float kArcFront = -0.35f;          // m the arrows lie in front of the figure
constexpr float kArrowTravel = 1.2f;         // s an arrow's head runs along its arc
constexpr float kUpClip = 1.65f;             // s of a back-swing arrow clip (the rise 1.7 s)
constexpr float kDownClip = 1.4f;            // s of a down-swing arrow clip (the fall 1.45 s)
constexpr const char* kShader = "Unlit/Color";

constexpr Color kBodyColor{0.92f, 0.92f, 0.95f, 1.0f};
constexpr Color kClubColor{0.75f, 0.78f, 0.85f, 1.0f};
constexpr Color kLineColor{0.90f, 0.12f, 0.12f, 1.0f};
constexpr Color kBackColor{0.25f, 0.65f, 1.00f, 1.0f};
constexpr Color kDownColor{1.00f, 0.60f, 0.15f, 1.0f};
constexpr Color kViewColor{0.08f, 0.12f, 0.20f, 1.0f};

// The swing of one figure: arm angles about the view axis, degrees (0 hangs straight down,
// positive turns back).
struct Swing {
    float top = 150.0f;      // top of the back swing
    float finish = -110.0f;  // end of the follow-through
    float reach = 1.45f;     // m from the shoulder to the club head
};
constexpr Swing kFullSwing{150.0f, -110.0f, 1.45f};
constexpr Swing kApproachSwing{75.0f, -60.0f, 1.25f};

GameObject* Child(Transform* parent, const std::string& name, const Vector3& at = {}) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->setLocalPosition(at);
    go->setLayer(kGuideLayer);
    return go;
}

MeshRenderer* Draw(GameObject* go, std::shared_ptr<Mesh> mesh, const Color& color) {
    go->AddComponent<MeshFilter>()->setSharedMesh(std::move(mesh));
    auto material = std::make_shared<Material>(Shader::Find(kShader));
    material->setName(go->name());
    material->setColor(color);
    auto* renderer = go->AddComponent<MeshRenderer>();
    renderer->setSharedMaterial(std::move(material));
    return renderer;
}

// A box of `size` centred at `at` under `parent`.
GameObject* Box(Transform* parent, const std::string& name, const Vector3& at, const Vector3& size,
                const Color& color) {
    GameObject* go = Child(parent, name, at);
    go->transform()->setLocalScale(size);
    Draw(go, PrimitiveMesh::Cube(), color);
    return go;
}

AnimationClip::Curve Hold(std::string path, Property property, const Vector3& value) {
    return {std::move(path), property, {{0.0f, value}}};
}

std::shared_ptr<AnimationClip> Pose(std::string name, float arms, bool shown) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = 0.0f;
    clip->curves = {Hold("Body", Property::LocalScale, shown ? Vector3::one() : Vector3::zero()),
                    Hold("Body/Arms", Property::LocalEulerAngles, {0.0f, 0.0f, arms})};
    return clip;
}

std::shared_ptr<AnimationClip> Turn(std::string name, float from, float to, float length) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->curves = {Hold("Body", Property::LocalScale, Vector3::one()),
                    {"Body/Arms",
                     Property::LocalEulerAngles,
                     {{0.0f, {0.0f, 0.0f, from}}, {length, {0.0f, 0.0f, to}}}}};
    return clip;
}

// A stick figure facing the guide camera, hidden while "Idle", swinging on "SM_UP" and
// "SM_Down" and standing at address in "SMNoMove".
GameObject* Figure(Transform* parent, const std::string& name, const std::string& line,
                   const Swing& swing) {
    GameObject* figure = Child(parent, name, kOrigin);
    Transform* body = Child(figure->transform(), "Body")->transform();
    Box(body, "Torso", {0.0f, 1.05f, 0.0f}, {0.32f, 0.65f, 0.2f}, kBodyColor);
    GameObject* head = Child(body, "Head", {0.0f, 1.6f, 0.0f});
    head->transform()->setLocalScale({0.3f, 0.3f, 0.3f});
    Draw(head, PrimitiveMesh::Sphere(0.5f, 16, 10), kBodyColor);
    Box(body, "LegL", {-0.12f, 0.36f, 0.0f}, {0.1f, 0.72f, 0.1f}, kBodyColor);
    Box(body, "LegR", {0.12f, 0.36f, 0.0f}, {0.1f, 0.72f, 0.1f}, kBodyColor);
    Transform* arms = Child(body, "Arms", kShoulder)->transform();
    Box(arms, "Arm", {0.0f, -0.3f, -0.05f}, {0.09f, 0.6f, 0.09f}, kBodyColor);
    const float shaft = swing.reach - 0.6f;
    Box(arms, "Club", {0.0f, -0.6f - shaft / 2.0f, -0.05f}, {0.035f, shaft, 0.035f}, kClubColor);
    Box(arms, "ClubHead", {0.0f, -swing.reach, -0.05f}, {0.16f, 0.07f, 0.07f}, kClubColor);
    // The swing plane's reference: a line from the ball up through the shoulder.
    GameObject* ref =
        Box(figure->transform(), line, {0.0f, 0.7f, 0.1f}, {0.025f, 1.5f, 0.025f}, kLineColor);
    ref->SetActive(false);

    auto* animator = figure->AddComponent<Animator>();
    const std::vector<Animator::Transition> rise = {{"SM_UP", "Up"}};
    animator->AddState({"Idle", Pose("Idle", 0.0f, false), rise});
    animator->AddState({"SMNoMove", Pose("SMNoMove", 0.0f, true), rise});
    animator->AddState(
        {"Up", Turn("Up", 0.0f, swing.top, 1.2f), {{"SM_Down", "Down"}, {"", "Top"}}});
    animator->AddState({"Top", Pose("Top", swing.top, true), {{"SM_Down", "Down"}}});
    animator->AddState(
        {"Down", Turn("Down", swing.top, swing.finish, 0.8f), {{"SM_UP", "Up"}, {"", "Finish"}}});
    animator->AddState({"Finish", Pose("Finish", swing.finish, true), rise});
    return figure;
}

// Where the club head is at arm angle `degrees` on an arc of `radius` about the shoulder,
// raised by `lift`.
Vector3 OnArc(float degrees, float radius, float lift) {
    const float a = degrees * 3.14159265f / 180.0f;
    return {kShoulder.x - radius * std::sin(a), kShoulder.y + lift - radius * std::cos(a),
            kArcFront};
}

// An arrow's clip: the head runs along the arc with its trail, then the arrowhead marks the
// arc's end until just before the next half-swing; the arrow starts and ends hidden.
std::shared_ptr<AnimationClip> ArrowClip(const std::string& name, float from, float to,
                                         float radius, float lift, float length) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    AnimationClip::Curve head{"Arrow01", Property::LocalPosition, {}};
    constexpr int kKeys = 12;
    for (int i = 0; i <= kKeys; ++i) {
        const float f = static_cast<float>(i) / kKeys;
        head.keys.push_back({f * kArrowTravel, OnArc(from + (to - from) * f, radius, lift)});
    }
    clip->curves.push_back(std::move(head));
    const char* kEvent = AE01::kEventMethod;
    clip->events = {{0.0f, kEvent, 1110},         {0.0f, kEvent, 1201},
                    {0.0f, kEvent, 2200},         {0.02f, kEvent, 1111},
                    {kArrowTravel, kEvent, 1200}, {kArrowTravel, kEvent, 1100},
                    {kArrowTravel, kEvent, 2201}, {length - 0.05f, kEvent, 2200}};
    return clip;
}

// One class arrow: "<group>/<UM or DM>" with its head "Arrow01" (a ball with a trail) and its
// arrowhead "Arrow02", both hidden until the clip shows them.
void Arrow(Transform* allArrow, const std::string& group, const char* mover, const char* trigger,
           float from, float to, float radius, float lift, float length, const Color& color) {
    GameObject* holder = Child(allArrow, group);
    GameObject* arrow = Child(holder->transform(), mover);
    GameObject* head = Child(arrow->transform(), "Arrow01", OnArc(from, radius, lift));
    head->transform()->setLocalScale({0.12f, 0.12f, 0.12f});
    Draw(head, PrimitiveMesh::Sphere(0.5f, 12, 8), color)->setEnabled(false);
    auto* trail = head->AddComponent<TrailRenderer>();
    trail->setStartWidth(0.07f);
    trail->setEndWidth(0.0f);
    trail->setStartColor(color);
    trail->setEndColor(Color{color.r, color.g, color.b, 0.0f});
    trail->setMinVertexDistance(0.02f);
    trail->setEnabled(false);
    GameObject* tip = Child(arrow->transform(), "Arrow02", OnArc(to, radius, lift));
    tip->transform()->setLocalScale({0.14f, 0.14f, 0.14f});
    tip->transform()->setLocalEulerAngles({0.0f, 0.0f, 45.0f});
    Draw(tip, PrimitiveMesh::Cube(), color)->setEnabled(false);

    auto* animator = arrow->AddComponent<Animator>();
    animator->AddState({"Idle", nullptr, {{trigger, "Mid"}}});
    animator->AddState({"Mid",
                        ArrowClip(group, from, to, radius, lift, length),
                        {{"", "Idle"}, {trigger, "Mid"}}});
    arrow->AddComponent<AE01>();
}

// The twenty arrows: per class a back-swing and a down-swing arrow for the full swing and for
// the approach, the class raising or lowering its arc.
void Arrows(Transform* allArrow) {
    struct ClassArc {
        const char* suffix;
        int swingClass;
    };
    constexpr std::array<ClassArc, 5> kClasses = {
        {{"M", 0}, {"UpL", 1}, {"UpH", 2}, {"DwL", -1}, {"DwH", -2}}};
    for (const bool approach : {false, true}) {
        const Swing& swing = approach ? kApproachSwing : kFullSwing;
        const std::string up = approach ? "AppUp_" : "Up_";
        const std::string down = approach ? "AppDw_" : "Dw_";
        for (const ClassArc& c : kClasses) {
            const float shift = 0.1f * static_cast<float>(c.swingClass);
            const float shade = 0.75f + 0.0625f * static_cast<float>(c.swingClass + 2);
            const Color back{kBackColor.r * shade, kBackColor.g * shade, kBackColor.b, 1.0f};
            const Color fall{kDownColor.r, kDownColor.g * shade, kDownColor.b * shade, 1.0f};
            Arrow(allArrow, up + c.suffix, "UM", "U_Mid_AE", 0.0f, swing.top, swing.reach + shift,
                  shift, kUpClip, back);
            Arrow(allArrow, down + c.suffix, "DM", "D_Mid_AE", swing.top, swing.finish,
                  swing.reach - shift, -shift, kDownClip, fall);
        }
    }
}

}  // namespace

UnDownArrow2* Build(GameObject* panel, RectTransform* view) {
    Transform* at = panel->transform();
    GameObject* man = Figure(at, "SwingMan2", "RedLine01", kFullSwing);
    GameObject* approach = Figure(at, "Ap_SwingMan", "RedLine02", kApproachSwing);
    GameObject* allArrow = Child(at, "AllArrow", kOrigin);
    Arrows(allArrow->transform());
    allArrow->SetActive(false);

    GameObject* eye = Child(at, "GuideCamera", kOrigin + Vector3{0.0f, 1.35f, -5.2f});
    auto* camera = eye->AddComponent<Camera>();
    camera->setFieldOfView(40.0f);
    camera->setNearClipPlane(0.1f);
    camera->setFarClipPlane(30.0f);
    camera->setClearFlags(CameraClearFlags::SolidColor);
    camera->setBackgroundColor(kViewColor);
    camera->setCullingMask(1u << kGuideLayer);
    camera->setDepth(10.0f);
    auto* follow = eye->AddComponent<WidgetViewport>();
    follow->m_Camera = Handle<Camera>(camera);
    follow->m_Widget = Handle<RectTransform>(view);

    auto* guide = panel->AddComponent<UnDownArrow2>();
    guide->m_MarkMesh = {Handle<GameObject>(man), Handle<GameObject>(approach),
                         Handle<GameObject>(allArrow)};
    return guide;
}

}  // namespace SwingGuideRig
