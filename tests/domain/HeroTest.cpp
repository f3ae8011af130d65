/*
 * Follows hero data from the master tables to the roster of a stage. The fixture loads a hero
 * table, its texts and one hero type; the entity and the utility functions read these directly,
 * while the roster is built from a list of hero ids and adds battle state such as capture ratios.
 * Unknown ids, unusable texts and missing columns have to end in neutral values. The battle-start
 * callbacks are static on the roster class, so a test that sets them must also clear them. The
 * last test repeats the main path on the sample data files.
 */
#include <gtest/gtest.h>

#include "HeroEventTables.h"
#include "core/libdef.h"
#include "domain/DomainHooks.h"
#include "domain/HeroDefenseFactor.h"
#include "domain/HeroEntity.h"
#include "domain/HeroTypeUtility.h"
#include "domain/HeroUtility.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "support/MasterFixture.h"

namespace {

using namespace domaintest;
using namespace Qel::Domain::Hero;
using Qel::CharaAttr;
using Heroes = std::optional<std::vector<Qel::API::Response::Stage::ServerHeroData>>;

// Heroes 1, 2 Normal; 3 Rare; 4 SuperRare; 5 UltraRare (its resistances set). The voice set
// "female01" is row 2 of the built-in voice table.
class HeroFixture : public MasterFixture {
protected:
    void SetUp() override {
        MasterFixture::SetUp();
        // Resistances take one column per monster class from column 20 on. Class 18 is the last at
        // column 38, since column 39 already holds the enable flag.
        Cells resists{{HeroCols::resist0, "0.5"}, {HeroCols::resist0 + 18, "1.25"}};
        Cells full{{HeroCols::lv, "7"},           {HeroCols::hp, "300"},
                   {HeroCols::time, "90"},        {HeroCols::turn, "4"},
                   {HeroCols::defense, "35"},     {HeroCols::pattern, "V3R_H"},
                   {HeroCols::attribute, "3"},    {HeroCols::type, "Warrior"},
                   {HeroCols::sound, "female01"}, {HeroCols::paralysis, "OFF"},
                   {HeroCols::sleep, "ON"},       {HeroCols::poison, "OFF"}};
        // Insert does not overwrite existing keys; the resistance columns do not overlap with
        // those of the main row, so both sets arrive whole.
        full.insert(resists.begin(), resists.end());
        ASSERT_TRUE(Master().LoadMasterCsvHero(
            Csv(HeroCols::fields,
                {Hero(1, "N"), Hero(2, "N"), Hero(3, "R"), Hero(4, "SR"), Hero(5, "UR", full)})));
        // Column 1 is the job name and columns 5 to 7 are the three skill lines. "None" marks a
        // slot without a line; hero 1 has it in all three.
        Cells lines{{0, "5"}, {1, "剣士"}, {5, "line one"}, {6, "line two"}, {7, "None"}};
        ASSERT_TRUE(Master().LoadMasterCsvHeroText(
            Csv(15, {lines, {{0, "1"}, {5, "None"}, {6, "None"}, {7, "None"}}})));
        // Animation data starts at column 4 with nine columns per animation, so 4 + 9 x 7 is the
        // first cell of animation 7, its frame count, and the cell three further on is its width.
        // Columns 134 to 139 hold effect offsets and timings.
        Cells type{{0, "1"},    {1, "Warrior"},   {2, "warrior"},
                   {3, "none"}, {4 + 9 * 7, "2"}, {4 + 9 * 7 + 3, "64"},
                   {134, "4"},  {135, "-2"},      {136, "7"},
                   {137, "8"},  {138, "3"},       {139, "6"}};
        ASSERT_TRUE(Master().LoadMasterCsvHeroType(Csv(140, {type})));
    }
    HeroEntity& Entity() { return *Holder().HeroEntity(); }
    HeroList& Roster() { return *Entity().GetHeroList(); }
    // The vector is created explicitly, so an empty id list is still a present answer and differs
    // from std::nullopt.
    static Heroes Ids(std::vector<const char*> ids) {
        Heroes list{std::vector<Qel::API::Response::Stage::ServerHeroData>{}};
        for (const char* id : ids) list->push_back({id});
        return list;
    }
};

TEST_F(HeroFixture, EntityReadsColumnsAndKnowsNoUnknownHero) {
    EXPECT_EQ(Entity().GetName(5), "hero5");
    EXPECT_EQ(Entity().GetHitPoint(5), 300);
    // The cell says whether the ailment can take hold: "OFF" for paralysis means that the hero
    // resists it, "ON" for sleep that it does not.
    EXPECT_TRUE(Entity().IsParalysisResist(5));
    EXPECT_FALSE(Entity().IsSleepResist(5));
    EXPECT_EQ(Entity().GetMessageSkill(5, 1), "line two");
    // Lines are counted 0 to 2. Index 3 would be the next column, whose cell is "0", so the empty
    // answer shows that the index is checked.
    EXPECT_EQ(Entity().GetMessageSkill(5, 3), "");
    EXPECT_EQ(Entity().GetEnableHeros().size(), 5u);
    EXPECT_EQ(Entity().GetName(77), "");
    EXPECT_EQ(Entity().GetHitPoint(77), 0);
}

TEST_F(HeroFixture, MonsterClassWithoutAColumnIsNeutralNotHarmless) {
    EXPECT_FLOAT_EQ(Entity().GetMonsterResist(5, 0), 0.5f);
    EXPECT_FLOAT_EQ(Entity().GetMonsterResist(5, 18), 1.25f);
    // Class 19 would land on the enable flag and -1 on the poison column if the index were simply
    // added to column 20. The answer has to be 1.0 before any cell is read; a 0 would cancel the
    // damage.
    for (int cls : {19, 20, -1}) {
        EXPECT_FLOAT_EQ(Entity().GetMonsterResist(5, cls), 1.0f) << cls;
        EXPECT_FLOAT_EQ(Entity().GetMonsterResist(1, cls), 1.0f) << cls;
    }
    // An unknown hero is neutral as well, unlike its hit points, which read as 0.
    EXPECT_FLOAT_EQ(Entity().GetMonsterResist(77, 0), 1.0f);
}

TEST(HeroDefenseFactorTest, UnusableServerValuesFallBackToNeutral) {
    struct Case {
        const char* text;
        float factor;
    } cases[] = {
        {"0.8", 0.8f}, {"1.25", 1.25f}, {"0", 1.0f},   {"-2", 1.0f},
        {"abc", 1.0f}, {"", 1.0f},      {"nan", 1.0f},
    };
    for (const auto& c : cases) {
        HeroDefenseFactor f;
        // 0.5 is set first so that two outcomes can be told apart: a bad text must return to 1.0
        // and not keep the previous factor.
        f.SetDefenseFactor("0.5");
        f.SetDefenseFactor(c.text);
        EXPECT_FLOAT_EQ(f.GetDefenseFactor(), c.factor) << c.text;
    }
    EXPECT_FLOAT_EQ(HeroDefenseFactor{}.GetDefenseFactor(), 1.0f);
}

TEST(HeroUtilityTest, SpecialAttackFromPatternAndRarityTexts) {
    struct Case {
        const char* pattern;
        TypeSpecialAttack attack;
        bool hard;
    } cases[] = {
        {"V3R_H", TypeSpAtk_Vert3_R, true}, {"VTL", TypeSpAtk_Vert6X2_L, false},
        {"TL", TypeSpAtk_Tilt, false},      {"xyz", TypeSpAtk_Random1, false},
        {"", TypeSpAtk_Random1, false},     {"AL_H", TypeSpAtk_All, true},
    };
    for (const auto& c : cases) {
        // The explicit string_view selects the overload that parses a pattern text. An unknown or
        // empty pattern falls back to Random1, and the ending "_H" marks the hard form.
        EXPECT_EQ(HeroUtility::GetAttack(std::string_view(c.pattern)), c.attack) << c.pattern;
        EXPECT_EQ(HeroUtility::IsSpecialAttackType(std::string_view(c.pattern)), c.hard)
            << c.pattern;
    }
    struct Rarity {
        const char* text;
        HeroRarityType type;
        const char* name;
    } rarities[] = {
        {"N", HeroRarityType::Normal, "N"},       {"R", HeroRarityType::Rare, "R"},
        {"SR", HeroRarityType::SuperRare, "超R"}, {"UR", HeroRarityType::UltraRare, "超絶R"},
        {"ur", HeroRarityType::Normal, "N"},      {"", HeroRarityType::Normal, "N"},
    };
    for (const auto& r : rarities) {
        EXPECT_EQ(HeroUtility::GetRarityType(std::string_view(r.text)), r.type) << r.text;
        EXPECT_EQ(HeroUtility::GetRarityName(std::string_view(r.text)), r.name) << r.text;
    }
    // The numeric form counts from 0 and gives empty text outside its range, while an unknown
    // rarity text falls back to Normal. The two overloads differ here on purpose.
    EXPECT_EQ(HeroUtility::GetRarityName(5), "");
    EXPECT_EQ(HeroUtility::GetAbbreviateRarityName(2), "SR");
    EXPECT_EQ(HeroUtility::AttributeOfValue(1), CharaAttr::Normal);
    EXPECT_EQ(HeroUtility::AttributeOfValue(2), CharaAttr::Physics);
    EXPECT_EQ(HeroUtility::AttributeOfValue(3), CharaAttr::Magic);
    // 0 is what an unfilled cell reads as, and it counts as Normal.
    EXPECT_EQ(HeroUtility::AttributeOfValue(0), CharaAttr::Normal);
}

TEST_F(HeroFixture, HeroTypeFilesAnimationsAndPaths) {
    EXPECT_EQ(HeroTypeUtility::GetHeroType(std::string_view("Warrior")), 1);
    EXPECT_EQ(HeroTypeUtility::GetHeroType(std::string_view("Nobody")), 0);
    // This goes the other way, from a type name to a hero that uses it. Hero 5 is the one row with
    // "Warrior"; -1 means none, since 0 is already the answer for an unknown type above.
    EXPECT_EQ(HeroTypeUtility::GetHeroId("Warrior"), 5);
    EXPECT_EQ(HeroTypeUtility::GetHeroId("Nobody"), -1);
    EXPECT_FALSE(HeroTypeUtility::HasAttackEffect(1));
    // Type 9 has no row, and the empty optional keeps that apart from a row whose name is empty.
    EXPECT_FALSE(HeroTypeUtility::GetFileName(9).has_value());
    EXPECT_EQ(HeroTypeUtility::GetAnimInfoNum(1, Qel::Data::Master::Csv::HeroAnimationAttackSp), 2);
    EXPECT_EQ(HeroTypeUtility::GetAnimInfoWidth(1, Qel::Data::Master::Csv::HeroAnimationAttackSp),
              64);
    EXPECT_EQ(HeroTypeUtility::GetAnimInfo(1, 14, 0), 0);
    EXPECT_EQ(HeroTypeUtility::GetAnimInfo(1, 7, 5), 0);
    // The vertical offset comes back one higher than its cell: -2 in the table gives -1 here, and
    // 8 gives 9 in the horizontal case below. The x value is passed through unchanged.
    const auto down = HeroTypeUtility::GetEffectAnimOffestDown(1);
    EXPECT_EQ(down.x, 4);
    EXPECT_EQ(down.y, -1);
    EXPECT_EQ(HeroTypeUtility::GetEffectAnimOffsetHorizontal(1).y, 9);
    EXPECT_EQ(HeroTypeUtility::GetEffectAnimTiming(1, false), 6);
    // The path is put together from the hero's type file name. Animation 7 adds its own ending,
    // while 13 gives the plain path.
    EXPECT_EQ(HeroUtility::GetHeroPath(5, 7), "Hero/warrior/puz_warrior_01_attack_sp");
    EXPECT_EQ(HeroUtility::GetHeroPath(5, 13), "Hero/warrior/puz_warrior_01");
    // Icon numbers start at 1 and rarities at 0, so SuperRare, rarity 2, shows panel 03.
    EXPECT_EQ(HeroUtility::GetHeroRarityIcon(4), "rarity_panel03");
    EXPECT_EQ(HeroUtility::GetHeroNum(HeroRarityType::Normal), 2);
}

TEST_F(HeroFixture, StageOrderPutsTheRareHeroLastAsTheBoss) {
    struct Case {
        std::vector<const char*> ids;
        std::vector<int> order;
    } cases[] = {
        {{"3", "1", "4"}, {1, 4, 3}},
        {{"1", "3", "2"}, {1, 2, 3}},
        {{"5", "3", "2"}, {2, 5, 3}},
    };
    // The Rare hero moves to the end even when a SuperRare or UltraRare is present. The others are
    // ordered as well: 5, 3, 2 becomes 2, 5, 3, not 5, 2, 3.
    for (const auto& c : cases) {
        Roster().CreateHeroList(0, 0, 0, 0, Ids(c.ids), false);
        ASSERT_EQ(Roster().GetNum(), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Roster().GetId(i), c.order[static_cast<size_t>(i)]) << i;
        EXPECT_TRUE(Roster().IsBoss(2));
        EXPECT_EQ(Roster().GetRarityType(2), HeroRarityType::Rare);
    }
    // With the event flag set nothing is moved, so the Rare hero stays first.
    Roster().CreateHeroList(0, 0, 0, 0, Ids({"3", "1"}), true);  // events keep the answer's order
    EXPECT_EQ(Roster().GetId(0), 3);
    EXPECT_TRUE(Roster().IsEvent());
    // An answer without a list empties the roster; the heroes of the previous stage do not stay.
    Roster().CreateHeroList(0, 0, 0, 0, std::nullopt, false);
    EXPECT_EQ(Roster().GetNum(), 0);
}

TEST_F(HeroFixture, AddedHeroCarriesTableValuesAndVoiceFiles) {
    Roster().CreateHeroList(0, 0, 0, 0, Ids({"5"}), false);
    EXPECT_EQ(Roster().GetLevel(0), 7);
    // The table holds 90 and the roster gives 90000, a thousand times as much, so the two must not
    // be mixed.
    EXPECT_EQ(Roster().GetTime(0), 90000);
    EXPECT_EQ(Roster().GetSkill(0), TypeSpAtk_Vert3_R);
    EXPECT_TRUE(Roster().IsSlillHard(0));
    EXPECT_EQ(Roster().GetType(0), HeroTypeWarrior);
    EXPECT_EQ(Roster().GetJob(0), "剣士");
    // "OFF" in the paralysis column reads as true here too, in line with the entity's resistance.
    EXPECT_TRUE(Roster().IsPalsy(0));
    EXPECT_FALSE(Roster().IsSleep(0));
    // The roster follows the same rule as the entity for a class without a column.
    EXPECT_FLOAT_EQ(Roster().GetResist(0, 19), 1.0f);
    EXPECT_EQ(Roster().GetAttribute(0), CharaAttr::Magic);
    EXPECT_EQ(Roster().GetAttributeIconName(0), "attribute_03");
    EXPECT_EQ(Roster().GetOverKill(0), 0);
    EXPECT_EQ(Roster().GetSkillName(0), "なし");
    EXPECT_EQ(Roster().GetSoundType(0), 2);
    const auto& voices = Roster().GetSoundNameList(0);
    // Checked fatally because the lines below use fixed positions. The order of the nine files
    // matters: position 7 is the damage voice and the last one the death voice.
    ASSERT_EQ(voices.size(), 9u);
    EXPECT_EQ(voices.front(), "female01/female01_start");
    EXPECT_EQ(voices[7], "female01/female01_damage");
    EXPECT_EQ(voices.back(), "female01/female01_dead");
}

TEST_F(HeroFixture, AnUnknownHeroKeepsItsSlotWithNeutralValues) {
    eng::LogCapture log;
    // The middle id cannot be read as a number. Its slot is kept, so the roster still has three
    // entries and hero 3 still closes it.
    Roster().CreateHeroList(0, 0, 0, 0, Ids({"1", "junk", "3"}), false);
    ASSERT_EQ(Roster().GetNum(), 3);
    EXPECT_EQ(Roster().GetId(1), 0);  // "junk" reads as 0, which no hero has
    EXPECT_EQ(Roster().GetHitPoint(1), 1);
    EXPECT_FLOAT_EQ(Roster().GetResist(1, 4), 1.0f);
    EXPECT_EQ(Roster().GetId(2), 3);
    EXPECT_TRUE(log.Contains("hero 0 is not in the hero table"));
}

TEST_F(HeroFixture, TrainingOverridesHitPointsTurnAndSkillOnly) {
    // The callbacks below capture this local by reference, so they have to be cleared before the
    // test returns.
    bool training = true;
    HeroList::SetBattleStartInfo(
        {[&] { return training; }, [] { return "坑道"; }, [] { return "1"; }});
    Roster().CreateHeroList(0, 0, 0, 0, Ids({"5"}), false);
    // 50, 10 and Random6 replace the table's 300, 4 and the V3R pattern; time and defence below
    // still come from the table.
    EXPECT_EQ(Roster().GetHitPoint(0), 50);
    EXPECT_EQ(Roster().GetTurn(0), 10);
    EXPECT_EQ(Roster().GetSkill(0), TypeSpAtk_Random6);
    EXPECT_EQ(Roster().GetTime(0), 90000);
    EXPECT_EQ(Roster().GetDefense(0), 35);
    EXPECT_EQ(Roster().GetStageLabel(), "坑道\n1");
    // The roster is not rebuilt, yet the table's 300 appears at once: the override is applied on
    // each read, not when the heroes are added.
    training = false;
    EXPECT_EQ(Roster().GetHitPoint(0), 300);
    // The callbacks are static and would otherwise reach into later tests through a dead
    // reference. Without them the roster counts as not in training.
    HeroList::SetBattleStartInfo({});
    EXPECT_EQ(Roster().GetTurn(0), 4);
}

TEST_F(HeroFixture, SkillLinesDrawOnlyUsableLinesAndNeverDivideByZero) {
    // Hero 5 has two usable lines and one "None"; hero 1 has "None" in all three slots. These are
    // the two sides of the draw.
    Roster().CreateHeroList(0, 0, 0, 0, Ids({"5", "1"}), false);  // order: 1, then 5
    Qel::libdef::g_random.SetSeed(1234);
    int first = 0, second = 0;
    for (int n = 0; n < 200; ++n) {
        const std::string& line = Roster().GetMsgSkill(1);
        ASSERT_NE(line, "None");
        (line == "line one" ? first : second)++;
    }
    // About 100 of the 200 draws should go to each line, so 60 leaves wide room and still catches
    // a lopsided pick.
    EXPECT_GT(first, 60);
    EXPECT_GT(second, 60);
    // The generator's state is compared before and after. With no usable line there is nothing to
    // choose between, and a draw would shift later random results.
    const int32_t before = Qel::libdef::g_random.X();
    EXPECT_EQ(Roster().GetMsgSkill(0), "None");  // every slot "None": the first, no draw
    EXPECT_EQ(Qel::libdef::g_random.X(), before);
}

TEST_F(HeroFixture, CaptureRatiosOnlyRise) {
    Roster().CreateHeroList(0, 0, 0, 0, Ids({"1", "3"}), false);
    Roster().CatchHero(0, 0.3f);
    // A lower ratio after 0.3 is ignored, so the stored value is the best one so far; treasure
    // ratios are kept apart and follow the same rule.
    Roster().CatchHero(0, 0.2f);
    EXPECT_FLOAT_EQ(Roster().GetHeroCatchRatio(0), 0.3f);
    Roster().CatchTreasure(1, 0.4f);
    Roster().CatchTreasure(1, 0.1f);
    EXPECT_FLOAT_EQ(Roster().GetTreasureCatchRatio(1), 0.4f);
    // Raising a ratio does not mark a hero as caught; that takes the separate call below, and one
    // caught hero is enough for the answer to be true.
    EXPECT_FALSE(Roster().IsHeroCatch());
    Roster().UpdateHeroCatch(1, true);
    EXPECT_TRUE(Roster().IsHeroCatch());
    Roster().UpdateHeroSkillData(1, "掘削", 3);
    EXPECT_EQ(Roster().GetSkillLevel(1), 3);
    // Building the roster again drops ratios and caught marks along with the old heroes.
    Roster().CreateHeroList(0, 0, 0, 0, Ids({"1"}), false);
    EXPECT_FLOAT_EQ(Roster().GetHeroCatchRatio(0), 0.0f);
    EXPECT_FALSE(Roster().IsHeroCatch());
}

TEST_F(HeroFixture, HeroCountsFollowEachHeroTableLoad) {
    // The hooks have to be installed before the load, because the load is what triggers the new
    // count.
    Qel::Domain::DomainHooks::Install();
    ASSERT_TRUE(
        Master().LoadMasterCsvHero(Csv(HeroCols::fields, {Hero(1, "R"), Hero(2, "R"), Hero(7, "N"),
                                                          Hero(9, "UR")})));  // ids with gaps
    // Heroes are counted per rarity from the rows themselves, so the gaps between ids 2, 7 and 9
    // do not matter. Without an argument the counts are summed: 1 + 2 + 1 = 4. A rarity outside
    // the range counts 0.
    EXPECT_EQ(Roster().GetHeroNum(1), 2);
    EXPECT_EQ(Roster().GetHeroNum(0), 1);
    EXPECT_EQ(Roster().GetHeroNum(3), 1);
    EXPECT_EQ(Roster().GetHeroNum(), 4);
    EXPECT_EQ(Roster().GetHeroNum(4), 0);
    EXPECT_EQ(HeroList::GetHeroIndex(2), 218);
}

TEST(HeroListViewer, ViewerFormAddsOneHeroPerCallAndSkipsBadRarities) {
    HeroList roster;
    // The outer index is the rarity, and each entry pairs a hero id with its overkill value as
    // text. Rarity 0 is left empty and rarity 1 lists heroes 8 and 9.
    roster.SetOverkillList(std::vector<std::vector<OverkillData>>{{}, {{"8", "5"}, {"9", "0"}}});
    // The arguments are rarity, hero id and whether to start over. With false each call adds one
    // hero; the third call names rarity 7, which is out of range, so two heroes remain.
    roster.CreateHeroList(1, 9, false);
    roster.CreateHeroList(1, 8, false);
    roster.CreateHeroList(7, 8, false);
    ASSERT_EQ(roster.GetNum(), 2);
    EXPECT_TRUE(roster.IsTreasure(0));  // overkill 0 marks the treasure hero
    EXPECT_FALSE(roster.IsTreasure(1));
    // Starting over leaves this one hero. It is id 9 again but under rarity 0, whose overkill list
    // is empty, so it is no longer the treasure hero.
    roster.CreateHeroList(0, 9, true);
    EXPECT_EQ(roster.GetNum(), 1);
    EXPECT_FALSE(roster.IsTreasure(0));
}

TEST(HeroListViewer, RebuildingDestroysTheHeroObjectsOfThePreviousRoster) {
    // The engine must be running first, since scene objects are created and destroyed through it.
    qeltest::EngineHarness harness;
    eng::GameObject* shown = nullptr;
    ASSERT_TRUE(harness.BuildScene([&] { shown = eng::GameObject::Create("Hero0"); }));
    HeroList roster;
    roster.CreateHeroList(0, 1, true);
    roster.SetHeroObj(0, shown);
    // The check goes through a reference that can tell when its object is gone; the raw pointer
    // must not be used after the rebuild.
    eng::Ref<eng::GameObject> ref(shown);
    roster.CreateHeroList(0, 2, true);
    // Destruction takes effect while the engine steps, so the reference is tested after one step
    // and not right after the rebuild.
    harness.Step();
    EXPECT_FALSE(ref);
}

}  // namespace

namespace {

using namespace Qel::Domain::Hero;

class SampleRoster : public domaintest::MasterFixture {
protected:
    // The loader is passed as a pointer to member, so one helper serves all the tables. A missing
    // file and a failed parse are separate assertions, both naming the file.
    void Load(bool (Qel::Data::Master::Csv::MasterCsvManager::*loader)(std::string_view),
              const char* file) {
        const auto text = eng::Resources::ReadText(std::string("masterdata/") + file);
        ASSERT_TRUE(text) << file;
        ASSERT_TRUE((Master().*loader)(*text)) << file;
    }
};

// The sample heroes against the sample monsters' Culus family, which has no column of its
// own: every hero must take its full damage.
TEST_F(SampleRoster, FirstStageRosterFromTheSampleData) {
    using M = Qel::Data::Master::Csv::MasterCsvManager;
    // All tables are loaded before the roster is built, since the roster takes over names, types
    // and stage values at that moment.
    Load(&M::LoadMasterCsvHero, "hero.csv");
    Load(&M::LoadMasterCsvHeroText, "hero_text.csv");
    Load(&M::LoadMasterCsvHeroType, "heroType.csv");
    Load(&M::LoadMasterCsvStage, "stage.csv");
    Load(&M::LoadMasterCsvEvent, "event.csv");
    auto& roster = *Holder().HeroEntity()->GetHeroList();
    Heroes ids{std::vector<Qel::API::Response::Stage::ServerHeroData>{{"19"}, {"1"}, {"2"}}};
    roster.CreateHeroList(0, 0, 0, 0, ids, false);
    ASSERT_EQ(roster.GetNum(), 3);
    // Hero 19 comes first in the answer and ends up last: it is the Rare one and takes the boss
    // place.
    EXPECT_EQ(roster.GetId(2), 19);
    EXPECT_EQ(roster.GetRarityType(2), HeroRarityType::Rare);
    EXPECT_EQ(roster.GetRankScores()[ResultRank_C], 1000);
    for (int i = 0; i < roster.GetNum(); ++i) {
        EXPECT_FLOAT_EQ(roster.GetResist(i, Qel::MonsterClass_Culus), 1.0f) << roster.GetId(i);
        EXPECT_EQ(roster.GetSoundNameList(i).size(), 9u) << roster.GetId(i);
        EXPECT_FALSE(roster.GetName(i).empty());
    }
    // Widens the check from the three heroes of this stage to every enabled hero in the sample
    // table.
    for (const auto* hero : Holder().HeroEntity()->GetEnableHeros())
        EXPECT_FLOAT_EQ(
            Holder().HeroEntity()->GetMonsterResist(hero->heroID, Qel::MonsterClass_Culus), 1.0f);
}

}  // namespace
