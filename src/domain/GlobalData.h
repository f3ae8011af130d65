// The one holder of the domain entities: the objects between the master tables and the
// screens that keep the player's state as the server last reported it. The holder exists
// from its first access; the entities only once Initilize has run (each read is null
// before), and a second Initilize replaces them all with fresh ones.
#pragma once

#include <memory>

#include "core/Singleton.h"
#include "domain/DecoEntity.h"
#include "domain/EventEntity.h"
#include "domain/HeroDefenseFactor.h"
#include "domain/HeroEntity.h"
#include "domain/MissionEntity.h"
#include "domain/MonsterCoefficient.h"
#include "domain/MonsterEntity.h"
#include "domain/MonsterSkillEntity.h"
#include "domain/NewRecipeEntity.h"

namespace Qel::Domain::Core {

class GlobalData : public Library::Singleton<GlobalData> {
public:
    GlobalData() = default;

    // Creates the nine entities afresh, in declaration order; whatever they held is dropped.
    void Initilize();

    ::Qel::Domain::Mission::MissionEntity* MissionEntity() const { return missionEntity_.get(); }
    ::Qel::Domain::Monster::MonsterEntity* MonsterEntity() const { return monsterEntity_.get(); }
    ::Qel::Domain::Monster::MonsterCoefficient* MonsterCoefficient() const {
        return monsterCoefficient_.get();
    }
    ::Qel::Domain::Hero::HeroEntity* HeroEntity() const { return heroEntity_.get(); }
    ::Qel::Domain::Hero::HeroDefenseFactor* HeroDefenseFactor() const {
        return heroDefenseFactor_.get();
    }
    ::Qel::Domain::Monster::MonsterSkillEntity* MonsterSkillEntity() const {
        return monsterSkillEntity_.get();
    }
    ::Qel::Domain::Recipe::NewRecipeEntity* NewRecipeEntity() const {
        return newRecipeEntity_.get();
    }
    ::Qel::Domain::Deco::DecoEntity* DecoEntity() const { return decoEntity_.get(); }
    ::Qel::Domain::Event::EventEntity* EventEntity() const { return eventEntity_.get(); }

    // Nothing replaces an entity apart from Initilize; these exist for completeness.
    void SetMissionEntity(std::unique_ptr<::Qel::Domain::Mission::MissionEntity> e) {
        missionEntity_ = std::move(e);
    }
    void SetMonsterEntity(std::unique_ptr<::Qel::Domain::Monster::MonsterEntity> e) {
        monsterEntity_ = std::move(e);
    }
    void SetMonsterCoefficient(std::unique_ptr<::Qel::Domain::Monster::MonsterCoefficient> e) {
        monsterCoefficient_ = std::move(e);
    }
    void SetHeroEntity(std::unique_ptr<::Qel::Domain::Hero::HeroEntity> e) {
        heroEntity_ = std::move(e);
    }
    void SetHeroDefenseFactor(std::unique_ptr<::Qel::Domain::Hero::HeroDefenseFactor> e) {
        heroDefenseFactor_ = std::move(e);
    }
    void SetMonsterSkillEntity(std::unique_ptr<::Qel::Domain::Monster::MonsterSkillEntity> e) {
        monsterSkillEntity_ = std::move(e);
    }
    void SetNewRecipeEntity(std::unique_ptr<::Qel::Domain::Recipe::NewRecipeEntity> e) {
        newRecipeEntity_ = std::move(e);
    }
    void SetDecoEntity(std::unique_ptr<::Qel::Domain::Deco::DecoEntity> e) {
        decoEntity_ = std::move(e);
    }
    void SetEventEntity(std::unique_ptr<::Qel::Domain::Event::EventEntity> e) {
        eventEntity_ = std::move(e);
    }

private:
    std::unique_ptr<::Qel::Domain::Mission::MissionEntity> missionEntity_;
    std::unique_ptr<::Qel::Domain::Monster::MonsterEntity> monsterEntity_;
    std::unique_ptr<::Qel::Domain::Monster::MonsterCoefficient> monsterCoefficient_;
    std::unique_ptr<::Qel::Domain::Hero::HeroEntity> heroEntity_;
    std::unique_ptr<::Qel::Domain::Hero::HeroDefenseFactor> heroDefenseFactor_;
    std::unique_ptr<::Qel::Domain::Monster::MonsterSkillEntity> monsterSkillEntity_;
    std::unique_ptr<::Qel::Domain::Recipe::NewRecipeEntity> newRecipeEntity_;
    std::unique_ptr<::Qel::Domain::Deco::DecoEntity> decoEntity_;
    std::unique_ptr<::Qel::Domain::Event::EventEntity> eventEntity_;
};

}  // namespace Qel::Domain::Core
