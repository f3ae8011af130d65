// The selection's main page: the type and recipe marking, the recipe id a start sends, the
// pre-registration notice and the start button's required count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dig/DigSelectCheck.h"
#include "dig/DigSelectMain.h"
#include "engine/Resources.h"
#include "domain/NewRecipeEntity.h"
#include "masterdata/MasterCsvManager.h"

namespace qeltest {
namespace {

using Qel::DigSelectMain;
using Hero = DigSelectMain::Hero;
using Qel::Data::Master::Csv::MasterCsvManager;

class DigSelectMainTest : public ::testing::Test {
protected:
    void SetUp() override {
        MasterCsvManager::DestroyInstance();
        // recipe, key hero, heroes 1-3, dig time, monster, rates 1-4, dates: recipe 24 is
        // the pre-registration one; recipe 30 keys hero 5 with partners 6 and 7.
        ASSERT_TRUE(MasterCsvManager::Instance().LoadMasterCsvNewRecipe(
            "header\n"
            "24,41,42,43,44,0,0,10,10,10,10,x,x\n"
            "30,5,6,7,8,0,0,0,39.9,79.9,80,x,x\n"));
    }
    void TearDown() override { MasterCsvManager::DestroyInstance(); }

    static Hero H(int id, const char* type = "火", const char* skill = "採掘") {
        return {id, type, skill};
    }
    void Fill(const std::vector<Hero>& heroes) {
        for (size_t i = 0; i < heroes.size(); ++i)
            page.UpdateHeroData(&heroes[i], static_cast<int>(i));
    }
    bool AllRainbow() const {
        for (int i = 0; i < 4; ++i)
            if (!page.CardAt(i).isRainbow) return false;
        return true;
    }

    Qel::Domain::Recipe::NewRecipeEntity recipes;
    DigSelectMain page{recipes};
};

TEST_F(DigSelectMainTest, FourHeroesOfOneTypeAndSkillCycleTheirColours) {
    Fill({H(1), H(2), H(3)});
    EXPECT_FALSE(AllRainbow());
    const Hero fourth = H(4);
    page.UpdateHeroData(&fourth, 3);
    EXPECT_TRUE(AllRainbow());
    EXPECT_EQ(page.SendRecipeId(), 0);
    const Hero other = H(4, "水");
    page.UpdateHeroData(&other, 3);
    EXPECT_FALSE(AllRainbow());
    page.Initialize();
    Fill({H(1, "火", "なし"), H(2, "火", "なし"), H(3, "火", "なし"), H(4, "火", "なし")});
    EXPECT_FALSE(page.CheckTypeMatching());
    EXPECT_FALSE(AllRainbow());
}

TEST_F(DigSelectMainTest, ARecipeTeamSendsItsIdAndShowsItsRateText) {
    Fill({H(5, "火", "a"), H(6, "水", "b")});
    EXPECT_EQ(page.RecipeId(), 30);
    EXPECT_EQ(page.SendRecipeId(), 30);
    EXPECT_TRUE(AllRainbow());
    EXPECT_EQ(page.CardAt(0).skillFontSize, DigSelectMain::kSkillTextRecipeFontSize);
    // A hero outside the recipe breaks the match: skill names again, nothing sent.
    const Hero outsider = H(9, "火", "c");
    page.UpdateHeroData(&outsider, 2);
    EXPECT_EQ(page.RecipeId(), 30);
    EXPECT_EQ(page.SendRecipeId(), 0);
    EXPECT_EQ(page.CardAt(0).shownSkillText, "a");
    EXPECT_EQ(page.CardAt(0).skillFontSize, DigSelectMain::kSkillTextDefaultFontSize);
    // The key hero twice with one partner: three cards, two distinct recipe heroes.
    const Hero keyAgain = H(5);
    page.UpdateHeroData(&keyAgain, 2);
    EXPECT_EQ(page.GetPlacedHeroCount(), 3);
    EXPECT_EQ(page.SendRecipeId(), 0);
    // Emptying the key hero's cards leaves no recipe at all.
    page.UpdateHeroData(nullptr, 0);
    page.UpdateHeroData(nullptr, 2);
    EXPECT_EQ(page.RecipeId(), 0);
}

// The shipped recipes: 1 keys hero 3 with partner 4, 2 keys 9 with 10 and 12, 3 keys 11
// with 14 and 15 (their other partners are 0), 4 keys 26 with 16, 18 and 28. An empty card
// never belongs to a recipe, so a team of fewer than four matches exactly when it holds the
// key hero, only recipe heroes and none twice; the comment names the same recipe.
TEST_F(DigSelectMainTest, TheSampleRecipesMatchTheirOwnTeamsExactOrPartialAndNoOutsider) {
    const auto text = eng::Resources::ReadText("masterdata/recipe.csv");
    ASSERT_TRUE(text);
    MasterCsvManager::DestroyInstance();
    ASSERT_TRUE(MasterCsvManager::Instance().LoadMasterCsvNewRecipe(*text));
    const struct {
        const char* what;
        std::vector<int> team;
        int recipe;
    } cases[] = {
        {"1 exact", {3, 4}, 1},
        {"1 exact, partner first", {4, 3}, 1},
        {"1 key hero alone", {3}, 0},
        {"1 with an outsider in the partner's place", {1, 3}, 0},
        {"1 exact and an outsider", {3, 4, 1}, 0},
        {"1 key hero twice", {3, 3}, 0},
        {"2 exact", {9, 10, 12}, 2},
        {"2 partial", {9, 12}, 2},
        {"2 partners without the key", {10, 12}, 0},
        {"2 exact and an outsider", {9, 10, 12, 1}, 0},
        {"3 exact", {11, 14, 15}, 3},
        {"3 partial", {15, 11}, 3},
        {"3 with an outsider", {11, 2}, 0},
        {"3 a partner twice", {11, 14, 14}, 0},
        {"4 exact", {26, 16, 18, 28}, 4},
        {"4 partial", {16, 26}, 4},
        {"4 with an outsider", {26, 16, 18, 2}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        page.Initialize();
        std::vector<Hero> heroes;
        for (int id : c.team) heroes.push_back(H(id, "火", "採掘"));
        Fill(heroes);
        EXPECT_EQ(page.SendRecipeId(), c.recipe);
        std::vector<int> places = c.team;
        places.resize(4, 0);
        EXPECT_EQ(Qel::DigSelectCheck::GetMatchedRecipeId(places, recipes), c.recipe);
    }
    // A matched team of two shows the recipe's rate for two heroes on its cards.
    page.Initialize();
    Fill({H(3), H(4)});
    EXPECT_EQ(page.CardAt(2).skillFontSize, DigSelectMain::kSkillTextRecipeFontSize);
}

TEST_F(DigSelectMainTest, OneToThreePreRegistrationHeroesOpenTheNotice) {
    const struct {
        std::vector<Hero> team;
        bool notice;
    } cases[] = {
        {{H(41)}, true},
        {{H(41), H(42), H(1)}, true},
        {{H(42), H(43), H(44)}, true},
        {{H(41), H(42), H(43), H(44)}, false},
        {{H(1), H(2)}, false},
    };
    for (const auto& c : cases) {
        page.Initialize();
        Fill(c.team);
        EXPECT_EQ(page.OpensPreRegisterNotice(), c.notice) << c.team.size();
    }
}

TEST_F(DigSelectMainTest, StartNeedsTheRequiredCount) {
    page.Initialize();
    EXPECT_FALSE(page.IsStartEnabled());
    page.SetRequiredHeroCount(3);
    Fill({H(1), H(2)});
    EXPECT_FALSE(page.IsStartEnabled());
    Fill({H(1), H(2), H(3)});
    EXPECT_TRUE(page.IsStartEnabled());
    page.Initialize();  // back to one hero
    Fill({H(1)});
    EXPECT_TRUE(page.IsStartEnabled());
}

}  // namespace
}  // namespace qeltest
