// The sound-engine operations the client needs, each building the library's request
// structures, calling the entry points in a fixed order and turning the status into a bool.
// Library failures are logged and reported, never raised.
#pragma once

#include <cstdint>
#include <span>

#include "platform/AuloApi.h"

namespace Qel::Aulo {

class AuloUtil {
public:
    AuloUtil() = delete;

    static constexpr uint32_t VEK_AULO_INSTANCE_STATE_FLAG_IN_USE = 1;
    static constexpr uint32_t VEK_AULO_INSTANCE_STATE_FLAG_STARTED = 2;
    static constexpr uint32_t VEK_AULO_INSTANCE_STATE_FLAG_PLAYING = 4;
    static constexpr uint32_t VEK_AULO_INSTANCE_STATE_FLAG_PAUSED = 8;
    static constexpr uint32_t VEK_AULO_INSTANCE_STATE_FLAG_RELEASED = 16;
    static constexpr uint32_t VEK_AULO_INSTANCE_STATE_FLAG_STOPPED = 32;
    static constexpr uint32_t VEK_AULO_INSTANCE_STATE_FLAG_FINISHED = 64;
    static constexpr uint32_t VEK_AULO_INSTANCE_STATE_FLAG_EMPTY = 128;

    static bool SystemInit(uint32_t unAssetMax, uint32_t unInstanceMax);
    static bool SystemShutdown();
    static bool RenderServiceReboot();
    // Advances the engine's fades and playback; the sound manager calls it once a frame.
    static bool SystemUpdate(float elapsedSeconds);
    // Registers a copy of the bank; the copy lives until AssetUnregister.
    static bool AssetRegisterData(std::span<const uint8_t> data, int& assetHandle);
    static bool AssetUnregister(int handle);
    static bool Play(int assetHandle, uint32_t categoryId, float duration, int& outHandle);
    static bool Stop(int handle, float duration);
    static bool Pause(int handle, float duration);
    static bool Resume(int handle, float duration);
    // The instance's state bits; EMPTY when the query fails.
    static uint32_t GetInstanceStateFlag(int handle);
    static bool SetCategoryVolume(uint32_t categoryId, float volume, float duration);
    static bool SetAudioSessionInterruptBegan();
    static bool SetAudioSessionInterruptEnded();

    // Registrations the library holds for us, counted by success.
    static uint32_t RegistCount() { return s_nRegistCounter; }

private:
    static bool Kick(int handle, uint32_t event, float duration);
    static bool SetInterrupted(uint32_t value);

    static inline uint32_t s_unAssetMax = 0;
    static inline uint32_t s_nRegistCounter = 0;
};

}  // namespace Qel::Aulo
