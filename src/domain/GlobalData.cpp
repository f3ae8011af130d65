/*
 * Builds the domain entities that the holder owns; each assignment destroys the entity formerly in
 * its slot, so a raw pointer taken from a getter before a repeated Initilize must not be used
 * afterwards.
 */
#include "domain/GlobalData.h"

namespace Qel::Domain::Core {

void GlobalData::Initilize() {
    missionEntity_ = std::make_unique<Mission::MissionEntity>();
    monsterEntity_ = std::make_unique<Monster::MonsterEntity>();
    monsterCoefficient_ = std::make_unique<Monster::MonsterCoefficient>();
    heroEntity_ = std::make_unique<Hero::HeroEntity>();
    heroDefenseFactor_ = std::make_unique<Hero::HeroDefenseFactor>();
    monsterSkillEntity_ = std::make_unique<Monster::MonsterSkillEntity>();
    newRecipeEntity_ = std::make_unique<Recipe::NewRecipeEntity>();
    decoEntity_ = std::make_unique<Deco::DecoEntity>();
    eventEntity_ = std::make_unique<Event::EventEntity>();
}

}  // namespace Qel::Domain::Core
