// A dig recipe: which heroes, dug together with its key hero, can produce a monster, how
// likely with 1 to 4 heroes, and what the server reported of it (heroes captured, success).
// The list keeps the recipes the player has discovered, merged by recipe id.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "masterdata/MasterCsvNewRecipe.h"

namespace Qel::Domain::Recipe {

// The server's report of one discovered recipe, as the collection answer carries it.
struct NewRecipeReport {
    int recipeId = 0;
    std::vector<int> heroIds;
    int isSuccess = 0;

    // From the answer's record (recipeId, heroIds, isSuccess).
    template <class Response>
    static NewRecipeReport From(const Response& r) {
        NewRecipeReport report{r.recipeId, {}, r.isSuccess};
        if constexpr (requires { r.heroIds.has_value(); }) {
            if (r.heroIds) report.heroIds.assign(r.heroIds->begin(), r.heroIds->end());
        } else {
            report.heroIds.assign(r.heroIds.begin(), r.heroIds.end());
        }
        return report;
    }
};

class NewRecipe {
public:
    using Record = Data::Master::Csv::MasterCsvNewRecipeRecord;
    using Table = Data::Master::Csv::MasterCsvNewRecipe;

    // Around a master row: no captured heroes, not succeeded. table keeps master alive.
    NewRecipe(std::shared_ptr<const Table> table, const Record* master)
        : _table(std::move(table)), _master(master) {}
    // Looks the row of the report's id up in the recipe master; an id the master lacks
    // keeps no row, and its master columns read 0.
    explicit NewRecipe(const NewRecipeReport& response);

    void SetNewRecipe(const NewRecipeReport& response);

    int RecipeId() const { return _master ? _master->recipeId : _recipeId; }
    int KeyHeroId() const { return _master ? _master->keyHeroId : 0; }
    int HeroId1() const { return _master ? _master->heroId1 : 0; }
    int HeroId2() const { return _master ? _master->heroId2 : 0; }
    int HeroId3() const { return _master ? _master->heroId3 : 0; }
    int DigTime() const { return _master ? _master->digTime : 0; }
    int MonsterId() const { return _master ? _master->monsterId : 0; }
    float SuccessRate1() const { return _master ? _master->rate1 : 0.f; }
    float SuccessRate2() const { return _master ? _master->rate2 : 0.f; }
    float SuccessRate3() const { return _master ? _master->rate3 : 0.f; }
    float SuccessRate4() const { return _master ? _master->rate4 : 0.f; }
    const std::vector<int>& CapturedHeroIds() const { return _capturedHeroIDList; }

    bool IsRecipeSucceeded() const { return _isRecipeSucceeded == 1; }
    bool IsKeyHero(int heroId) const { return _master && KeyHeroId() == heroId; }
    bool IsCapturedHero(int heroId) const;
    // The key hero or a partner; 0 (an empty place, or a partner the recipe leaves out)
    // never belongs.
    bool IsRecipeExistHeroId(int heroId) const;
    // 0 outside 1 to 4 heroes.
    float GetSuccessRate(int heroNum) const;
    // The likelihood caption: below 40 %, below 80 %, else the best one.
    std::string GetSuccessRateText(int heroNum) const;

private:
    std::shared_ptr<const Table> _table;
    const Record* _master = nullptr;
    int _recipeId = 0;  // the reported id, for a recipe the master lacks
    std::vector<int> _capturedHeroIDList;
    int _isRecipeSucceeded = 0;
};

class NewRecipeList {
public:
    void UpdateNewRecipe(const NewRecipeReport& response);
    void UpdateNewRecipes(const std::vector<NewRecipeReport>& responses);
    void SetNewRecipe(const NewRecipeReport& response);

    int GetNewRecipeNum() const { return static_cast<int>(_newRecipes.size()); }
    const NewRecipe* Find(int recipeId) const;
    const NewRecipe* FindByIndex(int index) const;
    const NewRecipe* FindByKeyHero(int heroId) const;

private:
    NewRecipe* FindMutable(int recipeId);
    std::vector<NewRecipe> _newRecipes;
};

}  // namespace Qel::Domain::Recipe
