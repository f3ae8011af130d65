#include "core/sound/AuloRegister.h"

#include "core/sound/AuloUtil.h"
#include "engine/Log.h"

namespace Qel {

using Aulo::AuloUtil;

AuloRegister::~AuloRegister() {
    if (IsReady() || m_bEngineRunning) Destroy();
}

void AuloRegister::Init(uint32_t unCategoryMax, uint32_t unAssetMax, uint32_t unInstanceMax) {
    m_anRegistAssetHandleList.assign(unCategoryMax, std::vector<int>(unAssetMax, -1));
    m_anEmptyIndex.assign(unCategoryMax, 0);
    m_acPlayAssetHandleList.assign(unCategoryMax, {});
    m_anPlayCounter.assign(unCategoryMax, 0);
    m_anAssetInstanceLimit.assign(unCategoryMax, 0);
    m_bHasRegistList = true;
    m_bHasPlayAssetHandleList = true;
    m_bEngineRunning = AuloUtil::SystemInit(unAssetMax, unInstanceMax);
}

void AuloRegister::SetCategoryInstanceMax(uint32_t unCategory, int nInstanceMax) {
    if (!HasCategory(unCategory) || nInstanceMax < 0) return;
    m_acPlayAssetHandleList[unCategory].assign(static_cast<size_t>(nInstanceMax), SoundStatus{});
    // The records are fresh, so nothing is counted against them any more.
    m_anPlayCounter[unCategory] = 0;
    m_anAssetInstanceLimit[unCategory] = nInstanceMax;
}

void AuloRegister::Destroy() {
    for (auto& slots : m_anRegistAssetHandleList) {
        for (int& handle : slots) {
            if (handle >= 0) AuloUtil::AssetUnregister(handle);
            handle = -1;
        }
    }
    m_anRegistAssetHandleList.clear();
    m_anEmptyIndex.clear();
    m_acPlayAssetHandleList.clear();
    m_anPlayCounter.clear();
    m_anAssetInstanceLimit.clear();
    m_bHasRegistList = false;
    m_bHasPlayAssetHandleList = false;
    // Only an engine this registry started: a registry whose start-up was refused must not
    // stop the one that is running.
    if (m_bEngineRunning) AuloUtil::SystemShutdown();
    m_bEngineRunning = false;
}

int AuloRegister::AddRegist(std::span<const uint8_t> abyData, uint32_t unCategory) {
    if (!HasCategory(unCategory)) return -1;
    int index = GetRegistHandleEmptyIndex(unCategory);
    if (index == -1) {
        eng::Log::Error("Empty Error !");
        return -1;
    }
    int handle = -1;
    // A failure leaves the slot free for the next registration and is reported as -1, so
    // no caller takes an empty slot for its sound.
    if (!AuloUtil::AssetRegisterData(abyData, handle)) return -1;
    auto& slots = m_anRegistAssetHandleList[unCategory];
    slots[index] = handle;
    m_anEmptyIndex[unCategory] = (index + 1) % static_cast<int>(slots.size());
    return index;
}

void AuloRegister::RemoveRegist(int nRegistIndex, uint32_t unCategory) {
    if (!HasCategory(unCategory)) return;
    auto& slots = m_anRegistAssetHandleList[unCategory];
    if (nRegistIndex < 0 || static_cast<size_t>(nRegistIndex) >= slots.size()) return;
    if (slots[nRegistIndex] < 0) return;
    AuloUtil::AssetUnregister(slots[nRegistIndex]);
    slots[nRegistIndex] = -1;
}

void AuloRegister::RemoveCategoryRegist(uint32_t unCategory) {
    if (!HasCategory(unCategory)) return;
    // The engine halts a bank's instances when it is unregistered, so clearing the records
    // below leaves nothing sounding from freed data.
    for (int& handle : m_anRegistAssetHandleList[unCategory]) {
        if (handle >= 0) AuloUtil::AssetUnregister(handle);
        handle = -1;
    }
    for (auto& status : m_acPlayAssetHandleList[unCategory]) status.Clear();
    m_anPlayCounter[unCategory] = 0;
    m_anEmptyIndex[unCategory] = 0;
}

int AuloRegister::GetRegistHandleEmptyIndex(uint32_t unCategory) const {
    if (!HasCategory(unCategory)) return -1;
    const auto& slots = m_anRegistAssetHandleList[unCategory];
    int n = static_cast<int>(slots.size());
    int start = m_anEmptyIndex[unCategory];
    for (int i = 0; i < n; ++i) {
        int index = (start + i) % n;
        if (slots[index] == -1) return index;
    }
    return -1;
}

int AuloRegister::GetRegistHandle(int index, uint32_t unCategory) const {
    if (!HasCategory(unCategory)) return -1;
    const auto& slots = m_anRegistAssetHandleList[unCategory];
    if (index < 0 || static_cast<size_t>(index) >= slots.size()) return -1;
    return slots[index];
}

bool AuloRegister::Play(int index, uint32_t unCategory, float fDuration, int& nOutHandle,
                        bool bAutoRemoveRegist) {
    nOutHandle = -1;
    if (!m_bHasPlayAssetHandleList || unCategory >= m_acPlayAssetHandleList.size()) return false;
    if (m_anPlayCounter[unCategory] >= m_anAssetInstanceLimit[unCategory]) return false;
    int asset = GetRegistHandle(index, unCategory);
    if (asset < 0) return false;
    int handle = -1;
    if (!AuloUtil::Play(asset, unCategory, fDuration, handle)) return false;
    for (auto& status : m_acPlayAssetHandleList[unCategory]) {
        if (status.m_bUse) continue;
        ++m_anPlayCounter[unCategory];
        status.m_nRegistHandle = asset;
        status.m_nPlayHandle = handle;
        status.m_nPlayIndex = index;
        status.m_bIsPlay = false;
        status.m_bUse = true;
        status.m_bAutoRemoveRegist = bAutoRemoveRegist;
        nOutHandle = handle;
        return true;
    }
    // The counter said there was room; an instance nobody tracks must not keep sounding.
    AuloUtil::Stop(handle, 0.0f);
    return false;
}

bool AuloRegister::Stop(int nPlayHandle, float fDuration) {
    return AuloUtil::Stop(nPlayHandle, fDuration);
}

bool AuloRegister::Pause(int nPlayHandle, float fDuration) {
    return AuloUtil::Pause(nPlayHandle, fDuration);
}

bool AuloRegister::Resume(int nPlayHandle, float fDuration) {
    return AuloUtil::Resume(nPlayHandle, fDuration);
}

void AuloRegister::AllCategoryStop(uint32_t unCategory, float fDuration) {
    if (!m_bHasPlayAssetHandleList || unCategory >= m_acPlayAssetHandleList.size()) return;
    for (const auto& status : m_acPlayAssetHandleList[unCategory]) {
        if (status.m_bUse) AuloUtil::Stop(status.m_nPlayHandle, fDuration);
    }
}

void AuloRegister::SetVolume(uint32_t nCategory, float fVolume, float fDuration) {
    AuloUtil::SetCategoryVolume(nCategory, fVolume, fDuration);
}

bool AuloRegister::IsUseSound(int nHandle) const {
    return (AuloUtil::GetInstanceStateFlag(nHandle) &
            AuloUtil::VEK_AULO_INSTANCE_STATE_FLAG_IN_USE) != 0;
}

void AuloRegister::Advance(float elapsedSeconds) {
    if (m_bEngineRunning) AuloUtil::SystemUpdate(elapsedSeconds);
}

void AuloRegister::AuloCheck() {
    if (!m_bHasPlayAssetHandleList) return;
    constexpr uint32_t kAlive = 0x8F;  // IN_USE, STARTED, PLAYING, PAUSED or EMPTY
    for (size_t category = 0; category < m_acPlayAssetHandleList.size(); ++category) {
        for (auto& status : m_acPlayAssetHandleList[category]) {
            if (!status.m_bUse) continue;
            uint32_t flags = AuloUtil::GetInstanceStateFlag(status.m_nPlayHandle);
            if (!status.m_bIsPlay && (flags & kAlive)) status.m_bIsPlay = true;
            // An instance that had already ended when first seen ends here too; otherwise
            // its record would be held for good.
            if (flags & AuloUtil::VEK_AULO_INSTANCE_STATE_FLAG_IN_USE) continue;
            --m_anPlayCounter[category];
            // Only the bank this instance played: its slot may have been released and
            // taken by another bank since.
            if (status.m_bAutoRemoveRegist &&
                GetRegistHandle(status.m_nPlayIndex, static_cast<uint32_t>(category)) ==
                    status.m_nRegistHandle) {
                RemoveRegist(status.m_nPlayIndex, static_cast<uint32_t>(category));
            }
            status.Clear();
        }
    }
}

int AuloRegister::GetPlayCount(uint32_t unCategory) const {
    return unCategory < m_anPlayCounter.size() ? m_anPlayCounter[unCategory] : 0;
}

}  // namespace Qel
