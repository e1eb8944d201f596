/*
 * Builds the start-up and update screens and the root object that carries the game's processors,
 * and registers the shell's scenes by name. The first scene creates that root and the sound
 * service before its own screen; the later screens build just a canvas, a backdrop and a
 * controller. Each screen is registered under the name its predecessor's class gives as
 * kNextScene, which is what links the chain. The order of calls in BuildMainProcessor matters,
 * since its last step looks up an object by its path below the root.
 */
#include "shell/ShellScenes.h"

#include "ContentRegistry.h"
#include "devtools/MainProcessor_DebugKey.h"
#include "gateball/GateBallPlay.h"
#include "golf/GolfBallObject.h"
#include "kit/WidgetKit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "play/GolfProcessorMain.h"
#include "play/PlayProcessors.h"
#include "sensor/SensorOverlay.h"
#include "services/SoundManager.h"
#include "shell/ActivityBridge.h"
#include "shell/Game_Update.h"
#include "shell/Game_Update3.h"
#include "shell/Game_Update4.h"
#include "shell/MainProcessor.h"
#include "shell/SaveNotice.h"
#include "shell/SceneFirst.h"

using namespace WidgetKit;

namespace {

constexpr Color kSoftText{0.75f, 0.80f, 0.90f, 1.0f};

// The full-screen backdrop with the product's name: the start-up and update screens share it.
Image* Backdrop(Transform* root, const char* caption) {
    // Returned so that callers can hang more widgets on the backdrop or hand it to their
    // controller.
    Image* back = AddPanel(root, {.name = "BackImg", .stretch = true}, kBackColor);
    AddLabel(back->transform(),
             {.name = "Title", .position = {0.0f, 80.0f}, .size = {900.0f, 120.0f}},
             {.fontSize = 72, .text = "TOVARIX"});
    AddLabel(back->transform(),
             {.name = "Caption", .position = {0.0f, -10.0f}, .size = {900.0f, 48.0f}},
             {.fontSize = 26, .color = kSoftText, .text = caption});
    return back;
}

// The save-failure notice over everything the game shows, popups included.
void AddSaveNotice(GameObject* root) {
    // The component sits on the root while its widgets get a canvas of their own below it, so
    // hiding the box does not touch the component.
    auto* notice = root->AddComponent<SaveNotice>();
    // The popups in ShellPopups.cpp use kPopupOrder itself; the extra 50 puts the notice above
    // them and leaves room for orders in between.
    Transform* canvas =
        CreateCanvas(root->transform(), "SaveNotice", kPopupOrder + 50)->transform();
    Image* box = AddPanel(canvas,
                          {.name = "Box",
                           .anchor = {0.5f, 1.0f},
                           .position = {0.0f, -80.0f},
                           .size = {760.0f, 120.0f}},
                          Color{0.45f, 0.10f, 0.10f, 0.94f});
    Text* text =
        AddLabel(box->transform(), {.name = "Text", .size = {720.0f, 104.0f}}, {.fontSize = 28});
    // A notice only: taps go through to the screen below it.
    box->setRaycastTarget(false);
    text->setRaycastTarget(false);
    notice->m_Box = Of(box);
    notice->m_Text = Handle<Text>(text);
}

// The developer overlay, in every edition; it acts only outside FORMAL. The play camera's
// frame-rate text shows its rate.
void AddDeveloperTools(GameObject* root) {
    auto* overlay = root->AddComponent<MainProcessor_DebugKey>();
    // The path is relative to the root, so the camera must already hang there when this runs. If
    // it isn't found, the overlay is still added and its text handle stays as constructed.
    if (Transform* fps = root->transform()->Find("GolfMainCamera/ShowFPS/Text")) {
        overlay->m_ShowFPS_Text = Handle<Text>(fps->gameObject()->GetComponent<Text>());
    }
}

void BuildSceneFirst() {
    // The root comes first, so its processors and the sound service exist before the SceneFirst
    // component is added. The returned pointer isn't needed here.
    BuildMainProcessor();
    SoundManager::CreateService();
    GameObject* root = CreateCanvasRoot("SceneFirst", kScreenOrder);
    Backdrop(root->transform(), "");
    root->AddComponent<SceneFirst>();
}

void BuildGameUpdate() {
    // The name comes from ActivityBridge's constant and not from a literal, so the object and the
    // bridge keep agreeing when the constant changes.
    GameObject* root = CreateCanvasRoot(std::string(ActivityBridge::kAnswerReceiver), kScreenOrder);
    Image* back = Backdrop(root->transform(), "UPDATE");
    // A child of the backdrop, so hiding the backdrop hides the copy lines too. The count hangs at
    // the top and the file name at the bottom; their heights, 44 and 60, fit into the 110.
    RectTransform* copy = AddWidget(back->transform(), {.name = "CopyFile",
                                                        .anchor = {0.5f, 0.0f},
                                                        .position = {0.0f, 80.0f},
                                                        .size = {1100.0f, 110.0f}});
    Text* count = AddLabel(copy->transform(),
                           {.name = "Count", .anchor = {0.5f, 1.0f}, .size = {1100.0f, 44.0f}},
                           {.fontSize = 28});
    Text* name = AddLabel(copy->transform(),
                          {.name = "Name", .anchor = {0.5f, 0.0f}, .size = {1100.0f, 60.0f}},
                          {.fontSize = 18, .color = kSoftText});
    auto* controller = root->AddComponent<Game_Update>();
    controller->m_Company_BackImg = back->gameObject();
    controller->m_CopyFile_Mesh = copy->gameObject();
    controller->m_CopyFile_Count = count;
    controller->m_CopyFile_Name = name;
}

void BuildGameUpdate3() {
    GameObject* root = CreateCanvasRoot("Game_Update3", kScreenOrder);
    Image* back = Backdrop(root->transform(), "UPDATE");
    // A child of the root and not of the backdrop, so either can be shown without the other.
    Image* box =
        AddPanel(root->transform(), {.name = "MsgBox", .size = {720.0f, 360.0f}}, kPanelColor);
    Text* caption = AddLabel(
        box->transform(), {.name = "CapText", .position = {0.0f, 50.0f}, .size = {660.0f, 220.0f}},
        {.fontSize = 28});
    // Created before the button, whose callback is bound to this pointer; the fields are filled in
    // once all widgets exist.
    auto* controller = root->AddComponent<Game_Update3>();
    const ButtonParts button = AddButton(box->transform(),
                                         {.name = "Button",
                                          .anchor = {0.5f, 0.0f},
                                          .position = {0.0f, 30.0f},
                                          .size = {240.0f, 70.0f}},
                                         kButtonColor, {.fontSize = 28},
                                         Calls(controller, &Game_Update3::MsgBox_ButClick));
    controller->m_Company_BackImg = back->gameObject();
    controller->m_MsgBox_Mesh = box->gameObject();
    controller->m_MsgBox_CapText = caption;
    controller->m_MsgBox_ButText = button.caption;
}

void BuildGameUpdate4() {
    GameObject* root = CreateCanvasRoot("Game_Update4", kScreenOrder);
    Image* back = Backdrop(root->transform(), "LOADING");
    root->AddComponent<Game_Update4>()->m_LoadImage = back->gameObject();
}

}  // namespace

GameObject* BuildMainProcessor() {
    GameObject* root = GameObject::Create(SceneFirst::kRootName);
    root->AddComponent<MainProcessor>();
    // The frame clock comes before every component that counts with its step.
    root->AddComponent<GolfProcessorMain>();
    // These builders get the root or its transform and attach their parts to it, so they have to
    // follow its creation.
    BuildPlayProcessors(root->transform());
    BuildGateBallPlay(*root);
    BuildGolfBall(root->transform());
    AddSensorOverlay(root);
    AddSaveNotice(root);
    // Kept last: it searches the root for the play camera's text, which the calls above must have
    // put in place.
    AddDeveloperTools(root);
    return root;
}

void RegisterShellScenes() {
    // Only the builders are handed over; no scene is built here. The chain runs from
    // kFirstSceneName through SceneFirst, Game_Update and Game_Update3, each naming the next, so a
    // changed kNextScene carries over to the registration by itself.
    SceneManager::Register(kFirstSceneName, BuildSceneFirst);
    SceneManager::Register(SceneFirst::kNextScene, BuildGameUpdate);
    SceneManager::Register(Game_Update::kNextScene, BuildGameUpdate3);
    SceneManager::Register(Game_Update3::kNextScene, BuildGameUpdate4);
    // These are scene names; the root objects inside are called "POP_RESTORE" and "POP_FILECHECK".
    SceneManager::Register("PopRestore", BuildPopRestore);
    SceneManager::Register("PopFileCheck", BuildPopFileCheck);
}
