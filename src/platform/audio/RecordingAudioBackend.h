#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/AudioBackend.h"

// The headless backend: plays nothing and keeps every request, oldest first.
class RecordingAudioBackend : public AudioBackend {
  public:
    void Send(const AudioEvent& event) override { events_.push_back(event); }

    const std::vector<AudioEvent>& events() const { return events_; }
    // The requests of one kind, optionally only those of sources whose object has this name.
    std::vector<AudioEvent> EventsOf(AudioEventKind kind, std::string_view sourceName = {}) const;
    void Clear() { events_.clear(); }

  private:
    std::vector<AudioEvent> events_;
};
