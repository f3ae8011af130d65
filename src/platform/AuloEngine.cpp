/*
 * Runs the sound engine: the C entry points at the end forward to one AuloEngine held in a static
 * slot. A registered bank becomes a device sound, an instance is created for that bank, and the
 * START event gives the instance a voice on the device. Each voice is heard at the product of its
 * categories' volumes. Update moves fades and the device forward, then retires instances whose
 * voice has ended. The tables are changed without a lock, so callers have to serialize their
 * calls.
 */
#include "platform/AuloEngine.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include "platform/AuloBank.h"

namespace platform {
namespace {

// A handle keeps its slot number in the low 16 bits, so no table may grow past this.
constexpr uint32_t kMaxTable = 0xFFFF;
constexpr uint32_t kInUse = VEK_AULO_INSTANCE_STATE_FLAG_IN_USE;
constexpr uint32_t kStarted = VEK_AULO_INSTANCE_STATE_FLAG_STARTED;
constexpr uint32_t kPlaying = VEK_AULO_INSTANCE_STATE_FLAG_PLAYING;
constexpr uint32_t kPaused = VEK_AULO_INSTANCE_STATE_FLAG_PAUSED;
constexpr uint32_t kReleased = VEK_AULO_INSTANCE_STATE_FLAG_RELEASED;
constexpr uint32_t kStopped = VEK_AULO_INSTANCE_STATE_FLAG_STOPPED;
constexpr uint32_t kFinished = VEK_AULO_INSTANCE_STATE_FLAG_FINISHED;

// Zero, negative, infinite and NaN durations all become 0, which the callers treat as "at once".
// Longer ones are capped at an hour, which keeps the result well inside an int. 0.25 s gives 250,
// while 0.0004 s rounds down to 0.
int ToMs(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0f) return 0;
    return static_cast<int>(std::lround(std::min(seconds, 3600.0f) * 1000.0f));
}

// Generation 3 in slot 5 gives 0x00030005. Generations run from 1 to 0x7FFF, so a handle is never
// 0 and never negative.
int32_t MakeHandle(uint16_t generation, size_t slot) {
    return static_cast<int32_t>(uint32_t(generation) << 16 | uint32_t(slot));
}

// Cycles through 1 to 0x7FFF: 0 becomes 1, and 0x7FFF wraps to 1 again. Leaving out 0 and the top
// bit is what keeps handles positive.
uint16_t NextGeneration(uint16_t g) {
    return static_cast<uint16_t>(g % 0x7FFF + 1);
}

// A function-local static is built on first use, so a factory can be installed without depending
// on the order in which globals are initialized.
AuloEngine::DeviceFactory& Factory() {
    static AuloEngine::DeviceFactory factory;
    return factory;
}

}  // namespace

// Owns the one engine: init fills it and shutdown empties it.
std::unique_ptr<AuloEngine>& AuloEngine::Slot() {
    static std::unique_ptr<AuloEngine> engine;
    return engine;
}

AuloEngine* AuloEngine::Current() {
    return Slot().get();
}

// Only a later init sees the new factory; a running engine keeps the device it was built with.
void AuloEngine::SetDeviceFactory(DeviceFactory factory) {
    Factory() = std::move(factory);
}

// The "silent" name is tested before the factory, so it wins even when a factory is installed. Any
// other device name is not passed on.
std::unique_ptr<AudioDevice> AuloEngine::MakeDevice(const VekAuloSystemOption& option) {
    const auto& render = option.renderServiceOption;
    // With maxChannels 0 and maxInstances 128, 128 channels are asked for before the clamp.
    int channels = static_cast<int>(render.maxChannels ? render.maxChannels : option.maxInstances);
    channels = std::clamp(channels, 1, AudioDevice::kMaxChannels);
    if (render.deviceName && std::strcmp(render.deviceName, "silent") == 0) {
        return OpenSilentAudioDevice(channels);
    }
    if (Factory()) return Factory()(channels, static_cast<int>(render.sampleRate));
    return OpenAudioDevice(channels, static_cast<int>(render.sampleRate));
}

// Both tables get their full size here and never grow, so the slot numbers in handles and in
// Instance::asset stay valid for the engine's life.
AuloEngine::AuloEngine(std::unique_ptr<AudioDevice> device, const VekAuloSystemOption& option)
    : device_(std::move(device)),
      assets_(std::min(option.maxAssets, kMaxTable)),
      instances_(std::min(option.maxInstances, kMaxTable)) {}

AuloEngine::~AuloEngine() {
    // Banks still registered belong to their callers; only the device's copies go here.
    for (auto& asset : assets_) {
        // Members are destroyed after this body has run, so device_ is still there to take the
        // sounds back.
        if (asset.used) device_->FreeSound(asset.sound);
    }
}

int AuloEngine::RegisteredAssetCount() const {
    return static_cast<int>(
        std::count_if(assets_.begin(), assets_.end(), [](const Asset& a) { return a.used; }));
}

// Turns a handle into a table index, or -1 when it is negative, out of range, for a free slot or
// of another generation. The generation catches a handle kept after its slot was reused: with
// generation 3 in slot 5, 0x00030005 resolves and 0x00020005 does not.
int AuloEngine::AssetSlot(int32_t handle) const {
    if (handle < 0) return -1;
    size_t slot = uint32_t(handle) & 0xFFFF;
    if (slot >= assets_.size() || !assets_[slot].used ||
        assets_[slot].generation != uint32_t(handle) >> 16) {
        return -1;
    }
    return static_cast<int>(slot);
}

// Works as AssetSlot does, but an ended instance still resolves: End leaves `used` set, so the
// final state can be queried until CreateInstance takes the slot again.
int AuloEngine::InstanceSlot(int32_t handle) const {
    if (handle < 0) return -1;
    size_t slot = uint32_t(handle) & 0xFFFF;
    if (slot >= instances_.size() || !instances_[slot].used ||
        instances_[slot].generation != uint32_t(handle) >> 16) {
        return -1;
    }
    return static_cast<int>(slot);
}

// Multiplies the current, possibly mid-fade, volumes of the categories in the mask. Mask 5 picks
// categories 0 and 2; at 0.5 and 0.8 they give 0.4. An empty mask gives full volume.
float AuloEngine::InstanceVolume(const Instance& instance) const {
    float volume = 1.0f;
    for (uint32_t c = 0; c < kCategoryCount; ++c) {
        if (instance.mask & (1u << c)) volume *= categories_[c].volume;
    }
    return volume;
}

// Takes an instance out of IN_USE and makes its slot reusable. `how` is kStopped or kFinished. A
// second call returns early, so the first reason stands.
void AuloEngine::End(Instance& instance, uint32_t how) {
    if (!(instance.flags & kInUse)) return;
    // The voice must be stopped before its number is dropped on the next line, or nothing could
    // reach it any more.
    if (instance.voice != AudioDevice::kNoVoice) device_->Stop(instance.voice, 0);
    instance.voice = AudioDevice::kNoVoice;
    // Only the end is reported: an ended instance has none of the "alive" bits.
    instance.flags = kReleased | how;
}

int32_t AuloEngine::SetSystemAttrib(const VekAuloAttribParam& attrib) {
    if (attrib.type != VEK_AULO_ATTRIB_SYSTEM_INTERRUPTED) return VEK_AULO_ERROR_UNSUPPORTED;
    // Only the device is told. Instance flags stay as they are, so a playing instance still
    // reports PLAYING while the output is held.
    device_->SetOutputHeld(attrib.value.u != 0);
    return VEK_AULO_OK;
}

int32_t AuloEngine::Reboot() {
    // Our output has no service thread to restart: a reboot ends any interruption and
    // pushes every live volume to the device again.
    device_->SetOutputHeld(false);
    for (auto& instance : instances_) {
        if (instance.used && instance.voice != AudioDevice::kNoVoice) {
            device_->SetVolume(instance.voice, InstanceVolume(instance));
        }
    }
    return VEK_AULO_OK;
}

// The order matters: fades move first and their volumes are pushed, so the device steps with the
// new values. Ended voices are collected last, so a sound that ends within this step is reported
// right after it.
void AuloEngine::Update(int elapsedMs) {
    bool volumesChanged = false;
    for (auto& c : categories_) {
        // lengthMs stays set after a fade, so it is the elapsed time reaching it that marks the
        // fade as done.
        if (c.lengthMs <= 0 || c.elapsedMs >= c.lengthMs) continue;
        // The cap makes t end at exactly 1 however large the step is. A fade from 1 to 0 over 1000
        // ms stands at t 0.25 and volume 0.75 after a first step of 250.
        c.elapsedMs = std::min(c.lengthMs, c.elapsedMs + std::max(elapsedMs, 0));
        float t = static_cast<float>(c.elapsedMs) / static_cast<float>(c.lengthMs);
        c.volume = c.from + (c.to - c.from) * t;
        volumesChanged = true;
    }
    for (auto& instance : instances_) {
        // No check of `used` is needed: free slots and ended instances hold kNoVoice.
        if (volumesChanged && instance.voice != AudioDevice::kNoVoice) {
            device_->SetVolume(instance.voice, InstanceVolume(instance));
        }
    }
    device_->Step(elapsedMs);
    for (auto& instance : instances_) {
        if (instance.voice != AudioDevice::kNoVoice && !device_->IsPlaying(instance.voice)) {
            // Cleared first so that End does not call Stop for a voice that is no longer playing.
            instance.voice = AudioDevice::kNoVoice;
            // stopRequested tells a faded stop that has run out from a sound that played to its
            // end.
            End(instance, instance.stopRequested ? kStopped : kFinished);
        }
    }
}

// The slot is claimed only after the sound has loaded, so a failure leaves both the table and
// outHandle unchanged.
int32_t AuloEngine::RegisterAsset(const VekAuloAssetRequireDataParam& param, int32_t& outHandle) {
    // The size must match exactly, which refuses a caller built with another layout before its
    // data pointer is followed.
    if (param.header.size != sizeof(VekAuloAssetRequireDataParam) ||
        param.header.type != VEK_AULO_ASSET_REQUIRE_DATA || param.data == nullptr) {
        return VEK_AULO_ERROR_INVALID_ARGUMENT;
    }
    auto it = std::find_if(assets_.begin(), assets_.end(), [](const Asset& a) { return !a.used; });
    if (it == assets_.end()) return VEK_AULO_ERROR_FULL;
    const auto* bytes = static_cast<const uint8_t*>(param.data);
    // Only a bare pointer arrives, so reading goes in two steps: the 16 header bytes must be
    // readable, and the size they declare then bounds what Parse may view. The caller must really
    // have that many bytes there.
    auto size = AuloBank::DeclaredSize({bytes, AuloBank::kHeaderSize});
    if (!size) return VEK_AULO_ERROR_BAD_DATA;
    auto bank = AuloBank::Parse({bytes, *size});
    if (!bank) return VEK_AULO_ERROR_BAD_DATA;
    AudioDevice::Sound sound = device_->LoadSound(bank->payload);
    if (sound == AudioDevice::kNoSound) return VEK_AULO_ERROR_BAD_DATA;
    Asset& asset = *it;
    asset.used = true;
    asset.generation = NextGeneration(asset.generation);
    asset.loop = bank->loop;
    asset.data = param.data;
    asset.size = *size;
    asset.sound = sound;
    outHandle = MakeHandle(asset.generation, static_cast<size_t>(it - assets_.begin()));
    return VEK_AULO_OK;
}

// The outputs are written only on success; the C entry point presets them to null and 0.
int32_t AuloEngine::UnregisterAsset(int32_t handle, void*& outData, uintptr_t& outSize) {
    int slot = AssetSlot(handle);
    if (slot < 0) return VEK_AULO_ERROR_INVALID_HANDLE;
    // Nothing may go on reading the bank once its owner takes the memory back.
    for (auto& instance : instances_) {
        // An ended instance keeps its old asset index and may match here, even if the slot has
        // since gone to another bank. End ignores it, so its recorded end does not change.
        if (instance.used && instance.asset == slot) End(instance, kStopped);
    }
    Asset& asset = assets_[slot];
    // Comes after the loop, as the voices stopped there were playing this sound.
    device_->FreeSound(asset.sound);
    outData = const_cast<void*>(asset.data);
    outSize = asset.size;
    // The generation is kept, so the next bank in this slot gets a new one and the old handle goes
    // on failing.
    asset.used = false;
    asset.data = nullptr;
    asset.sound = AudioDevice::kNoSound;
    return VEK_AULO_OK;
}

// Reserves a slot but makes no sound; the START event does that. The bank must be registered at
// this point.
int32_t AuloEngine::CreateInstance(const VekAuloInstanceRequireByIdParam& param,
                                   int32_t& outHandle) {
    if (param.header.size != sizeof(VekAuloInstanceRequireByIdParam) ||
        param.header.type != VEK_AULO_INSTANCE_REQUIRE_BY_ID) {
        return VEK_AULO_ERROR_INVALID_ARGUMENT;
    }
    int asset = AssetSlot(param.assetHandle);
    if (asset < 0) return VEK_AULO_ERROR_INVALID_HANDLE;
    // Round robin over free and ended slots, so an ended instance stays answerable as long
    // as possible before its slot is reused.
    size_t n = instances_.size();
    for (size_t i = 0; i < n; ++i) {
        // With four slots and nextInstance_ at 3, the order tried is 3, 0, 1, 2.
        size_t slot = (nextInstance_ + i) % n;
        Instance& instance = instances_[slot];
        if (instance.used && (instance.flags & kInUse)) continue;
        // Read before the slot is reset below. Otherwise the count would start over and an old
        // handle could match the new instance.
        uint16_t generation = NextGeneration(instance.generation);
        instance = Instance{};
        instance.used = true;
        instance.generation = generation;
        instance.asset = asset;
        instance.mask = param.header.categoryFlags;
        instance.flags = kInUse;
        nextInstance_ = (slot + 1) % n;
        outHandle = MakeHandle(generation, slot);
        return VEK_AULO_OK;
    }
    // Every slot is in use. An instance that was never started counts as well: it holds its slot
    // until it is stopped or its bank is unregistered.
    return VEK_AULO_ERROR_FULL;
}

int32_t AuloEngine::SetInstanceAttrib(int32_t handle, const VekAuloAttribParam& attrib) {
    int slot = InstanceSlot(handle);
    if (slot < 0) return VEK_AULO_ERROR_INVALID_HANDLE;
    if (attrib.type != VEK_AULO_ATTRIB_INSTANCE_CATEGORY_MASK) return VEK_AULO_ERROR_UNSUPPORTED;
    Instance& instance = instances_[slot];
    instance.mask = attrib.value.u;
    // A sounding instance changes volume at once; for one not yet started the mask simply waits
    // for START.
    if (instance.voice != AudioDevice::kNoVoice) {
        device_->SetVolume(instance.voice, InstanceVolume(instance));
    }
    return VEK_AULO_OK;
}

// Drives an instance through its life. On an ended instance that still has its slot, STOP, PAUSE
// and RESUME succeed without doing anything, while START is refused.
int32_t AuloEngine::KickInstance(int32_t handle, uint32_t event, float duration) {
    int slot = InstanceSlot(handle);
    if (slot < 0) return VEK_AULO_ERROR_INVALID_HANDLE;
    Instance& instance = instances_[slot];
    int fadeMs = ToMs(duration);
    bool live = (instance.flags & kInUse) != 0;
    switch (event) {
        case VEK_AULO_EVENT_START: {
            // An instance starts once only; playing the sound again takes a new instance.
            if (!live || instance.started) return VEK_AULO_ERROR_INVALID_HANDLE;
            const Asset& asset = assets_[instance.asset];
            instance.started = true;
            // The volume is worked out from the mask and category volumes of this moment. Later
            // changes reach the voice through SetVolume.
            instance.voice =
                device_->Play(asset.sound, InstanceVolume(instance), asset.loop, fadeMs);
            if (instance.voice == AudioDevice::kNoVoice) {
                // Released at once, so a refused start never holds an instance slot.
                End(instance, kFinished);
                return VEK_AULO_ERROR_NO_VOICE;
            }
            instance.flags = kInUse | kStarted | kPlaying;
            return VEK_AULO_OK;
        }
        case VEK_AULO_EVENT_STOP:
            if (!live) return VEK_AULO_OK;
            instance.stopRequested = true;
            instance.flags |= kStopped;
            // Without a voice or a fade the instance ends here. With a fade of 0.5 s it stays
            // IN_USE while the voice fades for 500 ms: its flags go from 7 to 39 when it was
            // playing, and to 48 once Update finds the voice ended.
            if (instance.voice == AudioDevice::kNoVoice || fadeMs == 0) {
                End(instance, kStopped);
            } else {
                device_->Stop(instance.voice, fadeMs);
            }
            return VEK_AULO_OK;
        case VEK_AULO_EVENT_PAUSE:
            if (!live || instance.voice == AudioDevice::kNoVoice) return VEK_AULO_OK;
            device_->Pause(instance.voice, fadeMs);
            // The flags switch at once without waiting for the fade: 7 becomes 11.
            instance.flags = (instance.flags & ~kPlaying) | kPaused;
            return VEK_AULO_OK;
        case VEK_AULO_EVENT_RESUME:
            if (!live || instance.voice == AudioDevice::kNoVoice) return VEK_AULO_OK;
            device_->Resume(instance.voice, fadeMs);
            // After a stop request the flags stay as they are until Update ends the instance.
            if (!(instance.flags & kStopped))
                instance.flags = (instance.flags & ~kPaused) | kPlaying;
            return VEK_AULO_OK;
        default:
            return VEK_AULO_ERROR_UNSUPPORTED;
    }
}

// Reads state without changing it. The flags are those left by the last event or Update, while
// gain and position are asked of the device now; a position of 1500 ms is reported as 1.5.
int32_t AuloEngine::QueryInstance(int32_t handle, VekAuloInstanceInfo& out) const {
    int slot = InstanceSlot(handle);
    if (slot < 0) return VEK_AULO_ERROR_INVALID_HANDLE;
    const Instance& instance = instances_[slot];
    out.index = static_cast<uint32_t>(slot);
    out.stateFlags = instance.flags;
    out.peakRatio = device_->CurrentGain(instance.voice);
    out.elapsedTime = static_cast<float>(device_->PositionMs(instance.voice)) / 1000.0f;
    return VEK_AULO_OK;
}

int32_t AuloEngine::SetCategoryAttrib(uint32_t category, const VekAuloAttribParam& attrib) {
    if (category >= kCategoryCount) return VEK_AULO_ERROR_INVALID_ARGUMENT;
    if (attrib.type != VEK_AULO_ATTRIB_CATEGORY_VOLUME) return VEK_AULO_ERROR_UNSUPPORTED;
    // An infinite or NaN volume is taken as silence; others are brought into 0 to 1.
    float target = std::isfinite(attrib.value.f) ? std::clamp(attrib.value.f, 0.0f, 1.0f) : 0.0f;
    Category& c = categories_[category];
    // Starting from the present volume means a fade replaced halfway does not jump: at 0.75 on the
    // way down, a new target of 1 climbs from 0.75.
    c.from = c.volume;
    c.to = target;
    c.elapsedMs = 0;
    c.lengthMs = ToMs(attrib.duration);
    // Update skips categories with no fade length, so an immediate change has to be set and pushed
    // to the voices here.
    if (c.lengthMs == 0) {
        c.volume = target;
        for (auto& instance : instances_) {
            if (instance.voice != AudioDevice::kNoVoice && (instance.mask & (1u << category))) {
                device_->SetVolume(instance.voice, InstanceVolume(instance));
            }
        }
    }
    return VEK_AULO_OK;
}

// An unknown category reads as 0.
float AuloEngine::CategoryVolume(uint32_t category) const {
    return category < kCategoryCount ? categories_[category].volume : 0.0f;
}

}  // namespace platform

// ---------------------------------------------------------------------------------------
// The C entry points.

using platform::AuloEngine;

namespace {

// Null before init and after shutdown, so entry points that need the engine test it before using
// it.
AuloEngine* Running() {
    return AuloEngine::Current();
}

}  // namespace

extern "C" {

// Needs no running engine. Fields not set below are zeroed, so the device name is null and
// maxChannels is 0, which makes MakeDevice fall back to maxInstances.
int32_t vekAuloSystemResetOption(VekAuloSystemOption* option) {
    if (!option) return VEK_AULO_ERROR_INVALID_ARGUMENT;
    *option = VekAuloSystemOption{};
    option->renderServiceOption.sampleRate = 48000;
    option->renderServiceOption.numGrainSamples = 256;
    option->renderServiceOption.numBlocks = 4;
    option->updateServiceOption.numIntervals = 16;
    option->maxAssets = 128;
    option->maxInstances = 128;
    option->maxWavePlayers = 128;
    return VEK_AULO_OK;
}

// The options are checked first, so a bad one is reported as such even while an engine runs. If no
// device opens, the slot stays empty and init can be called again.
int32_t vekAuloSystemInit(const VekAuloSystemOption* option) {
    if (!option || option->maxAssets == 0 || option->maxInstances == 0 ||
        option->maxAssets > 0xFFFF || option->maxInstances > 0xFFFF) {
        return VEK_AULO_ERROR_INVALID_ARGUMENT;
    }
    if (Running()) return VEK_AULO_ERROR_ALREADY_INITIALIZED;
    auto device = AuloEngine::MakeDevice(*option);
    if (!device) return VEK_AULO_ERROR_DEVICE;
    AuloEngine::Slot() = std::make_unique<AuloEngine>(std::move(device), *option);
    return VEK_AULO_OK;
}

int32_t vekAuloSystemShutdown(void) {
    if (!Running()) return VEK_AULO_ERROR_NOT_INITIALIZED;
    // Destroys the engine and with it every handle. Banks still registered are not handed back, so
    // callers must have kept their own pointers to free them.
    AuloEngine::Slot().reset();
    return VEK_AULO_OK;
}

int32_t vekAuloRenderServiceReboot(void) {
    return Running() ? Running()->Reboot() : VEK_AULO_ERROR_NOT_INITIALIZED;
}

// Applies the attributes in order and stops at the first failure; those before it stay in effect.
// Null is accepted when count is 0.
int32_t vekAuloSystemSetAttribs(const VekAuloAttribParam* attribs, uint32_t count) {
    if (!Running()) return VEK_AULO_ERROR_NOT_INITIALIZED;
    if (!attribs && count > 0) return VEK_AULO_ERROR_INVALID_ARGUMENT;
    for (uint32_t i = 0; i < count; ++i) {
        if (int32_t s = Running()->SetSystemAttrib(attribs[i]); s != VEK_AULO_OK) return s;
    }
    return VEK_AULO_OK;
}

// The step is held to 0 to 60 s, and NaN or infinity counts as 0: 0.016 s becomes 16 ms, 100 s
// becomes 60000. A step of 0 still runs Update, which collects voices that have ended.
int32_t vekAuloSystemUpdate(float elapsedSeconds) {
    if (!Running()) return VEK_AULO_ERROR_NOT_INITIALIZED;
    float ms =
        std::isfinite(elapsedSeconds) ? std::clamp(elapsedSeconds, 0.0f, 60.0f) * 1000.0f : 0;
    Running()->Update(static_cast<int>(std::lround(ms)));
    return VEK_AULO_OK;
}

int32_t vekAuloAssetRegister(const VekAuloAssetRequireDataParam* param, int32_t* outHandle) {
    if (!Running()) return VEK_AULO_ERROR_NOT_INITIALIZED;
    if (!param || !outHandle) return VEK_AULO_ERROR_INVALID_ARGUMENT;
    return Running()->RegisterAsset(*param, *outHandle);
}

int32_t vekAuloAssetUnregister(int32_t handle, uint32_t, void** outData, uintptr_t* outSize) {
    if (!Running()) return VEK_AULO_ERROR_NOT_INITIALIZED;
    void* data = nullptr;
    uintptr_t size = 0;
    int32_t status = Running()->UnregisterAsset(handle, data, size);
    // Written even when the handle is refused, so the caller then sees null and 0. Either pointer
    // may be null.
    if (outData) *outData = data;
    if (outSize) *outSize = size;
    return status;
}

int32_t vekAuloInstanceCreate(const VekAuloInstanceRequireByIdParam* param, int32_t* outHandle) {
    if (!Running()) return VEK_AULO_ERROR_NOT_INITIALIZED;
    if (!param || !outHandle) return VEK_AULO_ERROR_INVALID_ARGUMENT;
    return Running()->CreateInstance(*param, *outHandle);
}

// The handle is looked up anew for each attribute, so with a count of 0 it is not checked at all.
int32_t vekAuloInstanceSetAttribs(int32_t handle, const VekAuloAttribParam* attribs,
                                  uint32_t count) {
    if (!Running()) return VEK_AULO_ERROR_NOT_INITIALIZED;
    if (!attribs && count > 0) return VEK_AULO_ERROR_INVALID_ARGUMENT;
    for (uint32_t i = 0; i < count; ++i) {
        if (int32_t s = Running()->SetInstanceAttrib(handle, attribs[i]); s != VEK_AULO_OK) {
            return s;
        }
    }
    return VEK_AULO_OK;
}

int32_t vekAuloInstanceKickEvent(int32_t handle, uint32_t eventType, float duration) {
    if (!Running()) return VEK_AULO_ERROR_NOT_INITIALIZED;
    return Running()->KickInstance(handle, eventType, duration);
}

int32_t vekAuloInstanceQuery(int32_t handle, uint32_t queryType, int32_t, void* out,
                             uintptr_t outSize, uintptr_t* outWritten) {
    // Cleared before any check, so each failure reports 0 bytes written.
    if (outWritten) *outWritten = 0;
    if (!Running()) return VEK_AULO_ERROR_NOT_INITIALIZED;
    if (queryType != VEK_AULO_QUERY_INSTANCE_INFO) return VEK_AULO_ERROR_UNSUPPORTED;
    if (!out || outSize < sizeof(VekAuloInstanceInfo)) return VEK_AULO_ERROR_INVALID_ARGUMENT;
    // Filled locally and copied as bytes, so `out` needs no particular alignment and stays
    // untouched when the query fails.
    VekAuloInstanceInfo info{};
    int32_t status = Running()->QueryInstance(handle, info);
    if (status != VEK_AULO_OK) return status;
    std::memcpy(out, &info, sizeof info);
    if (outWritten) *outWritten = sizeof info;
    return VEK_AULO_OK;
}

// As with the other attribute lists, a failure partway leaves the earlier entries applied.
int32_t vekAuloCategorySetAttribs(uint32_t categoryId, const VekAuloAttribParam* attribs,
                                  uint32_t count) {
    if (!Running()) return VEK_AULO_ERROR_NOT_INITIALIZED;
    if (!attribs && count > 0) return VEK_AULO_ERROR_INVALID_ARGUMENT;
    for (uint32_t i = 0; i < count; ++i) {
        if (int32_t s = Running()->SetCategoryAttrib(categoryId, attribs[i]); s != VEK_AULO_OK) {
            return s;
        }
    }
    return VEK_AULO_OK;
}

// Both names must match exactly, including case. The result has a generic type, so the caller must
// cast it back to the entry point's real signature before calling it.
VekAuloEntryPoint AuloFindEntryPoint(const char* library, const char* name) {
    if (!library || !name || std::strcmp(library, AULO_DLL_NAME) != 0) return nullptr;
    struct Entry {
        const char* name;
        VekAuloEntryPoint fn;
    };
    // A new entry point has to be added here too, or a search by name returns null.
    static const Entry kEntries[] = {
        {"vekAuloSystemResetOption",
         reinterpret_cast<VekAuloEntryPoint>(&vekAuloSystemResetOption)},
        {"vekAuloSystemInit", reinterpret_cast<VekAuloEntryPoint>(&vekAuloSystemInit)},
        {"vekAuloSystemShutdown", reinterpret_cast<VekAuloEntryPoint>(&vekAuloSystemShutdown)},
        {"vekAuloRenderServiceReboot",
         reinterpret_cast<VekAuloEntryPoint>(&vekAuloRenderServiceReboot)},
        {"vekAuloSystemSetAttribs", reinterpret_cast<VekAuloEntryPoint>(&vekAuloSystemSetAttribs)},
        {"vekAuloSystemUpdate", reinterpret_cast<VekAuloEntryPoint>(&vekAuloSystemUpdate)},
        {"vekAuloAssetRegister", reinterpret_cast<VekAuloEntryPoint>(&vekAuloAssetRegister)},
        {"vekAuloAssetUnregister", reinterpret_cast<VekAuloEntryPoint>(&vekAuloAssetUnregister)},
        {"vekAuloInstanceCreate", reinterpret_cast<VekAuloEntryPoint>(&vekAuloInstanceCreate)},
        {"vekAuloInstanceSetAttribs",
         reinterpret_cast<VekAuloEntryPoint>(&vekAuloInstanceSetAttribs)},
        {"vekAuloInstanceKickEvent",
         reinterpret_cast<VekAuloEntryPoint>(&vekAuloInstanceKickEvent)},
        {"vekAuloInstanceQuery", reinterpret_cast<VekAuloEntryPoint>(&vekAuloInstanceQuery)},
        {"vekAuloCategorySetAttribs",
         reinterpret_cast<VekAuloEntryPoint>(&vekAuloCategorySetAttribs)},
    };
    for (const auto& e : kEntries) {
        if (std::strcmp(e.name, name) == 0) return e.fn;
    }
    return nullptr;
}

}  // extern "C"
