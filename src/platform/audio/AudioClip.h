#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A sound, shared through std::shared_ptr: its name, where it came from, its length and
// format, and, for clips decoded from files or generated in code, its samples (floats in
// -1..1, interleaved by channel). A clip made with only a length has no samples; the headless
// backend needs none, and a real backend plays such a clip as silence of that length.
class AudioClip {
  public:
    // A clip of `lengthSeconds` (negative taken as 0) without samples; channels and frequency
    // below 1 are taken as 1.
    AudioClip(std::string name, float lengthSeconds, int channels = 1, int frequency = 44100);

    static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds,
                                             int channels = 1, int frequency = 44100);
    // A clip of interleaved samples; its length is frames / frequency. Null for channels or a
    // frequency below 1 or a sample count that is not a whole number of frames.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples,
                                                  int channels, int frequency);
    // A mono sine tone: `hz` for `seconds`, peak `amplitude` (clamped to 0..1), with 5 ms fades
    // at both ends so it starts and stops without a click. Null for a length or frequency that
    // is not positive.
    static std::shared_ptr<AudioClip> Tone(std::string name, float hz, float seconds,
                                           float amplitude = 0.5f, int frequency = 22050);
    // A clip by resource path (see AudioClipLibrary::Load); null when there is none.
    static std::shared_ptr<AudioClip> Load(std::string_view path);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // Resource path it was registered or loaded under; empty for a clip made in code.
    const std::string& resourcePath() const { return resourcePath_; }
    void setResourcePath(std::string path) { resourcePath_ = std::move(path); }

    float length() const { return length_; }  // s
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }  // sample frames per second
    // Sample frames (per channel): length x frequency.
    int samples() const;
    bool hasData() const { return !data_.empty(); }
    const std::vector<float>& data() const { return data_; }

  private:
    std::string name_;
    std::string resourcePath_;
    float length_ = 0.0f;
    int channels_ = 1;
    int frequency_ = 44100;
    std::vector<float> data_;
};
