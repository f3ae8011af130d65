// Our sound engine behind the C entry points of AuloApi.h: tables of registered banks and
// of instances, fixed at start-up so that no query or update allocates, 32 categories with
// faded volumes, and the mixing of every instance through one AudioDevice.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/AudioDevice.h"
#include "platform/AuloApi.h"

namespace platform {

class AuloEngine {
public:
    static constexpr uint32_t kCategoryCount = 32;

    AuloEngine(std::unique_ptr<AudioDevice> device, const VekAuloSystemOption& option);
    ~AuloEngine();
    AuloEngine(const AuloEngine&) = delete;
    AuloEngine& operator=(const AuloEngine&) = delete;

    int32_t SetSystemAttrib(const VekAuloAttribParam& attrib);
    int32_t Reboot();
    void Update(int elapsedMs);

    int32_t RegisterAsset(const VekAuloAssetRequireDataParam& param, int32_t& outHandle);
    int32_t UnregisterAsset(int32_t handle, void*& outData, uintptr_t& outSize);

    int32_t CreateInstance(const VekAuloInstanceRequireByIdParam& param, int32_t& outHandle);
    int32_t SetInstanceAttrib(int32_t handle, const VekAuloAttribParam& attrib);
    int32_t KickInstance(int32_t handle, uint32_t event, float duration);
    int32_t QueryInstance(int32_t handle, VekAuloInstanceInfo& out) const;

    int32_t SetCategoryAttrib(uint32_t category, const VekAuloAttribParam& attrib);
    float CategoryVolume(uint32_t category) const;

    AudioDevice& Device() { return *device_; }
    int RegisteredAssetCount() const;

    // Where the engine gets its output at start-up: OpenAudioDevice unless a test installs
    // its own. Empty restores the default.
    using DeviceFactory = std::function<std::unique_ptr<AudioDevice>(int channels, int sampleRate)>;
    static void SetDeviceFactory(DeviceFactory factory);
    static std::unique_ptr<AudioDevice> MakeDevice(const VekAuloSystemOption& option);
    // The running engine, null outside init and shutdown.
    static AuloEngine* Current();
    static std::unique_ptr<AuloEngine>& Slot();

private:
    struct Asset {
        bool used = false;
        bool loop = false;
        uint16_t generation = 0;
        const void* data = nullptr;
        uintptr_t size = 0;
        AudioDevice::Sound sound = AudioDevice::kNoSound;
    };
    struct Instance {
        bool used = false;  // the slot holds an instance whose handle is still answered
        bool started = false;
        bool stopRequested = false;
        uint16_t generation = 0;
        int32_t asset = -1;  // slot in assets_
        uint32_t mask = 0;
        uint32_t flags = 0;
        AudioDevice::Voice voice = AudioDevice::kNoVoice;
    };
    struct Category {
        float volume = 1.0f;
        float from = 1.0f;
        float to = 1.0f;
        int elapsedMs = 0;
        int lengthMs = 0;
    };

    int AssetSlot(int32_t handle) const;
    int InstanceSlot(int32_t handle) const;
    float InstanceVolume(const Instance& instance) const;
    void End(Instance& instance, uint32_t how);

    std::unique_ptr<AudioDevice> device_;
    std::vector<Asset> assets_;
    std::vector<Instance> instances_;
    Category categories_[kCategoryCount];
    size_t nextInstance_ = 0;
};

}  // namespace platform
