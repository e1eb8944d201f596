/*
 * Hands one camera's view over to the main camera once, then destroys its own object.
 */
#include "shell/IntroCamera.h"

#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/Skybox.h"

void IntroCamera::Start() {
    CamSetup();
    // The object goes even when CamSetup returned early, so a missing camera is not tried again
    // later.
    Object::Destroy(gameObject());
}

void IntroCamera::CamSetup() {
    Camera* intro = m_IntroCamera.get();
    Camera* main = _GolfLib::GolfDocment::gObjectMgr.m_CamMain.get();
    if (intro == nullptr || main == nullptr) {
        return;
    }
    main->transform()->setPosition(intro->transform()->position());
    main->transform()->setRotation(intro->transform()->rotation());
    Skybox* introSky = intro->GetComponent<Skybox>();
    Skybox* mainSky = main->GetComponent<Skybox>();
    // When either camera lacks a Skybox the main camera keeps its sky, though it has already
    // moved.
    if (introSky != nullptr && mainSky != nullptr) {
        mainSky->setMaterial(introSky->material());
    }
}
