/*
 * Keeps a static list of canvases and works out their scale and draw order. Each constructor adds
 * a handle, and AllInDrawOrder removes dead handles before it picks the active root canvases.
 * GraphicsInDrawOrder then walks one canvas's objects. Scale and size are computed from Screen on
 * each call, so they follow a resize with nothing to refresh.
 */
#include "platform/widgets/Canvas.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/os/Screen.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/GUI.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/RectTransform.h"

namespace {

// Every canvas ever made, in creation order; destroyed ones drop out as they are met.
std::vector<Handle<Canvas>>& Registry() {
    static std::vector<Handle<Canvas>> canvases;
    return canvases;
}

void Collect(const GameObject* go, std::vector<Graphic*>& out) {
    if (!go->activeInHierarchy()) {
        return;
    }
    for (const auto& c : go->components()) {
        // A parent's graphics come before its children's, and siblings keep their order, so later
        // entries draw on top. An inactive object hides its whole subtree, a disabled graphic only
        // itself.
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g != nullptr && g->enabled()) {
            out.push_back(g);
        }
    }
    for (Transform* child : go->transform()->children()) {
        Collect(child->gameObject(), out);
    }
}

}  // namespace

Canvas::Canvas() {
    Registry().emplace_back(this);
}

bool Canvas::setReferenceResolution(Vector2 size) {
    // Written as a negated test so that NaN, which fails every comparison, is turned down too.
    if (!(size.x >= 1.0f && size.y >= 1.0f)) {
        return false;
    }
    referenceResolution_ = size;
    return true;
}

float Canvas::ScaleFactorFor(Vector2 screen, Vector2 reference) {
    if (!(reference.x >= 1.0f && reference.y >= 1.0f)) {
        reference = kReferenceResolution;
    }
    const float w = std::max(screen.x, 1.0f);
    const float h = std::max(screen.y, 1.0f);
    // The smaller ratio makes the whole reference area fit: 2400 x 1080 against 1280 x 720 gives
    // min(1.875, 1.5) = 1.5, and size() is then 1600 x 720.
    return std::min(w / reference.x, h / reference.y);
}

float Canvas::scaleFactor() const {
    return ScaleFactorFor(
        {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())},
        referenceResolution_);
}

Vector2 Canvas::size() const {
    const float s = scaleFactor();
    return {static_cast<float>(Screen::Width()) / s, static_cast<float>(Screen::Height()) / s};
}

bool Canvas::isRootCanvas() const {
    const GameObject* go = gameObject();
    if (go == nullptr) {
        return false;
    }
    for (Transform* t = go->transform()->parent(); t != nullptr; t = t->parent()) {
        if (t->gameObject()->GetComponent<Canvas>() != nullptr) {
            return false;
        }
    }
    return true;
}

std::vector<Canvas*> Canvas::AllInDrawOrder() {
    auto& registry = Registry();
    std::erase_if(registry, [](const Handle<Canvas>& h) { return !h.exists(); });
    std::vector<Canvas*> out;
    for (const auto& h : registry) {
        Canvas* c = h.get();
        if (c->isActiveAndEnabled() && c->isRootCanvas()) {
            out.push_back(c);
        }
    }
    // The stable sort keeps canvases with equal sortingOrder_ in creation order.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder_ < b->sortingOrder_;
    });
    return out;
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
    std::vector<Graphic*> out;
    if (gameObject() != nullptr) {
        Collect(gameObject(), out);
    }
    return out;
}

void Canvas::Awake() {
    RectTransform::Of(gameObject());
    EventSystem::Install();
    GUI::Install();
}
