// The sound registry under SoundManager: per category a table of registered banks (a bank
// is played by its slot, the registration index) and a table of playing instances capped
// by the category's instance limit, cleaned up once a frame by AuloCheck.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Qel {

// One playing-instance record.
struct SoundStatus {
    int m_nRegistHandle = 0;  // asset handle played
    int m_nPlayHandle = 0;    // instance handle
    int m_nPlayIndex = -1;    // registration index played, -1 when free
    bool m_bIsPlay = false;   // the library has reported the instance alive
    bool m_bUse = false;
    bool m_bAutoRemoveRegist = false;

    void Clear() { *this = SoundStatus{}; }
};

class AuloRegister {
public:
    AuloRegister() = default;
    ~AuloRegister();
    AuloRegister(const AuloRegister&) = delete;
    AuloRegister& operator=(const AuloRegister&) = delete;

    // Makes the tables, then starts the engine.
    void Init(uint32_t unCategoryMax, uint32_t unAssetMax, uint32_t unInstanceMax);
    void SetCategoryInstanceMax(uint32_t unCategory, int nInstanceMax);
    // Unregisters every bank, drops the tables and shuts the engine down.
    void Destroy();

    // The registration index, or -1 when nothing was registered.
    int AddRegist(std::span<const uint8_t> abyData, uint32_t unCategory);
    void RemoveRegist(int nRegistIndex, uint32_t unCategory);
    void RemoveCategoryRegist(uint32_t unCategory);
    int GetRegistHandleEmptyIndex(uint32_t unCategory) const;
    int GetRegistHandle(int index, uint32_t unCategory) const;

    bool Play(int index, uint32_t unCategory, float fDuration, int& nOutHandle,
              bool bAutoRemoveRegist);
    bool Stop(int nPlayHandle, float fDuration);
    bool Pause(int nPlayHandle, float fDuration);
    bool Resume(int nPlayHandle, float fDuration);
    void AllCategoryStop(uint32_t unCategory, float fDuration);
    void SetVolume(uint32_t nCategory, float fVolume, float fDuration);
    bool IsUseSound(int nHandle) const;

    // The engine's time step; the sound manager runs it each frame before AuloCheck.
    void Advance(float elapsedSeconds);
    // Frees the records of ended instances and releases their auto-removed banks.
    void AuloCheck();

    int GetPlayCount(uint32_t unCategory) const;
    bool IsReady() const { return m_bHasRegistList && m_bHasPlayAssetHandleList; }

private:
    bool HasCategory(uint32_t unCategory) const {
        return m_bHasRegistList && unCategory < m_anRegistAssetHandleList.size();
    }

    std::vector<std::vector<int>> m_anRegistAssetHandleList;
    std::vector<int> m_anEmptyIndex;
    std::vector<std::vector<SoundStatus>> m_acPlayAssetHandleList;
    std::vector<int> m_anPlayCounter;
    std::vector<int> m_anAssetInstanceLimit;
    bool m_bHasRegistList = false;
    bool m_bHasPlayAssetHandleList = false;
    bool m_bEngineRunning = false;
};

}  // namespace Qel
