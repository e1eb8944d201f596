/*
 * Speak holds one mutex for the whole phrase and under it starts the library, selects the output,
 * sets voice and parameters, and synthesises. During synthesis espeak-ng calls OnSynth, which
 * shares the sample count and the stop flag with Speak through globals.
 */
#include "platform/os/EspeakSpeaker.h"

#include <espeak-ng/espeak_ng.h>

#include <mutex>
#include <string>

#include "platform/os/PlatformLog.h"

namespace {

std::mutex g_Mutex;  // guards espeak-ng and everything below
bool g_Tried = false;
bool g_Ready = false;
bool g_OutputSet = false;
SpeechOutput g_Output = SpeechOutput::Silent;

// What the synthesis callback reads: it runs on the speaking thread inside Synthesize.
long g_Samples = 0;
const std::atomic<bool>* g_Stop = nullptr;

// Called with each piece of sound; its return value is how a stop request reaches the library in
// mid-phrase.
int OnSynth(short* /*wav*/, int numSamples, espeak_EVENT* /*events*/) {
    if (numSamples > 0) {
        g_Samples += numSamples;
    }
    // Non-zero cuts the phrase short.
    return g_Stop != nullptr && g_Stop->load() ? 1 : 0;
}

std::string Message(espeak_ng_STATUS status) {
    char buffer[256] = {};
    espeak_ng_GetStatusCodeMessage(status, buffer, sizeof buffer);
    return buffer;
}

bool Start() {
    if (g_Tried) {
        return g_Ready;
    }
    // Set before the attempt, so a failed start is remembered and later calls fail at once without
    // trying again.
    g_Tried = true;
    espeak_ng_InitializePath(nullptr);
    const espeak_ng_STATUS status = espeak_ng_Initialize(nullptr);
    if (status != ENS_OK) {
        PlatformLog::Write("speech: espeak-ng could not start: " + Message(status));
        return false;
    }
    espeak_SetSynthCallback(OnSynth);
    g_Ready = true;
    return true;
}

bool SetOutput(SpeechOutput output) {
    if (g_OutputSet && output == g_Output) {
        return true;
    }
    // Both modes are synchronous, so Synthesize returns only after the phrase and its callbacks
    // are finished.
    const auto mode = output == SpeechOutput::Device
                          ? static_cast<espeak_ng_OUTPUT_MODE>(ENOUTPUT_MODE_SYNCHRONOUS |
                                                               ENOUTPUT_MODE_SPEAK_AUDIO)
                          : ENOUTPUT_MODE_SYNCHRONOUS;
    const espeak_ng_STATUS status = espeak_ng_InitializeOutput(mode, 0, nullptr);
    if (status != ENS_OK) {
        PlatformLog::Write("speech: espeak-ng output could not open: " + Message(status));
        // Forgets the former output, so the next call opens one again even if it asks for the same
        // kind.
        g_OutputSet = false;
        return false;
    }
    g_Output = output;
    g_OutputSet = true;
    return true;
}

}  // namespace

long EspeakSpeaker::Speak(const SpeechUtterance& utterance, SpeechOutput output,
                          const std::atomic<bool>& stop) {
    std::lock_guard lock(g_Mutex);
    if (!Start() || !SetOutput(output)) {
        return -1;
    }
    if (espeak_ng_SetVoiceByName(utterance.voice.c_str()) != ENS_OK) {
        PlatformLog::Write("speech: espeak-ng has no voice '" + utterance.voice + "'");
        return -1;
    }
    espeak_ng_SetParameter(espeakPITCH, utterance.pitch, 0);
    espeak_ng_SetParameter(espeakRATE, utterance.rate, 0);
    g_Samples = 0;
    g_Stop = &stop;
    // The size includes the terminating zero, hence the + 1.
    const espeak_ng_STATUS status =
        espeak_ng_Synthesize(utterance.text.c_str(), utterance.text.size() + 1, 0, POS_CHARACTER, 0,
                             espeakCHARS_UTF8, nullptr, nullptr);
    // The flag belongs to the caller and may be gone after this call, so no pointer to it is kept.
    g_Stop = nullptr;
    // A stopped phrase is a normal end and still reports the samples made so far.
    if (status != ENS_OK && status != ENS_SPEECH_STOPPED) {
        PlatformLog::Write("speech: espeak-ng could not speak: " + Message(status));
        return -1;
    }
    return output == SpeechOutput::Silent ? g_Samples : 0;
}
