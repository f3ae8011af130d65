// What the stage-start and home-data answers write into the process: the battle context,
// the monsters, the equipped-monster save, skill levels, damage factors, the heroes'
// defence, and the open events that the home data brings before its callback.
#include <gtest/gtest.h>

#include "api/ApiTestSupport.h"
#include "api/ResponseRegistry.h"
#include "api/messages/HomeMessages.h"
#include "api/messages/StageMessages.h"
#include "api/packing/JsonMapper.h"
#include "core/savedata/GameSaveData.h"
#include "core/savedata/GlobalVariable.h"
#include "domain/DomainHooks.h"
#include "domain/GlobalData.h"
#include "domain/HeroList.h"
#include "masterdata/MasterCsvManager.h"

namespace {

using Qel::API::ResponseParam::MonsterListClass;
using Qel::API::ResponseParam::MonsterResponse;
using Qel::Data::Master::Csv::MasterCsvManager;
using Qel::Domain::Core::GlobalData;
namespace Stage = Qel::API::Response::Stage;

// Monster 40 has active skill 7 (4 turns at level 1); monster 41 has none.
const char* kMonsters =
    "monsterID,className,typeName,monsterName,blockLv,rarity,evolutionMax,evolutionCurrent,"
    "attribute,"
    "attack,activeSkillID,passiveSkillID,cost,plusExp,changePower,fileName,voiceNameBorn,"
    "voiceNameAttack,"
    "voiceNameDamage,voiceNameDead,text,isEnable,textureId,effectId,no,created,updated\n"
    "40,Nijiri,Normal,Slime,1,2,3,1,2,100,7,0,3,0,10,Nijiri,None,None,None,None,t,1,0012,0,0,c,u\n"
    "41,Nijiri,Normal,Bat,2,1,0,0,3,90,0,0,2,0,10,Nijiri,None,None,None,None,t,1,13,0,0,c,u";
// The first row is skipped without being matched to column names, which is why a single word can
// stand in for it.
const char* kSkills =
    "header\n"
    "7,1,Fire,burns,0,0,,0,0,,0,0,,0,0,0,0,4,4,4,4,4,4,4,4,4,4,,7,0,0,0,0,c,u";
// Event 5 has 7 in its second column, the value that the event kind test expects to find.
const char* kEvents =
    "header\n"
    "5,7,0,2020/01/01 00:00:00,2099/01/01 00:00:00,n,t,1,b,t,i,0,0,r,c,ct,2099/01/01 00:00:00,c,u";

// The singletons outlive a test, so they are rebuilt around each one. The variables and the save
// data are members instead, and gtest creates a new fixture object per test, so nothing written to
// them carries over.
class DomainWritingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Destroying first clears whatever an earlier test in the same process may have left
        // behind.
        GlobalData::DestroyInstance();
        MasterCsvManager::DestroyInstance();
        // A fatal failure in SetUp skips the test body, so no test runs on masters that did not
        // load.
        ASSERT_TRUE(MasterCsvManager::Instance().LoadMasterCsvMonster(kMonsters));
        ASSERT_TRUE(MasterCsvManager::Instance().LoadMasterCsvMonsterSkill(kSkills));
        ASSERT_TRUE(MasterCsvManager::Instance().LoadMasterCsvEvent(kEvents));
        GlobalData::Instance().Initilize();
        Qel::Domain::DomainHooks::Install();  // the save record's master look-ups
        save_.InitSaveFile();
    }
    void TearDown() override {
        // The hooks are removed before the masters they look things up in are destroyed.
        Qel::Domain::DomainHooks::Uninstall();
        GlobalData::DestroyInstance();
        MasterCsvManager::DestroyInstance();
    }

    // Only the variables and the save data are redirected to the fixture. The other targets stay
    // those of the process, which is why the tests read monsters, skills and factors back through
    // GlobalData::Instance(). The pointers are valid only as long as the fixture.
    Stage::StageStartTargets Targets() {
        Stage::StageStartTargets t = Stage::StageStartTargets::FromProcess();
        t.globalVariable = &gv_;
        t.gameSaveData = &save_;
        return t;
    }
    using Text = std::optional<std::string>;
    // The three values are optional texts, as in a server answer, so std::nullopt builds a monster
    // whose key was missing. The other fields keep their defaults.
    static MonsterListClass Party(Text id, Text lv, Text skilllv) {
        MonsterListClass m;
        m.monsterid = id;
        m.monsterlv = lv;
        m.skilllv = skilllv;
        return m;
    }

    Qel::GlobalVariable gv_;
    Qel::GameSaveData save_;
};

TEST_F(DomainWritingTest, PartyMonsterGettersReadTheMasters) {
    const MonsterListClass withSkill = Party("40", "3", "5");
    EXPECT_EQ(withSkill.GetName(), "Slime");
    // The master row for monster 40 has attribute 2, and the getter returns it counted from zero,
    // as 1.
    EXPECT_EQ(withSkill.GetAttribute(), 1);
    // The texture id stays a text, so its leading zeros survive; read as a number it would become
    // 12.
    EXPECT_EQ(withSkill.GetTextureId(), "0012");
    EXPECT_EQ(withSkill.GetSkillName(), "Fire");
    EXPECT_EQ(withSkill.GetSkillText(), "burns");
    EXPECT_EQ(withSkill.GetSkillLv(), 5);
    EXPECT_EQ(withSkill.GetSkillTurn(), 4);
    // A skill id of 0 means no skill, and the name getter then gives this fixed text instead of an
    // empty one.
    EXPECT_EQ(withSkill.GetPSkillName(), "なし");

    const MonsterListClass noSkill = Party("41", "1", "9");
    EXPECT_EQ(noSkill.GetSkillName(), "なし");
    EXPECT_EQ(noSkill.GetSkillText(), "");
    // The record says skill level "9", but monster 41 has no active skill in the master, and that
    // wins: the level is 0.
    EXPECT_EQ(noSkill.GetSkillLv(), 0);
    EXPECT_EQ(noSkill.GetSkillTurn(), 0);
    EXPECT_EQ(noSkill.GetCaluculateLevel(), 0);
    // A missing level gives -1, one lower than the 0 that level "1" gives, so code using this as
    // an index must check for it. An id without a master row gives an empty name.
    EXPECT_EQ(Party("99", std::nullopt, std::nullopt).GetCaluculateLevel(), -1);
    EXPECT_EQ(Party("99", std::nullopt, std::nullopt).GetName(), "");
}

TEST_F(DomainWritingTest, StageStartWritesTheBattleState) {
    auto* monsters = GlobalData::Instance().MonsterEntity();
    // Monster 40 starts with plus 0 so that the 2 brought by the answer can be seen to replace it.
    monsters->SetMonsters(std::vector<MonsterResponse>{{40, 100, 1, 0}});

    // The answer as the server writes it, so that every key is read under its own name.
    auto parsed = Qel::JsonMapper::ToObject<Stage::StageStartApiResponse>(R"({
        "stageseq": "seq-9", "favorable_damage": "1.3", "unfavorable_damage": "0",
        "blocktype1_attack_factor": "1.2", "blocktype2_attack_factor": "1.4",
        "blocktype3_attack_factor": "1.6", "blocktype4_attack_factor": "1.8",
        "blocktype5_attack_factor": "2.0", "defense_factor": "1.5",
        "monsters": [{"monsterID": 40, "attack": 150, "lv": 3, "plus": 2}],
        "herolist": [{"heroid": "9"}, {"heroid": "10"}, {"heroid": "11"}]})");
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    const Stage::StageStartApiResponse& start = *parsed;

    // A party of two: the other block levels are left empty with skill level 0.
    const std::vector<MonsterListClass> party{Party("40", "3", "5"), Party("41", "1", "9")};
    // The first argument is the event id. With 0 there is no event, hence the type None and kind 0
    // checked below.
    start.SetStageStartData(0, 1, 1, 2, party, Targets());

    EXPECT_EQ(gv_.GetPuzzleSEQ(), std::optional<std::string>("seq-9"));
    EXPECT_EQ(gv_.GetPuzzleBG(), 1);  // no stage table: the clamp's lowest background
    EXPECT_EQ(gv_.GetEventType(), Qel::PuzzleEventType::None);
    EXPECT_EQ(gv_.GetEventKind(), 0);

    EXPECT_EQ(monsters->GetPlus(40), 2);

    const auto* roster = GlobalData::Instance().HeroEntity()->GetHeroList();
    ASSERT_NE(roster, nullptr);
    ASSERT_EQ(roster->GetNum(), 3);
    // Hero ids arrive as texts and are stored as integers in the order of the answer.
    EXPECT_EQ(roster->GetId(0), 9);
    EXPECT_EQ(roster->GetId(2), 11);

    EXPECT_EQ(save_.GetMonsterIDFromEquippedMonsterBlockLevel(0), 40);
    // The save holds the calculated level, so the party's "3" is stored as 2.
    EXPECT_EQ(save_.GetMonsterIDFromEquippedMonsterLevel(0), 2);
    EXPECT_EQ(save_.GetMonsterSkillDataFromEquippedMonsterBlockLevel(0), "0,7,0");
    EXPECT_EQ(save_.GetMonsterIDFromEquippedMonsterBlockLevel(1), 41);
    // Slots beyond the party are overwritten with the no-monster value, so a smaller party does
    // not keep members of an earlier one.
    EXPECT_EQ(save_.GetMonsterIDFromEquippedMonsterBlockLevel(2), Qel::SaveDataMonster::kNoMonster);

    auto* skills = GlobalData::Instance().MonsterSkillEntity();
    EXPECT_EQ(skills->GetBlockTypeSkillLevel(0), 5);
    // The skill entity gets the level from GetSkillLv, not the raw text, so the "9" of skill-less
    // monster 41 arrives as 0.
    EXPECT_EQ(skills->GetBlockTypeSkillLevel(1), 0);
    EXPECT_EQ(skills->GetBlockTypeSkillLevel(4), 0);

    auto* coefficient = GlobalData::Instance().MonsterCoefficient();
    EXPECT_FLOAT_EQ(coefficient->GetFavorableVal(), 1.3f);
    EXPECT_FLOAT_EQ(coefficient->GetUnFavorableVal(), 0.9f);  // "0" is unusable: the default
    // The answer numbers its block type keys from 1 and the coefficient counts from 0, so
    // blocktype1 lands at index 0. Five different values make a shifted index visible.
    const float factors[] = {1.2f, 1.4f, 1.6f, 1.8f, 2.0f};
    for (int level = 0; level < 5; ++level)
        EXPECT_FLOAT_EQ(coefficient->GetBlocktypeFactor(level), factors[level]) << level;
    EXPECT_FLOAT_EQ(GlobalData::Instance().HeroDefenseFactor()->GetDefenseFactor(), 1.5f);
}

TEST_F(DomainWritingTest, StageStartWithoutMonstersLeavesThemButRewritesTheParty) {
    auto* monsters = GlobalData::Instance().MonsterEntity();
    monsters->SetMonsters(std::vector<MonsterResponse>{{40, 100, 1, 7}});
    // A missing list and an empty one are treated alike here: neither touches the stored monsters,
    // and plus stays 7. This differs from the open events in the last test, where an empty list
    // clears.
    for (auto list : {std::optional<std::vector<MonsterResponse>>{},
                      std::optional(std::vector<MonsterResponse>{})}) {
        Stage::GuerrillaStartApiResponse start;
        start.monsters = list;
        const std::vector<MonsterListClass> party{Party("41", "2", "1"), Party("40", "4", "3")};
        start.SetStageStartData(0, 1, 1, 1, party, Targets());
        EXPECT_EQ(monsters->GetPlus(40), 7);
        // The slot follows the position in the party, not the block level in the master: monster
        // 41 has block level 2 there but comes first and takes slot 0.
        EXPECT_EQ(save_.GetMonsterIDFromEquippedMonsterBlockLevel(0), 41);
        EXPECT_EQ(save_.GetMonsterIDFromEquippedMonsterBlockLevel(1), 40);
        EXPECT_EQ(GlobalData::Instance().MonsterSkillEntity()->GetBlockTypeSkillLevel(1), 3);
    }
}

TEST_F(DomainWritingTest, StageStartStoresTheEventKindOfTheEvent) {
    Stage::HierarchyStartApiResponse start;
    // An empty party and an answer with no fields set are accepted, and the event id 5 is still
    // looked up in the event master.
    start.SetStageStartData(5, 1, 1, 1, {}, Targets());
    EXPECT_EQ(gv_.GetEventKind(), 7);
}

// The tests below ignore the returned object, because the open events are handed over during
// LoadFromJsonString itself. Parsing home data therefore changes process state even if nobody
// reads the record.
std::unique_ptr<Qel::API::Response::ResultBase> ParseHome(const std::string& payload) {
    auto r = Qel::API::Response::ResponseRegistry::Instance().Create("HomeDataApiResponse");
    EXPECT_TRUE(r->LoadFromJsonString(apitest::Envelope("0000", payload), apitest::kKey));
    return r;
}

TEST_F(DomainWritingTest, HomeDataBringsTheOpenEventsAndAnAbsentListKeepsThem) {
    auto* events = GlobalData::Instance().EventEntity();
    // The master already knows event 5, but the entity returns nothing until an answer lists it as
    // open.
    ASSERT_EQ(events->GetEvent(5), nullptr);
    ParseHome(R"({"openEventInfos":[{"eventId":5,"isClear":1}]})");
    ASSERT_NE(events->GetEvent(5), nullptr);
    // Absent is not empty: the event entity is handed nothing and keeps its events.
    ParseHome(R"({"missioncnt":1})");
    EXPECT_NE(events->GetEvent(5), nullptr);
    // An empty list is a real statement that no event is open, so it replaces the stored events
    // and event 5 disappears.
    ParseHome(R"({"openEventInfos":[]})");
    EXPECT_EQ(events->GetEvent(5), nullptr);
}

}  // namespace
