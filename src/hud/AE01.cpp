/*
 * Turns numeric animation events into changes on two arrow objects. A message is parsed to a code
 * whose thousands choose the arrow and whose last three digits choose the action: 1111 turns on
 * Arrow01's trail with kTrailTime, and 2200 hides Arrow02's mesh.
 */
#include "hud/AE01.h"

#include <charconv>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace {

// A trail "time" of -1 switches its points off: the trail keeps none, so it draws nothing.
constexpr float kNoTrail = 0.0f;

void Trail(GameObject* arrow, bool on, float time) {
    if (arrow == nullptr) {
        return;
    }
    if (auto* trail = arrow->GetComponent<TrailRenderer>()) {
        trail->setEnabled(on);
        trail->setTime(time);
    }
}

void ShowMesh(GameObject* arrow, bool shown) {
    if (arrow == nullptr) {
        return;
    }
    if (auto* mesh = arrow->GetComponent<MeshRenderer>()) {
        mesh->setEnabled(shown);
    }
}

}  // namespace

void AE01::OnMessage(const std::string& name, const std::string& argument) {
    if (name != kEventMethod) {
        return;
    }
    int code = 0;
    const auto [end, error] =
        std::from_chars(argument.data(), argument.data() + argument.size(), code);
    // The whole argument must be a number: an empty text or "1100x" is dropped, not half read.
    if (error == std::errc() && end == argument.data() + argument.size()) {
        SwingPathAniEvn(code);
    }
}

void AE01::SwingPathAniEvn(int code) {
    auto child = [this](const char* name) {
        Transform* t = transform()->Find(name);
        return Handle<GameObject>(t != nullptr ? t->gameObject() : nullptr);
    };
    // Both arrows are looked up again at each event, so a child that is missing just leaves an
    // empty handle.
    DMA01 = child("Arrow01");
    DMA02 = child("Arrow02");
    // Any other thousands digit gives null, which Trail and ShowMesh ignore.
    GameObject* arrow = code / 1000 == 1 ? DMA01.get() : code / 1000 == 2 ? DMA02.get() : nullptr;
    switch (code % 1000) {
        case 100:
            Trail(arrow, false, kNoTrail);
            break;
        case 110:
            Trail(arrow, true, kNoTrail);
            break;
        case 111:
            Trail(arrow, true, kTrailTime);
            break;
        case 200:
            ShowMesh(arrow, false);
            break;
        case 201:
            ShowMesh(arrow, true);
            break;
        default:
            break;
    }
}
