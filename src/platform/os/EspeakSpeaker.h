#pragma once

#include <atomic>

#include "platform/os/SpeechOutput.h"
#include "platform/os/SpeechUtterance.h"

// Speech through espeak-ng. The library is one per process and not thread-safe, so every call
// is serialised here; it starts on first use (loading its voice data) and stays up. Calls
// block until the phrase is done, so they belong on a speech thread (SpeechWorker).
class EspeakSpeaker {
  public:
    // Speaks a phrase with its voice, pitch and rate; Silent synthesises without sound. Stops
    // early when `stop` turns true. Returns the number of samples synthesised (Silent) or 0
    // (Device), and -1 when espeak-ng could not start, the voice is missing or synthesis failed.
    static long Speak(const SpeechUtterance& utterance, SpeechOutput output,
                      const std::atomic<bool>& stop);
};
