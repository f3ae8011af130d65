/*
 * Checks the life cycle of the entities that one global holder owns. Creating the holder makes no
 * entities; Initilize makes them, and calling it again brings back the defaults. The remaining
 * tests cover both orders of entity and master table: an entity made first picks up its table when
 * it arrives, one made later takes it at creation.
 */
#include <gtest/gtest.h>

#include "domain/GlobalData.h"
#include "support/MasterFixture.h"

namespace domaintest {
namespace {

using Qel::Domain::Core::GlobalData;
using Response = Qel::API::ResponseParam::MonsterResponse;

class GlobalDataTest : public MasterFixture {};

TEST_F(GlobalDataTest, EntitiesExistOnlyAfterInitilize) {
    // The fixture's holder already has entities, so it is destroyed first; Instance() then makes a
    // bare one.
    GlobalData::DestroyInstance();
    GlobalData& holder = GlobalData::Instance();
    EXPECT_EQ(holder.MissionEntity(), nullptr);
    EXPECT_EQ(holder.MonsterEntity(), nullptr);
    EXPECT_EQ(holder.EventEntity(), nullptr);
    holder.Initilize();
    EXPECT_NE(holder.MissionEntity(), nullptr);
    EXPECT_NE(holder.MonsterEntity(), nullptr);
    EXPECT_NE(holder.MonsterCoefficient(), nullptr);
    EXPECT_NE(holder.HeroEntity(), nullptr);
    EXPECT_NE(holder.HeroDefenseFactor(), nullptr);
    EXPECT_NE(holder.MonsterSkillEntity(), nullptr);
    EXPECT_NE(holder.NewRecipeEntity(), nullptr);
    EXPECT_NE(holder.DecoEntity(), nullptr);
    EXPECT_NE(holder.EventEntity(), nullptr);
}

// Everything the answers wrote is gone after a second call, and each default is back.
TEST_F(GlobalDataTest, SecondInitilizeRestoresEveryDefault) {
    // The values written from here on differ from the defaults checked below, so a field that the
    // second call missed would show.
    const Response records[] = {{7, 300, 4, 2}};
    Monsters().UpdateMonsters(records);
    Monsters().SetPlusIncreasePercent(25);
    Coefficient().SetFavorableVal("1.5");
    Coefficient().SetUnFavorableVal("0.5");
    Coefficient().SetBlocktypeFactor(2, "1.3");
    Holder().HeroDefenseFactor()->SetDefenseFactor("1.4");
    Holder().DecoEntity()->SetVisible(false);
    Holder().EventEntity()->SelectEventId = 3;
    Holder().EventEntity()->SelectLandId = 1;
    Holder().EventEntity()->SelectDungeonId = 2;
    Skills().PassiveSkill().SetHeroDefenseDown(1.2f);
    Skills().InitializeBlockType();

    // The entities are fetched again through the accessors after this call; a pointer kept from
    // before it should not be relied on.
    Holder().Initilize();

    // Null means that no monster answer has arrived, which is not the same as an empty list.
    EXPECT_EQ(Monsters().GetMonsterList(), nullptr);
    EXPECT_EQ(Monsters().GetPlusIncreasePercent(), 10);
    EXPECT_FLOAT_EQ(Coefficient().GetFavorableVal(), 1.1f);
    EXPECT_FLOAT_EQ(Coefficient().GetUnFavorableVal(), 0.9f);
    // Factor 2 was the one written, but all five are read, so a reset that misses a slot or leaves
    // another one filled is caught.
    for (int b = 0; b < 5; ++b) EXPECT_EQ(Coefficient().GetBlocktypeFactor(b), 0.0f) << b;
    EXPECT_EQ(Holder().HeroDefenseFactor()->GetDefenseFactor(), 1.0f);
    EXPECT_TRUE(Holder().DecoEntity()->IsVisible());
    EXPECT_EQ(Holder().EventEntity()->SelectEventId, -1);
    EXPECT_EQ(Holder().EventEntity()->SelectLandId, -1);
    EXPECT_EQ(Holder().EventEntity()->SelectDungeonId, -1);
    EXPECT_EQ(Skills().PassiveSkill().GetHeroDefenseDown(), 1.0f);
    EXPECT_TRUE(Skills().PassiveSkill().GetHeroDefenseDownList().empty());
    EXPECT_EQ(Skills().GetBlockTypeSkillLevel(0), 0);
}

// The holder is made at start-up before any download: its entities must pick the tables
// up when they arrive, and follow a table that is downloaded again.
TEST_F(GlobalDataTest, EntityMadeBeforeItsTableWorksOnceTheTableArrives) {
    // Without a table, names come back as empty text; asking early is allowed.
    EXPECT_FALSE(Monsters().HoldsMasterTable());
    EXPECT_EQ(Monsters().GetMonsterName(1), "");
    EXPECT_EQ(Skills().GetSkillName(101), "");

    LoadMonsters({{.id = 1, .name = "first"}});
    LoadSkills({{.id = 101, .name = "egg"}});
    EXPECT_EQ(Monsters().GetMonsterName(1), "first");
    EXPECT_EQ(Skills().GetSkillName(101), "egg");

    // The same id with a new name shows that the entity follows the new table and keeps no copy of
    // the old name.
    LoadMonsters({{.id = 1, .name = "reloaded"}});
    EXPECT_EQ(Monsters().GetMonsterName(1), "reloaded");
}

TEST_F(GlobalDataTest, EntityMadeAfterTheTablesTakesThemAtCreation) {
    LoadMonsters({{.id = 1}});
    // Making the entities again after the load is the point of the test. The skill table was never
    // loaded, so the skill entity has nothing to take and must say so.
    Holder().Initilize();
    EXPECT_TRUE(Monsters().HoldsMasterTable());
    EXPECT_FALSE(Skills().HoldsMasterTable());
}

}  // namespace
}  // namespace domaintest
