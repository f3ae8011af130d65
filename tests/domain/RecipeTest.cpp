// Dig recipes: the server's discovered recipes merged by id, master fall-backs, rates.
#include <gtest/gtest.h>

#include "HeroEventTables.h"
#include "domain/NewRecipeEntity.h"
#include "support/MasterFixture.h"

namespace {

using domaintest::Csv;
using Qel::Domain::Recipe::NewRecipeEntity;

// The collection answer's record shape.
struct RecipeResponse {
    // The update functions take this local type, so it must keep the field names they read. The
    // hero list is optional, as an answer may leave it out.
    int32_t recipeId = 0;
    std::optional<std::vector<int32_t>> heroIds;
    int32_t isSuccess = 0;
};

class RecipeTest : public domaintest::MasterFixture {
protected:
    // The first row is recipe 24 with key hero 5 and rates on both sides of 40 and 80. The second,
    // recipe 25, has key hero 9 and shares hero 6, which tells key heroes from ordinary ones. The
    // dig time column stays empty in both.
    void SetUp() override {
        MasterFixture::SetUp();
        // recipe, key hero, heroes 1-3, dig time, monster, rates 1-4
        ASSERT_TRUE(Master().LoadMasterCsvNewRecipe(Csv(13, {{{0, "24"},
                                                              {1, "5"},
                                                              {2, "6"},
                                                              {3, "7"},
                                                              {4, "8"},
                                                              {6, "30"},
                                                              {7, "39.9"},
                                                              {8, "40"},
                                                              {9, "79.9"},
                                                              {10, "80"}},
                                                             {{0, "25"}, {1, "9"}, {2, "6"}}})));
    }
    NewRecipeEntity& Entity() { return *Holder().NewRecipeEntity(); }
};

TEST_F(RecipeTest, AnswersMergeByRecipeId) {
    // The list may come wrapped in an optional or plain, as in the next call; both forms are
    // accepted.
    Entity().UpdateNewRecipes(std::optional<std::vector<RecipeResponse>>{
        std::vector<RecipeResponse>{{24, std::vector<int32_t>{5}, 0}}});
    // The same id arrives again with one more hero and a success, so the entry is brought up to
    // date and the count stays 1.
    Entity().UpdateNewRecipes(std::vector<RecipeResponse>{{24, std::vector<int32_t>{5, 6}, 1}});
    // An answer without a list leaves the recipes merged so far as they are.
    Entity().UpdateNewRecipes(std::optional<std::vector<RecipeResponse>>{});
    const auto& list = Entity().NewRecipes();
    ASSERT_EQ(list.GetNewRecipeNum(), 1);
    const auto* recipe = list.Find(24);
    ASSERT_NE(recipe, nullptr);
    EXPECT_TRUE(recipe->IsRecipeSucceeded());
    EXPECT_TRUE(recipe->IsCapturedHero(6));
    // The answer has no monster field; 30 comes from the master row with the same id.
    EXPECT_EQ(recipe->MonsterId(), 30);
    EXPECT_EQ(list.FindByIndex(1), nullptr);
    EXPECT_EQ(list.FindByIndex(-1), nullptr);
    // Compares pointers: the search by key hero leads to the same entry in the list, not to a
    // copy.
    EXPECT_EQ(list.FindByKeyHero(5), recipe);
}

TEST_F(RecipeTest, UndiscoveredRecipesComeFromTheMasterWithoutJoiningTheList) {
    // The result is built from the master row alone, so it has neither a success nor captured
    // heroes.
    auto recipe = Entity().GetMasterNewRecipe(25);
    ASSERT_TRUE(recipe);
    EXPECT_FALSE(recipe->IsRecipeSucceeded());
    EXPECT_TRUE(recipe->CapturedHeroIds().empty());
    EXPECT_EQ(Entity().NewRecipes().GetNewRecipeNum(), 0);
    EXPECT_FALSE(Entity().GetMasterNewRecipe(99));
    EXPECT_EQ(Entity().GetMasterNewRecipeByKeyHero(9)->RecipeId(), 25);
    EXPECT_FALSE(Entity().GetMasterNewRecipeByKeyHero(6));  // 6 is no key hero

    // Heroes 5 to 8 are those of recipe 24, so 5 and 8 are its first and last. Hero 9 belongs to
    // recipe 25 and does not count.
    EXPECT_TRUE(Entity().IsPreRegisterRecipeHero(5));
    EXPECT_TRUE(Entity().IsPreRegisterRecipeHero(8));
    EXPECT_FALSE(Entity().IsPreRegisterRecipeHero(9));
    EXPECT_TRUE(Entity().GetPreRegisterRecipe()->IsKeyHero(5));
    EXPECT_FALSE(Entity().GetPreRegisterRecipe()->IsKeyHero(6));
}

TEST_F(RecipeTest, AServerRecipeTheMasterLacksIsKeptWithEmptyColumns) {
    Entity().UpdateNewRecipe(RecipeResponse{77, std::vector<int32_t>{1}, 1});
    const auto* recipe = Entity().NewRecipes().Find(77);
    ASSERT_NE(recipe, nullptr);
    EXPECT_EQ(recipe->MonsterId(), 0);
    // Empty hero columns must not match a hero id of 0, although an empty monster column reads as
    // 0.
    EXPECT_FALSE(recipe->IsRecipeExistHeroId(0));
    EXPECT_FALSE(recipe->IsKeyHero(0));
}

TEST_F(RecipeTest, RateTextsChangeAtFortyAndEighty) {
    // Without the texts the comparisons below would not tell one rate text from another; the last
    // check of this test makes sure that two of them differ.
    ASSERT_TRUE(Texts().Read());
    const auto recipe = Entity().GetMasterNewRecipe(24);
    ASSERT_TRUE(recipe);
    struct Case {
        // Counts from 1, so hero number 2 reads the second rate, 40.
        int heroNum;
        float rate;
        int text;
    };
    // The limits belong to the upper range: 40 already has the middle text and 80 the highest,
    // while 39.9 and 79.9 do not. Hero numbers 0 and 5 lie outside the four rates and read as 0
    // with the lowest text.
    for (const Case& c : std::vector<Case>{{1, 39.9f, 1345},
                                           {2, 40.f, 1344},
                                           {3, 79.9f, 1344},
                                           {4, 80.f, 1343},
                                           {0, 0.f, 1345},
                                           {5, 0.f, 1345}}) {
        SCOPED_TRACE(c.heroNum);
        EXPECT_FLOAT_EQ(recipe->GetSuccessRate(c.heroNum), c.rate);
        EXPECT_EQ(recipe->GetSuccessRateText(c.heroNum), Texts().Get(c.text));
    }
    EXPECT_NE(Texts().Get(1343), Texts().Get(1344));
}

}  // namespace
