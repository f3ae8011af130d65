/*
 * Plays sounds on a fixed set of channels, with the base class deciding channel use, fades and
 * voice ids while a backend carries out the hooks. A loaded sound gets a slot, Play binds it to a
 * free channel, and Step then moves position and fade, frees finished channels and pushes the new
 * gain. Fades and pauses that were asked for with a length complete only in Step, so it has to be
 * called regularly. The silent backend reads lengths from WAV and Ogg headers, while the mixer
 * backend takes them from the decoded data.
 */
#include "platform/AudioDevice.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/Log.h"

namespace platform {

// ---------------------------------------------------------------------------------------
// Shared channel bookkeeping: fades and channel lifetimes are decided here for both
// backends, so a run sounds on a real device exactly as it is tested on the silent one.

AudioDevice::AudioDevice(int channelCount)
    : channels_(static_cast<size_t>(std::clamp(channelCount, 1, kMaxChannels))) {}

// Splits a voice id back into channel and generation: 3077 is 3 * 1024 + 5, so channel 5 in
// generation 3. Gives -1 when the channel is idle or has since been given to a later voice, which
// turns calls with an old id into no-ops.
int AudioDevice::ChannelOf(Voice voice) const {
    if (voice < 0) return -1;
    int channel = voice % kMaxChannels;
    if (channel >= ChannelCount()) return -1;
    const Channel& c = channels_[channel];
    if (!c.busy || c.generation != voice / kMaxChannels) return -1;
    return channel;
}

AudioDevice::Sound AudioDevice::LoadSound(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return kNoSound;
    auto it = std::find_if(sounds_.begin(), sounds_.end(), [](auto& s) { return !s.used; });
    // With no free slot this equals the old size, which is the index emplace_back then creates. A
    // failed decode leaves the slot unused, so the next load takes it again.
    size_t slot = static_cast<size_t>(it - sounds_.begin());
    if (it == sounds_.end()) sounds_.emplace_back();
    int64_t length = 0;
    if (!DecodeSound(bytes, static_cast<int32_t>(slot), length)) return kNoSound;
    sounds_[slot].used = true;
    sounds_[slot].lengthMs = std::max<int64_t>(length, 0);
    return static_cast<Sound>(slot);
}

void AudioDevice::FreeSound(Sound sound) {
    if (sound < 0 || static_cast<size_t>(sound) >= sounds_.size() || !sounds_[sound].used) return;
    // Voices go first, because the backend may still be reading the sound that ReleaseSound frees.
    for (int ch = 0; ch < ChannelCount(); ++ch) {
        if (channels_[ch].busy && channels_[ch].sound == sound) Free(ch);
    }
    ReleaseSound(sound);
    sounds_[sound].used = false;
}

int64_t AudioDevice::SoundLengthMs(Sound sound) const {
    if (sound < 0 || static_cast<size_t>(sound) >= sounds_.size() || !sounds_[sound].used) {
        return -1;
    }
    return sounds_[sound].lengthMs;
}

int64_t AudioDevice::ChannelLengthMs(int channel) const {
    return SoundLengthMs(channels_[channel].sound);
}

AudioDevice::Voice AudioDevice::Play(Sound sound, float volume, bool loop, int fadeInMs) {
    if (SoundLengthMs(sound) < 0) return kNoVoice;
    int channel = -1;
    for (int ch = 0; ch < ChannelCount(); ++ch) {
        if (!channels_[ch].busy) {
            channel = ch;
            break;
        }
    }
    if (channel < 0) return kNoVoice;
    Channel& c = channels_[channel];
    // Read before the reset below clears it. It stays under 32767, so the largest id is 32766 *
    // 1024 + 1023 = 33553407, which fits in int32_t and is never negative.
    uint16_t generation = static_cast<uint16_t>((c.generation + 1) % 0x7FFF);
    c = Channel{};
    c.generation = generation;
    c.busy = true;
    c.loop = loop;
    c.sound = sound;
    c.volume = std::max(volume, 0.0f);
    // Without a fade-in the length stays 0 and FadeGain returns fadeTo, which is full gain.
    c.fadeFrom = c.fadeTo = 1.0f;
    if (fadeInMs > 0) {
        c.fadeFrom = 0.0f;
        c.fadeLengthMs = fadeInMs;
    }
    // Set before the start, so the first samples are not heard at the gain the channel's previous
    // voice left behind.
    ApplyGain(channel, std::clamp(c.volume * FadeGain(c), 0.0f, 1.0f));
    if (!StartChannel(channel, sound, loop)) {
        // The channel is free again but keeps its raised generation.
        c.busy = false;
        return kNoVoice;
    }
    // A voice started during a hold is paused only in the backend; its own paused flag stays
    // false, so SetOutputHeld(false) sets it going.
    if (outputHeld_) PauseChannel(channel);
    return static_cast<Voice>(c.generation) * kMaxChannels + channel;
}

float AudioDevice::FadeGain(const Channel& c) const {
    // Also keeps a zero length out of the division below. Halfway cases are linear: from 0 to 1,
    // 250 ms into 1000 ms gives 0.25.
    if (c.fadeLengthMs <= 0 || c.fadeElapsedMs >= c.fadeLengthMs) return c.fadeTo;
    float t = static_cast<float>(c.fadeElapsedMs) / static_cast<float>(c.fadeLengthMs);
    return c.fadeFrom + (c.fadeTo - c.fadeFrom) * t;
}

void AudioDevice::StartFade(Channel& c, float to, int lengthMs, FadeEnd end) {
    // Must be read before the other fields change. A new fade begins at the gain reached so far,
    // so stopping a fade-in at 0.25 falls from 0.25 and does not jump to 1 first.
    c.fadeFrom = FadeGain(c);
    c.fadeTo = to;
    c.fadeElapsedMs = 0;
    c.fadeLengthMs = std::max(lengthMs, 0);
    c.fadeEnd = end;
}

void AudioDevice::PushGain(int channel) {
    const Channel& c = channels_[channel];
    // The product is clamped, not the stored volume: volume 1.5 is heard at 1 when fully faded in,
    // but at 0.75 halfway through a fade.
    ApplyGain(channel, std::clamp(c.volume * FadeGain(c), 0.0f, 1.0f));
}

// Does nothing on an idle channel. The generation is kept, since the next Play counts on from it.
void AudioDevice::Free(int channel) {
    Channel& c = channels_[channel];
    if (!c.busy) return;
    HaltChannel(channel);
    c.busy = false;
    c.paused = false;
    c.fadeEnd = FadeEnd::None;
}

void AudioDevice::Stop(Voice voice, int fadeOutMs) {
    int ch = ChannelOf(voice);
    if (ch < 0) return;
    Channel& c = channels_[ch];
    // A held voice is already silent: nothing to fade.
    if (fadeOutMs <= 0 || c.paused) {
        Free(ch);
        return;
    }
    StartFade(c, 0.0f, fadeOutMs, FadeEnd::Halt);
}

void AudioDevice::Pause(Voice voice, int fadeMs) {
    int ch = ChannelOf(voice);
    if (ch < 0) return;
    Channel& c = channels_[ch];
    // A voice already fading out to its stop cannot be paused, so the stop still completes.
    if (c.paused || c.fadeEnd == FadeEnd::Halt) return;
    if (fadeMs <= 0) {
        // A zero-length fade puts the fade gain at 0, from where a later Resume rises.
        StartFade(c, 0.0f, 0, FadeEnd::None);
        c.paused = true;
        PauseChannel(ch);
        return;
    }
    StartFade(c, 0.0f, fadeMs, FadeEnd::Pause);
}

void AudioDevice::Resume(Voice voice, int fadeMs) {
    int ch = ChannelOf(voice);
    if (ch < 0) return;
    Channel& c = channels_[ch];
    if (c.fadeEnd == FadeEnd::Halt) return;
    if (c.paused) {
        c.paused = false;
        // During a hold only the flag changes; the backend channel is resumed when the hold ends.
        if (!outputHeld_) ResumeChannel(ch);
    } else if (c.fadeEnd != FadeEnd::Pause) {
        return;
    }
    StartFade(c, 1.0f, fadeMs, FadeEnd::None);
    // With fadeMs 0 this restores full gain now, without waiting for the next Step.
    PushGain(ch);
}

void AudioDevice::SetVolume(Voice voice, float volume) {
    int ch = ChannelOf(voice);
    if (ch < 0) return;
    // Volume is kept apart from the fade, so changing it in mid-fade does not disturb the fade.
    channels_[ch].volume = std::max(volume, 0.0f);
    PushGain(ch);
}

bool AudioDevice::IsPlaying(Voice voice) const {
    return ChannelOf(voice) >= 0;
}

bool AudioDevice::IsPaused(Voice voice) const {
    int ch = ChannelOf(voice);
    return ch >= 0 && channels_[ch].paused;
}

float AudioDevice::CurrentGain(Voice voice) const {
    int ch = ChannelOf(voice);
    if (ch < 0 || channels_[ch].paused) return 0.0f;
    return std::clamp(channels_[ch].volume * FadeGain(channels_[ch]), 0.0f, 1.0f);
}

int64_t AudioDevice::PositionMs(Voice voice) const {
    int ch = ChannelOf(voice);
    return ch < 0 ? 0 : channels_[ch].positionMs;
}

int AudioDevice::PlayingCount() const {
    return static_cast<int>(
        std::count_if(channels_.begin(), channels_.end(), [](const Channel& c) { return c.busy; }));
}

// Handles each busy channel in a fixed order: time, end of sound, end of fade, gain. The end of
// sound comes before the end of fade, so a voice that ran out is freed even if its pause fade
// finished in the same step.
void AudioDevice::Step(int elapsedMs) {
    elapsedMs = std::max(elapsedMs, 0);
    for (int ch = 0; ch < ChannelCount(); ++ch) {
        Channel& c = channels_[ch];
        if (!c.busy) continue;
        // Paused or held voices stand still, yet the end tests below still run for them.
        if (!c.paused && !outputHeld_) {
            c.positionMs += elapsedMs;
            int64_t length = ChannelLengthMs(ch);
            // Wraps into the current pass: 950 + 100 ms in a 1000 ms loop gives 50. A zero length
            // skips the modulo, which would divide by zero.
            if (c.loop && length > 0) c.positionMs %= length;
            if (c.fadeLengthMs > 0 && c.fadeElapsedMs < c.fadeLengthMs) {
                c.fadeElapsedMs = std::min(c.fadeLengthMs, c.fadeElapsedMs + elapsedMs);
            }
        }
        if (ChannelEnded(ch)) {
            Free(ch);
            continue;
        }
        if (c.fadeElapsedMs >= c.fadeLengthMs) {
            if (c.fadeEnd == FadeEnd::Halt) {
                Free(ch);
                continue;
            }
            if (c.fadeEnd == FadeEnd::Pause) {
                // Cleared so that the pause happens once and is not repeated by later steps.
                c.fadeEnd = FadeEnd::None;
                c.paused = true;
                PauseChannel(ch);
            }
        }
        PushGain(ch);
    }
}

void AudioDevice::SetOutputHeld(bool held) {
    // A repeated call with the same value must not pause or resume the channels again.
    if (held == outputHeld_) return;
    outputHeld_ = held;
    // Channel by channel, so that voices paused on their own stay paused afterwards.
    for (int ch = 0; ch < ChannelCount(); ++ch) {
        const Channel& c = channels_[ch];
        if (!c.busy || c.paused) continue;
        if (held) {
            PauseChannel(ch);
        } else {
            ResumeChannel(ch);
        }
    }
}

void AudioDevice::HaltAll() {
    for (int ch = 0; ch < ChannelCount(); ++ch) Free(ch);
}

namespace {

// Built byte by byte, so neither host byte order nor alignment matters: 44 AC 00 00 (hex) gives
// 44100.
uint32_t WavLe32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t Le16(const uint8_t* p) {
    return uint16_t(p[0] | p[1] << 8);
}

// Length of a RIFF/WAVE file from its header, without decoding; false when it is not one.
bool WavLengthMs(std::span<const uint8_t> b, int64_t& lengthMs) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 ||
        std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        return false;
    }
    uint32_t rate = 0;
    uint32_t frameBytes = 0;
    size_t pos = 12;
    // Walks the chunks, each an 8-byte header followed by its body; the format must be known
    // before the data chunk is reached.
    while (pos + 8 <= b.size()) {
        const uint8_t* chunk = b.data() + pos;
        uint32_t size = WavLe32(chunk + 4);
        size_t body = pos + 8;
        size_t available = b.size() - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || available < 16) return false;
            uint16_t format = Le16(chunk + 8);
            uint16_t channels = Le16(chunk + 10);
            rate = WavLe32(chunk + 12);
            uint16_t bits = Le16(chunk + 22);
            // Whole bytes per sample are required, as the frame size below is counted in bytes;
            // zero channels or rate would lead to a division by zero.
            if ((format != 1 && format != 3 && format != 0xFFFE) || channels == 0 || rate == 0 ||
                bits == 0 || bits % 8 != 0) {
                return false;
            }
            frameBytes = uint32_t(channels) * (bits / 8);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (frameBytes == 0) return false;
            // A truncated file plays what it holds, as the mixer's decoder does.
            uint64_t bytes = std::min<uint64_t>(size, available);
            // For 16-bit stereo at 44100 Hz, 176400 bytes / 4 = 44100 frames, which is 1000 ms.
            // Dividing by the frame size first drops an incomplete last frame.
            lengthMs = static_cast<int64_t>(bytes / frameBytes * 1000 / rate);
            return true;
        }
        if (size > available) return false;
        // RIFF chunks are padded to an even size: a 5-byte body moves on by 6.
        pos = body + size + (size & 1u);
    }
    return false;
}

// Length of an Ogg Vorbis file: the identification header's rate and the last page's
// granule position.
bool OggLengthMs(std::span<const uint8_t> b, int64_t& lengthMs) {
    // 28 bytes are a 27-byte page header plus one segment table entry, and they also keep the size
    // - 27 below at 1 or more.
    if (b.size() < 28 || std::memcmp(b.data(), "OggS", 4) != 0) return false;
    size_t segments = b[26];
    // The first packet follows the segment table; with one segment it starts at byte 28.
    size_t packet = 27 + segments;
    if (packet + 16 > b.size() || b[packet] != 1 ||
        std::memcmp(b.data() + packet + 1, "vorbis", 6) != 0) {
        return false;
    }
    uint8_t channels = b[packet + 11];
    uint32_t rate = WavLe32(b.data() + packet + 12);
    if (channels == 0 || rate == 0) return false;
    // Searches backwards from the last place where a page header fits, so the first match with a
    // usable position is the latest one. The page at offset 0 is not looked at.
    for (size_t pos = b.size() - 27; pos > 0; --pos) {
        if (std::memcmp(b.data() + pos, "OggS", 4) == 0 && b[pos + 4] == 0) {
            uint64_t granule = uint64_t(WavLe32(b.data() + pos + 6)) |
                               uint64_t(WavLe32(b.data() + pos + 10)) << 32;
            // All ones means that no packet ends on this page, so an earlier page has to give the
            // position.
            if (granule == ~uint64_t{0}) continue;
            // The position counts samples per channel: 88200 at 44100 Hz gives 2000 ms.
            lengthMs = static_cast<int64_t>(granule * 1000 / rate);
            return true;
        }
    }
    // No later page gave a position; the sound still loads, with length 0.
    lengthMs = 0;
    return true;
}

// Keeps time, plays nothing.
class SilentAudioDevice final : public AudioDevice {
public:
    explicit SilentAudioDevice(int channels) : AudioDevice(channels) {}
    ~SilentAudioDevice() override { HaltAll(); }
    bool IsSilent() const override { return true; }

protected:
    bool DecodeSound(std::span<const uint8_t> bytes, int32_t, int64_t& lengthMs) override {
        // Only headers are read here, so a sound with a valid header loads even if its audio data
        // is damaged.
        return WavLengthMs(bytes, lengthMs) || OggLengthMs(bytes, lengthMs);
    }
    void ReleaseSound(int32_t) override {}
    bool StartChannel(int, int32_t, bool) override { return true; }
    void HaltChannel(int) override {}
    void PauseChannel(int) override {}
    void ResumeChannel(int) override {}
    void ApplyGain(int, float) override {}
    bool ChannelEnded(int channel) const override {
        // Relies on the position Step has just advanced; a looping voice does not end by itself.
        return !ChannelLoops(channel) && ChannelPositionMs(channel) >= ChannelLengthMs(channel);
    }
};

bool g_mixerOpen = false;  // SDL_mixer is one per process

// Make one only after Open has returned true: Open starts SDL audio and the mixer, and this
// destructor shuts them down.
class MixerAudioDevice final : public AudioDevice {
public:
    explicit MixerAudioDevice(int channels) : AudioDevice(channels) {}
    ~MixerAudioDevice() override {
        HaltAll();
        // Channels are halted before their chunks are freed, and the mixer closes before the SDL
        // audio subsystem it runs on.
        Mix_HaltChannel(-1);
        for (Mix_Chunk* chunk : chunks_) {
            if (chunk) Mix_FreeChunk(chunk);
        }
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_mixerOpen = false;
    }
    bool IsSilent() const override { return false; }

    // Opens the output; false leaves SDL as it found it.
    static bool Open(int channels, int sampleRate) {
        if (g_mixerOpen) return false;
        const char* requested = SDL_getenv("SDL_AUDIODRIVER");
        if (requested && std::string(requested) == "dummy") return false;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        const char* driver = SDL_GetCurrentAudioDriver();
        // SDL may have settled on one of these drivers without being asked; neither gives audible
        // output, so the subsystem is closed again and the caller falls back to silence.
        if (!driver || std::string(driver) == "dummy" || std::string(driver) == "disk") {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_Init(MIX_INIT_OGG);
        if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            eng::Log::Warning(std::string("AudioDevice: no output (") + Mix_GetError() + ")");
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_AllocateChannels(channels);
        g_mixerOpen = true;
        return true;
    }

protected:
    bool DecodeSound(std::span<const uint8_t> bytes, int32_t slot, int64_t& lengthMs) override {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // The 1 makes the mixer close rw, on failure too. The chunk holds its own decoded samples,
        // so the caller's bytes are not needed afterwards.
        Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!chunk) return false;
        int freq = 0;
        int channels = 0;
        Uint16 format = 0;
        // The mixer converts sounds to the output format on loading, so the length is worked out
        // from the output's rate and frame size, not the file's.
        Mix_QuerySpec(&freq, &format, &channels);
        int64_t frameBytes = int64_t(channels) * (SDL_AUDIO_BITSIZE(format) / 8);
        lengthMs = frameBytes > 0 && freq > 0 ? chunk->alen / frameBytes * 1000 / freq : 0;
        // Slots are numbered by the base class; the list grows to match, with null for gaps.
        if (static_cast<size_t>(slot) >= chunks_.size()) chunks_.resize(slot + 1, nullptr);
        chunks_[slot] = chunk;
        return true;
    }
    void ReleaseSound(int32_t slot) override {
        Mix_FreeChunk(chunks_[slot]);
        chunks_[slot] = nullptr;
    }
    bool StartChannel(int channel, int32_t slot, bool loop) override {
        // -1 repeats without end and 0 plays once. A failed start returns -1, which never equals
        // the channel.
        return Mix_PlayChannel(channel, chunks_[slot], loop ? -1 : 0) == channel;
    }
    void HaltChannel(int channel) override { Mix_HaltChannel(channel); }
    void PauseChannel(int channel) override { Mix_Pause(channel); }
    void ResumeChannel(int channel) override { Mix_Resume(channel); }
    void ApplyGain(int channel, float gain) override {
        // Scales 0..1 to the mixer's 0..128, so 0.5 becomes 64.
        Mix_Volume(channel, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
    }
    // Mix_Playing also counts paused channels as playing, so a pause is not taken for the end.
    bool ChannelEnded(int channel) const override { return Mix_Playing(channel) == 0; }

private:
    std::vector<Mix_Chunk*> chunks_;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice(int channelCount, int sampleRate) {
    // Clamped as in the base constructor, so the mixer allocates as many channels as the base
    // keeps track of.
    int channels = std::clamp(channelCount, 1, AudioDevice::kMaxChannels);
    if (MixerAudioDevice::Open(channels, sampleRate > 0 ? sampleRate : 44100)) {
        return std::make_unique<MixerAudioDevice>(channels);
    }
    eng::Log::Info("AudioDevice: silent output");
    return std::make_unique<SilentAudioDevice>(channels);
}

std::unique_ptr<AudioDevice> OpenSilentAudioDevice(int channelCount) {
    return std::make_unique<SilentAudioDevice>(channelCount);
}

}  // namespace platform
