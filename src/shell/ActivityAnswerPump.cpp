#include "shell/ActivityAnswerPump.h"

#include <memory>

#include "model/GolfDocment.h"
#include "shell/ActivityBridge.h"

void ActivityAnswerPump::Register() {
    static ActivityAnswerPump pump;
    Engine::AddSystem(&pump);  // ignored when already registered
}

void ActivityAnswerPump::BeginFrame() {
    // A copy, so a receiver that resets the handle does not pull the bridge away mid-delivery.
    if (const std::shared_ptr<ActivityBridge> activity =
            _GolfLib::GolfDocment::m_AndroidJavaObject) {
        activity->DeliverAnswers();
    }
}
