/*
 * Builds the flight trace panel: a canvas, a dim backing, and one blank-named widget per image
 * slot of the controller, each with its own texture. The textures are stacked at full size, so
 * what is drawn into one shows together with the others. The controller reaches them through the
 * handles stored in m_Image.
 */
#include "hud/LongLocusPanel.h"

#include "hud/GameModeDlg_LongLocus.h"
#include "kit/WidgetKit.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Texture2D.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RawImage.h"
#include "platform/widgets/RectTransform.h"

using namespace WidgetKit;

namespace {

// The backing takes its size from these two as well, so one texture pixel covers one canvas unit.
constexpr int kTraceWidth = 160;   // px of each trace texture
constexpr int kTraceHeight = 240;  // px
constexpr Color kBacking{0.0f, 0.0f, 0.0f, 0.45f};

}  // namespace

GameModeDlg_LongLocus* AddLongLocusPanel(GameObject* modeRoot) {
    // A missing root gives no panel, so callers have to check the result before using it.
    if (modeRoot == nullptr) {
        return nullptr;
    }
    GameObject* locus = CreateCanvas(modeRoot->transform(), "LOCUS", kScreenOrder + 5);
    const Vector2 size{static_cast<float>(kTraceWidth), static_cast<float>(kTraceHeight)};
    Image* backing = AddPanel(locus->transform(),
                              {.name = "Back",
                               .anchor = {1.0f, 1.0f},
                               .position = {-20.0f - size.x * 0.5f, -90.0f - size.y * 0.5f},
                               .size = size},
                              kBacking);
    // Neither the backing nor the images take touches, so controls underneath stay usable.
    backing->setRaycastTarget(false);
    auto* panel = locus->AddComponent<GameModeDlg_LongLocus>();
    // The controller's array sets the number of layers. Later images are later siblings and are
    // drawn over earlier ones, so the index is also the stacking order.
    for (std::size_t i = 0; i < panel->m_Image.size(); ++i) {
        RectTransform* at =
            AddWidget(backing->transform(), {.name = "Image" + std::to_string(i), .stretch = true});
        auto* image = at->gameObject()->AddComponent<RawImage>();
        auto texture = Texture2D::Create(kTraceWidth, kTraceHeight);
        // Pixels stay pixels when the panel is scaled with the screen.
        texture->setFilterMode(FilterMode::Point);
        // Keeps sampling at one edge from picking up pixels of the opposite edge.
        texture->setWrapMode(TextureWrapMode::Clamp);
        // The local is given up here, so texture settings have to be made before this step.
        image->setTexture(std::move(texture));
        image->setRaycastTarget(false);
        panel->m_Image[i] = Handle<RawImage>(image);
    }
    return panel;
}
