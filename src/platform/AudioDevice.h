// Audio output under the sound engine: decoded sounds played on a fixed set of channels with
// a volume, looping and fades that advance with the time the device is stepped by. Two
// implementations behave alike: SDL_mixer when an output exists, and a silent device that
// keeps the same time line (headless runs, CI, tests, SDL_AUDIODRIVER=dummy).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace platform {

class AudioDevice {
public:
    // A decoded sound held by the device.
    using Sound = int32_t;
    // One playing sound: its channel plus a generation, so an id kept after the sound ended
    // never reaches the next sound played on the same channel.
    using Voice = int32_t;
    static constexpr Sound kNoSound = -1;
    static constexpr Voice kNoVoice = -1;
    static constexpr int kMaxChannels = 1024;

    virtual ~AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    virtual bool IsSilent() const = 0;
    int ChannelCount() const { return static_cast<int>(channels_.size()); }

    // Decodes WAV or OGG bytes; the device keeps what it needs, the caller may free them.
    // kNoSound when the bytes do not decode.
    Sound LoadSound(std::span<const uint8_t> bytes);
    // Halts every voice of the sound, then releases it.
    void FreeSound(Sound sound);
    // Length of one pass through the sound; -1 for an unknown sound.
    int64_t SoundLengthMs(Sound sound) const;

    // Starts the sound on a free channel at volume 0..1, fading in over fadeInMs.
    // kNoVoice when the sound is unknown or every channel is taken.
    Voice Play(Sound sound, float volume, bool loop, int fadeInMs);
    // Fades to silence over fadeOutMs, then frees the channel; 0 frees it at once.
    void Stop(Voice voice, int fadeOutMs);
    // Fades to silence over fadeMs, then holds the position until resumed.
    void Pause(Voice voice, int fadeMs);
    // Continues a paused (or pausing) voice, fading back up over fadeMs.
    void Resume(Voice voice, int fadeMs);
    void SetVolume(Voice voice, float volume);

    // True from Play until the voice ended or was stopped; a paused voice still plays.
    bool IsPlaying(Voice voice) const;
    bool IsPaused(Voice voice) const;
    // What the voice is heard at now: its volume times its fade; 0 when it does not play.
    float CurrentGain(Voice voice) const;
    // Playback position within the current pass, milliseconds.
    int64_t PositionMs(Voice voice) const;
    int PlayingCount() const;

    // Advances fades and playback by elapsedMs and frees the channels whose sound ended.
    // A channel is freed only here, by Stop(voice, 0) or by FreeSound: never behind the
    // caller's back.
    void Step(int elapsedMs);
    // Holds all output (an audio interruption) or lets it go on; positions do not advance
    // while held.
    void SetOutputHeld(bool held);
    bool IsOutputHeld() const { return outputHeld_; }

protected:
    explicit AudioDevice(int channelCount);

    // Backend hooks; channel numbers and sound slots are always valid here.
    // DecodeSound keeps the decoded sound under `slot` and gives its length, or fails.
    virtual bool DecodeSound(std::span<const uint8_t> bytes, int32_t slot, int64_t& lengthMs) = 0;
    virtual void ReleaseSound(int32_t slot) = 0;
    virtual bool StartChannel(int channel, int32_t slot, bool loop) = 0;
    virtual void HaltChannel(int channel) = 0;
    virtual void PauseChannel(int channel) = 0;
    virtual void ResumeChannel(int channel) = 0;
    virtual void ApplyGain(int channel, float gain) = 0;
    // Whether the backend's own playback of the channel has ended. The silent device
    // answers from the position the base keeps.
    virtual bool ChannelEnded(int channel) const = 0;

    // The position of a channel's current pass, for the silent device's end test.
    int64_t ChannelPositionMs(int channel) const { return channels_[channel].positionMs; }
    bool ChannelLoops(int channel) const { return channels_[channel].loop; }
    int64_t ChannelLengthMs(int channel) const;

    // Backends call this from their destructors, while their hooks still work.
    void HaltAll();

private:
    enum class FadeEnd : uint8_t { None, Halt, Pause };
    struct Channel {
        bool busy = false;
        bool paused = false;
        bool loop = false;
        FadeEnd fadeEnd = FadeEnd::None;
        uint16_t generation = 0;
        Sound sound = kNoSound;
        float volume = 1.0f;
        float fadeFrom = 1.0f;
        float fadeTo = 1.0f;
        int fadeElapsedMs = 0;
        int fadeLengthMs = 0;
        int64_t positionMs = 0;
    };
    struct SoundSlot {
        bool used = false;
        int64_t lengthMs = 0;
    };

    int ChannelOf(Voice voice) const;
    float FadeGain(const Channel& c) const;
    void StartFade(Channel& c, float to, int lengthMs, FadeEnd end);
    void Free(int channel);
    void PushGain(int channel);

    std::vector<Channel> channels_;
    std::vector<SoundSlot> sounds_;
    bool outputHeld_ = false;
};

// The SDL_mixer device when audio output exists (SDL_AUDIODRIVER not "dummy", the audio
// subsystem and the mixer open), else the silent device. Only one mixer device is open at
// a time; a second request gets a silent device.
std::unique_ptr<AudioDevice> OpenAudioDevice(int channelCount, int sampleRate);
std::unique_ptr<AudioDevice> OpenSilentAudioDevice(int channelCount);

}  // namespace platform
