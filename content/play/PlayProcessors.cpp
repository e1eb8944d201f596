/*
 * Assembles the play objects under the persistent root from primitive meshes and connects each to
 * the component that controls it. The camera comes first because the target marker, the aim arrow
 * and the green's props all receive a pointer to it. Each later block follows one pattern: a named
 * child, its visible parts below it, then the component with its fields set to those parts.
 * Keeping component and model on separate objects lets a model be hidden while its component's
 * object stays active.
 */
#include "play/PlayProcessors.h"

#include <memory>
#include <string>

#include "kit/WidgetKit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/Skybox.h"
#include "play/GolfProcessorCamera.h"
#include "play/GolfProcessorClub.h"
#include "play/GolfProcessorTagetDirection.h"
#include "play/GolfProcessorTagetStick.h"
#include "play/GolfProcessorTeeStick.h"
#include "play/GreenProps.h"
#include "ui/GolfProcessorVideo.h"

using namespace WidgetKit;

namespace {

GameObject* Model(Transform* parent, const std::string& name, std::shared_ptr<Mesh> mesh,
                  const Color& color, const Vector3& localPos = {},
                  const Vector3& scale = Vector3::one()) {
    // Parenting without keeping the world position leaves the local transform as it is, and the
    // offset and scale that follow are then relative to the parent. The material is new for each
    // part, so its colour is not shared.
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    go->transform()->setLocalPosition(localPos);
    go->transform()->setLocalScale(scale);
    go->AddComponent<MeshFilter>()->setSharedMesh(std::move(mesh));
    auto material = std::make_shared<Material>();
    material->setName(name);
    material->setColor(color);
    go->AddComponent<MeshRenderer>()->setSharedMaterial(std::move(material));
    return go;
}

GameObject* Child(Transform* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name);
    // Passing false keeps the fresh object's local transform, so it starts at the parent's origin
    // wherever the parent stands.
    go->transform()->SetParent(parent, false);
    return go;
}

// A club: a shaft with its head at the lower end.
GameObject* ClubModel(Transform* parent, const std::string& name, const Vector3& head,
                      const Color& color) {
    GameObject* club = Child(parent, name);
    // The club's origin is its head: the 1 m shaft is raised by 0.5 and runs from y = 0 to 1, and
    // the unit cube scaled by `head` is centred at 0. So `head` is the head's size in metres, and
    // placing the club places its head.
    Model(club->transform(), "Shaft", PrimitiveMesh::Cylinder(0.006f, 1.0f, 8),
          Color(0.75f, 0.75f, 0.78f), {0.0f, 0.5f, 0.0f});
    Model(club->transform(), "Head", PrimitiveMesh::Cube(1.0f), color, {0.0f, 0.0f, 0.0f}, head);
    club->SetActive(false);
    return club;
}

}  // namespace

void BuildPlayProcessors(Transform* mainProcessor) {
    GameObject* cameraObject = Child(mainProcessor, "GolfMainCamera");
    cameraObject->setTag("MainCamera");
    cameraObject->AddComponent<Camera>();
    cameraObject->AddComponent<Skybox>();
    auto* playCamera = cameraObject->AddComponent<GolfProcessorCamera>();
    GameObject* fps = CreateCanvas(cameraObject->transform(), "ShowFPS", kOverlayOrder);
    AddLabel(fps->transform(),
             {.name = "Text",
              .anchor = {0.0f, 1.0f},
              .position = {70.0f, -20.0f},
              .size = {140.0f, 30.0f}},
             {.fontSize = 18, .alignment = TextAnchor::MiddleLeft, .text = "FPS"});
    playCamera->m_ShowFPS = fps;
    // This one camera is shared by the blocks below, so it must exist before them.
    Camera* camera = cameraObject->GetComponent<Camera>();

    GameObject* stickObject = Child(mainProcessor, "GolfTagetStick");
    GameObject* marker = Model(stickObject->transform(), "TagetMesh",
                               PrimitiveMesh::Cylinder(0.5f, 1.0f, 16), Color(1.0f, 0.85f, 0.1f));
    // Parked until the first aim places it.
    marker->transform()->setPosition(GolfProcessorTagetStick::kParked);
    // Zero scale makes the marker invisible while its object stays active; it replaces the unit
    // scale that Model set.
    marker->transform()->setLocalScale(Vector3::zero());
    auto* stick = stickObject->AddComponent<GolfProcessorTagetStick>();
    stick->m_MainCam = camera;
    stick->m_TagetMesh = marker;

    GameObject* arrowObject = Child(mainProcessor, "GolfTagetDirection");
    GameObject* arrow = Child(arrowObject->transform(), "TagetArrow");
    // The arrow points along +z. The shaft covers z from -0.75 to 0.15 and the head 0.1 to 0.4, so
    // they overlap by 5 cm and show no gap. Both are 1 cm thick and centred 2 cm up, which keeps
    // them clear of the ground plane.
    Model(arrow->transform(), "Shaft", PrimitiveMesh::Cube(1.0f), Color(0.2f, 0.9f, 0.3f),
          {0.0f, 0.02f, -0.3f}, {0.12f, 0.01f, 0.9f});
    Model(arrow->transform(), "Head", PrimitiveMesh::Cube(1.0f), Color(0.2f, 0.9f, 0.3f),
          {0.0f, 0.02f, 0.25f}, {0.35f, 0.01f, 0.3f});
    auto* direction = arrowObject->AddComponent<GolfProcessorTagetDirection>();
    direction->m_Cam = camera;
    direction->m_Mesh = arrow;

    GameObject* teeObject = Child(mainProcessor, "GolfTeeStick");
    GameObject* tee = Model(teeObject->transform(), "TeeMesh",
                            PrimitiveMesh::Cylinder(0.008f, 0.12f, 8), Color(0.95f, 0.95f, 0.9f));
    tee->SetActive(false);
    teeObject->AddComponent<GolfProcessorTeeStick>()->m_Tee = tee;

    GameObject* clubObject = Child(mainProcessor, "GolfClub");
    auto* clubs = clubObject->AddComponent<GolfProcessorClub>();
    const Color steel(0.55f, 0.57f, 0.6f);
    // ClubModel returns its club inactive, so no club shows until one is activated through these
    // fields.
    clubs->m_MeshDriver = ClubModel(clubObject->transform(), "Driver", {0.11f, 0.05f, 0.09f},
                                    Color(0.1f, 0.1f, 0.12f));
    clubs->m_MeshWood =
        ClubModel(clubObject->transform(), "Wood", {0.09f, 0.04f, 0.07f}, Color(0.35f, 0.2f, 0.1f));
    clubs->m_MeshIron = ClubModel(clubObject->transform(), "Iron", {0.08f, 0.05f, 0.01f}, steel);
    clubs->m_MeshPutter =
        ClubModel(clubObject->transform(), "Putter", {0.1f, 0.02f, 0.025f}, steel);

    GreenProps::Build(mainProcessor, camera);

    Child(mainProcessor, "GolfVideo")->AddComponent<GolfProcessorVideo>();
}
