/*
 * Reads hero columns by id: FindFromMaster or FindTextFromMaster gets the row from its master
 * table, and a getter picks one column or answers a default when the table or the row is absent.
 * Two macros write most getters, so such a column needs one line here and a declaration in the
 * header. The entity also owns the stage's HeroList, which fills its slots through these same
 * getters.
 */
#include "domain/HeroEntity.h"

namespace Qel::Domain::Hero {

namespace {
constexpr std::string_view kNoResist = "OFF";
}

// The list keeps this pointer as its owner, so the entity must stay at its address for as long as
// the list is used. HeroList's constructor has already run InitData, and the second call finds
// nothing left to clear.
HeroEntity::HeroEntity() : _heroList(std::make_unique<HeroList>(this)) {
    _heroList->InitData();
}

const HeroEntity::HeroRecord* HeroEntity::FindFromMaster(int id) const {
    const auto* table = _masterCsvHero.Get();
    return table ? table->Find(id) : nullptr;
}

const HeroEntity::HeroTextRecord* HeroEntity::FindTextFromMaster(int id) const {
    const auto* table = _masterCsvHeroText.Get();
    return table ? table->Find(id) : nullptr;
}

std::vector<const HeroEntity::HeroRecord*> HeroEntity::GetEnableHeros() const {
    const auto* table = _masterCsvHero.Get();
    return table ? table->GetEnableHeros() : std::vector<const HeroRecord*>{};
}

int HeroEntity::GetDataNum() const {
    const auto* table = _masterCsvHero.Get();
    return table ? table->GetDataNum() : 0;
}

int HeroEntity::GetHeroTextDataNum() const {
    const auto* table = _masterCsvHeroText.Get();
    return table ? table->GetDataNum() : 0;
}

// Field is pasted after r->, so a whole comparison may stand there: IsEnable becomes
// bool(r->isEnable == 1). An absent row gives the type's zero value, which is false for the
// resistance flags too.
#define QEL_HERO_FIELD(Type, Getter, Field) \
    Type HeroEntity::Getter(int id) const { \
        const auto* r = FindFromMaster(id); \
        return r ? Type(r->Field) : Type{}; \
    }
QEL_HERO_FIELD(std::string, GetName, heroName)
QEL_HERO_FIELD(std::string, GetHeroRarityTypeStr, rarity)
QEL_HERO_FIELD(int, GetLv, lv)
QEL_HERO_FIELD(int, GetDigSkillID, digSkillID)
QEL_HERO_FIELD(int, GetDefense, defense)
QEL_HERO_FIELD(int, GetHitPoint, hp)
QEL_HERO_FIELD(int, GetDarkDefense, darkDefense)
QEL_HERO_FIELD(int, GetDarkHp, darkHp)
QEL_HERO_FIELD(int, GetTime, time)
QEL_HERO_FIELD(int, GetAttackTurn, attackTurn)
QEL_HERO_FIELD(std::string, GetAttackPattern, attackPattern)
QEL_HERO_FIELD(std::string, GetHeroTypeStr, type)
QEL_HERO_FIELD(std::string, GetSoundTypeStr, soundType)
QEL_HERO_FIELD(int, GetChangePower, changePower)
QEL_HERO_FIELD(int, GetAttributeValue, attribute)
QEL_HERO_FIELD(std::string, GetTextureId, textureId)
QEL_HERO_FIELD(bool, IsParalysisResist, paralysisResist == kNoResist)
QEL_HERO_FIELD(bool, IsSleepResist, sleepResist == kNoResist)
QEL_HERO_FIELD(bool, IsPoisonResist, poisonResist == kNoResist)
QEL_HERO_FIELD(bool, IsEnable, isEnable == 1)
#undef QEL_HERO_FIELD

std::string HeroEntity::GetAttributeStr(int id) const {
    // An unknown id yields "0" here, not the empty text.
    return std::to_string(GetAttributeValue(id));
}

float HeroEntity::GetMonsterResist(int id, int type) const {
    const auto* r = FindFromMaster(id);
    if (!r) return 1.0f;
    return r->GetResist(type).value_or(1.0f);
}

// The text column goes through str() so that both branches of the conditional can yield a
// std::string.
#define QEL_HERO_TEXT(Getter, Field)               \
    std::string HeroEntity::Getter(int id) const { \
        const auto* r = FindTextFromMaster(id);    \
        return r ? r->Field.str() : std::string{}; \
    }
QEL_HERO_TEXT(GetJobText, jobText)
QEL_HERO_TEXT(GetMessageAppearance, messageAppearance)
QEL_HERO_TEXT(GetMessageDead, messageDead)
QEL_HERO_TEXT(GetMessageMaouFind, messageMaouFind)
QEL_HERO_TEXT(GetMessageWait, messageWait)
QEL_HERO_TEXT(GetMessageParalysis, messageParalysis)
QEL_HERO_TEXT(GetMessageSleep, messageSleep)
QEL_HERO_TEXT(GetMessagePoison, messagePoison)
QEL_HERO_TEXT(GetEncounterPlaceName, encounterPlaceName)
#undef QEL_HERO_TEXT

std::string HeroEntity::GetMessageSkill(int id, int index) const {
    const auto* r = FindTextFromMaster(id);
    if (!r) return {};
    // The index counts from 0 and the columns from 1, so index 2 reads messageSkill3.
    switch (index) {
        case 0:
            return r->messageSkill1;
        case 1:
            return r->messageSkill2;
        case 2:
            return r->messageSkill3;
        default:
            return {};
    }
}

}  // namespace Qel::Domain::Hero
