#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;

// The receiver of a guide arrow's animation events: codes 1xxx act on the child "Arrow01",
// 2xxx on "Arrow02"; x1xx switch its trail, x2xx its mesh (table in SwingPathAniEvn).
class AE01 : public Component {
  public:
    static constexpr const char* kEventMethod = "SwingPathAniEvn";
    static constexpr float kTrailTime = 0.2f;  // s a trail point lives while the trail is long

    Handle<GameObject> DMA01;  // "Arrow01", looked up again on every event
    Handle<GameObject> DMA02;  // "Arrow02"

    // The animation event: SendMessage("SwingPathAniEvn", "<code>").
    void OnMessage(const std::string& name, const std::string& argument) override;
    // 1100/2100 trail off, 1110/2110 trail on, both with no time; 1111/2111 trail on for
    // 0.2 s; 1200/2200 mesh hidden, 1201/2201 shown. Any other code does nothing.
    void SwingPathAniEvn(int code);
};
