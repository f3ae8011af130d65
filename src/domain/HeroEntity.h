// The hero entity: lookups of the hero and hero-text tables by hero id, one getter per
// column that other code reads, and the roster of the current stage's heroes. Hero data is
// game data only; an id the tables do not hold reads as 0, the empty text, false, or a
// neutral resistance of 1.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "domain/HeroList.h"
#include "domain/MasterTableRef.h"
#include "masterdata/MasterCsvHero.h"
#include "masterdata/MasterCsvHeroText.h"

namespace Qel::Domain::Hero {

class HeroEntity {
public:
    using HeroRecord = Data::Master::Csv::MasterCsvHeroRecord;
    using HeroTextRecord = Data::Master::Csv::MasterCsvHeroTextRecord;

    HeroEntity();
    HeroEntity(const HeroEntity&) = delete;
    HeroEntity& operator=(const HeroEntity&) = delete;

    const Data::Master::Csv::MasterCsvHero* GetMasterCsvHero() const {
        return _masterCsvHero.Get();
    }
    const Data::Master::Csv::MasterCsvHeroText* GetMasterCsvHeroText() const {
        return _masterCsvHeroText.Get();
    }

    const HeroRecord* FindFromMaster(int id) const;
    const HeroTextRecord* FindTextFromMaster(int id) const;
    HeroList* GetHeroList() const { return _heroList.get(); }

    std::vector<const HeroRecord*> GetEnableHeros() const;
    int GetDataNum() const;
    int GetHeroTextDataNum() const;
    bool IsEnable(int id) const;

    std::string GetName(int id) const;
    std::string GetHeroRarityTypeStr(int id) const;
    int GetLv(int id) const;
    int GetDigSkillID(int id) const;
    int GetDefense(int id) const;
    int GetHitPoint(int id) const;
    int GetDarkDefense(int id) const;
    int GetDarkHp(int id) const;
    int GetTime(int id) const;  // seconds
    int GetAttackTurn(int id) const;
    std::string GetAttackPattern(int id) const;
    std::string GetHeroTypeStr(int id) const;
    std::string GetSoundTypeStr(int id) const;
    int GetChangePower(int id) const;
    int GetAttributeValue(int id) const;  // as stored: 1 Normal, 2 Physics, 3 Magic
    std::string GetAttributeStr(int id) const;
    std::string GetTextureId(int id) const;
    // True when the column reads "OFF": the hero has no resistance to that ailment.
    bool IsParalysisResist(int id) const;
    bool IsSleepResist(int id) const;
    bool IsPoisonResist(int id) const;
    // The damage factor monsters of a class deal this hero. A class without a column of its
    // own (Culus and beyond) is neutral, 1: a factor of 0 would make such monsters harmless.
    float GetMonsterResist(int id, int type) const;

    std::string GetJobText(int id) const;
    std::string GetMessageAppearance(int id) const;
    std::string GetMessageDead(int id) const;
    std::string GetMessageMaouFind(int id) const;
    std::string GetMessageWait(int id) const;
    // index 0 to 2; "" for any other index.
    std::string GetMessageSkill(int id, int index) const;
    std::string GetMessageParalysis(int id) const;
    std::string GetMessageSleep(int id) const;
    std::string GetMessagePoison(int id) const;
    std::string GetEncounterPlaceName(int id) const;

private:
    QEL_MASTER_TABLE_REF(MasterCsvHero) _masterCsvHero;
    QEL_MASTER_TABLE_REF(MasterCsvHeroText) _masterCsvHeroText;
    std::unique_ptr<HeroList> _heroList;
};

}  // namespace Qel::Domain::Hero
