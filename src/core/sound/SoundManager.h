// The one sound service of the client, kept across scenes: effects by SE_PUZZLE number,
// music by slot and file with cross-fades, monster effects by file name and hero voices by
// position, over the registry AuloRegister. Volumes arrive as setting / 100 and become
// category volumes through the loudness factors.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/sound/AuloRegister.h"
#include "core/sound/SePuzzle.h"
#include "engine/AsyncOperation.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Qel {

// The player's volumes as fractions. SE gates every effect, monster effect and voice.
class SoundVolume {
public:
    void Init() { *this = SoundVolume{}; }

    float BGM = 1.0f;
    float Voice = 1.0f;
    float SE = 1.0f;
    float MonsterSE = 1.0f;
    bool Mute = false;
};

enum class LOADING : int { LOADING_START = 0, LOADING_NOW = 1, LOADING_END = 2 };

// A sound resource read for later registration; built-in resources are ready at once.
class SoundResourceRequest final : public eng::AsyncOperation {
public:
    explicit SoundResourceRequest(std::optional<std::vector<uint8_t>> asset)
        : asset_(std::move(asset)) {}
    bool IsDone() const override { return true; }
    // The bytes, or nothing when the resource does not exist.
    const std::optional<std::vector<uint8_t>>& asset() const { return asset_; }

private:
    std::optional<std::vector<uint8_t>> asset_;
};

class SoundManager : public eng::Component {
public:
    // Loudness of each category at full setting.
    static inline float LOUDNESS_CTLR_BGM = 0.67f;
    static inline float LOUDNESS_CTLR_SE = 0.1f;
    static inline float LOUDNESS_CTLR_MONSTER_SE = 0.1f;
    static inline float LOUDNESS_CTLR_VOICE = 0.1f;

    static constexpr int SOUND_ASSET_MAX = 256;
    static constexpr int SOUND_INSTANCE_MAX = 256;

    // Music files below "Sound/Aulo/BGM/".
    static inline const std::string BGM_TITLE = "01_Title";
    static inline const std::string BGM_WORLDMAP_1 = "02_WorldMap1";
    static inline const std::string BGM_WORLDMAP_2 = "03_WorldMap2";
    static inline const std::string BGM_MAOUROOM = "26_MaouRoom";
    static inline const std::string BGM_PUZZLE_01 = "04_Area1-1";
    static inline const std::string BGM_PUZZLE_02 = "05_Area1-2";
    static inline const std::string BGM_PUZZLE_03 = "06_Area2-1";
    static inline const std::string BGM_PUZZLE_04 = "07_Area2-2";
    static inline const std::string BGM_PUZZLE_05 = "08_Area3-1";
    static inline const std::string BGM_PUZZLE_06 = "09_Area3-2";
    static inline const std::string BGM_HERO_BOSS_1 = "14_YushaInvade";
    static inline const std::string BGM_HERO_BOSS_2 = "15_YushaRushInvade";
    static inline const std::string BGM_HERO_BOSS_3 = "16_BossInvade";
    static inline const std::string BGM_PUZZLE_TIMELIMIT = "17_MaouDangerous";
    static inline const std::string BGM_PUZZLE_TRAINING = "20_Briefing";
    static inline const std::string BGM_PUZZLE_ENDING_1 = "24_Ending-1";
    static inline const std::string BGM_PUZZLE_ENDING_2 = "27_medley";
    static inline const std::string BGM_GATSHA = "20_Briefing";
    static inline const std::string JINGLE_START_NORMAL = "10_StageStart";
    static inline const std::string JINGLE_STAGECLEAR = "23_StageClear";
    static inline const std::string JINGLE_ALLCLEAR = "18_AreaClear";
    static inline const std::string JINGLE_GAMEOVER = "19_GameOver";
    static inline const std::string JINGLE_HERO_APPEAR = "12_YushaAppear";
    static inline const std::string JINGLE_HERO_CAUTION = "13_YushaRush";
    static inline const std::string BGM_EVENT_MENU = "bgm03_WorldMap2_arr";
    static inline const std::string JINGLE_EVENT_START = "bgm11_ExStageStart_arr";
    static inline const std::string BGM_PUZZLE_EVENT = "bgm21_TheDungeon_arr";
    static inline const std::string BGM_PUZZLE_FEVER = "bgm34_Fever";

    SoundManager() = default;
    ~SoundManager() override;

    // The live manager, found by type; null (with "SoundManager Instance Error") when none.
    static SoundManager* Instance();

    // Music out of an asset bundle: the bundle manager installs this at start-up. It loads
    // the named asset of the named bundle and calls done with its bytes (nothing on failure).
    using BundleLoader =
        std::function<void(const std::string& bundleName, const std::string& assetName,
                           std::function<void(std::optional<std::vector<uint8_t>>)> done)>;
    void SetBundleLoader(BundleLoader loader) { bundleLoader_ = std::move(loader); }

    void Initialize();
    void Destroy();
    bool IsInitialize() const { return m_bInitialize; }
    // The per-frame work: the engine's time step, then the registry's clean-up of ended
    // instances. Allocates nothing.
    void ProcessFrame(float elapsedSeconds);

    // Effects.
    void PlaySE(int eIndex, bool bLoopFlag = false);
    void PlaySE(SE_PUZZLE eIndex, bool bLoopFlag = false) {
        PlaySE(static_cast<int>(eIndex), bLoopFlag);
    }
    void StopSE();
    void SetVolumeSE(float fValue);

    // Monster effects.
    void LoadMonsterSE(const std::string& fileName);
    void PlayMonsterSE(const std::string& fileName, bool bLoopFlag = false);
    void StopMonsterSE();
    void SetVolumeMonsterSE(float fValue) { volume.MonsterSE = fValue; }
    void CleanMonsterSE();

    // Hero voices, played by their position in the order of registration.
    std::shared_ptr<SoundResourceRequest> LoadHeroVoice(int index, const std::string& fileName);
    void SetHeroVoice(const std::optional<std::vector<uint8_t>>& pClip, int index);
    void PlayVoice(int index);
    void StopVoice();
    void ReleaseHeroVoice();
    void CleanHeroVoice() { ReleaseHeroVoice(); }
    // Voices registered since the last release, failed ones included (they keep a place).
    size_t HeroVoiceCount() const { return voiceRegistIndex_.size(); }

    // Music.
    void PlayBGM(BGM_LIST eIndex, const std::string& fileName, bool bLoop = true,
                 bool bAssetBundle = false, float fDuration = 0.0f);
    void PlayBGM(BGM_LIST eIndex, float fDuration);
    void StopBGM(float fTime);
    void SetVolumeBGM(float fValue);
    void LoadBGM(BGM_LIST eIndex, const std::string& fileName);
    void LoadBGM(BGM_LIST eIndex, const std::string& fileName, bool bLoop, bool bAssetBundle);
    bool IsBgmStandby() const { return !m_bBgmLoading; }
    void LoadWorldBGMList();
    void LoadPuzzleBGMList(int index);
    void LoadPuzzleBGM(int index);
    void ReleaseBGM();
    void Soun(bool isPause);

    // State for callers and tests.
    const SoundVolume& Volume() const { return volume; }
    LOADING GetLoadStat() const { return LoadStat; }
    int RegistBGMID() const { return m_nRegistBGMID; }
    BGM_LIST NowBgm() const { return m_eNowBgm; }
    const std::string& NowBgmName() const { return m_strNowBgmName; }
    bool HasBgmInstance() const { return m_anPlayBGMHandleList.count(m_nRegistBGMID) != 0; }
    int BgmInstanceHandle() const;
    AuloRegister& Register() { return *m_cAuloRegister; }
    int MonsterSEIndex(const std::string& fileName) const;
    int EffectRegistIndex(int eIndex) const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void LoadBgmData(BGM_LIST eIndex, const std::string& fileName, bool bLoop, bool bAssetBundle);
    void OnBgmLoaded(const std::optional<std::vector<uint8_t>>& clip, uint64_t request);
    void ResetPreloadLists(size_t entries);

    static inline eng::Ref<SoundManager> instance;

    bool m_bInitialize = false;
    SoundVolume volume;
    LOADING LoadStat = LOADING::LOADING_START;
    int m_nRegistBGMID = -1;
    BGM_LIST m_eNowBgm = BGM_LIST::TITLE;
    std::string m_strNowBgmName;
    std::string playBgmName;
    int m_iLoadBgmClipCount = 0;
    int m_iLoadBgmClipNum = 0;
    std::vector<std::vector<uint8_t>> BGMClipList;  // empty entry = not loaded
    std::vector<std::string> BGMNameList;
    std::unordered_map<std::string, int> idMap;
    std::unique_ptr<AuloRegister> m_cAuloRegister = std::make_unique<AuloRegister>();
    bool m_bBgmLoading = false;
    bool m_bBgmLoopFlag = false;
    std::map<int, int> m_anPlayBGMHandleList;

    // Registration index of each effect (-1: its resource was missing), so that a missing
    // effect never shifts the ones after it.
    std::array<int, 83> seRegistIndex_{};
    // Registration index of each hero voice, by position.
    std::vector<int> voiceRegistIndex_;
    BundleLoader bundleLoader_;
    // Counts music loads, so that a bundle that arrives after a newer request is dropped.
    uint64_t bgmRequest_ = 0;
};

}  // namespace Qel
