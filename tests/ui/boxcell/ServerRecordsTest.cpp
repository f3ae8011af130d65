// The server's own records reach the domain models unchanged: box entries, decos and
// discovered recipes are read straight from the answers' record types.
#include <gtest/gtest.h>

#include "api/messages/BoxMessages.h"
#include "api/messages/HomeMessages.h"
#include "api/messages/SharedRecords.h"
#include "domain/BoxEntryModel.h"
#include "domain/GlobalData.h"
#include "domain/HeroEventTables.h"
#include "masterdata/MasterCsvManager.h"

namespace {

using Qel::Data::Master::Csv::MasterCsvManager;
using Qel::Domain::Core::GlobalData;

// Both singletons outlive a single test, so the fixture discards them on either side of the body;
// decos or recipes stored here cannot leak into another test.
class ServerRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        GlobalData::DestroyInstance();
        MasterCsvManager::DestroyInstance();
        // Runs only after both old instances are gone, so the entities used below start without
        // earlier state.
        GlobalData::Instance().Initilize();
    }
    void TearDown() override {
        GlobalData::DestroyInstance();
        MasterCsvManager::DestroyInstance();
    }
};

TEST_F(ServerRecordsTest, AnswersFeedTheEntitiesThroughTheirOwnRecords) {
    // The id arrives as text and must come out as a number: "7" is read back as 7, and a
    // favoriteflg of "1" as true.
    Qel::API::ResponseParam::BoxListClass box;
    box.boxkind = "2";
    box.id = "7";
    box.favoriteflg = "1";
    Qel::Domain::Box::BoxEntryModel cell(
        std::make_shared<Qel::Domain::Box::BoxEntry>(Qel::Domain::Box::BoxEntry::From(box)));
    EXPECT_EQ(cell.GetID(), 7);
    EXPECT_TRUE(cell.IsFavorite());

    // One master row, keyed by column index: id 3 in column 0, 1011 in column 2, value 2 in column
    // 3. ASSERT ends the test here if loading fails, since the skill lookup depends on this row.
    ASSERT_TRUE(MasterCsvManager::Instance().LoadMasterCsvDeco(
        domaintest::Csv(15, {{{0, "3"}, {2, "1011"}, {3, "2"}}})));
    auto& decos = *GlobalData::Instance().DecoEntity();
    Qel::API::Response::Home::DecoDetailDataResponse detail;
    detail.decoId = 3;
    detail.status = 1;
    detail.createdAt = "2020/01/01 00:00:00";
    decos.UpdateDecos(std::optional<std::vector<Qel::API::Response::Home::DecoDetailDataResponse>>{
        std::vector{detail}});
    // decoId 3 selects the master row with 3 in column 0, whose 1011 matches the first argument,
    // giving 2.
    EXPECT_FLOAT_EQ(decos.GetSettingDecoSkillValue(1011, 0), 2.f);

    Qel::API::Response::Box::NewRecipeResponse recipe;
    recipe.recipeId = 24;
    recipe.heroIds = std::vector<int32_t>{4};
    recipe.isSuccess = 1;
    auto& recipes = *GlobalData::Instance().NewRecipeEntity();
    recipes.UpdateNewRecipes(std::optional<std::vector<Qel::API::Response::Box::NewRecipeResponse>>{
        std::vector{recipe}});
    // Must be an ASSERT, because the next line dereferences the result of the same Find.
    ASSERT_NE(recipes.NewRecipes().Find(24), nullptr);
    EXPECT_TRUE(recipes.NewRecipes().Find(24)->IsCapturedHero(4));
}

}  // namespace
