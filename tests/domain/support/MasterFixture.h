// The shared base of the domain tests: a fresh master-table owner and domain holder per
// test, tables built from CSV text whose rows name only the columns a test cares about,
// and, on demand, a headless engine holding the persistent monster definitions and the
// save record that the attack and skill code find by type.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/PuzzleTextResource.h"
#include "core/savedata/GameSaveData.h"
#include "domain/GlobalData.h"
#include "domain/MonsterDef.h"
#include "masterdata/MasterCsvManager.h"
#include "support/EngineHarness.h"

namespace domaintest {

// One monster.csv row; defaults describe a plain enabled level-1 monster.
struct MonsterRow {
    int id = 0;
    std::string className = "Nijiri";
    std::string typeName = "Normal";
    std::string name = "monster";
    int blockLv = 1;
    int rarity = 1;
    int evolutionMax = 0;
    int evolutionCurrent = 0;
    int attribute = 1;  // stored form: the game's attribute + 1
    int attack = 100;
    int activeSkillID = 0;
    int passiveSkillID = 0;
    int cost = 1;
    int changePower = 10;
    std::string fileName = "Nijiri";
    std::array<std::string, 4> voices = {"None", "None", "None",
                                         "None"};  // born, attack, damage, dead
    std::string text = "text";
    int isEnable = 1;
    std::string textureId = "1";
    int effectId = 0;
    int no = 0;
};

// One monster_skill.csv row.
struct SkillRow {
    int id = 0;
    int skillType = 1;
    std::string name = "skill";
    std::string text = "text";
    std::array<int, 3> effectID{};
    std::array<float, 3> effectValue{};
    std::array<std::string, 3> target{};
    int effectTime = 0;
    int rangeVertical = 0;
    int rangeHorizontal = 0;
    int group = 0;
    std::array<int, 10> turn{};
    std::string client = "";
    std::array<float, 3> effectRate{};
};

// One monsterType.csv row: the six groups of eight columns in file order (attack up,
// attack sideways, dead, walk up, walk down, walk sideways).
struct TypeRow {
    int id = 0;
    std::string fileName = "Nijiri";
    std::array<std::array<int, 8>, 6> groups{};
};

// A value of the level table by (rank 0-5, level 1-10, block type 1-5).
using LevelValue = std::function<float(int rank, int level, int blockType)>;

std::string MonsterCsv(const std::vector<MonsterRow>& rows);
std::string SkillCsv(const std::vector<SkillRow>& rows);
std::string TypeCsv(const std::vector<TypeRow>& rows);
// Every one of the 300 combinations; unnamed values are 0.
std::string LevelCsv(const LevelValue& attackBonus, const LevelValue& badState = {},
                     const LevelValue& rareBlock = {});

class MasterFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Qel::Data::Master::Csv::MasterCsvManager& Master() {
        return Qel::Data::Master::Csv::MasterCsvManager::Instance();
    }
    Qel::Domain::Core::GlobalData& Holder() { return Qel::Domain::Core::GlobalData::Instance(); }
    // The holder's entities; Initilize runs in SetUp.
    Qel::Domain::Monster::MonsterEntity& Monsters() { return *Holder().MonsterEntity(); }
    Qel::Domain::Monster::MonsterSkillEntity& Skills() { return *Holder().MonsterSkillEntity(); }
    Qel::Domain::Monster::MonsterCoefficient& Coefficient() {
        return *Holder().MonsterCoefficient();
    }

    void LoadMonsters(const std::vector<MonsterRow>& rows);
    void LoadSkills(const std::vector<SkillRow>& rows);
    void LoadTypes(const std::vector<TypeRow>& rows);
    void LoadLevels(const LevelValue& attackBonus, const LevelValue& badState = {},
                    const LevelValue& rareBlock = {});

    // The engine world with the persistent components, made on first use. The monster
    // definitions are initialised and filled from the level table in force.
    Qel::MonsterDef& Def();
    Qel::GameSaveData& Save();
    // A text-table component added to the world; the caller reads the table it needs.
    Qel::PuzzleTextResource& Texts();

private:
    void BuildWorld();

    std::unique_ptr<qeltest::EngineHarness> harness_;
    Qel::MonsterDef* def_ = nullptr;
    Qel::GameSaveData* save_ = nullptr;
    Qel::PuzzleTextResource* texts_ = nullptr;
};

}  // namespace domaintest
