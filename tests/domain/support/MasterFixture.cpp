/*
 * Turns a test's rows into master-table CSV text, passes that text to the process-wide table
 * owner, and builds an engine world the first time a test asks for one. The CSV builders place
 * cells by position, so the order in which they are pushed is what matters to the loader. Set-up
 * makes the harness before initialising the domain holder, and tear-down drops the harness before
 * the two singletons. Building the world reads the level data once, so a test loads its levels
 * before it calls Def(), Save() or Texts().
 */
#include "MasterFixture.h"

#include <fmt/format.h>

#include "domain/DomainHooks.h"
#include "engine/GameObject.h"

namespace domaintest {

namespace {
using Qel::Data::Master::Csv::MasterCsvManager;

// Nothing is quoted or escaped, so a comma inside a cell splits it and shifts the columns after
// it. An empty cell keeps its place: {"1", "", "x"} gives "1,,x".
std::string Join(const std::vector<std::string>& cells) {
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i) line += ',';
        line += cells[i];
    }
    return line;
}

// fmt writes the shortest decimal that reads back as the same float, so 0.1f becomes "0.1";
// std::to_string would cut small values to six decimals.
std::string Num(float v) {
    return fmt::format("{}", v);
}
}  // namespace

// Each row yields 27 cells in header order. plusExp is fixed at 0, and created and updated are
// fillers that a test cannot set. No rows gives the header alone.
std::string MonsterCsv(const std::vector<MonsterRow>& rows) {
    std::string text =
        "monsterID,className,typeName,monsterName,blockLv,rarity,evolutionMax,evolutionCurrent,"
        "attribute,"
        "attack,activeSkillID,passiveSkillID,cost,plusExp,changePower,fileName,voiceNameBorn,"
        "voiceNameAttack,voiceNameDamage,voiceNameDead,text,isEnable,textureId,effectId,no,created,"
        "updated";
    for (const auto& r : rows) {
        // The newline goes before the row, so the text never ends in an empty line.
        text += "\n" + Join({std::to_string(r.id),
                             r.className,
                             r.typeName,
                             r.name,
                             std::to_string(r.blockLv),
                             std::to_string(r.rarity),
                             std::to_string(r.evolutionMax),
                             std::to_string(r.evolutionCurrent),
                             std::to_string(r.attribute),
                             std::to_string(r.attack),
                             std::to_string(r.activeSkillID),
                             std::to_string(r.passiveSkillID),
                             std::to_string(r.cost),
                             "0",
                             std::to_string(r.changePower),
                             r.fileName,
                             r.voices[0],
                             r.voices[1],
                             r.voices[2],
                             r.voices[3],
                             r.text,
                             std::to_string(r.isEnable),
                             r.textureId,
                             std::to_string(r.effectId),
                             std::to_string(r.no),
                             "c",
                             "u"});
    }
    return text;
}

// A row comes to 35 cells: 4 + 3 x 3 + 4 + 10 turns + client, patternID and materialExp + 3 rates
// + 2 fillers. Adding or moving a push shifts the cells that follow.
std::string SkillCsv(const std::vector<SkillRow>& rows) {
    // One word takes the place of the column names, so the first line counts as a header and data
    // starts on the second.
    std::string text = "header";
    for (const auto& r : rows) {
        std::vector<std::string> cells = {std::to_string(r.id), std::to_string(r.skillType), r.name,
                                          r.text};
        // ID, value and target are interleaved per effect, filling cells 5-7, 8-10 and 11-13. The
        // matching rates are not here but near the end, in cells 31-33.
        for (int n = 0; n < 3; ++n) {
            cells.push_back(std::to_string(r.effectID[static_cast<size_t>(n)]));
            cells.push_back(Num(r.effectValue[static_cast<size_t>(n)]));
            cells.push_back(r.target[static_cast<size_t>(n)]);
        }
        for (int v : {r.effectTime, r.rangeVertical, r.rangeHorizontal, r.group})
            cells.push_back(std::to_string(v));
        for (int t : r.turn) cells.push_back(std::to_string(t));
        cells.push_back(r.client);
        cells.push_back(std::to_string(r.id));  // patternID
        cells.push_back("0");                   // materialExp
        for (float rate : r.effectRate) cells.push_back(Num(rate));
        cells.push_back("c");
        cells.push_back("u");
        text += "\n" + Join(cells);
    }
    return text;
}

// A row has 2 + 6 x 8 = 50 cells. Counting cells from 1 and groups and columns from 0, column c of
// group g is cell 3 + 8g + c, so the dead group (g = 2) starts at cell 19.
std::string TypeCsv(const std::vector<TypeRow>& rows) {
    std::string text = "header";
    for (const auto& r : rows) {
        std::vector<std::string> cells = {std::to_string(r.id), r.fileName};
        for (const auto& g : r.groups)
            for (int v : g) cells.push_back(std::to_string(v));
        text += "\n" + Join(cells);
    }
    return text;
}

// The callbacks take (rank, level, block) but the cells run level, block, rank: rank 2, level 3,
// block 4 is written as "3,4,2,...".
std::string LevelCsv(const LevelValue& attackBonus, const LevelValue& badState,
                     const LevelValue& rareBlock) {
    std::string text =
        "level,blockType,rarity,attackBonus,badStatePercent,rareBlockPercent,expFrom,expTo,created,"
        "updated";
    for (int rank = 0; rank < 6; ++rank)
        for (int level = 1; level <= 10; ++level)
            for (int block = 1; block <= 5; ++block) {
                const auto value = [&](const LevelValue& f) {
                    // Calling an empty std::function throws, so the test comes first; it is what
                    // lets callers leave out the defaulted arguments.
                    return f ? Num(f(rank, level, block)) : "0";
                };
                text += fmt::format("\n{},{},{},{},{},{},0,0,c,u", level, block, rank,
                                    value(attackBonus), value(badState), value(rareBlock));
            }
    return text;
}

void MasterFixture::SetUp() {
    // First: the harness resets the whole process, tables and holders included.
    harness_ = std::make_unique<qeltest::EngineHarness>();
    // Monsters(), Skills() and Coefficient() dereference what the holder returns, so this has to
    // run before a test body uses them.
    Holder().Initilize();
}

// Destroying the harness still runs OnDestroy hooks, so the holder and the table owner are kept
// until after it has gone.
void MasterFixture::TearDown() {
    Qel::Domain::DomainHooks::Uninstall();
    // def_, save_ and texts_ point into the world that ends here. They are not cleared, because
    // gtest makes a new fixture object for each test.
    harness_.reset();
    Qel::Domain::Core::GlobalData::DestroyInstance();
    MasterCsvManager::DestroyInstance();
}

// A refused load is a fatal failure, but ASSERT_TRUE returns from this helper alone; the calling
// test body carries on. The other loaders behave the same way.
void MasterFixture::LoadMonsters(const std::vector<MonsterRow>& rows) {
    ASSERT_TRUE(Master().LoadMasterCsvMonster(MonsterCsv(rows)));
}
void MasterFixture::LoadSkills(const std::vector<SkillRow>& rows) {
    ASSERT_TRUE(Master().LoadMasterCsvMonsterSkill(SkillCsv(rows)));
}
void MasterFixture::LoadTypes(const std::vector<TypeRow>& rows) {
    ASSERT_TRUE(Master().LoadMasterCsvMonsterType(TypeCsv(rows)));
}
void MasterFixture::LoadLevels(const LevelValue& attackBonus, const LevelValue& badState,
                               const LevelValue& rareBlock) {
    ASSERT_TRUE(Master().LoadMasterCsvMonsterLevel(LevelCsv(attackBonus, badState, rareBlock)));
}

// All three accessors come through here, and def_ doubles as the "already built" mark. Asking for
// Save() first therefore also sets up the monster definitions, and the accessors can be called in
// any order.
void MasterFixture::BuildWorld() {
    if (def_) return;
    ASSERT_TRUE(harness_->BuildScene([this] {
        auto* manager = eng::GameObject::Create("MonsterManager");
        manager->SetTag(Qel::MonsterDef::kTag);
        def_ = manager->AddComponent<Qel::MonsterDef>();
        auto* saveObject = eng::GameObject::Create("GameSaveData");
        saveObject->SetTag("GameSaveData");
        save_ = saveObject->AddComponent<Qel::GameSaveData>();
    }));
    // These run after BuildScene has reported success, when both pointers have been filled in by
    // the builder.
    def_->Initialize();
    def_->LoadLevelData();
    save_->InitSaveFile();
}

Qel::MonsterDef& MasterFixture::Def() {
    BuildWorld();
    return *def_;
}

Qel::GameSaveData& MasterFixture::Save() {
    BuildWorld();
    return *save_;
}

Qel::PuzzleTextResource& MasterFixture::Texts() {
    BuildWorld();
    if (!texts_) {
        auto* object = eng::GameObject::Create("PuzzleTextResource");
        object->SetTag(std::string(Qel::PuzzleTextResource::kTag));
        texts_ = object->AddComponent<Qel::PuzzleTextResource>();
    }
    return *texts_;
}

}  // namespace domaintest
