/*
 * Turns requests for effects, monster sounds, voices and music into calls on one AuloRegister,
 * which deals in registration indexes and instance handles. A clip's bytes are read, registered
 * under a category, and the returned index is kept in a table per kind, where -1 means nothing to
 * play. Music also keeps the handle of its playing instance, because it is stopped, faded and
 * paused individually, while the other kinds are stopped a whole category at a time. Initialize
 * must run before effects can play, and ProcessFrame must then run every frame to move fades on
 * and collect ended instances.
 */
#include "core/sound/SoundManager.h"

#include <string>

#include "core/DebugLog.h"
#include "core/SingletonComponent.h"
#include "core/assets/ResourcesLoadManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"

namespace Qel {
namespace {

constexpr uint32_t kSE = static_cast<uint32_t>(AULO_CATEGOLY::SE);
constexpr uint32_t kMonsterSE = static_cast<uint32_t>(AULO_CATEGOLY::MONSTER_SE);
constexpr uint32_t kBGM = static_cast<uint32_t>(AULO_CATEGOLY::BGM);
constexpr uint32_t kVoice = static_cast<uint32_t>(AULO_CATEGOLY::VOICE);

// File names are appended to these directly, so each prefix has to keep its closing slash.
constexpr const char* kSePath = "Sound/Aulo/SE/";
constexpr const char* kBgmPath = "Sound/Aulo/BGM/";
constexpr const char* kMonsterPath = "Sound/Aulo/Monster/";
constexpr const char* kHeroPath = "Sound/Aulo/Hero/";

// An enum class variable can hold any int after a cast, so the range is checked at both ends; MAX
// itself is refused.
bool IsBgmSlot(BGM_LIST slot) {
    int n = static_cast<int>(slot);
    return n >= 0 && n < static_cast<int>(BGM_LIST::MAX);
}

}  // namespace

SoundManager::~SoundManager() = default;

SoundManager* SoundManager::Instance() {
    return FindInstance(instance, "SoundManager");
}

// The count includes this object once it carries the tag, so more than one means another manager
// exists and the newcomer destroys itself. The return keeps the duplicate from being marked to
// survive scene loads.
void SoundManager::Awake() {
    if (eng::GameObject::CountWithTag("SoundManager") > 1) {
        eng::Destroy(gameObject());
        return;
    }
    eng::DontDestroyOnLoad(gameObject());
}

void SoundManager::Update() {
    ProcessFrame(eng::Time::UnscaledDeltaTime());
}

// Time moves first, so an instance that ends within this step can be collected in the same frame.
void SoundManager::ProcessFrame(float elapsedSeconds) {
    m_cAuloRegister->Advance(elapsedSeconds);
    m_cAuloRegister->AuloCheck();
}

void SoundManager::OnDestroy() {
    Destroy();
}

// A second call does nothing until Destroy has run, so the effects are not registered twice.
void SoundManager::Initialize() {
    if (m_bInitialize) return;
    m_cAuloRegister->Init(static_cast<uint32_t>(AULO_CATEGOLY::MAX), SOUND_ASSET_MAX,
                          SOUND_INSTANCE_MAX);
    // The four limits add up to 64 + 32 + 4 + 64 = 164, which fits below SOUND_INSTANCE_MAX (256).
    // Music gets more than one instance so that an outgoing track can fade while the next one
    // starts.
    m_cAuloRegister->SetCategoryInstanceMax(kSE, 64);
    m_cAuloRegister->SetCategoryInstanceMax(kVoice, 32);
    m_cAuloRegister->SetCategoryInstanceMax(kBGM, 4);
    m_cAuloRegister->SetCategoryInstanceMax(kMonsterSE, 64);
    LoadStat = LOADING::LOADING_START;
    for (size_t i = 0; i < kSePuzzleFiles.size(); ++i) {
        std::string path = kSePath + std::string(kSePuzzleFiles[i]);
        auto bytes = ResourcesLoadManager::FileLoad(path);
        seRegistIndex_[i] = bytes ? m_cAuloRegister->AddRegist(*bytes, kSE) : -1;
        if (!bytes) eng::Log::Warning("SoundManager: missing effect " + path);
    }
    m_bInitialize = true;
}

// Sounds are stopped through the registry, so that has to happen before the registry itself is
// torn down.
void SoundManager::Destroy() {
    StopBGM(0.0f);
    StopSE();
    if (m_bInitialize) m_cAuloRegister->Destroy();
    m_bInitialize = false;
    // The registry is gone, so every index kept from it is too: a later Initialize must
    // not find a monster effect or music "already registered" in a slot that is empty.
    idMap.clear();
    voiceRegistIndex_.clear();
    m_anPlayBGMHandleList.clear();
    m_nRegistBGMID = -1;
    m_strNowBgmName.clear();
    m_bBgmLoading = false;
    seRegistIndex_.fill(-1);
}

// Yields -1 for a number out of range, a missing resource or an uninitialized manager. The flag
// matters before the first Initialize: the table then holds zeros, and 0 would pass for a real
// registration.
int SoundManager::EffectRegistIndex(int eIndex) const {
    if (eIndex < 0 || static_cast<size_t>(eIndex) >= seRegistIndex_.size()) return -1;
    return m_bInitialize ? seRegistIndex_[eIndex] : -1;
}

// ---- Effects --------------------------------------------------------------------------

void SoundManager::PlaySE(int eIndex, bool /*bLoopFlag*/) {
    if (volume.SE <= 0.0f) return;
    int index = EffectRegistIndex(eIndex);
    if (index < 0) return;
    int handle = -1;
    m_cAuloRegister->Play(index, kSE, 0.0f, handle, false);
}

// PlaySE drops the handle it receives, so effects can only be stopped together.
void SoundManager::StopSE() {
    m_cAuloRegister->AllCategoryStop(kSE, 0.0f);
}

// One setting drives three categories and is also kept as the gate that the play methods test.
// With fValue 0.5 the effect category gets 0.1 * 0.5 = 0.05; with 0 new effects, monster sounds
// and voices are not even started.
void SoundManager::SetVolumeSE(float fValue) {
    volume.SE = fValue;
    m_cAuloRegister->SetVolume(kSE, LOUDNESS_CTLR_SE * fValue, 0.0f);
    m_cAuloRegister->SetVolume(kMonsterSE, LOUDNESS_CTLR_MONSTER_SE * fValue, 0.0f);
    m_cAuloRegister->SetVolume(kVoice, LOUDNESS_CTLR_VOICE * fValue, 0.0f);
}

// ---- Monster effects ------------------------------------------------------------------

void SoundManager::LoadMonsterSE(const std::string& fileName) {
    // No name: a monster without a voice. A name that could leave the folder loads nothing.
    if (fileName.empty() || idMap.count(fileName)) return;
    if (!eng::Resources::AcceptName(fileName, "SoundManager::LoadMonsterSE")) return;
    auto bytes = ResourcesLoadManager::FileLoad(kMonsterPath + fileName);
    if (!bytes) return;
    int index = m_cAuloRegister->AddRegist(*bytes, kMonsterSE);
    // Only successes are stored, so a name that failed is tried again on the next load, while a
    // known name returns early above.
    if (index != -1) idMap.emplace(fileName, index);
}

void SoundManager::PlayMonsterSE(const std::string& fileName, bool /*bLoopFlag*/) {
    if (fileName.empty() || volume.SE <= 0.0f) return;
    auto it = idMap.find(fileName);
    if (it == idMap.end()) return;
    int handle = -1;
    m_cAuloRegister->Play(it->second, kMonsterSE, 0.0f, handle, false);
}

void SoundManager::StopMonsterSE() {
    m_cAuloRegister->AllCategoryStop(kMonsterSE, 0.0f);
}

// Registrations and name map go together; a name left behind would still lead PlayMonsterSE to a
// removed registration.
void SoundManager::CleanMonsterSE() {
    m_cAuloRegister->RemoveCategoryRegist(kMonsterSE);
    idMap.clear();
}

int SoundManager::MonsterSEIndex(const std::string& fileName) const {
    auto it = idMap.find(fileName);
    return it == idMap.end() ? -1 : it->second;
}

// ---- Hero voices ----------------------------------------------------------------------

std::shared_ptr<SoundResourceRequest> SoundManager::LoadHeroVoice(int /*index*/,
                                                                  const std::string& fileName) {
    // Voices are named "folder/file" by the voice table.
    if (!eng::Resources::AcceptName(fileName, "SoundManager::LoadHeroVoice", 2))
        return std::make_shared<SoundResourceRequest>(std::nullopt);
    // The file is read here, before returning, so the request is finished from the start. Callers
    // get a request object in every case and must test its asset for content.
    return std::make_shared<SoundResourceRequest>(
        ResourcesLoadManager::FileLoad(kHeroPath + fileName));
}

// The position comes from the order of calls, not from the index argument. If the second of three
// clips is missing, the table might read 5, -1, 6: PlayVoice(1) is then silent and PlayVoice(2)
// still plays registration 6.
void SoundManager::SetHeroVoice(const std::optional<std::vector<uint8_t>>& pClip, int /*index*/) {
    // A voice that fails keeps its position (as -1), so the voices after it still play
    // under their own numbers.
    voiceRegistIndex_.push_back(pClip ? m_cAuloRegister->AddRegist(*pClip, kVoice) : -1);
}

void SoundManager::PlayVoice(int index) {
    if (volume.SE <= 0.0f) return;
    if (index < 0 || static_cast<size_t>(index) >= voiceRegistIndex_.size()) return;
    int regist = voiceRegistIndex_[index];
    if (regist < 0) return;
    int handle = -1;
    m_cAuloRegister->Play(regist, kVoice, 0.0f, handle, false);
}

void SoundManager::StopVoice() {
    m_cAuloRegister->AllCategoryStop(kVoice, 0.0f);
}

void SoundManager::ReleaseHeroVoice() {
    m_cAuloRegister->RemoveCategoryRegist(kVoice);
    voiceRegistIndex_.clear();
}

// ---- Music ----------------------------------------------------------------------------

void SoundManager::PlayBGM(BGM_LIST eIndex, const std::string& fileName, bool bLoop,
                           bool bAssetBundle, float fDuration) {
    if (!IsBgmSlot(eIndex)) return;
    // The same slot and file leave the current track running instead of restarting it. The test
    // for -1 lets a track whose load failed be requested again, since its name is remembered even
    // then.
    if (m_nRegistBGMID != -1 && m_eNowBgm == eIndex && m_strNowBgmName == fileName) return;
    // Stopping first gives the old track its fade. StopBGM also resets the index to -1, so
    // LoadBgmData finds nothing left to cut off with its zero-length stop.
    StopBGM(fDuration);
    LoadBgmData(eIndex, fileName, bLoop, bAssetBundle);
    if (m_nRegistBGMID == -1 || m_anPlayBGMHandleList.count(m_nRegistBGMID)) {
        eng::Log::Error(std::to_string(m_anPlayBGMHandleList.size()) + " : " +
                        std::to_string(m_nRegistBGMID));
        return;
    }
    PlayBGM(eIndex, fDuration);
}

// Starts whatever is registered now, such as a track prepared by LoadBGM; the slot plays no part.
// A registration that already has a handle is left alone, so it never gets a second instance from
// here.
void SoundManager::PlayBGM(BGM_LIST /*eIndex*/, float fDuration) {
    if (m_nRegistBGMID == -1 || m_anPlayBGMHandleList.count(m_nRegistBGMID)) return;
    const std::string& fileName = playBgmName;
    eng::Log::Info("PlayBGM : " + fileName + " -> " + std::to_string(m_nRegistBGMID));
    int handle = -1;
    if (m_cAuloRegister->Play(m_nRegistBGMID, kBGM, fDuration, handle, true)) {
        // The handle is filed under its registration index, which is how StopBGM, Soun and
        // HasBgmInstance find the instance later.
        m_anPlayBGMHandleList[m_nRegistBGMID] = handle;
        eng::Log::Info("Add BGM Regist : " + fileName + " - handle[" + std::to_string(handle) +
                       "]");
    } else {
        eng::Log::Warning("PlayBGM Error -> " + std::to_string(handle) + " / " + fileName);
    }
}

void SoundManager::LoadBgmData(BGM_LIST eIndex, const std::string& fileName, bool bLoop,
                               bool bAssetBundle) {
    m_bBgmLoading = true;
    m_bBgmLoopFlag = bLoop;
    if (m_nRegistBGMID != -1) {
        auto it = m_anPlayBGMHandleList.find(m_nRegistBGMID);
        if (it != m_anPlayBGMHandleList.end()) {
            m_cAuloRegister->Stop(it->second, 0.0f);
            m_anPlayBGMHandleList.erase(it);
        } else {
            // Loaded and never played: nothing would ever release it.
            m_cAuloRegister->RemoveRegist(m_nRegistBGMID, kBGM);
        }
        m_nRegistBGMID = -1;
    }
    // With music switched off nothing is read or registered. The previous track has already been
    // let go above, so the index stays -1 and the callers have nothing to start.
    if (volume.BGM <= 0.0f) {
        m_bBgmLoading = false;
        return;
    }
    m_eNowBgm = eIndex;
    m_strNowBgmName = fileName;
    playBgmName = fileName;
    // Each load takes a new number and hands it to its completion. If load 7 is still under way
    // when load 8 begins, the result of 7 no longer matches and is dropped.
    uint64_t request = ++bgmRequest_;
    if (bAssetBundle) {
        if (!bundleLoader_) {
            eng::Log::Error("SoundManager: no bundle loader for " + fileName);
            m_bBgmLoading = false;
            return;
        }
        // The loader may answer after this manager is gone, so the callback holds a Ref and looks
        // the manager up again instead of keeping a raw pointer.
        eng::Ref<SoundManager> self(this);
        bundleLoader_(fileName, fileName,
                      [self, request](std::optional<std::vector<uint8_t>> clip) {
                          if (SoundManager* manager = self.Get())
                              manager->OnBgmLoaded(clip, request);
                      });
        return;
    }
    OnBgmLoaded(ResourcesLoadManager::FileLoad(kBgmPath + fileName), request);
}

void SoundManager::OnBgmLoaded(const std::optional<std::vector<uint8_t>>& clip, uint64_t request) {
    // A newer request owns the music now; registering this one would only leak it.
    if (request != bgmRequest_) return;
    // Cleared before the checks below, so IsBgmStandby also reports ready after a failed load. A
    // stale result returns earlier and leaves the flag to the newer load.
    m_bBgmLoading = false;
    if (!m_bInitialize || !clip || volume.BGM <= 0.0f) return;
    m_nRegistBGMID = m_cAuloRegister->AddRegist(*clip, kBGM);
}

// Acts only on a track that has an instance. One that is loaded but not yet playing stays
// registered, and the next LoadBgmData releases it.
void SoundManager::StopBGM(float fTime) {
    if (m_nRegistBGMID == -1) return;
    auto it = m_anPlayBGMHandleList.find(m_nRegistBGMID);
    if (it == m_anPlayBGMHandleList.end()) return;
    m_cAuloRegister->Stop(it->second, fTime);
    m_anPlayBGMHandleList.erase(it);
    m_nRegistBGMID = -1;
    m_strNowBgmName.clear();
}

void SoundManager::SetVolumeBGM(float fValue) {
    m_cAuloRegister->SetVolume(kBGM, LOUDNESS_CTLR_BGM * fValue, 0.0f);
}

void SoundManager::LoadBGM(BGM_LIST eIndex, const std::string& fileName) {
    if (!IsBgmSlot(eIndex)) return;
    LoadBgmData(eIndex, fileName, true, false);
}

void SoundManager::LoadBGM(BGM_LIST eIndex, const std::string& fileName, bool bLoop,
                           bool bAssetBundle) {
    if (!IsBgmSlot(eIndex)) return;
    // Compares the slot alone: a track already registered for this slot is kept, whatever file is
    // named.
    if (m_eNowBgm == eIndex && m_nRegistBGMID != -1) return;
    LoadBgmData(eIndex, fileName, bLoop, bAssetBundle);
}

// With no music the index is -1, which is never used as a key, so the lookup fails and the result
// is -1.
int SoundManager::BgmInstanceHandle() const {
    auto it = m_anPlayBGMHandleList.find(m_nRegistBGMID);
    return it == m_anPlayBGMHandleList.end() ? -1 : it->second;
}

// Fills both lists with empty entries of equal length, so that a clip and its name share a
// position.
void SoundManager::ResetPreloadLists(size_t entries) {
    BGMClipList.assign(entries, {});
    BGMNameList.assign(entries, {});
    m_iLoadBgmClipCount = 0;
    m_iLoadBgmClipNum = static_cast<int>(entries);
    LoadStat = LOADING::LOADING_NOW;
}

void SoundManager::LoadWorldBGMList() {
    ResetPreloadLists(2);
    if (!bundleLoader_) return;
    eng::Ref<SoundManager> self(this);
    const std::string& name = BGM_WORLDMAP_1;
    bundleLoader_(name, name, [self, name](std::optional<std::vector<uint8_t>> clip) {
        SoundManager* manager = self.Get();
        if (!manager || !clip) return;
        // An empty entry marks a free place; the clip goes into the first one and the loop ends
        // there, so it is moved from just once.
        for (size_t i = 0; i < manager->BGMClipList.size(); ++i) {
            if (!manager->BGMClipList[i].empty()) continue;
            manager->BGMClipList[i] = std::move(*clip);
            manager->BGMNameList[i] = name;
            ++manager->m_iLoadBgmClipCount;
            break;
        }
        manager->PlayBGM(manager->m_eNowBgm, 0.0f);
    });
}

void SoundManager::LoadPuzzleBGMList(int /*index*/) {
    ResetPreloadLists(3);
}

void SoundManager::LoadPuzzleBGM(int /*index*/) {
    ResetPreloadLists(3);
}

void SoundManager::ReleaseBGM() {
    BGMClipList.clear();
    BGMNameList.clear();
}

// Pauses or resumes the current music over half a second, and does nothing when no track has an
// instance.
void SoundManager::Soun(bool isPause) {
    if (!m_bInitialize) return;
    int handle = BgmInstanceHandle();
    if (handle < 0) return;
    if (isPause) {
        m_cAuloRegister->Pause(handle, 0.5f);
    } else {
        m_cAuloRegister->Resume(handle, 0.5f);
    }
}

}  // namespace Qel
