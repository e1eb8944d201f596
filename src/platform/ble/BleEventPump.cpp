/*
 * Polls the installed BLE central at each frame start, doing nothing while none is installed.
 */
#include "platform/ble/BleEventPump.h"

#include "platform/ble/BleCentral.h"

void BleEventPump::Register() {
    static BleEventPump pump;
    Engine::AddSystem(&pump);  // ignored when already registered
}

void BleEventPump::BeginFrame() {
    if (const auto central = BleCentral::Installed()) {
        central->Poll();
    }
}
