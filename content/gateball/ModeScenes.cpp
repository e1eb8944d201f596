#include "gateball/GamePlay_GateBallCourt1.h"
#include "gateball/GamePlay_GateBallPractice1.h"
#include "gateball/GateBallMenuScenes.h"
#include "hud/ClubAnalysisDialog.h"
#include "hud/HudPanels.h"
#include "hud/VideoPanels.h"
#include "kit/WidgetKit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

using namespace WidgetKit;

namespace {

constexpr Color kBannerColor{0.55f, 0.10f, 0.15f, 0.85f};

}  // namespace

// The court match's controller with its computer-turn banner across the top of the screen.
void BuildGamePlayGateBallCourt1() {
    GameObject* root = CreateCanvasRoot(GamePlay_GateBallCourt1::kSceneName, kScreenOrder);
    auto* court = root->AddComponent<GamePlay_GateBallCourt1>();
    Image* banner = AddPanel(root->transform(),
                             {.name = "AIBanner",
                              .anchor = {0.5f, 1.0f},
                              .position = {0.0f, -150.0f},
                              .size = {640.0f, 64.0f}},
                             kBannerColor);
    banner->setRaycastTarget(false);
    court->m_AI_Mesh = Handle<GameObject>(banner->gameObject());
    court->m_AI_MsgCap = Handle<Text>(
        AddLabel(banner->transform(), {.name = "Text", .stretch = true}, {.fontSize = 30}));
    AddCourtPanels(root);
    AddClubAnalysisDialog(nullptr);
}

void BuildGamePlayGateBallPractice1() {
    GameObject* root = GameObject::Create(GamePlay_GateBallPractice1::kObjectName);
    root->AddComponent<GamePlay_GateBallPractice1>();
    AddPracticePanels(root);
    AddVideoPanels(root);
    // A root of its own: the replay popup hides the practice object and then closes the
    // dialog, which it must still find.
    AddClubAnalysisDialog(nullptr);
}
