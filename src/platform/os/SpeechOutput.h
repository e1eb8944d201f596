#pragma once

// Where synthesised speech goes: nowhere (headless runs and tests; the voice still synthesises)
// or the machine's sound device.
enum class SpeechOutput { Silent, Device };
