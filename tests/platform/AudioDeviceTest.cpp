/*
 * Drives the silent audio device with sounds built in memory and moves its clock by hand with
 * Step, in milliseconds, so that positions, gains and voice endings can be checked as exact
 * numbers. One test loads good and damaged data on its own device. The others share a fixture with
 * two channels and a 100 ms sound, and follow voices through playing, looping, fading, pausing and
 * stopping.
 */
#include <gtest/gtest.h>

#include "platform/AudioDevice.h"
#include "platform/AudioTestSounds.h"

namespace platform {
namespace {

using audiotest::Wav;

TEST(AudioDeviceTest, ReadsLengthsOfWhatDecodesAndRefusesTheRest) {
    auto truncated = Wav(400);
    auto headerOnly = Wav(100);
    // Twenty bytes end right after the size field of the "fmt " chunk, so neither the format nor
    // any samples are left.
    headerOnly.resize(20);
    // 22050 / 10 * 2 is 4410 bytes, or 2205 two-byte frames. The header still announces 400 ms, so
    // the expected 300 has to come from the data present.
    truncated.resize(truncated.size() - 22050 / 10 * 2);  // the last 100 ms missing
    // The Ogg length is its last granule position over the rate: 88200 / 44100 gives 2000 ms.
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int64_t lengthMs;  // -1: refused
    } cases[] = {
        {"wav", Wav(250), 250},
        {"ogg", audiotest::OggHeaderOnly(44100 * 2, 44100), 2000},
        {"truncated wav plays what it holds", truncated, 300},
        {"empty", {}, -1},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'}, -1},
        {"riff header only", headerOnly, -1},
    };
    auto device = OpenSilentAudioDevice(4);
    for (auto& c : cases) {
        AudioDevice::Sound sound = device->LoadSound(c.bytes);
        if (c.lengthMs < 0) {
            EXPECT_EQ(sound, AudioDevice::kNoSound) << c.name;
        } else {
            EXPECT_NEAR(device->SoundLengthMs(sound), c.lengthMs, 1) << c.name;
        }
    }
}

class SilentDeviceTest : public ::testing::Test {
protected:
    std::unique_ptr<AudioDevice> device = OpenSilentAudioDevice(2);
    // Declared after device because its initializer uses it; members are initialized in
    // declaration order.
    AudioDevice::Sound shortSound = device->LoadSound(Wav(100));
};

TEST_F(SilentDeviceTest, AVoiceEndsWhenItsSoundHasPlayedAndALoopDoesNot) {
    auto once = device->Play(shortSound, 1.0f, false, 0);
    auto loop = device->Play(shortSound, 1.0f, true, 0);
    device->Step(60);
    EXPECT_TRUE(device->IsPlaying(once));
    device->Step(60);
    EXPECT_FALSE(device->IsPlaying(once));
    EXPECT_TRUE(device->IsPlaying(loop));
    // 120 ms have been stepped through a 100 ms loop, so the position has wrapped to 20.
    EXPECT_EQ(device->PositionMs(loop), 20);
    device->Step(1000);
    EXPECT_TRUE(device->IsPlaying(loop));
}

TEST_F(SilentDeviceTest, ChannelsRunOutAndAStaleVoiceNeverReachesTheNextSound) {
    auto a = device->Play(shortSound, 1.0f, false, 0);
    auto b = device->Play(shortSound, 1.0f, true, 0);
    EXPECT_EQ(device->Play(shortSound, 1.0f, false, 0), AudioDevice::kNoVoice);
    device->Step(150);  // a ends, its channel is free again
    auto c = device->Play(shortSound, 0.5f, true, 0);
    ASSERT_NE(c, AudioDevice::kNoVoice);
    // With b holding one of the two channels, c must be on the one that a used. The old handle has
    // to be ignored here, or c would be silenced.
    device->Stop(a, 0);
    device->SetVolume(a, 0.0f);
    EXPECT_TRUE(device->IsPlaying(c));
    EXPECT_FLOAT_EQ(device->CurrentGain(c), 0.5f);
    EXPECT_TRUE(device->IsPlaying(b));
    EXPECT_EQ(device->PlayingCount(), 2);
}

TEST_F(SilentDeviceTest, FadesFollowTheSteppedTime) {
    auto music = device->LoadSound(Wav(3000));
    auto v = device->Play(music, 0.8f, true, 200);
    EXPECT_FLOAT_EQ(device->CurrentGain(v), 0.0f);
    device->Step(100);
    EXPECT_NEAR(device->CurrentGain(v), 0.4f, 1e-5);
    device->Step(100);
    EXPECT_NEAR(device->CurrentGain(v), 0.8f, 1e-5);

    device->Pause(v, 100);
    device->Step(50);
    EXPECT_NEAR(device->CurrentGain(v), 0.4f, 1e-5);
    // A fading pause takes effect when the fade ends; until then the voice does not report itself
    // as paused.
    EXPECT_FALSE(device->IsPaused(v));
    device->Step(50);
    EXPECT_TRUE(device->IsPaused(v));
    int64_t held = device->PositionMs(v);
    device->Step(500);
    EXPECT_EQ(device->PositionMs(v), held);

    device->Resume(v, 100);
    device->Step(50);
    EXPECT_NEAR(device->CurrentGain(v), 0.4f, 1e-5);
    // The position advances as soon as the resume begins, while the gain is still climbing.
    EXPECT_EQ(device->PositionMs(v), held + 50);

    // A stop fades from wherever the gain is and frees the channel at the end.
    device->Stop(v, 100);
    // The gain was 0.4 when the stop began, so half the fade leaves 0.2.
    device->Step(50);
    EXPECT_TRUE(device->IsPlaying(v));
    EXPECT_NEAR(device->CurrentGain(v), 0.2f, 1e-5);
    device->Step(50);
    EXPECT_FALSE(device->IsPlaying(v));
}

TEST_F(SilentDeviceTest, HeldOutputStopsTimeAndFreeingASoundHaltsItsVoices) {
    auto v = device->Play(shortSound, 1.0f, false, 0);
    device->SetOutputHeld(true);
    // 500 ms would be far past the end of the sound if held time counted.
    device->Step(500);
    EXPECT_TRUE(device->IsPlaying(v));
    EXPECT_EQ(device->PositionMs(v), 0);
    device->SetOutputHeld(false);
    device->Step(50);
    EXPECT_EQ(device->PositionMs(v), 50);

    device->FreeSound(shortSound);
    EXPECT_FALSE(device->IsPlaying(v));
    EXPECT_EQ(device->Play(shortSound, 1.0f, false, 0), AudioDevice::kNoVoice);
}

}  // namespace
}  // namespace platform
