/*
 * Copies out the recorded events that match a kind, in the order they were sent; an empty name
 * matches every source.
 */
#include "platform/audio/RecordingAudioBackend.h"

std::vector<AudioEvent> RecordingAudioBackend::EventsOf(AudioEventKind kind,
                                                        std::string_view sourceName) const {
    std::vector<AudioEvent> out;
    for (const auto& e : events_) {
        if (e.kind == kind && (sourceName.empty() || e.sourceName == sourceName)) {
            out.push_back(e);
        }
    }
    return out;
}
