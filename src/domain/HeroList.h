// The roster of the heroes who invade the stage about to be played: normally three, the
// third the boss, each filled once from the hero tables and the voice table so the battle
// can ask for everything by index. It also carries the stage's clear-rank thresholds,
// hard-block pattern, the keys of the demon lord's lines and the running capture records.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/records/ServerHeroData.h"
#include "core/TextID.h"
#include "domain/HeroKinds.h"
#include "domain/HeroVoiceInfo.h"
#include "domain/MonsterKinds.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "masterdata/MasterCsvHero.h"

namespace Qel::Domain::Hero {

class HeroEntity;

enum ResultRank : int {
    ResultRank_Z = 0,
    ResultRank_D = 1,
    ResultRank_C = 2,
    ResultRank_B = 3,
    ResultRank_A = 4,
    ResultRank_S = 5,
    ResultRank_SS = 6,
    ResultRank_Max = 7,
};

// One entry of the optional treasure table: a hero id and its overkill value, as texts.
struct OverkillData {
    std::string heroid;
    std::string overkill;
};

struct HeroData {
    static constexpr int kResistNum = 20;
    static constexpr std::string_view kNoSkillLine = "None";

    std::string name;
    std::string job;
    HeroType type = HeroTypeHero;
    HeroRarityType rarityType = HeroRarityType::Normal;
    int id = 0;
    int level = 1;
    int hp = 1;
    int turn = 10;
    int voice = 0;
    int time = 180000;  // milliseconds
    int defense = 0;
    TypeSpecialAttack skill = TypeSpAtk_Random1;
    bool isSkillHard = false;
    bool isSleep = false;
    bool isPalsy = false;
    bool isPoison = false;
    std::array<float, kResistNum> resist{};
    std::string msgStart;
    std::string msgWait;
    std::string msgDead;
    std::string msgFind;
    std::array<std::string, 3> msgSkill;
    std::string msgPalsy;
    std::string msgSleep;
    std::string msgPoison;
    bool isTreasure = false;
    int overkill = 9999;
    CharaAttr attr = CharaAttr::Normal;
    std::vector<std::string> voiceName;
    eng::Ref<eng::GameObject> HeroObje;
};

class HeroList {
public:
    struct ListInfo {
        int id = 0;
        HeroRarityType rarityType = HeroRarityType::Normal;
    };
    // What the roster reads of the battle about to start, owned by the puzzle scene (above
    // this layer), which installs it: the training flag and the display names. Absent parts
    // read as "not training" and empty names.
    struct BattleStartInfo {
        std::function<bool()> isTraining;
        std::function<std::string()> dungeonName;
        std::function<std::string()> stageName;
    };
    static void SetBattleStartInfo(BattleStartInfo info);

    static constexpr int kBossIndex = 2;
    static constexpr int kTrainingHitPoint = 50;
    static constexpr int kTrainingTurn = 10;

    // owner: the entity whose tables the heroes are read from; the domain holder's hero
    // entity when none.
    explicit HeroList(const HeroEntity* owner = nullptr);
    HeroList(const HeroEntity* owner, const std::vector<ListInfo>& list);

    void InitData();
    void CreateHeroList(
        int landNo, int dungeonNo, int stageNo, int eventId,
        const std::optional<std::vector<API::Response::Stage::ServerHeroData>>& heroList,
        bool bEvent);
    void CreateHeroList(int heroRarityType, int heroID, bool isDataClear);
    void AddHero(int id, HeroRarityType rarityType, bool treFlag);
    void AddHero(int id);

    // Recounts the heroes of each rarity; the hero table's load hook calls it.
    void ReadHeroData(const Data::Master::Csv::MasterCsvHero& table);
    int GetHeroNum(int heroRarityType) const;
    int GetHeroNum() const {
        return _normalHeroNum + _bossHeroNum + _superRareHeroNum + _ultraRareHeroNum;
    }
    static int GetHeroIndex(int heroRarityType);

    void SetOverkillList(std::optional<std::vector<std::vector<OverkillData>>> list) {
        OverkillList = std::move(list);
    }

    int GetNum() const { return static_cast<int>(data.size()); }
    int GetId(int i) const { return data[At(i)].id; }
    HeroRarityType GetRarityType(int i) const { return data[At(i)].rarityType; }
    std::string GetRarityTypeString(int i) const;
    int GetLevel(int i) const { return std::max(1, data[At(i)].level); }
    const std::string& GetName(int i) const { return data[At(i)].name; }
    const std::string& GetJob(int i) const { return data[At(i)].job; }
    HeroType GetType(int i) const { return data[At(i)].type; }
    int GetHitPoint(int i) const { return IsTraining() ? kTrainingHitPoint : data[At(i)].hp; }
    int GetTurn(int i) const { return IsTraining() ? kTrainingTurn : data[At(i)].turn; }
    TypeSpecialAttack GetSkill(int i) const {
        return IsTraining() ? TypeSpAtk_Random6 : data[At(i)].skill;
    }
    int GetTime(int i) const { return data[At(i)].time; }
    int GetDefense(int i) const { return data[At(i)].defense; }
    bool IsSlillHard(int i) const { return data[At(i)].isSkillHard; }
    int GetSoundType(int i) const { return data[At(i)].voice; }
    const std::vector<std::string>& GetSoundNameList(int i) const { return data[At(i)].voiceName; }
    const std::string& GetMsgStart(int i) const { return data[At(i)].msgStart; }
    const std::string& GetMsgWait(int i) const { return data[At(i)].msgWait; }
    const std::string& GetMsgDead(int i) const { return data[At(i)].msgDead; }
    const std::string& GetMsgFind(int i) const { return data[At(i)].msgFind; }
    // One of the hero's special-attack lines, drawn with the game generator.
    const std::string& GetMsgSkill(int i) const;
    const std::string& GetMsgPalsy(int i) const { return data[At(i)].msgPalsy; }
    const std::string& GetMsgSleep(int i) const { return data[At(i)].msgSleep; }
    const std::string& GetMsgPoison(int i) const { return data[At(i)].msgPoison; }
    bool IsSleep(int i) const { return data[At(i)].isSleep; }
    bool IsPalsy(int i) const { return data[At(i)].isPalsy; }
    bool IsPoison(int i) const { return data[At(i)].isPoison; }
    bool IsTreasure(int i) const { return data[At(i)].isTreasure; }
    int GetOverKill(int i) const { return data[At(i)].overkill; }
    float GetResist(int i, int type) const;
    CharaAttr GetAttribute(int i) const { return data[At(i)].attr; }
    std::string GetAttributeIconName(int i) const;
    bool IsBoss(int i) const { return i == kBossIndex; }
    bool IsLabor(int) const { return false; }
    bool IsMaterial(int) const { return false; }
    void SetHeroObj(int i, eng::GameObject* pObj) {
        data[At(i)].HeroObje = eng::Ref<eng::GameObject>(pObj);
    }
    eng::GameObject* GetHeroObj(int i) const { return data[At(i)].HeroObje.Get(); }

    // Capture ratios only ever rise during a battle.
    void CatchHero(int i, float ratef);
    float GetHeroCatchRatio(int i) const { return mCatchRatio[At(i)]; }
    void CatchTreasure(int i, float ratef);
    float GetTreasureCatchRatio(int i) const { return mCatchTreasureRatio[At(i)]; }
    void UpdateHeroCatch(int i, bool bVal) { mCatch[At(i)] = bVal; }
    bool IsHeroCatch(int i) const { return mCatch[At(i)]; }
    bool IsHeroCatch() const;
    void UpdateHeroSkillData(int i, std::string name, int level);
    const std::string& GetSkillName(int i) const { return mSkillName[At(i)]; }
    int GetSkillLevel(int i) const { return mSkillLevel[At(i)]; }

    ResultRank GetStageRank(uint32_t score) const;
    int GetHardBlock() const { return hardBlock; }
    static int HardBlockCode(std::string_view blockType);
    float GetRouletteRate() const { return rouletteRate; }
    bool IsUseItem() const { return useItem; }
    bool IsEvent() const { return mEvent; }
    int GetDungeonNo() const { return dungeonNo; }
    int GetStageNo() const { return stageNo; }
    const std::array<int, ResultRank_Max>& GetRankScores() const { return rankScores; }

    std::string GetStageLabel() const;
    // The demon lord's lines, as text ids and as texts of the text table.
    TextID GetMsgStageStartId() const;
    TextID GetMsgStageGameOverId() const;
    TextID GetMsgBossStartId() const;
    TextID GetMsgBossDeadId(int dungeonNo, int stageNo) const;
    std::string GetMsgStageStart() const { return Text(GetMsgStageStartId()); }
    std::string GetMsgStageGameOver() const { return Text(GetMsgStageGameOverId()); }
    std::string GetMsgBossStart() const { return Text(GetMsgBossStartId()); }
    std::string GetMsgBossDead(int dungeonNo, int stageNo) const {
        return Text(GetMsgBossDeadId(dungeonNo, stageNo));
    }
    std::string GetMsgHeroCome() const { return Text(TextID::ID_MAOU_HERO_COME); }
    std::string GetMsgTreasureGet() const { return Text(TextID::ID_MAOU_TREASURE_GET); }

    const HeroVoiceInfo* GetHeroVoiceInfo() const { return m_pHeroVoiceInfo.get(); }

private:
    // Indexes are trusted: the battle loops over 0 to GetNum() - 1.
    static size_t At(int i) { return static_cast<size_t>(i); }
    static bool IsTraining();
    static std::string Text(TextID id);
    const HeroEntity* Entity() const;
    bool LookupTreasure(int id, HeroRarityType rarity) const;
    void AddStageHero(
        const std::optional<std::vector<API::Response::Stage::ServerHeroData>>& heroList);

    const HeroEntity* owner_ = nullptr;
    bool sInitialized = false;
    int dungeonNo = 0;
    int stageNo = 0;
    bool mEvent = false;
    std::array<int, ResultRank_Max> rankScores{};
    float catchRate = 0;
    float rouletteRate = 0;
    int hardBlock = 0;
    bool useItem = true;
    std::optional<std::vector<std::vector<OverkillData>>> OverkillList;
    std::vector<HeroData> data;
    std::vector<float> mCatchRatio;
    std::vector<float> mCatchTreasureRatio;
    std::vector<bool> mCatch;
    std::vector<std::string> mSkillName;
    std::vector<int> mSkillLevel;
    std::unique_ptr<HeroVoiceInfo> m_pHeroVoiceInfo;
    int _normalHeroNum = 0;
    int _superRareHeroNum = 0;
    int _ultraRareHeroNum = 0;
    int _bossHeroNum = 0;
    std::string msgStartId;
    std::string msgGameOverId;
    std::string msgBossStartId;
    std::string msgBossDeadId;
};

}  // namespace Qel::Domain::Hero
