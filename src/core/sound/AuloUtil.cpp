/*
 * Turns the bridge's status codes into plain bools and handles, filling in the library's parameter
 * structs and logging the failures that matter for start-up, banks and playback. SystemInit sets
 * the asset cap and zeroes the count of registered banks; AssetRegisterData and AssetUnregister
 * keep that count and pass ownership of the bank's memory to the library and back. Play creates,
 * categorises and starts an instance, whose handle then serves Stop, Pause, Resume and
 * GetInstanceStateFlag.
 */
#include "core/sound/AuloUtil.h"

#include <cstring>
#include <memory>
#include <string>

#include "core/sound/AuloBridge.h"
#include "engine/Log.h"
#include "platform/AuloBank.h"

namespace Qel::Aulo {
namespace {

// The value is left zeroed; the caller fills in value.u or value.f, whichever the attribute type
// takes.
VekAuloAttribParam Attrib(uint32_t type, float duration) {
    VekAuloAttribParam attrib{};
    attrib.type = type;
    attrib.duration = duration;
    return attrib;
}

}  // namespace

bool AuloUtil::SystemInit(uint32_t unAssetMax, uint32_t unInstanceMax) {
    VekAuloSystemOption option{};
    // The reset writes through the same struct, so it has to come before the fields set below or
    // it could overwrite them.
    if (Bridge::vekAuloSystemResetOption(&option) != VEK_AULO_OK) return false;
    s_nRegistCounter = 0;
    s_unAssetMax = unAssetMax;
    option.renderServiceOption.sampleRate = 44100;
    option.maxAssets = unAssetMax;
    option.maxInstances = unInstanceMax;
    int32_t status = Bridge::vekAuloSystemInit(&option);
    if (status == VEK_AULO_OK) return true;
    eng::Log::Error("SystemInit Error : " + std::to_string(status));
    return false;
}

bool AuloUtil::SystemShutdown() {
    return Bridge::vekAuloSystemShutdown() == VEK_AULO_OK;
}

bool AuloUtil::RenderServiceReboot() {
    return Bridge::vekAuloRenderServiceReboot() == VEK_AULO_OK;
}

bool AuloUtil::SystemUpdate(float elapsedSeconds) {
    return Bridge::vekAuloSystemUpdate(elapsedSeconds) == VEK_AULO_OK;
}

bool AuloUtil::AssetRegisterData(std::span<const uint8_t> data, int& assetHandle) {
    assetHandle = -1;
    // Checked before the library is asked, so that at the cap nothing is registered that
    // could not be accounted for, and failures never count.
    if (s_nRegistCounter >= s_unAssetMax) {
        eng::Log::Error("RegistCount Over! : " + std::to_string(s_unAssetMax));
        return false;
    }
    // The library reads a bank through a bare pointer and trusts the size in its header:
    // a header that claims more than the file holds is refused here.
    auto declared = platform::AuloBank::DeclaredSize(data);
    // A header without a readable size is refused as well. For 4096 bytes of data, a declared size
    // of 4000 passes and 5000 does not.
    if (!declared || *declared > data.size()) {
        eng::Log::Error("AssetRegisterData Error : " + std::to_string(VEK_AULO_ERROR_BAD_DATA));
        return false;
    }
    // The span belongs to the caller and may go away after this call, so the library gets a copy
    // of its own. Until the registration succeeds the unique_ptr holds it, and a refusal frees it
    // on return.
    auto copy = std::make_unique<uint8_t[]>(data.size());
    std::memcpy(copy.get(), data.data(), data.size());
    VekAuloAssetRequireDataParam param{};
    param.header.size = sizeof(VekAuloAssetRequireDataParam);
    param.header.type = VEK_AULO_ASSET_REQUIRE_DATA;
    param.data = copy.get();
    int32_t handle = -1;
    int32_t status = Bridge::vekAuloAssetRegister(&param, &handle);
    if (status != VEK_AULO_OK) {
        eng::Log::Error("AssetRegisterData Error : " + std::to_string(status));
        return false;
    }
    // The library holds the copy now; AssetUnregister takes it back.
    copy.release();
    ++s_nRegistCounter;
    assetHandle = handle;
    return true;
}

bool AuloUtil::AssetUnregister(int handle) {
    void* data = nullptr;
    uintptr_t size = 0;
    int32_t status = Bridge::vekAuloAssetUnregister(handle, 0, &data, &size);
    // The library hands back the buffer that AssetRegisterData released to it. It was allocated
    // with new[], hence the array form here, which frees it on each return path and does nothing
    // for null.
    std::unique_ptr<uint8_t[]> owned(static_cast<uint8_t*>(data));
    bool result = status == VEK_AULO_OK;
    if (!result) {
        eng::Log::Error("Unregister Error : " + std::to_string(handle) + " -> [" +
                        std::to_string(status) + "]");
    }
    if (s_nRegistCounter == 0) return false;
    // Only a successful unregister gives a place back under the cap, and the check above keeps the
    // count from dropping below zero.
    if (result) --s_nRegistCounter;
    return result;
}

bool AuloUtil::Play(int assetHandle, uint32_t categoryId, float duration, int& outHandle) {
    outHandle = -1;
    // The category becomes one bit of a 32-bit mask below, and shifting by 32 or more would be
    // undefined.
    if (categoryId >= 32) return false;
    VekAuloInstanceRequireByIdParam param{};
    param.header.size = sizeof(VekAuloInstanceRequireByIdParam);
    param.header.type = VEK_AULO_INSTANCE_REQUIRE_BY_ID;
    param.assetHandle = assetHandle;
    param.id = 0;
    int32_t instance = -1;
    int32_t status = Bridge::vekAuloInstanceCreate(&param, &instance);
    if (status != VEK_AULO_OK) {
        eng::Log::Error("vekAuloInstanceCreate Error : " + std::to_string(status) +
                        " -> Handle : " + std::to_string(assetHandle));
        return false;
    }
    VekAuloAttribParam mask = Attrib(VEK_AULO_ATTRIB_INSTANCE_CATEGORY_MASK, 0.0f);
    // Category 5, for example, gives the mask 32. It is set before the start event, so the
    // instance already belongs to its category when it begins to sound.
    mask.value.u = 1u << categoryId;
    status = Bridge::vekAuloInstanceSetAttribs(instance, &mask, 1);
    if (status != VEK_AULO_OK) {
        eng::Log::Error("vekAuloInstanceSetAttribs Error : " + std::to_string(status));
        // The caller gets no handle on failure and could not stop the instance later, so it is
        // told to stop here, without a fade.
        Bridge::vekAuloInstanceKickEvent(instance, VEK_AULO_EVENT_STOP, 0.0f);
        return false;
    }
    status = Bridge::vekAuloInstanceKickEvent(instance, VEK_AULO_EVENT_START, duration);
    if (status != VEK_AULO_OK) {
        eng::Log::Error("vekAuloInstanceKickEvent Error : " + std::to_string(status));
        Bridge::vekAuloInstanceKickEvent(instance, VEK_AULO_EVENT_STOP, 0.0f);
        return false;
    }
    // The handle is published only after all three steps succeed; on any failure the caller reads
    // -1.
    outHandle = instance;
    return true;
}

bool AuloUtil::Kick(int handle, uint32_t event, float duration) {
    return Bridge::vekAuloInstanceKickEvent(handle, event, duration) == VEK_AULO_OK;
}

bool AuloUtil::Stop(int handle, float duration) {
    return Kick(handle, VEK_AULO_EVENT_STOP, duration);
}

bool AuloUtil::Pause(int handle, float duration) {
    return Kick(handle, VEK_AULO_EVENT_PAUSE, duration);
}

bool AuloUtil::Resume(int handle, float duration) {
    return Kick(handle, VEK_AULO_EVENT_RESUME, duration);
}

uint32_t AuloUtil::GetInstanceStateFlag(int handle) {
    VekAuloInstanceInfo info{};
    uintptr_t written = 0;
    int32_t status = Bridge::vekAuloInstanceQuery(handle, VEK_AULO_QUERY_INSTANCE_INFO, 0, &info,
                                                  sizeof info, &written);
    // A failed query answers EMPTY, which lacks the IN_USE bit. AuloRegister::AuloCheck therefore
    // takes an instance the library no longer knows as ended and frees its record, instead of
    // holding it.
    return status == VEK_AULO_OK ? info.stateFlags : VEK_AULO_INSTANCE_STATE_FLAG_EMPTY;
}

bool AuloUtil::SetCategoryVolume(uint32_t categoryId, float volume, float duration) {
    // The duration travels inside the attribute, so the library carries out the change over time.
    // The category goes in as its plain number here, not as the bit mask that Play builds.
    VekAuloAttribParam attrib = Attrib(VEK_AULO_ATTRIB_CATEGORY_VOLUME, duration);
    attrib.value.f = volume;
    return Bridge::vekAuloCategorySetAttribs(categoryId, &attrib, 1) == VEK_AULO_OK;
}

bool AuloUtil::SetInterrupted(uint32_t value) {
    // Began and ended differ only in the value, 1 or 0, and both are sent with a zero duration.
    VekAuloAttribParam attrib = Attrib(VEK_AULO_ATTRIB_SYSTEM_INTERRUPTED, 0.0f);
    attrib.value.u = value;
    return Bridge::vekAuloSystemSetAttribs(&attrib, 1) == VEK_AULO_OK;
}

bool AuloUtil::SetAudioSessionInterruptBegan() {
    return SetInterrupted(1);
}

bool AuloUtil::SetAudioSessionInterruptEnded() {
    return SetInterrupted(0);
}

}  // namespace Qel::Aulo
