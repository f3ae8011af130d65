#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/assets/TextureLoadManager.h"
#include "domain/DomainHooks.h"
#include "domain/HeroList.h"
#include "domain/MonsterSkillEntity.h"
#include "support/MasterFixture.h"

namespace domaintest {
namespace {

class DomainHooksTest : public MasterFixture {
protected:
    void SetUp() override {
        MasterFixture::SetUp();
        Qel::Domain::DomainHooks::Install();
    }
};

// The stage start writes the party into the save record with the skills the domain's
// monster master gives; the battle's skills are then built from that record.
TEST_F(DomainHooksTest, PartySkillsReachTheBattleThroughTheSaveRecord) {
    LoadMonsters(
        {{.id = 40, .activeSkillID = 105, .passiveSkillID = 201}, {.id = 41, .activeSkillID = 0}});
    LoadSkills({{.id = 105, .name = "breath"}, {.id = 201, .skillType = 2, .name = "tough"}});
    const Qel::SaveDataPartyMonster party[] = {{40, 2}, {41, 0}, {404, 0}};
    for (int level = 0; level < 3; ++level) Save().ChangeMonsterSaveData(level, party);
    EXPECT_EQ(Save().GetMonsterSkillDataFromEquippedMonsterBlockLevel(0), "0,105,201");
    EXPECT_EQ(Save().GetMonsterSkillDataFromEquippedMonsterBlockLevel(2),
              "0,0,0");  // unknown monster

    Skills().InitializeBlockType();
    ASSERT_NE(Skills().GetBlockTypeActiveSkillInfo(0), nullptr);
    EXPECT_EQ(Skills().GetBlockTypeActiveSkillInfo(0)->GetName(), "breath");
    EXPECT_EQ(Skills().GetBlockTypePassiveSkillInfo(0)->GetName(), "tough");
    EXPECT_EQ(Skills().GetBlockTypeActiveSkillInfo(1), nullptr);
}

TEST_F(DomainHooksTest, HeroTableRecountsTheRoster) {
    std::ifstream file(QEL_SOURCE_DIR "/content/masterdata/hero.csv");
    std::stringstream text;
    text << file.rdbuf();
    auto* roster = Holder().HeroEntity()->GetHeroList();
    ASSERT_NE(roster, nullptr);
    EXPECT_EQ(roster->GetHeroNum(), 0);
    ASSERT_TRUE(Master().LoadMasterCsvHero(text.str()));
    EXPECT_EQ(roster->GetHeroNum(), Master().MasterCsvHero()->GetDataNum());
}

// The texture loader picks a monster's effect sheet by the domain's effect id, and asks
// nothing of a roster that does not hold the index.
TEST_F(DomainHooksTest, TextureLoaderAsksTheDomain) {
    LoadMonsters({{.id = 22, .effectId = 2}});
    const auto& hooks = Qel::TextureLoadManager::Hooks();
    ASSERT_TRUE(hooks.monsterEffectId && hooks.heroTypeAt && hooks.hasAttackEffect &&
                hooks.effectFileName);
    EXPECT_EQ(hooks.monsterEffectId(22), 2);
    EXPECT_EQ(hooks.monsterEffectId(404), 0);
    EXPECT_EQ(hooks.heroTypeAt(5), 0);
    Qel::Domain::DomainHooks::Uninstall();
    EXPECT_FALSE(hooks.monsterEffectId);
}

}  // namespace
}  // namespace domaintest
