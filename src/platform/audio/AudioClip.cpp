/*
 * Builds audio clips from a bare length and format, from given samples or from a computed sine
 * tone. The tone is passed on to the sample path, which derives the length from the data, while
 * loading by path is left to the clip library. Failed input gives null from the sample and tone
 * builders, but the constructor corrects it instead.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/core/Mathf.h"

// A negative or NaN length becomes 0, and channels and frequency are at least 1.
AudioClip::AudioClip(std::string name, float lengthSeconds, int channels, int frequency)
    : name_(std::move(name)),
      length_(lengthSeconds > 0.0f ? lengthSeconds : 0.0f),
      channels_(channels >= 1 ? channels : 1),
      frequency_(frequency >= 1 ? frequency : 1) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds, int channels,
                                             int frequency) {
    return std::make_shared<AudioClip>(std::move(name), lengthSeconds, channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples,
                                                  int channels, int frequency) {
    // Samples are interleaved, so a count that does not divide by the channels would end in a
    // partial frame.
    if (channels < 1 || frequency < 1 || samples.size() % static_cast<std::size_t>(channels) != 0) {
        return nullptr;
    }
    // Taken before the samples are moved away: 88200 values in 2 channels are 44100 frames, or 1 s
    // at 44100 Hz.
    const double frames = static_cast<double>(samples.size() / static_cast<std::size_t>(channels));
    auto clip = std::make_shared<AudioClip>(std::move(name), static_cast<float>(frames / frequency),
                                            channels, frequency);
    clip->data_ = std::move(samples);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Tone(std::string name, float hz, float seconds,
                                           float amplitude, int frequency) {
    // Written as a negated comparison so that NaN is refused as well.
    if (!(seconds > 0.0f) || frequency < 1) {
        return nullptr;
    }
    const auto frames =
        static_cast<std::size_t>(std::lround(seconds * static_cast<float>(frequency)));
    // A 5 ms ramp at both ends avoids clicks. At 44100 Hz it is 220 frames; below 200 Hz it
    // truncates to 0 and is skipped, which also avoids a division by zero.
    const auto fade = static_cast<std::size_t>(0.005 * frequency);
    const float peak = Mathf::Clamp01(amplitude);
    std::vector<float> samples(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / frequency;
        double gain = peak;
        if (fade > 0) {
            // Distance to the nearer end: 0 on the first and last frame, so both are silent, and
            // 110 of 220 gives half gain.
            const std::size_t edge = std::min(i, frames - 1 - i);
            gain *= std::min(1.0, static_cast<double>(edge) / static_cast<double>(fade));
        }
        samples[i] = static_cast<float>(
            gain * std::sin(2.0 * static_cast<double>(Mathf::PI) * static_cast<double>(hz) * t));
    }
    return FromSamples(std::move(name), std::move(samples), 1, frequency);
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    return AudioClipLibrary::Load(path);
}

int AudioClip::samples() const {
    // Counts frames per channel, not single values; rounding recovers the whole number that the
    // float length may miss slightly.
    return static_cast<int>(std::lround(static_cast<double>(length_) * frequency_));
}
